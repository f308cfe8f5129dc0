#pragma once
// The algebra window: a list of terms, one per line, goes line by line to the
// algebra program termix, each answer is appended to the text results, and
// the results are shown once more as a MathML page. Five fixed terms stand
// for sub-terms that termix treats as single capitals A to E.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kx {

class Seitenansicht;

class form51 : public QWidget {
    Q_OBJECT
public:
    explicit form51(QWidget* parent = nullptr);
    ~form51() override;

    QPlainTextEdit* text3() const { return text3_; }
    QPlainTextEdit* text2() const { return text2_; }
    QComboBox* kombi1() const { return kombi1_; }
    QLineEdit* text1(int i) const { return text1_[i]; }
    QTabWidget* ssTab1() const { return ssTab1_; }
    Seitenansicht* webBrowser1() const { return webBrowser1_; }
    QFrame* line1() const { return line1_; }
    // Command1 "&Berechnen", Command2 "&Schließen", Command3 "&Drucken",
    // Command4 "&Html", Command5 "Speichern", Command6 and Command12 hidden.
    QPushButton* command(int n) const;

    // The text results with CR LF line ends.
    QString text2Inhalt() const;

    // "&Berechnen": the lines of the task list to termix, one after the
    // other. Nothing while termix is awaited.
    void berechnen();
    // "Speichern": the fixed terms into the profile.
    void speichern();
    // "&Drucken": the text results in Courier New 12.
    void drucken();
    // "&Html" and Command6: the MathML page in the viewer vistrel.
    void htmlZeigen();
    // Command12: writes the MathML page of the lists and shows it; a page
    // that cannot be written is reported with its reason.
    void seiteSchreiben();

    double trennerPosition() const { return trennerPosition_; }

    // Load size and the least size of the window (twips, frame included).
    static constexpr int kLadeBreite = 8565;
    static constexpr int kLadeHoehe = 3690;
    static constexpr int kMinBreite = 9500;
    static constexpr int kMinHoehe = 6500;
    // The frame's share of the window's size (caption bar and borders).
    static constexpr int kRahmenBreite = 120;
    static constexpr int kRahmenHoehe = 420;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void termSenden(int k);
    void ausgangAbholen();
    void laufBeenden();
    void text2Anhaengen(const QString& text);
    void tabGewaehlt(int tab);
    // Writes the page of the current results and shows it; false (and
    // seitenfehler_ set) when it could not be written.
    bool seiteAktualisieren();
    // Writes the page of the given lines and shows it, as above.
    bool seiteSchreibenAus(const QStringList& aufgaben, const QStringList& ergebnisse);
    void seitenfehlerMelden();
    void anordnen();
    void senkrechtAnordnen();
    void beiAktivierung();
    std::array<QString, 5> festeTermeAusBoxen() const;

    QLabel* label1_ = nullptr;
    QPlainTextEdit* text3_ = nullptr;
    QComboBox* kombi1_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    std::array<QLineEdit*, 5> text1_{};
    QPushButton* commands_[13] = {};
    QTabWidget* ssTab1_ = nullptr;
    QPlainTextEdit* text2_ = nullptr;
    QWidget* picture1_ = nullptr;
    Seitenansicht* webBrowser1_ = nullptr;
    QFrame* line1_ = nullptr;
    double trennerPosition_ = 2340;
    int trennerZiehen_ = 0;
    // Why the last page could not be written; empty while the page on disk
    // holds the current results.
    QString seitenfehler_;
    // The lines of the page last written or tried, for another try.
    QStringList seitenAufgaben_;
    QStringList seitenErgebnisse_;
};

} // namespace kx
