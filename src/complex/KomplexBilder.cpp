#include "complex/KomplexBilder.h"

#include "analysis/Eingabeterm.h"
#include "common/Cp1252.h"
#include "graph3d/Hoehenbilder.h"
#include "graph3d/Hoehenfarbe.h"
#include "render/Variablenersatz.h"
#include "term/TermAuswerten.h"

namespace kx {

void KomplexHoehenlinienZeichnen(std::string& term, double u, double r, double sx, double sy, double ymin,
                                 double ymax, double xmin, double xmax, int ex, int ey, Zeichenziel ziel, int tiefR,
                                 int tiefG, int tiefB, double schrittR, double schrittG, double schrittB,
                                 double zmin, double, int achsen, int neu)
{
    if (term.empty())
        term = "0";
    KomplexBetragHoehe h(term);
    HoehenlinienZeichnen(h, u, r, sx, sy, ymin, ymax, xmin, xmax, ex, ey, ziel, tiefR, tiefG, tiefB, schrittR,
                         schrittG, schrittB, zmin, achsen, neu);
}

void KomplexDreiDZeichnen(std::string& term, double u, double, double sx, double sy, double xmin, double xmax,
                          double ymin, double ymax, int ex, int ey, Zeichenziel ziel, int tiefR, int tiefG, int tiefB,
                          double schrittR, double schrittG, double schrittB, double xSchritt, double ySchritt,
                          double zmin)
{
    if (term.empty())
        term = "0";
    std::string gross = term;
    grossSchreiben(gross);
    KomplexBetragHoehe h(gross);
    DreiDGrafikZeichnen(h, u, sx, sy, xmin, xmax, ymin, ymax, ex, ey, ziel, tiefR, tiefG, tiefB, schrittR, schrittG,
                        schrittB, xSchritt, ySchritt, zmin);
}

void komplexHoehenlinienWiedergeben(const Wiedergabe& w)
{
    hoehenlinienWiedergebenMit(w, &KomplexHoehenlinienZeichnen);
}

void komplexDreiDWiedergeben(const Wiedergabe& w)
{
    dreiDWiedergebenMit(w, &KomplexDreiDZeichnen);
}

std::string komplexTerm(const QString& eingabe, bool produkteLesen)
{
    QString t = nachGleich(eingabe);
    // A z parted by a blank from the word before it ("sin z") is the word's
    // argument.
    t = fromCp1252(abgesetzteVariable(toCp1252(t), 'z', Variablenlesart(lesarten::komplex, {})));
    std::string term = zweiVariablenTerm(QStringLiteral("=") + t, false);
    // The complex evaluator's variable is x, standing for x + yi: a z that
    // stands alone, in either case as the check reads it, becomes x;
    // "wurzel" or "zwei" stays as typed, so that the check names it.
    variableErsetzen(term, 'z', "x", Variablenlesart(lesarten::komplex, {}));
    if (produkteLesen)
        for (char d = '0'; d <= '9'; ++d) {
            replac(std::string{d, 'x'}, std::string{d, '*', 'x'}, term);
            replac(std::string{d, 'y'}, std::string{d, '*', 'y'}, term);
        }
    return term;
}

std::string komplexKartenterm(const QString& eingabe)
{
    std::string term = komplexTerm(eingabe, false);
    if (!term.empty() && (term.back() == 'I' || term.back() == 'i'))
        term += "+0";
    return term;
}

} // namespace kx
