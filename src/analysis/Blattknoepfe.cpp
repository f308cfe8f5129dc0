/*
 * Carries out the actions behind the sheet buttons: copying a sheet to the clipboard, opening the
 * storage, save, print and colour-palette windows, redrawing the coordinate systems and switching
 * the marking mode. The free functions do the work against the sheet state and the window
 * registry; Blattknoepfe, parented to its window, only connects buttons to them, so the
 * connections end with that window. The kind arguments choose between activating and showing a
 * window. The palette's target is kept in a function-local static string, which farbpalettenZiel
 * reads back.
 */
#include "analysis/Blattknoepfe.h"
#include "common/Zahlformat.h"

#include "analysis/Themenfenster.h"
#include "render/Canvas.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>

namespace kx {

QList<int> offeneBlaetter()
{
    const BlattZustand& z = blattZustand();
    QList<int> l;
    // Sheets 1 to 4 are looked up in the sheet state by their number as text.
    for (int s = 1; s <= 4; ++s)
        if (z.offen(ganzText(s)))
            l << s;
    return l;
}

Kopierergebnis blattKopieren(Kopierart art)
{
    QClipboard* ablage = QGuiApplication::clipboard();
    // The clipboard is cleared first, so with no open sheet or with the choice left to Form29 it
    // stays empty.
    ablage->clear();
    const QList<int> offen = offeneBlaetter();
    if (offen.isEmpty())
        return Kopierergebnis::Nichts;
    // With several open sheets the clipboard window Form29 lets the user choose: kind A activates
    // it, every other kind shows it.
    if (offen.size() > 1) {
        if (art == Kopierart::A)
            fensterAktivieren(QStringLiteral("Form29"));
        else
            fensterZeigen(QStringLiteral("Form29"));
        return Kopierergebnis::Dialog;
    }
    auto* daten = new QMimeData;
    // Kind B copies the picture alone; the others also copy the input-bar text. The clipboard
    // takes ownership of the QMimeData through setMimeData.
    if (art != Kopierart::B)
        daten->setText(eingabeText());
    // A marker without its window (never while the program runs) leaves
    // only the text.
    if (BlattFenster* f = BlattFenster::offen(offen.first()))
        daten->setImageData(f->canvas()->bild());
    ablage->setMimeData(daten);
    return Kopierergebnis::Kopiert;
}

void ablageZeigen()
{
    fensterZeigen(QStringLiteral("ablage"));
}

void speichernZeigen(Dialogart art)
{
    if (art == Dialogart::F)
        fensterAktivieren(QStringLiteral("Speichneu"));
    else
        fensterZeigen(QStringLiteral("Speichneu"));
}

void druckenZeigen(Dialogart art)
{
    if (art == Dialogart::F)
        fensterAktivieren(QStringLiteral("Form39"));
    else
        fensterZeigen(QStringLiteral("Form39"));
}

void koordinatensystemNeu(QWidget* fenster, KsArt art)
{
    const Farbe& f = shellZustand().farbeKoordinatensystem;
    {
        // The hourglass lives only for the redraw in this block and is gone before the window is
        // brought back.
        Sanduhr sanduhr;
        KoordinatensystemeZeichnen(f.r, f.g, f.b);
    }
    Fensterregister& reg = Fensterregister::instanz();
    const QString name = reg.nameVon(fenster);
    // A widget the registry has no name for is left as it is after the redraw.
    if (name.isEmpty())
        return;
    if (art == KsArt::P)
        reg.aktivieren(name);
    else
        reg.zeigen(name);
}

void markierenSetzen(int wert)
{
    blattZustand().markierModus = wert;
    // The mode is always stored; only mode 1 moves the keyboard focus to the picture of each open
    // sheet.
    if (wert != 1)
        return;
    for (int s : offeneBlaetter())
        if (BlattFenster* f = BlattFenster::offen(s))
            f->bild1()->setFocus(Qt::OtherFocusReason);
}

namespace {
QString& palettenZiel()
{
    static QString ziel;
    return ziel;
}
} // namespace

void farbpaletteZeigen(const QString& ziel)
{
    // The target is stored before the palette is shown; the label is changed only when it differs,
    // and the palette is told through anfang() only if it has that method.
    palettenZiel() = ziel;
    QWidget* palette = Fensterregister::instanz().zeigen(QStringLiteral("farbe"));
    if (!palette)
        return;
    auto* label = palette->findChild<QLabel*>(QStringLiteral("Label1"));
    if (!label || label->text() == ziel)
        return;
    label->setText(ziel);
    // A label has no change signal: the palette is told that its target is new.
    if (palette->metaObject()->indexOfMethod("anfang()") >= 0)
        QMetaObject::invokeMethod(palette, "anfang", Qt::DirectConnection);
}

QString farbpalettenZiel()
{
    return palettenZiel();
}

// ---------------------------------------------------------------------------

Blattknoepfe::Blattknoepfe(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}

void Blattknoepfe::kopieren(QAbstractButton* knopf, Kopierart art)
{
    connect(knopf, &QAbstractButton::clicked, this, [art] { blattKopieren(art); });
}

void Blattknoepfe::ablegen(QAbstractButton* knopf)
{
    connect(knopf, &QAbstractButton::clicked, this, [] { ablageZeigen(); });
}

void Blattknoepfe::speichern(QAbstractButton* knopf, Dialogart art)
{
    connect(knopf, &QAbstractButton::clicked, this, [art] { speichernZeigen(art); });
}

void Blattknoepfe::drucken(QAbstractButton* knopf, Dialogart art)
{
    connect(knopf, &QAbstractButton::clicked, this, [art] { druckenZeigen(art); });
}

void Blattknoepfe::koordinatensystem(QAbstractButton* knopf, KsArt art)
{
    // The QPointer becomes null once the window is deleted, so a later click does not carry a
    // dangling pointer.
    QPointer<QWidget> fenster = fenster_;
    auto links = [fenster, art] { koordinatensystemNeu(fenster, art); };
    // Kind LR binds the redraw and, as its second action, the palette for the coordinate-system
    // colour through mausknopfAnbinden; every other kind redraws on a plain click.
    if (art == KsArt::LR)
        mausknopfAnbinden(knopf, links, [] { farbpaletteZeigen(Farbziel::Koordinatensystem); });
    else
        connect(knopf, &QAbstractButton::clicked, this, links);
}

void Blattknoepfe::markieren(QCheckBox* box)
{
    // The mode follows the box's checked state after the click: 1 when checked, else 0.
    connect(box, &QCheckBox::clicked, this, [box] { markierenSetzen(box->isChecked() ? 1 : 0); });
}

} // namespace kx
