#pragma once
// What the small windows of the shell share: controls placed in twips, the
// place a window takes inside the main window when it is first shown, and
// the message boxes (replaceable for tests).
#include "shell/Fensterregister.h"

#include <QMessageBox>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace kx {

// Creates a control of type T on eltern, with objectName name and the
// rectangle (twips) x, y, breite, hoehe.
void twipsRechteck(QWidget* w, int x, int y, int breite, int hoehe);
template <class T, class... A>
T* steuerelement(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe, A&&... args)
{
    auto* w = new T(std::forward<A>(args)..., eltern);
    w->setObjectName(QString::fromUtf8(name));
    twipsRechteck(w, x, y, breite, hoehe);
    return w;
}

// Gives the window the interface font (8 pt) and a fixed inner size in twips.
void kleinfensterEinrichten(QWidget* fenster, int breiteTwips, int hoeheTwips);

// The registry entry of the window class T: name, captions, help topic and
// the control focused on activation ("" for none).
template <class T>
Fenstereintrag eintragVon(const char* name, const char* titelDe, const char* titelEn = "", const char* thema = "",
                          const char* fokus = "")
{
    Fenstereintrag e;
    e.name = QString::fromUtf8(name);
    e.titelDe = QString::fromUtf8(titelDe);
    e.titelEn = QString::fromUtf8(titelEn);
    e.hilfeThema = QString::fromUtf8(thema);
    e.fokus = QString::fromUtf8(fokus);
    e.fabrik = [] { return new T; };
    return e;
}

// When the window is shown for the first time, its frame is moved to the
// point ort returns: ort gets the size of the main window's area for child
// windows and the size of the window's frame, both in pixels. Outside a main
// window (a top-level window in tests) nothing moves.
void beimErstenZeigenPlatzieren(QWidget* fenster, std::function<QPoint(QSize bereich, QSize rahmen)> ort);
// The usual place: horizontally centred, top obenTwips from the area's top.
void obenMittigPlatzieren(QWidget* fenster, int obenTwips);

// Calls the handler with true when the window becomes the active window and
// with false when it stops being it: through its frame inside the main
// window's MDI area, or its own activation when it is a top-level window.
// The handler is called only while the window is at least of the class it
// had when this was called (from its constructor): once that class's
// destructor has run, the tracking stops, so a window destroyed while
// active calls no handler on its half-destroyed self.
void aktivierungVerfolgen(QWidget* fenster, std::function<void(bool aktiv)> handler);

// A message box of the shell's windows. Tests put a recorder here; an empty
// function restores the message box.
void shellMeldung(QWidget* eltern, QMessageBox::Icon art, const QString& titel, const QString& text);
void setzeShellMeldung(std::function<void(QMessageBox::Icon, const QString& titel, const QString& text)> m);

} // namespace kx
