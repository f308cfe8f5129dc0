// Every request to a sibling program that carries a term the user typed
// takes it as an Auftragsterm, which only the check of a typed term makes;
// the places that build requests are listed with what they carry. A file
// that starts or stops building requests fails here until its row says
// whether a typed term goes with them and how it is checked.
#include "testhilfe.h"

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
         {1, "one equation or a list of them: glyphaSendung and aequorSendung take an Auftragsterm "
             "(gleichungsLesart)"}},
        {"algebra/Form16.cpp", {1, "two linear equations: eqsolvaSendung takes two Auftragsterme (gleichungsLesart)"}},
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
