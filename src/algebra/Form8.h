#pragma once
// The window of two arbitrary equations in at most two letters: the compass
// search walks from a start point towards a minimum of the sum of the
// squared differences of their sides, showing the point, the remaining value
// and the step as it goes, at the pace of the screen; "S&top" or closing the
// window ends it.
#include <QWidget>

#include <array>
#include <chrono>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class Form8 : public QWidget {
    Q_OBJECT
public:
    explicit Form8(QWidget* parent = nullptr);

    void berechnen();   // Command3 "&Berechnen"

    QLineEdit* text(int n) const { return texte_[size_t(n)]; }        // Text1 .. Text9
    QLabel* label(int n) const { return labels_[size_t(n)]; }          // Label1 .. Label8
    QPushButton* command(int n) const { return commands_[size_t(n)]; } // Command1 .. Command3
    QGroupBox* frame(int n) const { return n == 1 ? frame1_ : frame2_; }
    // Passes of the last search.
    int durchlaeufe() const { return durchlaeufe_; }
    // How often the last search repainted its boxes of x, y and the error:
    // at most once in anzeigeAbstand of the clock, and once more for its
    // last point.
    int anzeigen() const { return anzeigen_; }
    bool sucht() const { return sucht_; }

    // The clock that paces what a search shows and the messages it lets
    // through; tests replace it (an empty function brings back the steady
    // clock).
    using Uhr = std::function<std::chrono::steady_clock::time_point()>;
    void uhrSetzen(Uhr uhr) { uhr_ = std::move(uhr); }
    // The boxes show the search's point at most once in this time; the
    // window's messages (Stop among them) are let through as often.
    static constexpr std::chrono::milliseconds anzeigeAbstand{40};

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void beiAktivierung();
    void suchen(double x, double y, double h, const std::string& vorlage);
    void loesungLeeren();

    std::array<QLineEdit*, 10> texte_{};
    std::array<QLabel*, 9> labels_{};
    std::array<QPushButton*, 4> commands_{};
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    bool sucht_ = false;
    bool beenden_ = false; // the window was closed during the search
    int durchlaeufe_ = 0;
    int anzeigen_ = 0;
    Uhr uhr_;
};

} // namespace kx
