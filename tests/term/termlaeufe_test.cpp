// The one reading of the runs of letters of a typed term, which the check
// and every rewrite share: each run read from left to right as the
// evaluator reads it, or refused as a whole, naming what does not read.
#include "term/Termlaeufe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

using namespace kx;

namespace termlaeufe_test {

// The runs of the text as one line: the pieces of a run that reads
// ("V:a E" is the variable a and the e of e^), else "!" with why and what
// is named; runs parted by " / ".
std::string gelesen(std::string_view text, std::string_view variablen, const Lesart& eintrag,
                    std::vector<std::string> namen = {})
{
    Lesart mitBuchstaben = eintrag;
    mitBuchstaben.variablen = variablen;
    const Variablenlesart art(mitBuchstaben, std::move(namen));
    std::string aus;
    for (const Lauf& l : laeufeLesen(text, art)) {
        if (!aus.empty())
            aus += " / ";
        switch (l.befund) {
        case Laufbefund::Gelesen:
            for (size_t i = 0; i < l.stuecke.size(); ++i) {
                const Laufstueck& s = l.stuecke[i];
                const char* art = "FWVNE";
                aus += std::string(i ? " " : "") + art[int(s.art)];
                if (s.art != Laufteil::EHoch)
                    aus += ":" + std::string(text.substr(s.anfang, s.laenge));
            }
            break;
        case Laufbefund::Unbekannt:
            aus += "!" + std::string(laufText(text, l));
            break;
        case Laufbefund::AndererName:
            aus += "!anders:" + std::string(text.substr(l.stelle, l.laenge));
            break;
        case Laufbefund::LosesI:
            aus += "!i";
            break;
        }
    }
    return aus;
}

// The kinds of reading, by their entries of the table (the rows give the
// letters themselves).
const Lesart& frei = lesarten::funktion;
const Lesart& klein = lesarten::schar;
const Lesart& geklebtVertippt = lesarten::folge;
const Lesart& komplex = lesarten::komplex;

struct Zeile {
    const char* text;
    const char* variablen;
    const Lesart* art;
    const char* ergebnis;
    std::vector<std::string> namen = {};
};

} // namespace termlaeufe_test

using namespace termlaeufe_test;

