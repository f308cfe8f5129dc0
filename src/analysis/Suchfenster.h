#pragma once
// The four listing windows of function analysis: zeros (Form23), extrema
// (Form22), inflection points (Form25) and the value table (Form13). Each
// reads its interval (and step), runs its search on the input-bar term,
// shows the listing aligned on the decimal point and turns it into a web
// page.
#include "analysis/Eingabeterm.h"
#include "analysis/Suchlisten.h"

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace kx {

struct Fenstereintrag;

// What tells the four windows apart.
struct Suchfensterart {
    const char* name;            // "Form23"
    const char* thema;           // help topic
    const char* listeDe;         // label over the listing
    const char* listeEn;
    const char* berechnenName;   // object names of the buttons
    const char* schliessenName;
    const char* htmlName;
    const char* htmlText;        // "&HTML" or "HTML"
    const char* schrittVorgabe;  // the step box's text, nullptr: no step box
    int stellenMax;              // decimals 1 to stellenMax
    Zeichenweise weise;          // how the search reads the input-bar term
    const char* seitenkopf;      // the heading of the web page
};

class Suchfenster : public QWidget {
    Q_OBJECT
public:
    // "&Berechnen": runs the search on the input-bar term.
    void berechnen();
    // "&HTML": the listing as a web page.
    void alsHtml();
    // "-": empties the listing.
    void leeren();

    QLineEdit* text(int n) const;            // Text2 Xmin, Text3 Xmax, Text4 step
    QPlainTextEdit* text1() const { return text1_; }
    QScrollBar* hBildlauf1() const { return hBildlauf1_; }
    QLabel* bezeichnung3() const { return bezeichnung3_; }
    int stellen() const { return stellen_; }
    // The listing as shown, lines ended by CR LF.
    const QString& liste() const { return liste_; }
    // The size the window opens with.
    QSize sizeHint() const override;

protected:
    Suchfenster(const Suchfensterart& art, QWidget* parent);
    // The search of the window on the prepared term.
    virtual Suchergebnis suchen(std::string& term, double xmin, double xmax, double schritt) = 0;
    // Each time the window becomes active, after the box colours are set.
    virtual void aktiviert() {}
    void resizeEvent(QResizeEvent* e) override;

private:
    void anordnen();
    void listeZeigen(const QString& text);

    const Suchfensterart& art_;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QScrollBar* hBildlauf1_ = nullptr;
    QLabel* bezeichnung3_ = nullptr;
    QPushButton* befehl3_ = nullptr;
    QPushButton* berechnenKnopf_ = nullptr;
    QPushButton* schliessenKnopf_ = nullptr;
    QPushButton* htmlKnopf_ = nullptr;
    int stellen_ = 3;
    QString liste_;
};

// The zeros window "Nullstellen".
class Form23 : public Suchfenster {
    Q_OBJECT
public:
    explicit Form23(QWidget* parent = nullptr);

protected:
    Suchergebnis suchen(std::string& term, double xmin, double xmax, double schritt) override;
};

// The extrema window "Extrema".
class Form22 : public Suchfenster {
    Q_OBJECT
public:
    explicit Form22(QWidget* parent = nullptr);

protected:
    Suchergebnis suchen(std::string& term, double xmin, double xmax, double schritt) override;
};

// The inflection-point window "Wendepunkte".
class Form25 : public Suchfenster {
    Q_OBJECT
public:
    explicit Form25(QWidget* parent = nullptr);

protected:
    Suchergebnis suchen(std::string& term, double xmin, double xmax, double schritt) override;
};

// The value-table window "Wertetabelle".
class Form13 : public Suchfenster {
    Q_OBJECT
public:
    explicit Form13(QWidget* parent = nullptr);

    // Activation sets the tool tips: cleared when they are switched off,
    // English ones when the interface is English.
    void aktiviert() override;

protected:
    Suchergebnis suchen(std::string& term, double xmin, double xmax, double schritt) override;
};


} // namespace kx
