#pragma once
// The window "Definitionsbereich": while it is open, new graphs are drawn
// only over the range Xmin .. Xmax typed here.
#include "sheets/BlattZustand.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace kx {

class Form71 : public QWidget, public Bereichsanzeige {
    Q_OBJECT
public:
    explicit Form71(QWidget* parent = nullptr);
    ~Form71() override;

    QLineEdit* text1() const { return text1_; }
    QLineEdit* text2() const { return text2_; }

    // Another dialog changed the range: the boxes show it.
    void bereichZeigen(double von, double bis) override;

    // A typed bound as the window reads it: a number (comma or point alike)
    // or a constant term, passed once through the plain number text; nothing
    // for a text that is no number.
    static std::optional<double> grenzeLesen(const QString& text);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void entladen();
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
};

} // namespace kx
