#pragma once
// Three small dialogs of the sheets: the grid type "Raster" (Form32), the
// clipboard copy of one open sheet "Zwischenablage" (Form29) and the print
// correction factors "Skalierung" (Form2).
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {

// ---------------------------------------------------------------------------
class Form32 : public QWidget {
    Q_OBJECT
public:
    explicit Form32(QWidget* parent = nullptr);
    // The option of grid type 1 to 6.
    QRadioButton* option(int art) const { return art >= 1 && art <= 6 ? option_[size_t(art)] : nullptr; }

private:
    std::array<QRadioButton*, 7> option_{};
};

// ---------------------------------------------------------------------------
class Form29 : public QWidget {
    Q_OBJECT
public:
    explicit Form29(QWidget* parent = nullptr);
    QRadioButton* option(int blatt) const { return blatt >= 1 && blatt <= 4 ? option_[size_t(blatt)] : nullptr; }
    // "&Kopieren": the chosen sheet's picture onto the clipboard, then the
    // dialog closes; with no sheet chosen, or a chosen sheet whose window has
    // been closed since, nothing happens (that sheet is no longer offered).
    void kopieren();

private:
    std::array<QRadioButton*, 5> option_{};
};

// ---------------------------------------------------------------------------
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    QScrollBar* hScroll1() const { return hScroll1_; }  // x factor in thousandths
    QScrollBar* hScroll2() const { return hScroll2_; }  // y factor
    QLabel* label1() const { return label1_; }
    QLabel* label2() const { return label2_; }
    // Activation: the bars take the factors (kept within 0.5 to 1.5).
    void aktivieren();
    // "Speichern": the legacy settings record and the profile.
    void speichern();

private:
    void balkenGeaendert(int achse, int wert);

    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* hScroll2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
};

// Enters the print dialog, the page designer, the size, grid, clipboard and
// print-correction dialogs and the object store into the window registry.
void blattDialogeEintragen();

// The option of the chosen sheet among options 1 to 4 (checked and
// enabled), 0 when there is none.
int gewaehlteOption(const std::array<QRadioButton*, 5>& optionen);

} // namespace kx
