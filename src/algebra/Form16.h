#pragma once
// The window of two linear equations: the user's two letters become x and y,
// both equations go to eqsolva, and its answer comes back in the user's
// letters.
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx {

class Form16 : public QWidget {
    Q_OBJECT
public:
    explicit Form16(QWidget* parent = nullptr);
    ~Form16() override;

    QLineEdit* text1() const { return text1_; }
    QLineEdit* text2() const { return text2_; }
    QPlainTextEdit* text3() const { return text3_; }
    // Command1 "&Schließen", Command2 "&Drucken", Command3 "&Berechnen",
    // Command4 "-".
    QPushButton* command(int n) const;

    // The answer box's text with CR LF line ends.
    QString text3Inhalt() const;

    // "&Berechnen": both equations to eqsolva.
    void berechnen();
    // "&Drucken": the answer in Courier New 9.75.
    void drucken();

    int variablenAnzahl() const { return variablenAnzahl_; }

    static constexpr int kLadeBreite = 8790;
    static constexpr int kLadeHoehe = 5685;
    static constexpr int kMinBreite = 7000;
    static constexpr int kMinHoehe = 4000;
    static constexpr int kRahmenBreite = 120;
    static constexpr int kRahmenHoehe = 420;

    // The load size (the frame's share taken off), which the frame takes
    // when the window is first shown.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ausgangAbholen();
    void anordnen();
    void beiAktivierung();

    QGroupBox* frame1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPlainTextEdit* text3_ = nullptr;
    QPushButton* commands_[5] = {};
    int variablenAnzahl_ = 0;
};

} // namespace kx
