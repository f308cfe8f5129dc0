#pragma once
// The integral-sum window "Integral": the slider sets the number of strips
// n, and every position draws the lower sum, the upper sum or the trapezoids
// of the input-bar function on [a, b] with the graph over them on the saved
// picture of the chosen sheet, and shows the sum under its check box.
#include "animations/Reglerrahmen.h"
#include "render/Integralflaeche.h"

#include <QColor>
#include <QImage>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kx {

// The kind of a frame, as the integral renderer takes it, and 2 for both
// sums (the upper one first, the lower one over it).
namespace summenart {
inline constexpr int unter = 0;
inline constexpr int ober = 1;
inline constexpr int beide = 2;
inline constexpr int trapez = 9;
} // namespace summenart

// The kind from the check boxes, the later rule winning: upper without
// lower 1, lower without upper 0, both 2; trapezoids 9 whatever the others
// say; none ticked 0.
int summenartAus(bool untersumme, bool obersumme, bool trapeze);

// The sums one frame drew; a kind not drawn stays empty.
struct Unterteilungssummen {
    std::optional<Integralsummen> unter;
    std::optional<Integralsummen> ober;
    std::optional<Integralsummen> trapez;
};

// A slider bound typed into a box: the box read whole (a comma or a point, a
// constant term such as "2^10"), rounded to the nearest whole number (halves
// to the even one) and held to the slider's range -32768..32767; nothing for
// a text that is no number.
std::optional<int> reglerGrenze(const QString& text);

// Draws one frame on sheet s: the picture put back, the strips of the kind
// for n strips from a to b (width 1e-10 + |b - a| / n; none when n is 0 or
// the width is not positive, their sum then 0), and the graph of the term
// (cp1252) over them in the colour.
Unterteilungssummen unterteilungZeichnen(int s, const QImage& hintergrund, const std::string& term, double a,
                                         double b, int n, int art, const QColor& farbe);

class AnimaInt : public Reglerrahmen {
    Q_OBJECT
public:
    explicit AnimaInt(QWidget* parent = nullptr);

    // Draws the frame for n strips.
    void UnterteilungZeichnen(int n);

    QLineEdit* text(int n) const;
    QLabel* label(int n) const;
    QCheckBox* check(int n) const;

protected:
    // The slider takes its range from the boxes of the smallest and the
    // largest n.
    void reglerFokus() override;
    void reglerGeaendert() override;

private:
    // Enters the term as a graph on every sheet ticked in the sheet panel
    // that holds no graph of that term in that colour yet.
    void graphEintragen(const std::string& term);

    QLineEdit* texte_[7] = {};
    QLabel* labels_[8] = {};
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QCheckBox* check4_ = nullptr;
};

} // namespace kx
