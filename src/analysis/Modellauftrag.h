#pragma once
// Model orders for the 3D windows. Each window that builds models notes,
// whenever it becomes active, which order words it serves and how it serves
// a pending one. A window that asks for a model hands its word here: the
// open window that serves the word and was activated last gets it (the 3D
// graph window "DreiD" when none does), is shown and serves it at once by a
// queued call.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kx {

// Called by a 3D window on its activation.
void modellfensterAktiviert(QWidget* fenster, const QStringList& woerter, std::function<void()> bedienen);

// Sets modus to the word and lets the chosen window serve it; returns that
// window.
QWidget* modellauftragGeben(const QString& wort);

} // namespace kx
