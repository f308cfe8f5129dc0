#pragma once
// The window " 3D-Geometrie-Baukasten": a script of spatial objects, built
// line by line in nine tabs or typed, shown as a VRML scene the user turns
// with the mouse; the script, the scene and the settings of the tabs are
// saved.
#include "models3d/BaukastenSkript.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace vrml {
class VrmlAnsicht;
}

namespace kx {

// The file dialogs of the kit: speichern (or open), title, filter; the chosen
// path or "" when cancelled. Tests put their own answer here.
using Baukastendateiwahl =
    std::function<QString(QWidget* eltern, bool speichern, const QString& titel, const QString& filter)>;
void baukastenDateiwahlSetzen(Baukastendateiwahl wahl);

// A chosen path with the file name's extension replaced by endung (".wrs").
QString endungErsetzen(const QString& pfad, const QString& endung);

class baukasten : public QWidget {
    Q_OBJECT
public:
    explicit baukasten(QWidget* parent = nullptr);

    // Controls by their names ("Text4", "Check21", "HScroll9", "Command5").
    QLineEdit* text(int n) const;
    QPlainTextEdit* text4() const { return text4_; }
    QCheckBox* check(int n) const;
    QScrollBar* hscroll(int n) const;
    QLabel* label(int n) const;
    QWidget* picture(int n) const;
    QPushButton* command(int n) const;
    QTabWidget* sstab(int n) const;
    vrml::VrmlAnsicht* webBrowser1() const { return ansicht_; }
    QLabel* anzeigeMeldung() const { return meldung_; }

    // "Modell aktuallisieren": the scene of the script, shown; false when a
    // line ended the run (the old scene stays).
    bool modellAktualisieren();
    // Stores the scene, writes tmp.wrl and shows what the file holds.
    bool VRMLAnzeige(const std::string& dateiText);
    const std::string& szenenText() const { return szenenText_; }
    Baukastenparser& parser() { return parser_; }

    void DoColor();
    // The tabs' "Refresh" and "Übernehmen", by tab index 0..8.
    void refresh(int tab);
    void uebernehmen(int tab);
    void ksFuellen();
    void ganzesKs();

    // The defaults file: 83 lines in the order of the tabs.
    std::vector<std::string> vorgabenZeilen() const;
    void DreiDLaden(const QString& datei);
    bool einstellungenSpeichern();

    bool scriptSpeichern();
    bool scriptLaden();
    bool vrmlSpeichern();
    bool imBrowserAnzeigen();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aufbauen();
    void anordnen();
    void ksZeileBauen();
    void farbgruppeMalen(int gruppe);
    void melden(const QString& text);
    QString dateiWaehlen(bool speichern, const QString& titel, const QString& filter);
    bool dateiSchreibenMelden(const QString& pfad, const QString& name, const std::string& bytes);

    std::map<int, QLineEdit*> texte_;
    std::map<int, QCheckBox*> checks_;
    std::map<int, QScrollBar*> scrolls_;
    std::map<int, QLabel*> labels_;
    std::map<int, QWidget*> bilder_;
    std::map<int, QPushButton*> knoepfe_;
    std::map<int, QTabWidget*> tabs_;
    QPlainTextEdit* text4_ = nullptr;
    QWidget* picture3_ = nullptr;
    QWidget* picture19_ = nullptr;
    QWidget* unten_ = nullptr;
    vrml::VrmlAnsicht* ansicht_ = nullptr;
    QLabel* meldung_ = nullptr;
    int teilung_ = 6300; // splitter position in twips
    bool laedt_ = false;

    Baukastenparser parser_;
    std::string szenenText_;
};

} // namespace kx
