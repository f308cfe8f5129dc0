#pragma once
// The formula editor: one formula, typed in the term language, typeset as
// TeX (the page for the TeX formula applet) and as MathML, shown in two
// formula views, with the generated scripts to copy. It keeps a list of
// formulas that is saved to and opened from formula list files (".fxt"), and
// the applet settings in the settings profile.
#include "shell/ShellZustand.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;

namespace kx {

class Formelansicht;
struct Fenstereintrag;

// ---- formula list files ----

inline constexpr const char* formellisteEndung = ".fxt";
// More entries than a formula list holds: such a file is refused.
inline constexpr int formellisteMaxEintraege = 32767;

// Writes the entries one per line and one empty line after them (cp1252,
// CR LF), whole or not at all. On failure, fehler gets the reason.
bool formellisteSchreiben(const QString& pfad, const QStringList& eintraege, QString* fehler = nullptr);
// Reads the entries, one per line; the one empty line the writer puts at the
// end is dropped. False (eintraege untouched) when the file cannot be read or
// holds more entries than a list can.
bool formellisteLesen(const QString& pfad, QStringList& eintraege, QString* fehler = nullptr);

// A colour from its six hexadecimal digits RRGGBB (blanks removed first);
// nothing for any other text.
std::optional<Farbe> farbeAusHexZiffern(const QString& text);

class TexEdit : public QWidget {
    Q_OBJECT
public:
    explicit TexEdit(QWidget* parent = nullptr);
    ~TexEdit() override;

    // The tabs of SSTab1.
    enum Reiter { TexAnsicht = 0, HtmlScript = 1, MathMLScript = 2, Ansicht = 3 };

    QComboBox* combo3() const { return combo3_; }
    QLineEdit* text2() const { return text2_; }
    QLineEdit* text1() const { return text1_; }
    QPlainTextEdit* text3() const { return text3_; }
    QPlainTextEdit* text10() const { return text10_; }
    QTabWidget* sstab1() const { return sstab1_; }
    Formelansicht* webBrowser1() const { return webBrowser1_; }
    Formelansicht* webBrowser2() const { return webBrowser2_; }
    QScrollBar* hScroll(int i) const { return i == 1 ? hScroll1_ : hScroll2_; }
    QSpinBox* upDown(int i) const { return upDown_[size_t(i)]; }    // 1 to 5
    QLabel* schriftLabel(int i) const { return groessenLabel_[size_t(i)]; }   // Label8, Label9, Label20, Label21 for 1 to 4
    QCheckBox* check(int i) const { return check_[size_t(i)]; }      // 1 to 3
    QPushButton* command(int n) const { return command_[size_t(n)]; } // 1 to 11
    QLineEdit* textfeld(int n) const;                                 // Text4 to Text9
    QLabel* label(int n) const;                                       // Label3, 7, 12, 17, 24
    QComboBox* combo(int n) const;                                    // Combo1, 2, 4
    QFrame* farbfeld(int n) const { return n == 3 ? picture3_ : picture4_; }   // Picture3, Picture4

    // "Aktuallisieren": the settings from the controls, both pages written
    // and shown, the applet block copied when "automatisch kopieren" is on.
    void aktualisieren();
    // "MathML-Script aktuallisieren": the MathML of the formula list's text.
    void mathmlAktualisieren();
    // "Ansicht aktuallisieren": the MathML page from the (edited) script.
    void ansichtAktualisieren();
    // "Script kopieren" of a tab: the applet block or the MathML script.
    void scriptKopieren(Reiter reiter);
    // "Einstellungen speichern": the settings to the profile. False when the
    // profile could not be written (the user is told).
    bool einstellungenSpeichern();
    // "Speichern unter" and "Öffnen" with the file dialog.
    void speichernUnter();
    void oeffnen();
    // The same for a file name as typed: a name without "." gets ".fxt".
    // False when the file could not be written or read (the user is told).
    bool listeSpeichern(const QString& name);
    bool listeOeffnen(const QString& name);
    // "Formel in Datei speichern": "test.xml" with the collected formulas,
    // or the current MathML script when nothing is collected.
    bool formelInDateiSpeichern();
    // "Sammeln": the MathML script joins the collection.
    void sammeln();
    const QString& sammlung() const { return sammlung_; }

    // The MathML of a term; also writes the MathML page and shows it.
    std::string MathMLText(const std::string& term);

    // The list of Combo3.
    QStringList eintraege() const;

    // What the window asks and says, replaceable so that tests run without
    // modal dialogs: the file dialog (speichern: the save dialog) returns
    // the chosen name, empty on cancel.
    using Dateiwahl = std::function<QString(QWidget* eltern, bool speichern)>;
    using Meldung = std::function<void(QWidget* eltern, const QString& titel, const QString& text)>;
    static void setzeDateiwahl(Dateiwahl d);
    static void setzeMeldung(Meldung m);

protected:
    void resizeEvent(QResizeEvent* ev) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void aufbauen();
    void einstellungenLaden();
    void beiAktivierung();
    void einstellungenAusSteuerelementen();
    void texSeiteErzeugen();
    void text2Geaendert();
    void anzeigen(const QString& tex, const std::string& appletBlock, const std::string& seite);
    void reiterAnordnen(int reiter);
    void farbfeldSetzen(QFrame* feld, const QString& text);
    bool comboTaste(QKeyEvent* ev);
    void kopieren(const QString& text);
    void melden(const QString& titel, const QString& text);
    void dateiFehler(bool schreiben, const QString& name, const QString& grund);

    QComboBox* combo3_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QTabWidget* sstab1_ = nullptr;
    std::array<QWidget*, 4> seite_{};
    QFrame* picture2_ = nullptr;
    QFrame* picture7_ = nullptr;
    Formelansicht* webBrowser1_ = nullptr;
    Formelansicht* webBrowser2_ = nullptr;
    QPlainTextEdit* text3_ = nullptr;
    QPlainTextEdit* text10_ = nullptr;
    QWidget* picture1_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* hScroll2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label7_ = nullptr;
    std::array<QSpinBox*, 6> upDown_{};
    std::array<QLabel*, 5> groessenLabel_{};
    QLabel* label24_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo4_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLineEdit* text6_ = nullptr;
    QLineEdit* text7_ = nullptr;
    QLineEdit* text8_ = nullptr;
    QLineEdit* text9_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* label17_ = nullptr;
    QFrame* picture3_ = nullptr;
    QFrame* picture4_ = nullptr;
    std::array<QCheckBox*, 4> check_{};
    std::array<QPushButton*, 12> command_{};

    int gewaehlt_ = -1;       // the entry chosen in Combo3's list, -1 when typed
    bool laedt_ = true;       // set while the window is being loaded
    QString sammlung_;        // "Sammeln"
};

// The editor's entry in the window registry.
Fenstereintrag texEditEintrag();

} // namespace kx
