#include "sheets/Form70.h"

#include "common/Zahlformat.h"
#include "sheets/BlattZustand.h"
#include "shell/Farben.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

QScrollBar* balken(QWidget* eltern, const char* name, int von, int bis, int schritt)
{
    auto* b = new QScrollBar(Qt::Horizontal, eltern);
    b->setObjectName(QLatin1String(name));
    b->setRange(von, bis);
    b->setSingleStep(schritt);
    b->setPageStep(schritt * 5);
    b->setMinimumWidth(120);
    return b;
}

QLabel* wertLabel(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setMinimumWidth(40);
    return l;
}

// A unit bar of the sheet panel gives v/100 up to 100 and 1 + (v - 100)/10
// above; these turn a largest unit into the bar's largest value and back.
double einheitZuBalken(double z)
{
    return z < 1 ? z * 100 : (z - 1) * 10 + 100;
}

double balkenZuEinheit(int v)
{
    return v < 100 ? rasterwertAb(0, 0.01, v) : rasterwertAb(1, 0.1, v - 100);
}

// A limit box shows its value in the plain number form (" 2.5", " .5").
void grenzeZeigen(QLineEdit* feld, double wert)
{
    ergebnisSetzen(feld, Rechenwert::exakt(wert), Ergebnismuster::schlicht());
}

} // namespace

int ganzNaechste(double v)
{
    // A number beyond the range of numbers (1E999) is as far out as any
    // other beyond a million; only a value that is no number gives 0.
    if (std::isnan(v))
        return 0;
    return int(std::nearbyint(std::clamp(v, -1e6, 1e6)));
}

