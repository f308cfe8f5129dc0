#pragma once
// The main window: the frame that holds every other window as a child window,
// with the menu bar, the icon bar (its buttons, the quick-info line and the
// clock), the start-up and the confirmation before the program ends.
#include <QMainWindow>
#include <QTime>
#include <functional>

class QCloseEvent;
class QFrame;
class QLabel;
class QMdiArea;
class QTimer;
class QToolBar;
class QToolButton;

namespace kx {

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The main window of the program, or nullptr.
    static MDIForm1* instanz();

    // The start-up: start values, the settings profile (with the user
    // constants), then everything that startEinstellungenAnwenden does.
    // Opens no child window.
    void Programmstart();
    // The part of the start-up that follows the profile: menu visibility,
    // placement, caption, background colour, icon bar, quick-info line,
    // clock and icon positions, all from the shell state.
    void startEinstellungenAnwenden();
    // Shows or hides the indexed menu entries by menueFlags.
    void MenueSichtbarkeitSetzen();
    // Places the window by startModus (1 screen less a margin, 2 maximised,
    // 3 stored rectangle, 4 stored size centred; others: the designed
    // rectangle), always inside the available screen.
    void fensterPlatzieren();
    // Icon bar, quick-info line and clock by iconOptionen; sets tooltipsAn.
    void iconOptionenAnwenden();
    // Puts the icon buttons at iconPositionen(1..18) (twips; -1000 parks one
    // out of sight).
    void iconPositionenAnwenden();
    // Places the separator, the quick-info line and the clock by
    // iconLeisteEnde and the window width.
    void leisteAnordnen();

    // How the end of the program is confirmed: by the question (closing the
    // window, the icon and the menu command), or not at all.
    enum class Endfrage { stellen, keine };
    // Ends the program as closing the main window does, asking first or not.
    void beenden(Endfrage frage);

    // The quick-info line. Every change starts its five seconds anew.
    void quickInfoSetzen(const QString& text);
    QString quickInfo() const;
    // One tick of the 60 ms timer: clears an expired hint, shows the time.
    void zeitTick();

    // Paste and copy on the focused control of the active child window.
    void einfuegen();
    void kopieren();
    // The focused control of the active child window, or nullptr.
    QWidget* aktivesSteuerelement() const;

    // Clicks icon button n (1 to 18) as the user would.
    void iconAusloesen(int nummer);

    // Replaceable for tests: the clock (a monotonic millisecond count and the
    // time of day), the exit question (true: "Yes"), and the message boxes.
    void setzeUhr(std::function<qint64()> millisekunden, std::function<QTime()> tageszeit);
    void setzeBeendenFrage(std::function<bool(const QString& titel, const QString& text)> frage);
    void setzeMeldung(std::function<void(const QString& titel, const QString& text)> meldung);

    QMdiArea* mdiBereich() const { return mdi_; }
    QToolBar* iconleiste() const { return leiste_; }      // holds Bild1
    QWidget* bild1() const { return bild1_; }
    QToolButton* iconKnopf(int nummer) const;             // SSCommand1..18
    QLabel* uhr() const { return label1_; }               // Label1
    QLabel* hinweiszeile() const { return bezeichnung1_; } // Bezeichnung1

signals:
    // The user confirmed the exit and the window has closed.
    void beendet();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // The exit confirmation; true keeps the program running.
    bool Programmende(Endfrage frage);
    void kopierHinweis();
    void imBildschirmHalten();

    QMdiArea* mdi_ = nullptr;
    QToolBar* leiste_ = nullptr;
    QWidget* bild1_ = nullptr;
    QToolButton* knoepfe_[19] = {};
    QLabel* label1_ = nullptr;
    QLabel* bezeichnung1_ = nullptr;
    QFrame* linie1_ = nullptr;
    QFrame* linie2_ = nullptr;
    QFrame* linie3_ = nullptr;
    QTimer* zeit1_ = nullptr;
    qint64 hinweisAblauf_ = 0;
    bool ersteAnzeige_ = true;
    // How the close going on is confirmed: by the question, but while
    // beenden closes the window as it was asked.
    Endfrage endfrage_ = Endfrage::stellen;

    std::function<qint64()> ms_;
    std::function<QTime()> tageszeit_;
    std::function<bool(const QString&, const QString&)> frage_;
    std::function<void(const QString&, const QString&)> meldung_;
};

} // namespace kx
