/*
 * Builds two rows of four sheet options. "Import von Blatt" copies the chosen sheet's object table
 * into speicher_ through blattlisteVon and shows that sheet's picture. "Export nach Blatt" writes
 * speicher_ into the chosen sheet with blattlisteAnwenden and redraws it. aktivieren enables only
 * the options of open sheets and runs again each time the window is activated. An export writes
 * whatever the last import stored; before any import speicher_ is a default-constructed list.
 */
#include "sheets/Ablage.h"
#include "common/Zahlformat.h"

#include "render/Canvas.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattNeuZeichnen.h"
#include "sheets/BlattZustand.h"
#include "sheets/Blattdialoge.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "termui/TermFensterHilfe.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kx {

Blattliste blattlisteVon(const BlattZustand& z, int blatt)
{
    Blattliste l;
    const BlattObjekte& t = z.blattObjekte;
    l.anzahl = t.anzahl(blatt);
    // There is one entry per object, filled at index k-1; each entry's field array is indexed from
    // 1, so its index 0 is never written here.
    l.objekte.resize(size_t(l.anzahl));
    for (int k = 1; k <= l.anzahl; ++k)
        for (int f = 1; f <= BlattObjekte::maxFeld; ++f) {
            l.objekte[size_t(k - 1)][size_t(f)] = t.feld(blatt, k, f);
            // Any non-empty field above blattdateiFelder sets mitZusatzfeldern for the whole list.
            if (f > blattdateiFelder && !t.feld(blatt, k, f).istLeer())
                l.mitZusatzfeldern = true;
        }
    return l;
}

ablage::ablage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ablage"));
    setWindowTitle(QStringLiteral("Ablage"));

    auto* haupt = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout;
    auto rahmen = [&](const char* name, const QString& titel, int ersteOption, std::array<QRadioButton*, 5>& optionen,
                      const char* knopfName, void (ablage::*aktion)()) {
        auto* r = new QGroupBox(titel, this);
        r->setObjectName(QLatin1String(name));
        auto* rl = new QHBoxLayout(r);
        auto* gruppe = new QButtonGroup(r);
        // Option ids run from 1 to 4, so the button id and the array index are the sheet number;
        // index 0 of optionen stays nullptr.
        for (int s = 1; s <= 4; ++s) {
            auto* o = new QRadioButton(ganzText(s), r);
            // Frame1 gets Option1 to Option4 and Frame2 gets Option5 to Option8, from ersteOption
            // 1 and 5.
            o->setObjectName(QStringLiteral("Option%1").arg(ersteOption + s - 1));
            gruppe->addButton(o, s);
            rl->addWidget(o);
            optionen[size_t(s)] = o;
        }
        auto* ok = new QPushButton(QStringLiteral("OK"), r);
        ok->setObjectName(QLatin1String(knopfName));
        connect(ok, &QPushButton::clicked, this, aktion);
        rl->addWidget(ok);
        zeile->addWidget(r);
    };
    rahmen("Frame1", QStringLiteral("Import von Blatt"), 1, quelle_, "Command1", &ablage::importieren);
    rahmen("Frame2", QStringLiteral("Export nach Blatt"), 5, ziel_, "Command2", &ablage::exportieren);
    haupt->addLayout(zeile);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setMinimumSize(256, 211);
    image1_->setAlignment(Qt::AlignCenter);
    image1_->setScaledContents(true);
    image1_->setFrameShape(QFrame::Box);
    haupt->addWidget(image1_, 1);

    // This runs once now and again on each activation, because sheets may have been opened or
    // closed while this window was in the back.
    aktivieren();
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            aktivieren();
    });
}

void ablage::aktivieren()
{
    const BlattZustand& z = blattZustand();
    for (int s = 1; s <= 4; ++s) {
        const bool offen = z.offen(ganzText(s));
        quelle_[size_t(s)]->setEnabled(offen);
        ziel_[size_t(s)]->setEnabled(offen);
    }
}

void ablage::importieren()
{
    const int s = gewaehlteOption(quelle_);
    // 0 means no option is chosen, and nothing happens.
    if (s == 0)
        return;
    // The picture can only come from an open window; the list is copied either way.
    if (BlattFenster* f = BlattFenster::offen(s))
        image1_->setPixmap(QPixmap::fromImage(f->canvas()->bild()));
    speicher_ = blattlisteVon(blattZustand(), s);
}

void ablage::exportieren()
{
    const int t = gewaehlteOption(ziel_);
    if (t == 0)
        return;
    // This object is held for the whole export, until the function returns.
    const Sanduhr sanduhr;
    // All 25 fields of every record go over; when object 1 is a coordinate
    // system the target takes its axes, as after loading a sheet file.
    blattlisteAnwenden(speicher_, t, blattZustand());
    // The target may show them at another zoom than their sheet did.
    BlattFenster::eintraegeNeuZeichnen(t);
}

} // namespace kx
