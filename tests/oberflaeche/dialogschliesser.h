#pragma once
// The walks over the windows press buttons whose dialogs run their own event
// loop (exec()): a timer beside the walk closes them there.
#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace kxtest {

// Closes the popup and the modal dialog that are open, if any: a dialog is
// rejected, any other modal window closed.
inline void offeneDialogeSchliessen()
{
    if (QWidget* p = QApplication::activePopupWidget())
        p->close();
    if (QWidget* m = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(m))
            d->reject();
        else
            m->close();
    }
}

} // namespace kxtest
