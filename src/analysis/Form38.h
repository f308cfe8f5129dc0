#pragma once
// The window "Tangente/Normale": the tangent and the normal of the graph of
// f at a point, shown as equations and drawn as graphs on the ticked sheets.
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace kx {

class Form38 : public QWidget {
    Q_OBJECT
public:
    explicit Form38(QWidget* parent = nullptr);

    void berechnen();  // Command1

    QLineEdit* text(int n) const;   // Text1 .. Text4
    QCheckBox* check(int n) const;  // Check1, Check2

private:
    QLineEdit* texte_[4] = {};
    QCheckBox* checks_[2] = {};
};

} // namespace kx
