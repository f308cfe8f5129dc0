#pragma once
// The profile editor "Nutzerprofile erstellen": after the profile password,
// menu entries are hidden and shown in the menu tree, the settings are saved
// with these menu flags as a profile in any folder, the profile of the next
// start is chosen, and a new password is set. The running program's menu
// does not change: the flags take effect at the next start.
#include "settings/Menuebaum.h"

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kx {

class Dateilisten;

class nutzerprof : public QWidget {
    Q_OBJECT
public:
    explicit nutzerprof(QWidget* parent = nullptr);

    // Reads a flag text into the table, starting from every entry hidden,
    // and builds the tree again. menueFlags stays as it is.
    void einlesen(const QString& flagText);
    // The table's flag text, as a profile stores it.
    QString FlagTextBilden() const;

    // The handlers of the buttons.
    void passwortPruefen();       // "&OK" of the password panel
    void passwortSpeichern();     // "Passwort speichern"
    void ausblenden();            // "&Menüpunkt ausblenden"
    void einblenden();            // "M&enüpunkt aktivieren"
    void speicherfeldZeigen();    // "Einstellungen als Profil speichern"
    void auswahlfeldZeigen();     // "Vorhandenes Profil auswählen"
    void alsProfilSpeichern();    // "&OK" of the save-as panel
    void profilWaehlen();         // "&OK" of the choice panel
    void knotenGeklickt();        // a click on the tree

    const PunktSichtbar& punktSichtbar() const { return punktSichtbar_; }
    QTreeWidget* baum() const { return baum_; }
    // The node of that exact text, or nullptr.
    QTreeWidgetItem* knoten(const QString& text) const;
    // Selects the node of that text (nullptr: none).
    void knotenWaehlen(const QString& text);
    // The node the user selected, or nullptr.
    QTreeWidgetItem* gewaehlterKnoten() const;
    Dateilisten* speicherListen() const { return speicherListen_; }
    Dateilisten* auswahlListen() const { return auswahlListen_; }

private:
    void knotenFaerben(QTreeWidgetItem* item, short flag);
    short* flagVon(QTreeWidgetItem* item);
    void melden(const QString& titel, const QString& text);

    PunktSichtbar punktSichtbar_{};
    QString anfangspfad_;       // what Text2 got on opening

    QTreeWidget* baum_ = nullptr;
    QLabel* label1_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QFrame* picture1_ = nullptr;
    QFrame* picture2_ = nullptr;
    QFrame* picture3_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* passwortMeldung_ = nullptr;     // under Text4
    QLabel* neuesPasswortMeldung_ = nullptr; // under Text5
    QPushButton* command12_ = nullptr;
    Dateilisten* speicherListen_ = nullptr;
    Dateilisten* auswahlListen_ = nullptr;
};

} // namespace kx
