/*
 * Helpers shared by the function windows. They convert small texts, build buttons and fixed-pitch
 * listings, draw the input-bar term, re-show registered windows and clear tool tips.
 * funktionsfensterEintragen enters each window with its name, title, focus field, help topic and
 * factory into the window registry.
 */
#include "analysis/Funktionsfenster.h"

#include "analysis/Eingabeterm.h"
#include "analysis/Form1.h"
#include "analysis/Form36.h"
#include "analysis/Form45.h"
#include "analysis/Form52.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace kx {

QString nichtEndlichText(double v)
{
    return ergebnisText(Rechenwert::exakt(v), Ergebnismuster::schlicht()).gezeigt;
}

QString kommaZuPunkt(QString t)
{
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

QString ohneLeerzeichen(QString t)
{
    t.remove(QLatin1Char(' '));
    return t;
}

QPushButton* funktionsKnopf(QWidget* eltern, int n, const QString& text, const QString& tooltip,
                            const QString& quickInfo, int x, int y, int breite, int hoehe)
{
    // The object name is "Command" followed by n, for example "Command3" for n = 3.
    QPushButton* k = werkzeugKnopf(eltern, QStringLiteral("Command%1").arg(n).toLatin1().constData(), text, x, y,
                                   breite, hoehe);
    // Without autoDefault, Enter in a box of the window does not press this button.
    k->setAutoDefault(false);
    if (!tooltip.isEmpty())
        k->setToolTip(tooltip);
    if (!quickInfo.isEmpty())
        quickInfoAnbinden(k, quickInfo);
    return k;
}

QPlainTextEdit* festbreitenListe(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe)
{
    QPlainTextEdit* liste = werkzeugListe(eltern, name, x, y, breite, hoehe);
    QFont schrift(QStringLiteral("Courier New"), 10);
    // The monospace hint lets Qt pick another fixed-pitch font where Courier New is missing.
    schrift.setStyleHint(QFont::Monospace);
    liste->setFont(schrift);
    liste->setLineWrapMode(QPlainTextEdit::NoWrap);
    return liste;
}

void termZeichnen(Plotprozedur proz, const QString& text, const Zeichenweise& weise, const Farbe& farbe)
{
    const std::optional<GelesenerTerm> g = eingabetermLesen(text, *weise.lesart);
    // A refused text is reported by the check itself, so nothing is drawn here.
    if (!g)
        return;
    Sanduhr sanduhr;
    std::string term = gezeichneterTerm(*g, weise);
    proz(term, g->beschriftung(), farbe.r, farbe.g, farbe.b);
}

void wiederZeigen(QWidget* fenster, const QString& name)
{
    Fensterregister& reg = Fensterregister::instanz();
    // The window is re-shown only when fenster is the instance the registry has open under name,
    // so a stale window does not bring up a different one.
    if (reg.offen(name) == fenster)
        reg.zeigen(name);
}

QWidget* mitEingabetitelZeigen(const QString& name)
{
    const QString text = eingabeText();
    QWidget* w = Fensterregister::instanz().zeigen(name);
    // The title is set only when the registry returned a window; otherwise null is passed on.
    if (w)
        w->setWindowTitle(text);
    return w;
}

void tooltipsLeerenWennAus(std::initializer_list<QPushButton*> knoepfe)
{
    // A nonzero tooltipsAn leaves every tool tip in place.
    if (shellZustand().tooltipsAn != 0)
        return;
    for (QPushButton* k : knoepfe)
        if (k)
            k->setToolTip(QString());
}

namespace {

void eintragen(const char* name, const QString& titel, const char* fokus, const char* thema,
               std::function<QWidget*()> fabrik)
{
    Fenstereintrag e;
    e.name = QString::fromUtf8(name);
    e.titelDe = titel;
    e.fokus = QString::fromUtf8(fokus);
    e.hilfeThema = QString::fromUtf8(thema);
    e.fabrik = std::move(fabrik);
    Fensterregister::instanz().eintragen(e);
}

} // namespace

void funktionsfensterEintragen()
{
    eintragen("Form1", QStringLiteral("linear"), "Text6", "LINEAR", [] { return new Form1; });
    // Several windows are entered with an empty title and an empty focus field.
    eintragen("Form24", QString(), "", "", [] { return new Form24; });
    eintragen("Form36", QStringLiteral("quadratisch"), "Text6", "QUADRAT", [] { return new Form36; });
    eintragen("Form37", QStringLiteral("NS/Scheitel"), "", "", [] { return new Form37; });
    eintragen("Form45", QStringLiteral("Polynom"), "", "POLYNOM", [] { return new Form45; });
    eintragen("Form46", QString(), "", "POLNS", [] { return new Form46; });
    eintragen("Form47", QString(), "", "ZERLEGUNGR", [] { return new Form47; });
    eintragen("Form49", QString(), "", "ZERLEGUNGZ", [] { return new Form49; });
    eintragen("Form52", QStringLiteral("Rationale Funktionen"), "Text1(0)", "", [] { return new Form52; });
    // The algebra's factorisation modulo p, until the algebra enters it.
    if (!Fensterregister::instanz().bekannt(QStringLiteral("Form60")))
        eintragen("Form60", QStringLiteral("Polynomzerlegung in (Z/m):"), "", "", nullptr);
}

} // namespace kx
