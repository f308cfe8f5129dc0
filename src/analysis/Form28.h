#pragma once
// The window "Hülle": the graph of f as the envelope of its tangents, drawn
// one after another with a pause on the last sheet that is open and ticked,
// with the slope of the newest tangent in Text5.
#include "render/Zeichenlauf.h"

#include <QWidget>

class QLineEdit;

namespace kx {

class Form28 : public QWidget, public Anstiegsanzeige {
    Q_OBJECT
public:
    explicit Form28(QWidget* parent = nullptr);
    ~Form28() override;

    void zeichnen();  // Command1

    void anstiegZeigen(const QString& text) override;

    // Text1, Text2, Text3, Text5; Text4(1) the term and Text4(0) the pause.
    QLineEdit* text(int n) const;
    QLineEdit* text4(int i) const { return i == 0 ? pause_ : term_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLineEdit* texte_[5] = {};
    QLineEdit* term_ = nullptr;
    QLineEdit* pause_ = nullptr;
};

} // namespace kx
