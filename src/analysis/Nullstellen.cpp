#include "analysis/Nullstellen.h"

#include "analysis/Themenfenster.h"
#include "common/Zahlformat.h"
#include "sheets/BlattZustand.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kx {

namespace {

int vorzeichen(double v)
{
    return (v > 0) - (v < 0);
}

// The steps h = 2^-k of the pattern search for k = k0, k0 + 1, k0 + 2, ...
// (k counted up by adding 1, as the search does), each worked out once: the
// searches from one start exponent take the same steps.
class Schritte {
public:
    explicit Schritte(double k0) : k_(k0) {}
    double operator[](size_t j)
    {
        while (h_.size() <= j) {
            if (!h_.empty())
                k_ += 1;
            h_.push_back(std::pow(2.0, -k_));
        }
        return h_[j];
    }

private:
    double k_;
    std::vector<double> h_;
};

// The pattern search on |f| from p: 50 trials of p + h and p - h, h = 2^-k
// halving whenever neither is better (k counted up by 1). A failed
// evaluation is never better.
double verfeinern(double p, double& best, Schritte& schritte)
{
    size_t j = 0;
    double h = schritte[j];
    for (int i = 0; i < 50; ++i) {
        bool fehler = false;
        double v = suchwert(p + h, &fehler);
        if (!fehler && std::fabs(v) < std::fabs(best)) {
            p += h;
            best = v;
            continue;
        }
        v = suchwert(p - h, &fehler);
        if (!fehler && std::fabs(v) < std::fabs(best)) {
            p -= h;
            best = v;
            continue;
        }
        h = schritte[++j];
    }
    return p;
}

} // namespace

Suchergebnis NullstellenSuche(std::string& term, double xmin, double xmax, int ziel, double schritt, int stellen,
                              const QString& gleichung, const Nullstellenhaken& haken)
{
    Suchergebnis erg;
    stellen = std::clamp(stellen, 1, 8);
    if (!sucheBeginnen(erg, schritt > 0 && zuVieleSchritte(xmin, xmax, schritt), term))
        return erg;

    QString fenster, bericht;
    const QString gleichungKopf = QStringLiteral("      ") + gleichung + QStringLiteral("\r\n");
    QString gleichungListe = gleichungKopf;
    // The column of the equation's "=" in its listing line.
    const int gleichheit = int(gleichungKopf.indexOf(QLatin1Char('='))) + 1;

    auto annehmen = [&](double c) {
        const double y = haken.wert ? haken.wert(c) : suchwert(c);
        erg.x.push_back(c);
        erg.y.push_back(y);
        const Fundtexte t(c, y, stellen);
        // Each target reads only its own listing, so only that one is written.
        if (ziel == SuchzielKurzinfo) {
            const QString r = t.zeile(QString(23, QLatin1Char(' ')), 7, 19);
            bericht += r + zeilenende;
            kurzinfoZeile(int(erg.x.size())) += r + QString(8, QLatin1Char(' '));
            return;
        }
        if (ziel != SuchzielGleichung) {
            fenster += t.zeile(QString(31, QLatin1Char(' ')), 7, stellen + 15) + zeilenende;
            return;
        }
        QString g(44, QLatin1Char(' '));
        const double fuehrend = zahlLesenPunkt(t.x);
        const QString xGleich = (fuehrend >= 0 && fuehrend < 1 ? QStringLiteral("x =  ") : QStringLiteral("x = "));
        spalteSchreiben(g, gleichheit - 2, xGleich + t.x);
        gleichungListe += g + zeilenende;
    };

    if (schritt > 0) {
        double vorher = 10000, davor = 10000;
        double kandidat = 100000, alterKandidat = 100000;
        // The start exponent of the pattern search after a change of sign.
        double k = std::log2(1 / schritt);
        if (k == 0)
            k = 1;
        Schritte schritteVomSchritt(k), schritteAb3(3);
        Suchlauf lauf(xmin - 0.0000017, xmax, schritt);
        double x = 0;
        while (lauf.weiter(x)) {
            const double w = suchwert(x);
            bool pruefen = false;
            if (vorzeichen(w) * vorzeichen(vorher) == -1 && std::fabs(vorher - w) < 20) {
                double best = vorher;
                kandidat = verfeinern(x - schritt, best, schritteVomSchritt);
                pruefen = true;
            } else if (vorzeichen(w) == vorzeichen(vorher) && vorzeichen(vorher) == vorzeichen(davor)
                       && std::fabs(vorher) < 0.01 && std::fabs(vorher) < std::fabs(w)
                       && std::fabs(davor) > std::fabs(vorher)) {
                double best = vorher;
                kandidat = verfeinern(x - 0.1, best, schritteAb3);
                pruefen = std::fabs(best) < 0.00001;
            }
            if (pruefen && std::fabs(kandidat - alterKandidat) > 0.001 && xmin < kandidat && kandidat < xmax)
                annehmen(kandidat);
            alterKandidat = kandidat;
            davor = vorher;
            vorher = w;
        }
    }

    switch (ziel) {
    case SuchzielKurzinfo:
        erg.text = QStringLiteral("     x           f(x)\r\n\r\n") + bericht;
        break;
    case SuchzielGleichung:
        erg.text = gleichungListe;
        break;
    default:
        if (erg.x.empty())
            erg.text = nichtsGefundenText(haken.was);
        else
            erg.text = kopfText("      x    ", stellen, haken.kopfEnde) + fenster;
        break;
    }
    return erg;
}

} // namespace kx
