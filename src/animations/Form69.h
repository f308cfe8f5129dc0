#pragma once
// The window "Lösen von Aufgaben": a collection of formulas by topic, the
// given values and wanted names of an exercise, and the protocol of the
// formula-chain solver, printed or shown as a page.
#include "animations/Formelsammlung.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kx {

class Form69 : public QWidget {
    Q_OBJECT
public:
    explicit Form69(QWidget* parent = nullptr);

    const Formelsammlung& sammlung() const { return sammlung_; }
    int aktuellesThema() const { return thema_; }

    void themaWaehlen();   // shows the topic named in Kombi2
    void neueFormel();     // "Neue Formel"
    void neuesThema();     // "Neues Thema"
    void formelLoeschen(); // "Formel löschen"
    void themaLoeschen();  // "&Thema löschen"
    void speichern();      // "Speichern"
    void berechnen();      // "&Berechnen"
    void drucken();        // "&Drucken"
    void html();           // "&Html"

    // The lines of the page "html.htm" for a protocol text.
    static std::vector<std::string> seitenZeilen(const QString& text);

    QComboBox* kombi(int n) const { return n == 1 ? kombi1_ : n == 2 ? kombi2_ : nullptr; }
    // Text1 to Text18 (Text9 the protocol).
    QLineEdit* text(int n) const;
    QPlainTextEdit* text9() const { return text9_; }
    QScrollBar* hbildlauf1() const { return hbildlauf1_; }
    QLabel* bezeichnung5() const { return bezeichnung5_; }
    QRadioButton* option(int n) const { return n == 1 ? option1_ : n == 2 ? option2_ : nullptr; }
    QPushButton* command(int n) const { return n >= 1 && n <= 12 ? commands_[n - 1] : nullptr; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kombi2Fuellen();
    void voll();
    // False, with a message, when the file cannot keep a character of text.
    bool aufnehmbar(const QString& text);
    void beiAktivierung(bool aktiv);

    Formelsammlung sammlung_;
    // The file could not be read at load: saving would replace what it holds.
    bool nichtGelesen_ = false;
    int thema_ = 1;
    QComboBox* kombi1_ = nullptr;
    QComboBox* kombi2_ = nullptr;
    QLineEdit* texte_[19] = {};
    QPlainTextEdit* text9_ = nullptr;
    QScrollBar* hbildlauf1_ = nullptr;
    QLabel* bezeichnung5_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QPushButton* commands_[12] = {};
};

} // namespace kx
