#pragma once
// The window of cubic equations: the four coefficients of
// a·x³ + b·x² + c·x + d = 0 in a row and a page view below them. It
// computes nothing: "&Berechnen" has no action and the view stays empty.
#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace kx {

class kubik : public QWidget {
    Q_OBJECT
public:
    explicit kubik(QWidget* parent = nullptr);

    QLineEdit* text1(int i) const { return text1_.at(size_t(i)); }  // 0 to 3
    QTextBrowser* webBrowser1() const { return webBrowser1_; }
    QPushButton* command(int n) const { return n == 1 ? command1_ : n == 2 ? command2_ : nullptr; }

private:
    std::array<QLineEdit*, 4> text1_{};
    QTextBrowser* webBrowser1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

} // namespace kx
