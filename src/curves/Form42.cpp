#include "curves/Form42.h"

#include "analysis/Werkzeugflaechen.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Zahlformat.h"
#include "curves/Form75.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Piepser.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// The power of two at the size of the largest finite value: the values
// divided by it sum without overflow, and the division changes no digit, so
// only a result beyond the range of numbers overflows, never a step on the
// way to it.
double massstab(const std::vector<double>& x)
{
    double groesste = 0;
    for (double v : x)
        if (std::isfinite(v))
            groesste = std::max(groesste, std::abs(v));
    if (groesste == 0)
        return 1;
    int exponent = 0;
    std::frexp(groesste, &exponent);
    return std::ldexp(1.0, exponent - 1);
}

} // namespace

Kennwerte kennwerte(const std::vector<double>& x)
{
    Kennwerte k;
    const double c = massstab(x);
    double summe = 0, groesse = 0;
    for (double v : x) {
        summe += v / c;
        groesse += std::abs(v / c);
    }
    k.summe = Ergebnis(summe * c, groesse * c, int(x.size()));
    const double n = double(x.size());
    if (x.empty())
        return k;
    double m = summe / n * c;
    // A value that is no number (typed beyond the number range) has no mean.
    if (!std::isfinite(m))
        return k;
    // The rounding of the sum leaves the mean a unit of the last digit off
    // (0.1, 0.1, 0.1 sum to 0.30000000000000004), and equal values then
    // showed a deviation; the mean of their distances from it puts it back.
    double rest = 0;
    for (double v : x)
        rest += (v / c - m / c) / n;
    if (std::isfinite(m + rest * c))
        m += rest * c;
    // The mean is as far from 0 as the sum, measured against the mean size
    // of the values (0,1, 0,2 and -0,3 have the mean 0).
    k.mittel = Ergebnis(m, groesse / n * c, int(x.size()));
    if (x.size() < 2)
        return k;
    // Each distance from the mean that lies within the rounding of the value
    // and the mean is 0, so equal values have no deviation, while values
    // that differ keep theirs however small it is.
    double q = 0;
    for (double v : x) {
        const double d = Ergebnis::summe({v / c, -m / c}).wert();
        q += d * d;
    }
    if (!std::isnan(q))
        k.abweichung = Ergebnis::einzeln(q / (n - 1) * c * c);
    return k;
}

Form42::Form42(QWidget* parent) : Wertefenster(QStringLiteral(".WMS"), false, parent)
{
    setObjectName(QStringLiteral("Form42"));
    setWindowTitle(QStringLiteral("Statistik"));
    setFixedSize(twips(8400), twips(6300));
    // A value beyond the range of numbers has no sum or mean to give.
    jenseitsAbweisen_ = true;

    auto* berechnungen = rahmen(this, "Frame2(0)", QStringLiteral("Berechnungen"), 3840, 60, 4440, 2700);
    struct Zeile {
        const char* check;
        const char* text;
        const char* name;
        QLineEdit** feld;
    };
    const Zeile zeilen[] = {
        {"Check1", "Mittelwert", "Text2", &mittel_},
        {"Check2", "Mittlere quadratische Abweichung", "Text4", &abweichung_},
        {"Check3", "Summe", "Text3", &summe_},
    };
    int y = 300;
    for (const Zeile& z : zeilen) {
        auto* c = new QCheckBox(QString::fromUtf8(z.text), berechnungen);
        c->setObjectName(QString::fromLatin1(z.check));
        c->setGeometry(twips(120), twips(y + 15), twips(2940), twips(255));
        *z.feld = werkzeugZeile(berechnungen, z.name, 3120, y, 1200);
        (*z.feld)->setReadOnly(true);
        y += 420;
    }
    werkzeugLabel(berechnungen, "Label3", QStringLiteral("Anzahl"), 120, 1605, 900);
    label7_ = werkzeugLabel(berechnungen, "Label7", QString(), 1080, 1605, 1200);
    commands_[3] = werkzeugKnopf(berechnungen, "Command3", QStringLiteral("&Berechnen"), 120, 2040, 2040);
    commands_[2] = werkzeugKnopf(berechnungen, "Command2", QStringLiteral("&Grafik"), 2280, 2040, 2040);

    dateirahmenBauen("Frame2(1)", 120, 2880);
    commands_[8] = werkzeugKnopf(this, "Command8", QStringLiteral("&Schließen"), 6360, 5760, 1920);

    connect(commands_[3], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { grafik(); });
    connect(commands_[8], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
}

void Form42::berechnen()
{
    label7_->setText(label1_->text());
    const Kennwerte k = kennwerte(tabelle_.x);
    // A result of numbers that has no value (the mean of none) is not
    // defined; one beyond the range of numbers (the sum of 1E308 and 1E308)
    // exists but cannot be shown.
    auto anzeige = [](const std::optional<Ergebnis>& v) -> Ergebnistext {
        if (!v || std::isnan(v->wert()))
            return {nichtDefiniertText(), {}};
        if (!std::isfinite(v->wert()))
            return {zahlenbereichText(), {}};
        return ergebnisText(*v, Ergebnismuster::schlicht());
    };
    ergebnisSetzen(summe_, anzeige(k.summe));
    ergebnisSetzen(mittel_, anzeige(k.mittel));
    ergebnisSetzen(abweichung_, anzeige(k.abweichung));
}

void Form42::grafik()
{
    const Kennwerte k = kennwerte(tabelle_.x);
    if (!k.mittel || !k.abweichung || !std::isfinite(k.abweichung->wert())) {
        piepen();
        return;
    }
    auto* f = qobject_cast<Form75*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form75")));
    if (!f)
        return;
    f->normalVorgeben(ergebnisText(*k.mittel, Ergebnismuster::schlicht()),
                      ergebnisText(Ergebnis::einzeln(std::sqrt(k.abweichung->wert())), Ergebnismuster::schlicht()));
}

} // namespace kx