TEST(Termlaeufe, JederLaufWieDerAuswerterIhnLiest)
{
    const std::vector<std::string> namen{"v0", "s0", "a", "ab", "x0"};
    const Zeile zeilen[] = {
        // The forms a book uses.
        {"a e^(bx)", "abcd", &klein, "V:a / E / V:b W:x"},
        {"ae^x", "abcd", &klein, "V:a E / W:x"},
        {"ce^x+b", "abcd", &klein, "V:c E / W:x / V:b"},
        {"2pi t", "t", &klein, "W:pi / V:t"},
        {"pit", "t", &klein, "W:pi V:t"},
        {"te^t", "t", &frei, "V:t E / V:t"},
        {"ye^x", "xy", &frei, "V:y E / V:x"},
        {"sint*cost", "t", &klein, "F:sin V:t / F:cos V:t"},
        {"7modn", "n", &geklebtVertippt, "F:mod V:n"},
        {"ne^(-n)", "n", &geklebtVertippt, "V:n E / V:n"},
        {"e^n", "n", &geklebtVertippt, "E / V:n"},
        {"expn", "n", &geklebtVertippt, "F:exp V:n"},
        // The variables in the case the window reads them.
        {"Ax", "abcd", &klein, "!Ax"},
        {"Ax", "abcd", &frei, "V:A W:x"},
        {"Tx", "t", &klein, "!Tx"},
        {"tX", "t", &klein, "V:t W:X"},
        // A variable glued to a function word.
        {"sinn", "n", &geklebtVertippt, "!sinn"},
        {"sinn", "n", &frei, "F:sin V:n"},
        // The longest word first.
        {"sinhx", "", &frei, "F:sinh W:x"},
        {"arcsinx", "", &frei, "F:arcsin W:x"},
        {"abs(x)", "abcd", &klein, "F:abs / W:x"},
        {"ab", "abcd", &klein, "V:a V:b"},
        // Other names are refused before they are split.
        {"sqrt(t)", "t", &frei, "!anders:sqrt / V:t"},
        {"sqrtt", "t", &frei, "!anders:sqrt"},
        {"lgx", "", &frei, "!anders:lg"},
        {"xlg", "", &frei, "!anders:lg"},
        {"log10(x)", "", &frei, "!anders:log10 / W:x"},
        {"atan(x)", "abcd", &klein, "!anders:atan / W:x"},
        {"asinh(x)", "abcd", &klein, "!anders:asinh / W:x"},
        {"a*tan(x)", "abcd", &klein, "V:a / F:tan / W:x"},
        {"tanh(t)", "t", &frei, "!anders:tanh / V:t"},
        {"sine(x)", "", &frei, "!anders:sine / W:x"},
        // ... but the e of e^ stays exp's.
        {"sine^x", "", &frei, "F:sin E / W:x"},
        {"cose^x", "", &frei, "F:cos E / W:x"},
        // Letters that are no word.
        {"kx", "", &frei, "!kx"},
        {"e", "", &frei, "!e"},
        {"ex", "", &frei, "!ex"},
        // The complex language: no e^, an i only after its number.
        {"e^z", "z", &komplex, "!e / V:z"},
        {"2iz", "z", &komplex, "W:i V:z"},
        {"z+i", "z", &komplex, "V:z / !i"},
        {"pi*z", "z", &komplex, "W:pi / V:z"},
        {"int(x)", "", &komplex, "!int / W:x"},
        // The user constants' names, read whole with their digits.
        {"v0*x", "", &frei, "N:v0 / W:x", namen},
        {"v0x", "", &frei, "N:v0 W:x", namen},
        {"2s0", "", &frei, "N:s0", namen},
        {"x0+x", "", &frei, "N:x0 / W:x", namen},
        {"abx", "", &frei, "N:ab W:x", namen},
        {"tan(a)", "", &frei, "F:tan / N:a", namen},
        {"cos0", "", &frei, "F:cos", namen},
        {"v", "", &frei, "!v", namen},
        // ... in exactly their case: R and r are two constants, V none.
        {"R+r", "", &frei, "N:R / N:r", {"R", "r"}},
        {"R+r", "", &frei, "N:R / N:r", {"r", "R"}},
        {"V0", "", &frei, "!V", namen},
        // ... before the "e" of "e^" when a name ends in e.
        {"Kante^3*x", "", &frei, "N:Kante / W:x", {"Kante"}},
        {"Seite^2+e^x", "", &frei, "N:Seite / E / W:x", {"Seite"}},
        // The window's own letters before the constants' names.
        {"a*x", "abcd", &klein, "V:a / W:x", {"a"}},
        {"ab", "abcd", &klein, "V:a V:b", {"ab"}},
        {"A*x", "abcd", &klein, "N:A / W:x", {"A"}},
        {"1+cos(t)", "t", &frei, "F:cos / V:t", {"T"}},
        {"kt", "t", &frei, "N:k V:t", {"k"}},
        {"n^2", "n", &geklebtVertippt, "V:n", {"N", "n"}},
        // A window letter in the other case is the letter only where no
        // constant has exactly that name.
        {"Z^2+1", "z", &komplex, "N:Z", {"Z"}},
        {"z^2+1", "z", &komplex, "V:z", {"Z"}},
        {"Z^2+1", "z", &komplex, "V:Z", {"z2"}},
        // ... and the language's own words x and pi before any name.
        {"x^2+X", "", &frei, "W:x / W:X", {"x", "X"}},
        // An equation: every letter that is no part of a word a variable,
        // the e of e^ exp, pi pi, and no constant's name read.
        {"e^x", "", &lesarten::gleichung, "E / V:x"},
        {"xe^x", "", &lesarten::gleichung, "V:x E / V:x"},
        {"2pir", "", &lesarten::gleichung, "W:pi V:r"},
        {"2a+b", "", &lesarten::gleichung, "V:a / V:b", {"a"}},
        {"Kante", "", &lesarten::gleichung, "V:K V:a V:n V:t V:e", {"Kante"}},
        {"sinx", "", &lesarten::gleichung, "F:sin V:x"},
        {"atan(x)", "", &lesarten::gleichung, "!anders:atan / V:x"},
        // A number box: a constant term, no x.
        {"2pi", "", &lesarten::zahl, "W:pi"},
        {"sqr(2)", "", &lesarten::zahl, "F:sqr"},
        {"2x", "", &lesarten::zahl, "!x"},
        {"2pi", "", &frei, "W:pi", {"pi"}},
    };
    for (const Zeile& z : zeilen)
        EXPECT_EQ(gelesen(z.text, z.variablen, *z.art, z.namen), z.ergebnis) << z.text << " [" << z.variablen << "]";
}

// The rest of a run that does not read is no run of its own: the whole run
// is named, and the text after it starts the next.
TEST(Termlaeufe, EinUnlesbarerLaufEndetMitSeinenBuchstaben)
{
    const std::string text = "2*zwei+sqrtx-x";
    const auto l = laeufeLesen(text, Variablenlesart(lesarten::folge, {}));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(laufText(text, l[0]), "zwei");
    EXPECT_EQ(laufText(text, l[1]), "sqrtx");
    EXPECT_EQ(l[1].befund, Laufbefund::AndererName);
    EXPECT_EQ(laufText(text, l[2]), "x");
}

// Every other name of the table is refused before it is split into words
// and variables, in the variables of every kind of window, with its
// argument in brackets or glued to it ("lgx", "sqrtt").
TEST(Termlaeufe, JederAndereNameInJederVariablen)
{
    const Lesart* fenster[] = {&lesarten::funktion, &lesarten::dynamik, &lesarten::schar,  &lesarten::parameter,
                               &lesarten::folge,    &lesarten::zweiVariablen, &lesarten::komplex};
    for (const Anderername& n : andereNamen()) {
        // "e" alone is no word but the e of e^.
        if (n.name.size() < 2)
            continue;
        std::string name(n.name);
        for (char& c : name)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        for (const Lesart* f : fenster) {
            const std::string variable(1, !f->variablen.empty() ? f->variablen[0] : (f->komplex ? 'z' : 'x'));
            for (const std::string& text : {name + "(" + variable + ")", name + variable, variable + "*" + name + variable}) {
                SCOPED_TRACE(text + " [" + std::string(f->variablen) + "]");
                const auto l = laeufeLesen(text, Variablenlesart(*f, {}));
                const auto anders = std::find_if(l.begin(), l.end(), [](const Lauf& x) { return x.befund != Laufbefund::Gelesen; });
                ASSERT_NE(anders, l.end());
                EXPECT_EQ(anders->befund, Laufbefund::AndererName);
                EXPECT_EQ(text.substr(anders->stelle, anders->laenge), name);
            }
        }
    }
}
