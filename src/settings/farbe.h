#pragma once
// The quick colour palette: a small window without a title that a right
// press on a drawing button shows. Its label names the target element (the
// graph, the two derivatives or the coordinate system); a swatch stores its
// colour into that element and closes the palette, a click on the preview
// strip closes it and keeps the old colour.
#include "shell/ShellZustand.h"

#include <QWidget>
#include <array>

class QLabel;

namespace kx {

class Farbfeld;

// The element the palette's target text names, or nullptr.
Farbe* farbzielElement(const QString& ziel, ShellZustand& z = shellZustand());

class farbe : public QWidget {
    Q_OBJECT
public:
    explicit farbe(QWidget* eltern = nullptr);

    // Paints the preview with the current colour of the target in Label1.
    Q_INVOKABLE void anfang();
    // Writes the chosen colour into the target and closes the palette.
    void ende();
    // A click on a swatch (by number, 2 to 19).
    void musterGeklickt(int nummer);
    // A click on the preview strip.
    void vorschauGeklickt();

    QLabel* label1() const { return label1_; }
    Farbfeld* vorschau() const { return bild1_; }
    Farbfeld* muster(int nummer) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Farbe gewaehlt_;
    bool rahmenEingerichtet_ = false;
    QLabel* label1_ = nullptr;
    Farbfeld* bild1_ = nullptr;
    std::array<Farbfeld*, 20> bilder_{};   // cells 2..19
};

} // namespace kx
