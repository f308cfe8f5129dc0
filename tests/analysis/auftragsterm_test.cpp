// Every request to a sibling program that carries a term the user typed
// takes it as an Auftragsterm, which only the check of a typed term makes;
// the places that build requests are listed with what they carry. A file
// that starts or stops building requests fails here until its row says
// whether a typed term goes with them and how it is checked.
#include "testhilfe.h"

#include "analysis/Auftragsterm.h"
#include "shell/ShellZustand.h"

#include <QRegularExpression>

#include <map>

namespace {

struct Auftraggeber {
    int auftraege;      // the requests the file builds
    const char* getippt; // how a typed term it carries is checked, or why it carries none
};

const std::map<QString, Auftraggeber>& auftraggeber()
{
    static const std::map<QString, Auftraggeber> a{
        {"analysis/Ableitung.cpp",
         {1, "the derivatives of Form10, Form21, Form44, Form45 and the report: AbleitungAnfordern takes an "
             "Auftragsterm, read as each window's drawing reads the term"}},
        {"algebra/Form3.cpp",
         {1, "one equation or a list of them: glyphaSendung and aequorSendung write the equation as "
             "gleichungLesen read it (lesarten::gleichung)"}},
        {"algebra/Form16.cpp",
         {1, "two linear equations: eqsolvaSendung writes both as gleichungLesen read them (lesarten::gleichung)"}},
        {"algebra/form51.cpp",
         {1, "the algebra window's task lines, whose letters are all variables of the task and whose fixed terms "
             "stand as capitals; termix reads them with its own reader and answers what it cannot read with "
             "\"Term nicht lesbar\", so the term language's check does not apply"}},
        {"algebra/polydiv.cpp", {1, "the check of a polynomial division, made from the division's own result"}},
    };
    return a;
}

TEST(Auftragsterm, JederAuftragMitGetipptemTermIstGeprueft)
{
    std::map<QString, int> gefunden = kxtest::aufrufeInDenQuellen(
        QRegularExpression(QStringLiteral(R"(\b(einfacherAuftrag\(|Austauschauftrag\s+\w+\s*;))")));
    std::erase_if(gefunden, [](const auto& e) { return e.first.startsWith(QLatin1String("exchange/")); });
    std::map<QString, int> erwartet;
    for (const auto& [datei, a] : auftraggeber())
        erwartet[datei] = a.auftraege;
    EXPECT_EQ(gefunden, erwartet) << "a request to a sibling program came or went: say how a typed term it "
                                     "carries is checked";
}

} // namespace

namespace {

using namespace kx;

// A term sent to a sibling program is read by the one check as the input
// bar reads it: a blank where a "*" is missing is named with the two runs
// and the term as typed, blanks kept (once "Ableitung" quoted "xsin(x)" and
// gave the operators' text), and a number typed with a blank is named.
TEST(Auftragsterm, WieDieEingabeleisteGeprueft)
{
    const struct {
        const char* text;
        const Lesart* lesart;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {" y = x sin(x)", &lesarten::ohneKonstanten,
         "Der Term „x sin(x)“ kann nicht ausgewertet werden: Zwischen „x“ und „sin“ fehlt ein Rechenzeichen, z. B. "
         "„*“: „x*sin(x)“.",
         "The term \"x sin(x)\" cannot be evaluated: between \"x\" and \"sin\" an operator is missing, e.g. \"*\": "
         "\"x*sin(x)\"."},
        {" y = x sin(x)", &lesarten::funktion,
         "Der Term „x sin(x)“ kann nicht ausgewertet werden: Zwischen „x“ und „sin“ fehlt ein Rechenzeichen, z. B. "
         "„*“: „x*sin(x)“.",
         "The term \"x sin(x)\" cannot be evaluated: between \"x\" and \"sin\" an operator is missing, e.g. \"*\": "
         "\"x*sin(x)\"."},
        {"y = 2 1/2x", &lesarten::funktion,
         "Der Term „2 1/2x“ kann nicht ausgewertet werden: Das Leerzeichen in der Zahl „2 1/2“ trennt keine "
         "Tausender. Meinten Sie „2+1/2“?",
         "The term \"2 1/2x\" cannot be evaluated: the blank in the number \"2 1/2\" does not separate thousands. "
         "Did you mean \"2+1/2\"?"},
        {"x^2=2,,25", &lesarten::gleichung,
         "Der Term „x^2=2,,25“ kann nicht ausgewertet werden: Die Zahl „2,,25“ hat mehr als ein "
         "Dezimaltrennzeichen.",
         "The term \"x^2=2,,25\" cannot be evaluated: the number \"2,,25\" has more than one decimal separator."},
    };
    kxtest::inJederEinstellung([&](const kxtest::Einstellung& e) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.text);
            const Auftragspruefung p = auftragstermPruefen(QString::fromUtf8(f.text), *f.lesart);
            EXPECT_FALSE(p.term);
            EXPECT_EQ(p.meldung, QString::fromUtf8(e.englisch ? f.englisch : f.deutsch));
        }
    });
    shellZustandZuruecksetzen();
}

} // namespace
