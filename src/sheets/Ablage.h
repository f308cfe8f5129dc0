#pragma once
// The object store "Ablage": takes the object list of one open sheet
// ("Import von Blatt", showing its picture) and writes it into any open
// sheet later ("Export nach Blatt"), which is then redrawn. The store lives
// as long as the window.
#include "sheets/Blattdatei.h"

#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

namespace kx {

struct BlattZustand;

// Copies fields 1 to 25 of objects 1 to N of sheet s into a list.
Blattliste blattlisteVon(const BlattZustand& z, int blatt);

class ablage : public QWidget {
    Q_OBJECT
public:
    explicit ablage(QWidget* parent = nullptr);

    QRadioButton* quelle(int blatt) const { return blatt >= 1 && blatt <= 4 ? quelle_[size_t(blatt)] : nullptr; }
    QRadioButton* ziel(int blatt) const { return blatt >= 1 && blatt <= 4 ? ziel_[size_t(blatt)] : nullptr; }
    QLabel* image1() const { return image1_; }
    const Blattliste& speicher() const { return speicher_; }

    // Activation: only the options of open sheets are enabled.
    void aktivieren();
    void importieren();  // "OK" under "Import von Blatt"
    void exportieren();  // "OK" under "Export nach Blatt"

private:
    std::array<QRadioButton*, 5> quelle_{};
    std::array<QRadioButton*, 5> ziel_{};
    QLabel* image1_ = nullptr;
    Blattliste speicher_;
};


} // namespace kx
