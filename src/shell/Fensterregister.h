#pragma once
// The window registry: every child window of the main window by name.
//
// A name maps to a factory and the window's fixed data (captions, the control
// that gets the focus, the help topic). The registry knows the open instance,
// so "show" (load if needed and show) and "activate" (load, show, bring to the
// front, focus) are one call each. A name without a factory opens a
// placeholder: an empty child window with the real window's name and caption.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

class QMdiArea;
class QMdiSubWindow;

namespace kx {

struct Fenstereintrag {
    QString name;        // "Form10"
    QString titelDe;     // German caption
    QString titelEn;     // English caption ("" = same as German)
    QString fokus;       // objectName of the control focused on activate ("" = none)
    QString hilfeThema;  // help topic key
    // Creates the window's widget (parent is set by the registry). Null: placeholder.
    std::function<QWidget*()> fabrik;
};

class Fensterregister {
public:
    static Fensterregister& instanz();

    // Adds or replaces the entry of that name (a later subsystem replaces a placeholder).
    void eintragen(const Fenstereintrag& eintrag);
    // Gives the entry of that name its window; the captions, focus and help
    // topic that the shell entered for it stay.
    void fabrikEintragen(const QString& name, std::function<QWidget*()> fabrik);
    bool bekannt(const QString& name) const;
    const Fenstereintrag* eintrag(const QString& name) const;
    QStringList namen() const;

    // The open instance, or nullptr.
    QWidget* offen(const QString& name) const;
    template <class T> T* offenAls(const QString& name) const { return qobject_cast<T*>(offen(name)); }

    // Creates the window if it is not open, without showing it ("Load").
    QWidget* laden(const QString& name);
    // Load if needed, then show. The window that was active then is its
    // opener: when the shown window is closed while active, the opener is
    // activated again (rather than whichever window stood behind).
    QWidget* zeigen(const QString& name);
    // Load, show, bring to the front and focus its focus control.
    QWidget* aktivieren(const QString& name);
    // Gives the named control of an open window the focus (the control's
    // objectName; an element of a control array is named "Text1(0)").
    // False when the window is not open or has no such control.
    bool fokusSetzen(const QString& name, const QString& steuerelement);
    // The help topic key of a window ("" when it has none).
    QString hilfeThema(const QString& name) const;
    // The window name of an open window or of its sub-window frame ("" when
    // it is none of the registry's windows).
    QString nameVon(const QWidget* w) const;
    // Closes (unloads) the window when open.
    void schliessen(const QString& name);
    // The sub-window frame of an open window in the MDI area (nullptr without area).
    QMdiSubWindow* rahmen(const QString& name) const;

    // The MDI area of the main window; without one, windows are top-level (tests).
    // With an area, the help topic follows the active child window: its key
    // when it becomes active ("LEER" when it has none), "LEER" when no child
    // window is active any more.
    void setzeMdiBereich(QMdiArea* bereich);
    QMdiArea* mdiBereich() const;

    // Forgets all entries and closes the open windows (tests).
    void zuruecksetzen();

private:
    Fensterregister() = default;
    std::map<QString, Fenstereintrag> eintraege_;
    std::map<QString, QPointer<QWidget>> offen_;
    std::map<QString, QPointer<QWidget>> oeffner_;
    QPointer<QMdiArea> bereich_;
    QMetaObject::Connection aktivierung_;
};

// The frame a child window is shown in: its MDI sub-window, or the window
// itself when it stands alone (tests).
QWidget* fensterRahmen(QWidget* fenster);
// Closes (unloads) a child window together with its frame.
void fensterSchliessen(QWidget* fenster);

} // namespace kx