Form70::Form70(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form70"));
    setWindowTitle(QStringLiteral("Blatt- und Fenstergröße / Verschiebung und Zoom"));

    hBildlauf1_ = balken(this, "HBildlauf1", 9, 99, 2);
    hBildlauf2_ = balken(this, "HBildlauf2", 6, 98, 2);
    hScroll1_ = balken(this, "HScroll1", 100, 2000, 1);
    hScroll2_ = balken(this, "HScroll2", 100, 2000, 1);
    label1_ = wertLabel(this, "Label1");
    label2_ = wertLabel(this, "Label2");
    label5_ = wertLabel(this, "Label5");
    label7_ = wertLabel(this, "Label7");
    check1_ = new QCheckBox(QStringLiteral("Blatt in Originalgröße zeichnen"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    // The boxes are named by their labels, which the dialog shows in German only.
    const char* const namen[] = {"Zoom x-Achse", "Zoom y-Achse", "Verschiebung x-Achse", "Verschiebung y-Achse"};
    for (int i = 1; i <= 4; ++i) {
        text_[i] = new QLineEdit(this);
        text_[i]->setObjectName(QStringLiteral("Text%1").arg(i));
        text_[i]->setMaximumWidth(80);
        alsZahlfeld(text_[i], QString::fromUtf8(namen[i - 1]));
    }

    auto* haupt = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Blattgröße in cm:"), this), 0, 0);
    g->addWidget(hBildlauf1_, 0, 1);
    g->addWidget(label1_, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("X"), this), 0, 3);
    g->addWidget(hBildlauf2_, 0, 4);
    g->addWidget(label2_, 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Fenstergröße (Pixel):"), this), 1, 0);
    g->addWidget(hScroll1_, 1, 1);
    g->addWidget(label5_, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("X"), this), 1, 3);
    g->addWidget(hScroll2_, 1, 4);
    g->addWidget(label7_, 1, 5);
    g->addWidget(check1_, 2, 0, 1, 6);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);
    haupt->addLayout(g);

    auto* t = new QGridLayout;
    const char* const texte[] = {"Zoom x-Achse:", "Zoom y-Achse:", "Verschiebung x-Achse:", "Verschiebung y-Achse:"};
    for (int i = 1; i <= 4; ++i) {
        t->addWidget(new QLabel(QString::fromUtf8(texte[i - 1]), this), (i - 1) / 2, ((i - 1) % 2) * 2);
        t->addWidget(text_[i], (i - 1) / 2, ((i - 1) % 2) * 2 + 1);
    }
    haupt->addLayout(t);

    auto* knoepfe = new QHBoxLayout;
    auto knopf = [&](const char* name, const QString& text, auto aktion) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        connect(k, &QPushButton::clicked, this, aktion);
        knoepfe->addWidget(k);
        return k;
    };
    knopf("Command3", QStringLiteral("&Übernehmen"), &Form70::uebernehmen);
    knopf("Command2", QStringLiteral("S&peichern"), &Form70::speichern);
    knopf("Command4", QStringLiteral("Standard wiederherstellen"), &Form70::standard);
    auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    schliessen->setObjectName(QStringLiteral("Command1"));
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    haupt->addLayout(knoepfe);

    connect(hBildlauf1_, &QScrollBar::valueChanged, this, &Form70::breiteGeaendert);
    connect(hBildlauf2_, &QScrollBar::valueChanged, this, &Form70::hoeheGeaendert);
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        label5_->setText(ganzText(v));
        shellZustand().blattFensterBreitePixel = Profilwert(v);
    });
    connect(hScroll2_, &QScrollBar::valueChanged, this, [this](int v) {
        label7_->setText(ganzText(v));
        shellZustand().blattFensterHoehePixel = Profilwert(v);
    });
    connect(check1_, &QCheckBox::clicked, this,
            [](bool an) { shellZustand().blattEchtgroesse = Profilwert(an ? 1 : 0); });

    // Load. Setting a bar runs its handler when the value changes.
    const ShellZustand& sh = shellZustand();
    const BlattZustand& z = blattZustand();
    check1_->setChecked(sh.blattEchtgroesse.zahl() == 1);
    hBildlauf1_->setValue(2 * z.erweiterungX + 17);
    hBildlauf2_->setValue(2 * z.erweiterungY + 14);
    label1_->setText(ganzTextMitBlank(2 * z.erweiterungX + 17));
    label2_->setText(ganzTextMitBlank(2 * z.erweiterungY + 14));
    const int bPx = sh.blattFensterBreitePixel.ganzzahl();
    const int hPx = sh.blattFensterHoehePixel.ganzzahl();
    hScroll1_->setValue(bPx);
    hScroll2_->setValue(hPx);
    label5_->setText(ganzTextMitBlank(bPx));
    label7_->setText(ganzTextMitBlank(hPx));
    grenzeZeigen(text_[1], balkenZuEinheit(sh.zoomGrenzeX));
    grenzeZeigen(text_[2], balkenZuEinheit(sh.zoomGrenzeY));
    text_[3]->setText(ganzTextMitBlank(sh.verschiebungGrenzeX));
    text_[4]->setText(ganzTextMitBlank(sh.verschiebungGrenzeY));

    aktivierungVerfolgen(this, [](bool aktiv) {
        shellZustand().hilfeThema = aktiv ? QStringLiteral("BLATT") : QStringLiteral("LEER");
    });
}

void Form70::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!erstesZeigen_)
        return;
    erstesZeigen_ = false;
    // The dialog opens in the top left corner of the main window's area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->move(0, 0);
}

QLineEdit* Form70::text(int i) const
{
    return i >= 1 && i <= 4 ? text_[i] : nullptr;
}

