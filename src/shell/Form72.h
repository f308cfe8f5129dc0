#pragma once
// The notes window "Notizen": a scratch pad with a calculation line. A term
// typed into the line and ended with "=" gets its value appended; finished
// lines are collected in the notes, which can be printed or shown as a web
// page.
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {

struct Fenstereintrag;

// The term of a calculation line as the check reads it: "·" made "*" and
// ":" made "/", from the last "=" on (a line that shows a result goes on
// from it), blanks kept.
QString notizterm(const QString& zeile);

// A calculation line read once: the check's message where it refuses the
// line for anything but its operators or its length; else the line as
// notizzeileRechnen gives it.
struct Notizrechnung {
    QString fehler;
    QString zeile;
};
Notizrechnung notizzeileBerechnen(const QString& zeile, bool grad, int stellen);

// The calculation line after "=": the line's term (from its last result on,
// when it already shows one) evaluated at x = 1, in degrees or radians, and
// " = " with the value in exactly stellen decimals (the user's decimal
// separator) appended; " = Fehler" (English " = error") when the term
// cannot be evaluated (or is refused).
QString notizzeileRechnen(const QString& zeile, bool grad, int stellen);

class Form72 : public QWidget {
    Q_OBJECT
public:
    explicit Form72(QWidget* parent = nullptr);

    QLineEdit* text1() const { return text1_; }        // the calculation line
    QPlainTextEdit* text2() const { return text2_; }   // the notes
    QRadioButton* option1() const { return option1_; } // "Grad"
    QRadioButton* option2() const { return option2_; } // "rad"
    QScrollBar* hBildlauf1() const { return hBildlauf1_; } // decimals, 1 to 6
    QLabel* bezeichnung5() const { return bezeichnung5_; }
    QPushButton* command(int n) const;                 // Command1 .. Command6

    // "=" and "&Berechnen": the value appended to the calculation line.
    void berechnen();
    // RETURN and "S&ammeln": the calculation line appended to the notes.
    void sammeln();
    // "&Löschen": the calculation line emptied.
    void loeschen();
    // "&Html": the notes as a web page.
    void alsHtml();
    // "&Drucken": the notes to the printer.
    void drucken();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void anordnen();
    // The calculation line with the whole value of the last result where it
    // shows it shortened, also after more was typed behind it.
    QString ganzeZeile() const;

    QLineEdit* text1_;
    QPlainTextEdit* text2_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    QScrollBar* hBildlauf1_;
    QLabel* bezeichnung5_;
    QPushButton* commands_[7] = {};
    // The line as the last result showed it, and as it is whole.
    QString gezeigt_;
    QString ganz_;
};

Fenstereintrag form72Eintrag();

} // namespace kx
