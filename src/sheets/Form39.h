#pragma once
// The print dialog "Drucken": prints one open sheet on a page of its own,
// at the chosen quality and orientation, as many copies as asked, each copy
// a job of its own. "S&kalierung" opens the print-correction dialog.
#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {


class Form39 : public QWidget {
    Q_OBJECT
public:
    explicit Form39(QWidget* parent = nullptr);

    QRadioButton* blattOption(int blatt) const { return blatt >= 1 && blatt <= 4 ? blatt_[size_t(blatt)] : nullptr; }
    // "Entwurf", "niedrig", "mittel", "hoch" for the qualities -1 to -4.
    QRadioButton* qualitaetOption(int qualitaet) const;
    QRadioButton* hochformat() const { return option10_; }
    QRadioButton* querformat() const { return option11_; }
    QLineEdit* text1() const { return text1_; }
    QScrollBar* hScroll1() const { return hScroll1_; }

    // The chosen sheet (0 when none) and quality.
    int gewaehltesBlatt() const;
    int qualitaet() const;

    // "&Drucken": prints and closes; stays open when nothing could be
    // printed because there is no printer or the job does not start.
    void drucken();
    // "S&kalierung".
    void skalierung();
    // Text1 losing the focus: the scroll bar takes the rounded number the box
    // reads as; a box that holds no number leaves the bar (printing names it).
    void kopienUebernehmen();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::array<QRadioButton*, 5> blatt_{};
    std::array<QRadioButton*, 4> qualitaet_{};
    QRadioButton* option10_ = nullptr;
    QRadioButton* option11_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
};


} // namespace kx
