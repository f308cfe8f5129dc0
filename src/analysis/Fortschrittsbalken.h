#pragma once
// The progress picture of the computing windows: a blue box that grows from
// the left edge over the full height.
#include <QWidget>

namespace kx {

class Fortschrittsbalken : public QWidget {
    Q_OBJECT
public:
    explicit Fortschrittsbalken(QWidget* parent = nullptr);

    // The part done, 0 to 1 (clamped; a value that is no number counts as 0).
    // The picture is repainted at once when the box grows by a pixel.
    void setzen(double anteil);
    void leeren() { setzen(0); }
    double anteil() const { return anteil_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int breite(double anteil) const;
    double anteil_ = 0;
};

} // namespace kx