void Form70::breiteGeaendert(int w)
{
    BlattZustand& z = blattZustand();
    if (z.einheit == 0)
        z.einheit = 1;
    label1_->setText(ganzTextMitBlank(w));
    z.erweiterungX = ganzNaechste((w - 17) / 2.0);
    z.bereichVon = (-z.erweiterungX - 8 - z.verschiebungX) * z.einheit;
    z.bereichBis = (z.erweiterungX + 8 - z.verschiebungX) * z.einheit;
    // The domain window shows the new range, worked out from the sheet's
    // shift and unit, in the plain number form its boxes read back.
    if (z.offen(QStringLiteral("DB"))) {
        if (QWidget* db = Fensterregister::instanz().offen(QStringLiteral("Form71"))) {
            const Rechenwert verschiebung = Rechenwert::eingabe(z.verschiebungX);
            const Rechenwert einheit = Rechenwert::eingabe(z.einheit);
            const Rechenwert von = (Rechenwert::exakt(-z.erweiterungX - 8) - verschiebung) * einheit;
            const Rechenwert bis = (Rechenwert::exakt(z.erweiterungX + 8) - verschiebung) * einheit;
            if (auto* t1 = db->findChild<QLineEdit*>(QStringLiteral("Text1")))
                ergebnisSetzen(t1, von, Ergebnismuster::schlicht());
            if (auto* t2 = db->findChild<QLineEdit*>(QStringLiteral("Text2")))
                ergebnisSetzen(t2, bis, Ergebnismuster::schlicht());
        }
    }
}

void Form70::hoeheGeaendert(int h)
{
    label2_->setText(ganzTextMitBlank(h));
    blattZustand().erweiterungY = ganzNaechste((h - 14) / 2.0);
}

bool Form70::uebernehmen()
{
    const bool englisch = englischeOberflaeche();
    // The boxes are named by their labels, which the dialog shows in German only.
    const char* const namen[] = {"Zoom x-Achse:", "Zoom y-Achse:", "Verschiebung x-Achse:", "Verschiebung y-Achse:"};
    // The limits are 16-bit numbers, as the profile keeps them: a larger one
    // would let the panel make axes that no sheet file can hold.
    auto grenze = [](double v) { return std::clamp(ganzNaechste(v), -32768, 32767); };
    int werte[5] = {};
    for (int i = 1; i <= 4; ++i) {
        // Each box is read whole: one that holds no number is named in a
        // message, and all limits stay as they are.
        double v = 0;
        if (!zahlfeldLesen(this, text_[i], politik::zahl, v)) {
            text_[i]->setFocus();
            return false;
        }
        werte[i] = grenze(i <= 2 ? einheitZuBalken(v) : v);
        // A largest unit that no bar value reaches would move the panel's
        // unit bar and change the unit of every coordinate system to come.
        if (i <= 2 && werte[i] < 1) {
            const QString name = QString::fromUtf8(namen[i - 1]);
            const QString ab = i <= 2 ? (englisch ? QStringLiteral(" from 0.01 on") : QStringLiteral(" ab 0.01"))
                                      : QString();
            const QString meldung =
                englisch ? QStringLiteral("\"%1\" needs a number%2; the limits stay as they were.").arg(name, ab)
                         : QStringLiteral("\"%1\" braucht eine Zahl%2; die Grenzen bleiben, wie sie waren.").arg(name, ab);
            melden(this, QMessageBox::Warning, QStringLiteral("Kurvanix"), meldung);
            text_[i]->setFocus();
            return false;
        }
    }
    ShellZustand& sh = shellZustand();
    sh.zoomGrenzeX = werte[1];
    sh.zoomGrenzeY = werte[2];
    sh.verschiebungGrenzeX = werte[3];
    sh.verschiebungGrenzeY = werte[4];
    return true;
}

void Form70::speichern()
{
    if (!uebernehmen())
        return;
    farbenSpeichern(this);
    profilSpeichern(this);
}

void Form70::standard()
{
    hScroll1_->setValue(532);
    hScroll2_->setValue(450);
    hBildlauf1_->setValue(17);
    hBildlauf2_->setValue(14);
    text_[1]->setText(QStringLiteral("11"));
    text_[2]->setText(QStringLiteral("11"));
    text_[3]->setText(QStringLiteral("100"));
    text_[4]->setText(QStringLiteral("100"));
}

} // namespace kx
