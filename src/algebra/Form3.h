#pragma once
// The window of linear and quadratic equations: one equation goes to glypha,
// which solves it with its transformations, or on "&numerisch" to aequor; on
// the second tab a list of equations is solved line after line by glypha.
// Solutions are collected, copied, printed and shown as a page.
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kx {

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);
    ~Form3() override;

    QTabWidget* ssTab1() const { return ssTab1_; }
    QComboBox* kombi1() const { return kombi1_; }
    QPlainTextEdit* text1() const { return text1_; }  // the solution
    QPlainTextEdit* text2() const { return text2_; }  // the equation list
    QPlainTextEdit* text3() const { return text3_; }  // the collected solutions
    QPlainTextEdit* text4() const { return text4_; }  // the solutions of the list
    // Befehl1 "&Berechnen", Befehl2 "&numerisch", Befehl3 "&Drucken",
    // Befehl4 "S&chließen", Befehl5 "S&ammeln", Befehl6 "&Kopieren",
    // Befehl7 and Befehl8 "-".
    QPushButton* befehl(int n) const;
    // Command1 "&Berechnen", Command2 "&Kopieren", Command3 and Command4 "-",
    // Command5 "&Drucken", Command6 and Command7 "&Html".
    QPushButton* command(int n) const;

    // A box's text with CR LF line ends.
    static QString inhalt(const QPlainTextEdit* box);

    // "&Berechnen": the equation of Kombi1 to glypha.
    void berechnen();
    // "&numerisch": the equation of Kombi1 to aequor.
    void numerisch();
    // "&Berechnen" of the list: the lines of Text2 one after the other to glypha.
    void listeBerechnen();
    // "S&ammeln": the solution on top of the collected ones.
    void sammeln();
    // "&Kopieren": the collected solutions to the clipboard.
    void kopieren();

    int eingabeArt() const { return eingabeArt_; }
    int listenAnzahl() const { return static_cast<int>(listenGleichungen_.size()); }
    int listenZeile() const { return listenZeile_; }

    // Load size and the least size of the window (twips, frame included).
    static constexpr int kLadeBreite = 10200;
    static constexpr int kLadeHoehe = 6495;
    static constexpr int kMinBreite = 4000;
    static constexpr int kMinHoehe = 6995;
    static constexpr int kRahmenBreite = 120;
    static constexpr int kRahmenHoehe = 420;

    // The load size (the frame's share taken off), which the frame takes
    // when the window is first shown.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Art { Einzeln, Numerisch, Liste };
    void senden(const std::string& aufgabe, Art art, char variable);
    void listengleichungSenden();
    void ausgangAbholen();
    void drucken(const QPlainTextEdit* box);
    void tabGewaehlt(int tab);
    void anordnen();
    void imReiter(QWidget* w, int x, int y, int breite, int hoehe);
    void beiAktivierung();
    void tooltipsSetzen();
    void englischBeschriften();

    QTabWidget* ssTab1_ = nullptr;
    QWidget* seite0_ = nullptr;
    QWidget* seite1_ = nullptr;
    QLabel* bezeichnung2_ = nullptr;
    QLabel* label1_ = nullptr;
    QComboBox* kombi1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    QPlainTextEdit* text3_ = nullptr;
    QPlainTextEdit* text4_ = nullptr;
    QPushButton* befehle_[9] = {};
    QPushButton* commands_[8] = {};

    int eingabeArt_ = 0;
    QStringList listenGleichungen_;
    int listenZeile_ = 0;
};

} // namespace kx
