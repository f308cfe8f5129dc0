#include "curves/Form42.h"

#include "analysis/Werkzeugfenster.h"
#include "common/Zahlformat.h"
#include "curves/Form75.h"
#include "shell/Fensterregister.h"
#include "shell/Piepser.h"
#include "term/fenster/TermFensterHilfe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace kx {

Kennwerte kennwerte(const std::vector<double>& x)
{
    Kennwerte k;
    for (double v : x)
        k.summe += v;
    const double n = double(x.size());
    if (x.empty())
        return k;
    const double m = k.summe / n;
    k.mittel = m;
    if (x.size() < 2)
        return k;
    double q = 0;
    for (double v : x)
        q += (v - m) * (v - m);
    k.abweichung = q / (n - 1);
    return k;
}

namespace {

QGroupBox* rahmen(QWidget* eltern, const char* name, const QString& titel, int x, int y, int b, int h)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(twips(x), twips(y), twips(b), twips(h));
    return g;
}

QString nichtDefiniert()
{
    return QStringLiteral("nicht definiert");
}

} // namespace

Form42::Form42(QWidget* parent) : Wertefenster(QStringLiteral(".WMS"), parent)
{
    setObjectName(QStringLiteral("Form42"));
    setWindowTitle(QStringLiteral("Statistik"));
    setFixedSize(twips(8400), twips(6180));

    auto* frame1 = rahmen(this, "Frame1", QStringLiteral("Werte eingeben"), 120, 60, 3600, 2700);
    werkzeugLabel(frame1, "Label2", QStringLiteral("x ="), 120, 330, 420);
    auto* t1 = werkzeugZeile(frame1, "Text1", 540, 300, 2940);
    commands_[1] = werkzeugKnopf(frame1, "Command1", QStringLiteral("&OK"), 120, 720, 900);
    werkzeugLabel(frame1, "Label4", QStringLiteral("Anzahl:"), 1200, 765, 900);
    auto* l1 = werkzeugLabel(frame1, "Label1", QStringLiteral("0"), 2160, 765, 900);
    auto* c1 = new QComboBox(frame1);
    c1->setObjectName(QStringLiteral("Combo1"));
    c1->setGeometry(twips(120), twips(1200), twips(3360), twips(315));
    commands_[4] = werkzeugKnopf(frame1, "Command4", QStringLiteral("&alle Eingaben löschen"), 120, 1680, 3360);
    commands_[5] = werkzeugKnopf(frame1, "Command5", QStringLiteral("angezeigte &Zeile löschen"), 120, 2160, 3360);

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

    auto* frame2 = rahmen(this, "Frame2(1)", QStringLiteral("Werte speichern"), 120, 2880, 8160, 2700);
    werkzeugLabel(frame2, "Label5", QStringLiteral("Datei"), 120, 270, 1800, 240);
    auto* f1 = new QListWidget(frame2);
    f1->setObjectName(QStringLiteral("File1"));
    f1->setGeometry(twips(120), twips(540), twips(3360), twips(2040));
    werkzeugLabel(frame2, "Label6", QStringLiteral("Dateiname"), 3720, 270, 2000, 240);
    auto* t7 = werkzeugZeile(frame2, "Text7", 3720, 540, 4320);
    commands_[6] = werkzeugKnopf(frame2, "Command6", QStringLiteral("S&peichern"), 3720, 1080, 1380);
    commands_[7] = werkzeugKnopf(frame2, "Command7", QStringLiteral("&Löschen"), 5190, 1080, 1380);
    commands_[9] = werkzeugKnopf(frame2, "Command9", QStringLiteral("L&aden"), 6660, 1080, 1380);
    commands_[8] = werkzeugKnopf(this, "Command8", QStringLiteral("&Schließen"), 6360, 5700, 1920);

    anbinden(t1, nullptr, commands_[1], c1, l1, commands_[4], commands_[5], f1, t7, commands_[6], commands_[7],
             commands_[9]);
    connect(commands_[3], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { grafik(); });
    connect(commands_[8], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
}

void Form42::berechnen()
{
    label7_->setText(label1_->text());
    const Kennwerte k = kennwerte(tabelle_.x);
    summe_->setText(QString::fromLatin1(zahlText(k.summe)));
    mittel_->setText(k.mittel ? QString::fromLatin1(zahlText(*k.mittel)) : nichtDefiniert());
    abweichung_->setText(k.abweichung ? QString::fromLatin1(zahlText(*k.abweichung)) : nichtDefiniert());
}

void Form42::grafik()
{
    const Kennwerte k = kennwerte(tabelle_.x);
    if (!k.mittel || !k.abweichung) {
        piepen();
        return;
    }
    auto* f = qobject_cast<Form75*>(Fensterregister::instanz().aktivieren(QStringLiteral("Form75")));
    if (!f)
        return;
    f->normalVorgeben(QString::fromLatin1(zahlText(*k.mittel)),
                      QString::fromLatin1(zahlText(std::sqrt(*k.abweichung))));
}

} // namespace kx
