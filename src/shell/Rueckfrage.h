#pragma once
// Message boxes and questions of every window, with their buttons in the
// interface language ("Ja", "Nein", "Abbrechen" / "Yes", "No", "Cancel")
// whether or not Qt's own translations are installed.
#include "common/Oberflaechensprache.h"

#include <QMessageBox>
#include <QString>
#include <functional>

namespace kx {

// The caption of a standard button in the interface language (with its
// access key); "" for a button this helper does not use.
QString knopfText(QMessageBox::StandardButton knopf, bool englisch);

// Shows a modal box with the given buttons and returns the one pressed
// (Escape and closing the box give the No or Cancel button when it has one).
// A box with OK alone raised while a mouse button is held is shown once the
// button is released (nachDemLoslassen), over its window when that is still
// there, and OK returned at once: no such box opens under a held button.
QMessageBox::StandardButton nachricht(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel,
                                      const QString& text, QMessageBox::StandardButtons knoepfe = QMessageBox::Ok,
                                      QMessageBox::StandardButton standard = QMessageBox::NoButton);

// A message with an OK button.
void melden(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text);
void warnen(QWidget* eltern, const QString& titel, const QString& text);
// A Yes/No question; true for Yes. standardJa: Yes is the default button.
bool frageJaNein(QWidget* eltern, const QString& titel, const QString& text, bool standardJa = true);

// Tests: instead of being shown, the finished box goes to this function,
// which answers for the user. An empty function shows boxes again. Returns
// the one it replaces, so that a helper may hand on what it does not answer
// and put it back when it ends.
using Nachrichtenersatz = std::function<QMessageBox::StandardButton(QMessageBox& box)>;
Nachrichtenersatz setzeNachrichtenersatz(Nachrichtenersatz ersatz);

} // namespace kx
