/*
 * Builds a fixed-size window with one box and one button; each click solves a right triangle with
 * sides a = 12 and b = 18 and writes side c to the box in the plain result pattern.
 */
#include "geometry/Form11.h"

#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"
#include "shell/Kleinfenster.h"
#include "termui/TermFensterHilfe.h"

#include <QLineEdit>
#include <QPushButton>

namespace kx {

Form11::Form11(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Form11"));
    setFixedSize(twips(3000), twips(1200));
    text1_ = steuerelement<QLineEdit>(this, "Text1", 120, 120, 2760, 285);
    text1_->setText(QStringLiteral("Text1"));
    command1_ = steuerelement<QPushButton>(this, "Command1", 120, 600, 1215, 375, QStringLiteral("Command1"));
    connect(command1_, &QPushButton::clicked, this, [this] { command1Klick(); });
}

void Form11::command1Klick()
{
    // The new object replaces and frees the previous one, so dreieck() always points to the last
    // click's triangle.
    dreieck_ = std::make_unique<rdreieck>();
    dreieck_->seitea(12);
    dreieck_->seiteb(18);
    dreieck_->berechnen();
    ergebnisSetzen(text1_, dreieck_->seitec(), Ergebnismuster::schlicht());
}

} // namespace kx
