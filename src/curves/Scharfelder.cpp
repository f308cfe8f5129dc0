#include "curves/Scharfelder.h"

#include "term/fenster/TermFensterHilfe.h"
#include "shell/Piepser.h"
#include "shell/ShellZustand.h"

#include <QComboBox>
#include <QLabel>

namespace kx {

QLabel* farbfeld(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    l->setFrameShape(QFrame::Box);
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
    return QColor(std::clamp(f.r, 0, 255), std::clamp(f.g, 0, 255), std::clamp(f.b, 0, 255));
}

void scharlisteAnbinden(QComboBox* liste, const Kurvenfarbtabelle& tabelle, QLabel* feld)
{
    QObject::connect(liste, &QComboBox::textActivated, feld, [&tabelle, feld](const QString& text) {
        for (const QColor& c : tabelle.farbenVon(text)) {
            piepen();
            farbfeldSetzen(feld, c);
        }
    });
}

} // namespace kx
