#pragma once
// What a user gets of a shown result beyond its text: the tool tip where the
// mouse rests on it, and the clipboard after copying by keys or by the
// context menu.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <optional>

namespace kxtest {

// The tool tip shown when the mouse rests on w; nothing when none is shown.
inline std::optional<QString> tooltipUeber(QWidget* w)
{
    const QPoint mitte = w->rect().center();
    QHelpEvent e(QEvent::ToolTip, mitte, w->mapToGlobal(mitte));
    QApplication::sendEvent(w, &e);
    if (!e.isAccepted())
        return std::nullopt;
    return QToolTip::text();
}

// Picks an entry of the box's context menu by the name it shows
// (QLineEdit::tr("&Copy"), "Cu&t", "Select All"); false when the menu has
// no such entry or it is greyed out.
inline bool kontextmenueWaehlen(QLineEdit* feld, const QString& eintrag)
{
    const QPoint mitte = feld->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, mitte, feld->mapToGlobal(mitte));
    QApplication::sendEvent(feld, &e);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menue)
        return false;
    QAction* gewaehlt = nullptr;
    for (QAction* a : menue->actions())
        if (a->text().section(u'\t', 0, 0) == eintrag)
            gewaehlt = a;
    const bool gut = gewaehlt && gewaehlt->isEnabled();
    if (gut)
        gewaehlt->trigger();
    menue->close();
    return gut;
}

// Selects all of the box's text and copies it by keys; the clipboard then.
inline QString allesKopieren(QLineEdit* feld)
{
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

} // namespace kxtest
