/*
 * Builds the controls the family windows share. Colour swatches are framed labels whose colour is
 * the palette's Window role. A combo-box binding paints a swatch from a Kurvenfarbtabelle. A
 * layout helper places numbered buttons two to a row, measured in twips, and stores them in a
 * caller's array by number.
 */
#include "curves/Scharfelder.h"

#include "termui/TermFensterHilfe.h"
#include "analysis/Werkzeugfenster.h"
#include "shell/Fensterhilfen.h"
#include "shell/Piepser.h"
#include "shell/ShellZustand.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kx {

QLabel* farbfeld(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    // Positions and sizes are given in twips and converted by twips().
    l->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    l->setFrameShape(QFrame::Box);
    // Without auto-fill, the palette's Window colour would not paint the label's background.
    l->setAutoFillBackground(true);
    return l;
}

void farbfeldSetzen(QLabel* feld, const QColor& farbe)
{
    QPalette p = feld->palette();
    p.setColor(QPalette::Window, farbe);
    feld->setPalette(p);
}

QColor farbfeldFarbe(const QLabel* feld)
{
    return feld->palette().color(QPalette::Window);
}

QColor farbeVon(const Farbe& f)
{
    // Each channel is clamped to 0..255 before it is handed to QColor.
    return QColor(std::clamp(f.r, 0, 255), std::clamp(f.g, 0, 255), std::clamp(f.b, 0, 255));
}

void scharlisteAnbinden(QComboBox* liste, const Kurvenfarbtabelle& tabelle, QLabel* feld)
{
    // The table is captured by reference, so it must live as long as the connection; feld is the
    // context, so the connection ends with the swatch.
    QObject::connect(liste, &QComboBox::textActivated, feld, [&tabelle, feld](const QString& text) {
        // Each matching row beeps and repaints the swatch, so the colour of the last matching row
        // is the one that stays.
        for (const QColor& c : tabelle.farbenVon(text)) {
            piepen();
            farbfeldSetzen(feld, c);
        }
    });
}

int knopfreihen(QWidget* eltern, QPushButton** commands, std::initializer_list<int> nummern,
                std::span<const Knopfbeschriftung> texte, int links, int breite, int y)
{
    // There are two columns with a gap of 60 twips. For example a breite of 3000 gives columns
    // 1470 wide, with the second starting at links + 1530.
    const int spalte = (breite - 60) / 2;
    int i = 0;
    for (int n : nummern) {
        QPushButton* b = werkzeugKnopf(eltern, QStringLiteral("Command%1").arg(n).toLatin1().constData(), QString(),
                                       links + (i % 2) * (spalte + 60), y + (i / 2) * 375, spalte, 330);
        b->setAutoDefault(false);
        // commands must be indexable by every number given.
        commands[n] = b;
        ++i;
    }
    for (const Knopfbeschriftung& k : texte) {
        // Each text entry must name a button that exists in commands.
        QPushButton* b = commands[k.n];
        b->setText(QString::fromUtf8(k.text));
        b->setToolTip(QString::fromUtf8(k.tooltip));
        if (*k.quickInfo)
            quickInfoAnbinden(b, QString::fromUtf8(k.quickInfo));
    }
    // The count is rounded up to whole rows. For example 3 buttons take 2 rows, so the result is y
    // + 750.
    return y + ((i + 1) / 2) * 375;
}

} // namespace kx
