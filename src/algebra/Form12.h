#pragma once
// The window of arbitrary equations: one equation in one letter, solved
// numerically by the zero search over a range with a step; the listing shows
// the user's letter where the search wrote x.
#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace kx {

// The listing of the search with the letter put in for x in its result
// lines; its first line, the equation as typed, stays as it is.
QString buchstabeEinsetzen(const QString& liste, QChar variable);

class Form12 : public QWidget {
    Q_OBJECT
public:
    explicit Form12(QWidget* parent = nullptr);

    // "&Berechnen": solves the equation of Text1 and lists its solutions.
    void berechnen();
    // "&Drucken": the listing in Courier New 9.75.
    void drucken();
    // "-": empties the listing.
    void leeren();

    QLineEdit* text1() const { return text1_; }
    QPlainTextEdit* text2() const { return text2_; }
    QLineEdit* text(int n) const;  // 3 Xmin, 4 Xmax, 5 step
    QScrollBar* hBildlauf1() const { return hBildlauf1_; }
    QLabel* bezeichnung3() const { return bezeichnung3_; }
    QPushButton* command(int n) const;  // 1 to 4
    // The listing as shown, lines ended by CR LF.
    const QString& liste() const { return liste_; }

    // The window's outer width and least height (twips, frame included).
    static constexpr int kBreite = 7740;
    static constexpr int kHoehe = 6590;
    static constexpr int kMinHoehe = 5000;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void anordnen();
    void beiAktivierung();
    // The listing, or a message (broken at the box's width).
    void listeZeigen(const QString& text, bool meldung = false);

    QLabel* label4_ = nullptr;
    QLabel* label5_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLabel* bezeichnung2_ = nullptr;
    QScrollBar* hBildlauf1_ = nullptr;
    QLabel* bezeichnung3_ = nullptr;
    QPushButton* commands_[5] = {};
    QString liste_;
};

} // namespace kx
