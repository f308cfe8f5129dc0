#pragma once
// The window of the greatest common divisor and the least common multiple
// of up to ten numbers.
#include <QWidget>

#include <array>
#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kx {

struct Teilerergebnis;

class Form54 : public QWidget {
    Q_OBJECT
public:
    explicit Form54(QWidget* parent = nullptr);

    // Text1 to Text10, the numbers; Text11, the result.
    QLineEdit* text(int n) const { return texte_[size_t(n)]; }
    QGroupBox* frame2() const { return frame2_; }
    // Command1 "&Schließen", Command2 "&kgV", Command3 "&ggT".
    QPushButton* command(int n) const { return commands_[size_t(n)]; }

    void ggTBerechnen();
    void kgVBerechnen();

private:
    // The ten boxes read whole, an empty one as 0 (left out); false, with a
    // message naming the box, where one holds no number.
    bool zahlen(std::vector<double>& z);
    // The result under the caption name ("ggT", "kgV"), or what keeps it
    // from one; a message leaves the caption as it was.
    void ergebnisZeigen(const Teilerergebnis& e, const QString& name);

    std::array<QLineEdit*, 12> texte_{};
    std::array<QPushButton*, 4> commands_{};
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
};

} // namespace kx
