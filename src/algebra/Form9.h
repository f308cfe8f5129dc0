#pragma once
// The prime-factor window: a number as the product of its prime factors,
// the result lines collected and printed, and the formula tables' page on
// prime numbers.
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class Form9 : public QWidget {
    Q_OBJECT
public:
    explicit Form9(QWidget* parent = nullptr);

    QLineEdit* text2() const { return text2_; }  // the number n
    QLineEdit* text3() const { return text3_; }  // "n ="
    QLineEdit* text4() const { return text4_; }  // the result line
    QPlainTextEdit* text1() const { return text1_; }  // the collection
    // Befehl1 "S&ammeln", Befehl2 "&Drucken", Befehl3 "&Schließen",
    // Befehl4 "- ", Befehl5 "&Berechnen".
    QPushButton* befehl(int n) const;
    QPushButton* command1() const { return command1_; }  // "?"

    // "&Berechnen" (and Enter in the input): the factorisation of n.
    void berechnen();
    // "S&ammeln": the result line appended to the collection.
    void sammeln();
    // "&Drucken": the collection on the printer.
    void drucken();
    // "?": the formula tables on their page about prime numbers.
    void formelnZeigen();

    // Load size and least size of the window (twips, frame included).
    static constexpr int kBreite = 5880;
    static constexpr int kHoehe = 4260;
    static constexpr int kRahmenBreite = 120;
    static constexpr int kRahmenHoehe = 420;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void anordnen();

    QLineEdit* text3_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPushButton* befehle_[6] = {};
    QPushButton* command1_ = nullptr;
};

} // namespace kx
