#pragma once
// The input bar: the one place where the user types the term of the current
// function. Its text is the current term of the whole program; the list of
// its combo box keeps the terms confirmed with Enter.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

class QComboBox;
class QFrame;
class QMdiSubWindow;

namespace kx {

class Form15 : public QWidget {
    Q_OBJECT
public:
    explicit Form15(QWidget* parent = nullptr);
    ~Form15() override;

    QComboBox* kombi() const { return kombi1_; }

    // Fixed height of the bar (615 twips), in pixels.
    static int hoehe();
    // Narrowest width the resize strip allows (2000 twips), in pixels.
    static int mindestBreite();

    // Handlers of activation and deactivation (the frame's state or the
    // top-level window's activation call them).
    void beiAktivierung();
    void beiDeaktivierung();

    // The entry chosen in the list, -1 when the text was typed or set.
    int gewaehlterEintrag() const { return gewaehlt_; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    bool event(QEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    QWidget* rahmen() const;
    void rahmenAnbinden();
    void anordnen();
    void streifenFarbe(const QColor& c);
    bool kombiTaste(QKeyEvent* ev);
    bool ziehStreifenMaus(QEvent* ev);
    bool breitenStreifenMaus(QEvent* ev);

    QWidget* bild1_ = nullptr;     // drag strip along the top edge
    QFrame* panel_ = nullptr;      // holds the combo box
    QComboBox* kombi1_ = nullptr;  // the term and its history
    QWidget* bild2_ = nullptr;     // resize strip at the right edge
    QPointer<QMdiSubWindow> angebunden_;
    int gewaehlt_ = -1;
    int ziehStartX_ = 0;           // mouse x where a drag began
    bool intern_ = false;          // set while the bar changes its own combo box
};

// ---- The input bar for the other windows ----
// Reading or changing the bar loads it and shows it when it is not open, so a
// window never works on a bar the user cannot see.

// The open bar, loaded and shown when needed.
Form15* eingabeleiste();
// The bar when it is open, else nullptr (nothing is loaded).
Form15* eingabeleisteOffen();

// The current text as shown (with "·" for products).
QString eingabeText();
// The same text as cp1252 bytes for the term engine.
std::string eingabeTerm();
// Sets the text; the list stays as it is.
void eingabeTextSetzen(const QString& text);
void eingabeTermSetzen(const std::string& bytes);
// Appends an entry to the list; the text stays as it is.
void eingabeEintragAnhaengen(const QString& eintrag);
// Shows the bar, brings it to the front and puts the cursor into its combo box.
void eingabeleisteZeigen();
// Closes (unloads) the bar when it is open.
void eingabeleisteSchliessen();

} // namespace kx
