#pragma once
// The dialog "Speichern": saves and loads the object list of a sheet, and
// exports a sheet as a bitmap, a TeX picture text or an SVG drawing, or shows
// the drawing in the viewer or the browser. Four tabs ("BMP", "intern", "TEX",
// "SVG"), each with its sheet choice, drive, folder and file lists and a name
// box. It also holds the export settings the renderers read: points per
// bezier and density for TeX, picture width, step width and stroke widths for
// SVG.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTreeView;
class QVBoxLayout;

namespace kx {

class Dateilisten;
struct Fenstereintrag;

// The name with the extension appended when it holds no ".".
QString mitEndung(const QString& name, const QString& endung);
// True when the name holds a wildcard character ("*" or "?").
bool hatPlatzhalter(const QString& name);

class Speichneu : public QWidget {
    Q_OBJECT
public:
    enum Reiter { Bmp = 0, Intern = 1, Tex = 2, Svg = 3 };

    // What the dialog says and asks, replaceable so that tests run without
    // modal boxes.
    using Meldung = std::function<void(QMessageBox::Icon symbol, const QString& titel, const QString& text)>;
    using Frage = std::function<bool(const QString& titel, const QString& text)>;
    // Starting the viewer (program name, arguments) and opening a file with
    // the system's default program.
    using Starter = std::function<bool(const QString& programm, const QStringList& argumente)>;
    using Oeffner = std::function<bool(const QString& pfad)>;

    explicit Speichneu(QWidget* parent = nullptr);
    ~Speichneu() override;

    void setzeMeldung(Meldung m) { meldung_ = std::move(m); }
    void setzeFrage(Frage f) { frage_ = std::move(f); }
    void setzeStarter(Starter s) { starter_ = std::move(s); }
    void setzeOeffner(Oeffner o) { oeffner_ = std::move(o); }

    // Activation: help topic, and in every tab the sheets whose window is
    // open are offered and the lowest of them is chosen.
    void aktivieren();
    void deaktivieren();

    // The sheet choice of a tab: 0 when no sheet is chosen.
    int gewaehltesBlatt(Reiter r) const;
    void setzeBlatt(Reiter r, int blatt);
    QRadioButton* option(Reiter r, int blatt) const;

    // Folder, name box and the resulting path of a tab.
    QString ordner(Reiter r) const;
    // Moves the tab's lists to a folder; false (lists unchanged) when it is
    // no readable folder.
    bool setzeOrdner(Reiter r, const QString& pfad);
    QLineEdit* namensfeld(Reiter r) const;    // Text1 .. Text4
    QComboBox* laufwerk(Reiter r) const;      // Laufwerk1, Laufwerk2, Drive1, Drive2
    QTreeView* verzeichnis(Reiter r) const;   // Verzeichnis1, Verzeichnis2, Dir1, Dir2
    QListView* dateiliste(Reiter r) const;    // Datei1, Datei2, File1, File2
    // The name box's name with the tab's extension added when it has no ".".
    QString dateiname(Reiter r) const;
    QString dateiPfad(Reiter r) const;

    QTabWidget* sstab1() const { return sstab1_; }
    QScrollBar* hScroll(int i) const;         // HScroll1 .. HScroll4
    QLineEdit* strichfeld(int i) const;       // Text5 .. Text9

    // The buttons.
    void bmpSpeichern();           // "BMP" S&peichern
    void internSpeichern();        // "intern" &Speichern
    void internLaden();            // "intern" &Laden
    void texSpeichern();           // "TEX" S&peichern
    void texAnzeigen();            // "TEX" Script anzeigen
    void svgSpeichern();           // "SVG" Speichern
    void svgAnzeigen();            // "SVG" SVG - Script anzeigen
    void svgImBrowser();           // "SVG" Ansicht im Browser
    void strichstaerkenSpeichern();// "Strichstärke" &Speichern
    void loeschen(Reiter r);       // &Löschen of every tab
    void schliessen();             // &Schließen of every tab

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct Tab {
        QString endung;                 // appended to a name without "."
        QStringList muster;             // file pattern
        std::array<QRadioButton*, 5> option{};   // sheet 1..4
        QButtonGroup* gruppe = nullptr;
        Dateilisten* listen = nullptr;          // drive, folder, file lists and name box
    };

    // Builds the controls of a tab on its page; the buttons go into knoepfe,
    // the settings of the tab into unten.
    struct Seitenteile {
        QVBoxLayout* knoepfe = nullptr;
        QVBoxLayout* unten = nullptr;
    };
    Seitenteile tabAufbauen(Reiter r, QWidget* seite, const std::array<const char*, 4>& optionNamen,
                            const std::array<const char*, 4>& optionTexte, const char* laufwerkName,
                            const char* ordnerName, const char* dateiName, const char* textName);
    QPushButton* knopf(QVBoxLayout* ziel, const char* name, const QString& text, std::function<void()> aktion);
    void texEinstellungenUebernehmen();
    void labelsAktualisieren();
    // Takes the stroke widths from Text5 .. Text9 (comma made point); a box
    // that holds no number keeps the previous value, and the user is told.
    void strichstaerkenUebernehmen();
    bool svgVorschauSchreiben(bool browser, QString& pfad);
    // Scrolls the tab's folder tree so that the chosen folder stands in the middle.
    void ordnerInSicht(Reiter r);

    bool nameZumSchreibenGueltig(Reiter r);
    // The overwrite question; true when the file may be written.
    bool ueberschreibenErlaubt(const QString& pfad, const QString& name);
    void speichernFehlgeschlagen(const QString& name, const QString& grund);
    void melden(QMessageBox::Icon symbol, const QString& titel, const QString& text);

    std::array<Tab, 4> tabs_;
    QTabWidget* sstab1_ = nullptr;
    QFileSystemModel* ordnerModell_ = nullptr;
    std::array<QScrollBar*, 5> hScroll_{};     // 1..4
    QLabel* label7_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* label14_ = nullptr;
    std::array<QLineEdit*, 10> strich_{};      // 5..9
    bool erstesZeigen_ = true;

    Meldung meldung_;
    Frage frage_;
    Starter starter_;
    Oeffner oeffner_;
};

// The dialog's entry in the window registry.
Fenstereintrag speichneuEintrag();

} // namespace kx
