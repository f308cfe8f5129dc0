#pragma once
// What the curve windows that use the input bar share: loading shows the
// sheet panel and the input bar and counts the window, the first show puts
// it into the top left corner of the main window, and closing is refused
// while one of its drawings lets events through (the last window to close
// also closes the input bar and the sheet panel).
#include <QWidget>

#include <functional>

namespace kx {

class Eingabefenster : public QWidget {
    Q_OBJECT
protected:
    explicit Eingabefenster(QWidget* parent);
    // Runs a drawing with every button of the window but ausser greyed out,
    // so the window shows that it is busy.
    void beschaeftigt(const std::function<void()>& zeichnung, const QWidget* ausser = nullptr);
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool platziert_ = false;
    bool entladen_ = false;
};

} // namespace kx
