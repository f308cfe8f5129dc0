#include "algebra/Algebrafelder.h"

#include "shell/ShellZustand.h"
#include "term/fenster/TermFensterHilfe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kx {

QLabel* feldLabel(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite, int hoehe)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    return l;
}

QLineEdit* feldZeile(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    auto* t = new QLineEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    return t;
}

QPushButton* feldKnopf(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite, int hoehe)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    return k;
}

void feldtextSetzen(QLineEdit* feld, const QString& text)
{
    feld->setText(text);
    feld->setCursorPosition(0);
}

void hintergrundSetzen(QWidget* feld, const Farbe& farbe)
{
    QPalette p = feld->palette();
    if (qobject_cast<QLineEdit*>(feld)) {
        p.setColor(QPalette::Base, farbe.farbe());
    } else {
        p.setColor(QPalette::Window, farbe.farbe());
        feld->setAutoFillBackground(true);
    }
    feld->setPalette(p);
}

} // namespace kx
