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
    // The values as read, scaled by a power of two (exactly).
    const Rechenwert c = Rechenwert::exakt(massstab(x));
    std::vector<Rechenwert> w;
    w.reserve(x.size());
    for (double v : x)
        w.push_back(Rechenwert::eingabe(v) / c);
    const Rechenwert s = summe(w);
    k.summe = s * c;
    if (x.empty())
        return k;
    const Rechenwert n = Rechenwert::exakt(double(x.size()));
    Rechenwert m = s / n;
    // A value that is no number (typed beyond the number range) has no mean.
    if (!std::isfinite(m.mitte()))
        return k;
    // The mean of the distances from it puts the mean's middle back on the
    // values' own (0.1, 0.1, 0.1 sum to 0.30000000000000004); the true mean
    // stays within the ball.
    std::vector<Rechenwert> abstaende;
    abstaende.reserve(w.size());
    for (const Rechenwert& v : w)
        abstaende.push_back(v - m);
    const Rechenwert korrigiert = m + summe(abstaende) / n;
    if (std::isfinite(korrigiert.mitte()))
        m = korrigiert;
    k.mittel = m * c;
    if (x.size() < 2)
        return k;
    std::vector<Rechenwert> quadrate;
    quadrate.reserve(w.size());
    for (const Rechenwert& v : w)
        quadrate.push_back(pow(v - m, 2));
    const Rechenwert q = summe(quadrate);
    if (!std::isnan(q.mitte()))
        k.abweichung = q / (n - 1) * c * c;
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
    auto zeigen = [](QLineEdit* feld, const std::optional<Rechenwert>& v) {
        if (!v || std::isnan(v->mitte()))
            ergebnisSetzen(feld, nichtDefiniertText());
        else if (!std::isfinite(v->mitte()))
            ergebnisSetzen(feld, zahlenbereichText());
        else
            ergebnisSetzen(feld, *v, Ergebnismuster::schlicht());
    };
    zeigen(summe_, k.summe);
    zeigen(mittel_, k.mittel);
    zeigen(abweichung_, k.abweichung);
}

void Form42::grafik()
{
    const Kennwerte k = kennwerte(tabelle_.x);
    if (!k.mittel || !k.abweichung || !std::isfinite(k.abweichung->mitte())) {
        piepen();
        return;
    }
    auto* f = qobject_cast<Form75*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form75")));
    if (!f)
        return;
    f->normalVorgeben(ergebnisText(*k.mittel, Ergebnismuster::schlicht()),
                      ergebnisText(sqrt(*k.abweichung), Ergebnismuster::schlicht()));
}

} // namespace kx
