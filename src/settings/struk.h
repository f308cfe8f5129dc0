#pragma once
// The structure scheme "Strukturschema ": the main menu as a read-only tree,
// the entries that the current menu flags hide drawn grey, and a short
// description of the entry clicked.
#include "settings/Menuebaum.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace kx {

class struk : public QWidget {
    Q_OBJECT
public:
    explicit struk(QWidget* parent = nullptr);

    // A click on the tree: the node's text and, when it has one, its description.
    void knotenGeklickt();

    QTreeWidget* baum() const { return baum_; }
    QTreeWidgetItem* knoten(const QString& text) const;
    const PunktSichtbar& punktSichtbar() const { return punktSichtbar_; }

private:
    PunktSichtbar punktSichtbar_{};
    QTreeWidget* baum_ = nullptr;
    QLabel* label1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
};

} // namespace kx
