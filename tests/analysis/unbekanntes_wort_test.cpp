// The word a message suggests for an unknown one has the meaning the user
// had in mind: the language's word of the same meaning, none for a function
// the language lacks, the number written without an exponent.
#include "analysis/Eingabeterm.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "term/Termwoerter.h"
#include "testhilfe.h"

#include <QMessageBox>

#include <gtest/gtest.h>

using namespace kx;

namespace unbekanntes_wort {

QString erwartet(bool en, const QString& term, const char* wort, const char* gemeint, const char* oder = nullptr)
{
    QString t = en ? QStringLiteral("The term \"%1\" cannot be evaluated: the word \"%2\" is unknown.")
                   : QString::fromUtf8("Der Term \u201E%1\u201C kann nicht ausgewertet werden: Das Wort \u201E%2\u201C "
                                       "ist unbekannt.");
    t = t.arg(term, QString::fromUtf8(wort));
    if (gemeint && oder)
        t += (en ? QStringLiteral(" Did you mean \"%1\" or \"%2\"?")
                 : QString::fromUtf8(" Meinten Sie \u201E%1\u201C oder \u201E%2\u201C?"))
                 .arg(QString::fromUtf8(gemeint), QString::fromUtf8(oder));
    else if (gemeint)
        t += (en ? QStringLiteral(" Did you mean \"%1\"?") : QString::fromUtf8(" Meinten Sie \u201E%1\u201C?"))
                 .arg(QString::fromUtf8(gemeint));
    return t;
}

class UnbekanntesWort : public ::testing::Test {
protected:
    void SetUp() override
    {
        shellZustandZuruecksetzen();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        setzeNachrichtenersatz({});
        shellZustandZuruecksetzen();
    }
    // The message the check of the input bar's term gives, read as the
    // windows read it: with the user's constants or without.
    QString meldung(const QString& term, const Lesart& lesart)
    {
        meldungen.clear();
        EXPECT_FALSE(eingabetermLesen(QStringLiteral(" y = ") + term, lesart)) << term.toStdString();
        EXPECT_EQ(meldungen.size(), 1);
        return meldungen.value(0);
    }
    QStringList meldungen;
};

TEST_F(UnbekanntesWort, VorschlagHatDieGemeinteBedeutung)
{
    const struct {
        const char* term;
        const char* wort;
        const char* gemeint; // nullptr: no suggestion
    } faelle[] = {
        // Other names of the language's functions.
        {"sign(x)", "sign", "sgn"},
        {"log10(x)", "log10", "ln(x)/ln(10)"},
        {"2*log2(x)", "log2", "ln(x)/ln(2)"},
        {"sen(x)", "sen", "sin"},
        {"sqrt(x)", "sqrt", "sqr"},
        // Functions the language lacks: nothing of another meaning.
        {"tanh(x)", "tanh", nullptr},
        {"coth(x)", "coth", nullptr},
        {"artanh(x)", "artanh", nullptr},
        {"x*min(x)", "min", nullptr},
        // A number with an exponent, as the language writes it.
        {"1.5e3*x", "e", "1.5*10^3"},
        {"x+1,5E3", "E", "1,5*10^3"},
        {"2e-4*x", "e", "2*10^(-4)"},
        // e alone is the exponential function.
        {"e^2*x+e", "e", "exp"},
        // A typing fault: the nearest word, the plainer of two as near, none
        // where two words of one length are as near.
        {"sinn(x)", "sinn", "sin"},
        {"x+tann(x)", "tann", "tan"},
        {"sqn(x)", "sqn", nullptr},
        {"x*hallo", "hallo", nullptr},
    };
    for (const char* sprache : {"german", "english"}) {
        kxtest::spracheSetzen(QString::fromLatin1(sprache));
        const bool en = englischeOberflaeche();
        for (const auto& f : faelle)
            for (const Lesart* lesart : {&lesarten::funktion, &lesarten::ohneKonstanten}) {
                const QString term = QString::fromUtf8(f.term);
                SCOPED_TRACE(std::string(f.term) + " " + sprache + (lesart->konstanten ? "" : " ohne Konstanten"));
                EXPECT_EQ(meldung(term, *lesart), erwartet(en, term, f.wort, f.gemeint));
            }
    }
}

// Every name of the table gets its meaning, and every meaning is a word or
// a term the language reads; a function the language lacks gets none.
TEST_F(UnbekanntesWort, JederAndereNameNachSeinerTabelle)
{
    for (const Anderername& n : andereNamen()) {
        const std::string name(n.name);
        SCOPED_TRACE(name);
        const QString wort = QString::fromLatin1(name.data()).toLower();
        const QString term = wort + QStringLiteral("(x)");
        const std::string gemeint(n.gemeint), oder(n.oder);
        // The name is no word of the language, so it is refused, also where
        // the evaluator would read its letters as codes ("lg": ln arctan).
        EXPECT_EQ(meldung(term, lesarten::ohneKonstanten),
                  erwartet(false, term, wort.toUtf8().constData(), gemeint.empty() ? nullptr : gemeint.c_str(),
                           oder.empty() ? nullptr : oder.c_str()));
        for (const std::string& g : {gemeint, oder}) {
            if (g.empty())
                continue;
            const std::string gelesen = g.find('(') != std::string::npos ? g : g + "(x)";
            EXPECT_TRUE(TermWohlgeformt(gelesen)) << gelesen;
        }
    }
    // The complex language names its variable z.
    EXPECT_EQ(TermfehlerText(QStringLiteral("log10(z)"), Termbefund::Fehlerhaft, "LOG10(X)", lesarten::komplex),
              erwartet(false, QStringLiteral("log10(z)"), "log10", "ln(z)/ln(10)"));
}

// Each word of the real language is read by its reader.
TEST_F(UnbekanntesWort, JedesWortDerTabelleWirdGelesen)
{
    for (const Termwort& w : termwoerter()) {
        const std::string wort(w.wort);
        SCOPED_TRACE(wort);
        const std::string term = wort == "MOD" ? "(X)MOD(3)" : w.funktion() ? wort + "(X+1)" : "2*" + wort + "+1";
        if (w.gilt(false)) {
            EXPECT_TRUE(TermWohlgeformt(term));
        }
    }
}

} // namespace unbekanntes_wort
