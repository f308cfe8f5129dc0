/*
 * Builds the labels, one-line boxes and buttons of the algebra windows through steuerelement,
 * which places each control at twips coordinates. It also converts the content of the multi-line
 * boxes between CR LF and plain line breaks, and gives a box or label its back colour from a
 * Farbe.
 */
#include "algebra/Algebrafelder.h"

#include "shell/Kleinfenster.h"
#include "shell/ShellZustand.h"
#include "termui/TermFensterHilfe.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kx {

QLabel* feldLabel(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite, int hoehe)
{
    return steuerelement<QLabel>(eltern, name, x, y, breite, hoehe, text);
}

QLineEdit* feldZeile(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    return steuerelement<QLineEdit>(eltern, name, x, y, breite, hoehe);
}

QPushButton* feldKnopf(QWidget* eltern, const char* name, const QString& text, int x, int y, int breite, int hoehe)
{
    return steuerelement<QPushButton>(eltern, name, x, y, breite, hoehe, text);
}

QString boxInhalt(const QPlainTextEdit* box)
{
    // Each line break becomes CR LF, so text "a\nb" is read as "a\r\nb"; boxAnzeige undoes this
    // for every CR LF pair.
    return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString boxAnzeige(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QFont courier()
{
    QFont f(QStringLiteral("Courier New"));
    // The style hint lets Qt pick a fixed-pitch font where Courier New is not installed.
    f.setStyleHint(QFont::Monospace);
    return f;
}

void hintergrundSetzen(QWidget* feld, const Farbe& farbe)
{
    QPalette p = feld->palette();
    // A box the user reads or types in takes the colour in its text area;
    // a label or a frame behind its own background.
    if (qobject_cast<QLineEdit*>(feld) || qobject_cast<QAbstractScrollArea*>(feld) ||
        qobject_cast<QComboBox*>(feld)) {
        p.setColor(QPalette::Base, farbe.farbe());
    } else {
        p.setColor(QPalette::Window, farbe.farbe());
        // Without auto fill, a label's or frame's Window colour would not be painted.
        feld->setAutoFillBackground(true);
    }
    feld->setPalette(p);
}

} // namespace kx
