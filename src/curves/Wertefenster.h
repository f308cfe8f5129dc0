#pragma once
// What the numeric interpolation window and the statistics window share:
// typed values collected into a list of display lines, and the file panel
// that saves, loads and deletes the value tables in the work folder.
#include "curves/Wertedatei.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kx {

class Wertefenster : public QWidget {
    Q_OBJECT
public:
    const Wertetabelle& tabelle() const { return tabelle_; }
    int anzahl() const { return tabelle_.anzahl(); }

    QLineEdit* text1() const { return text1_; }
    QComboBox* combo1() const { return combo1_; }
    QLabel* label1() const { return label1_; }
    QListWidget* file1() const { return file1_; }
    QLineEdit* text7() const { return text7_; }
    QPushButton* command(int n) const { return commands_[size_t(n)]; }

    // "&OK": the typed values become a new line; beyond 120 values it beeps.
    void wertUebernehmen();
    // "&alle Eingaben löschen".
    void alleLoeschen();
    // "angezeigte &Zeile löschen": the selected line and its values go;
    // without a selected line nothing happens.
    void zeileLoeschen();
    // The file buttons.
    void speichern();
    void laden();
    void loeschen();
    // Fills the file list with the tables in the work folder.
    void dateilisteFuellen();

protected:
    // endung: ".INT" or ".WMS"; mitY: the window takes y values too.
    // Builds the frame "Werte eingeben" at the top left corner.
    Wertefenster(const QString& endung, bool mitY, QWidget* parent);

    // Builds the frame "Werte speichern" (3720 by 3240 twips) at x, y.
    void dateirahmenBauen(const char* name, int x, int y);
    // A framed group of controls, placed in twips.
    static QGroupBox* rahmen(QWidget* eltern, const char* name, const QString& titel, int x, int y, int breite,
                             int hoehe);

    // The table changed as a whole (loaded or cleared); the list follows.
    void tabelleGeaendert();
    Wertetabelle tabelle_;

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLabel* label1_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLineEdit* text7_ = nullptr;
    std::array<QPushButton*, 10> commands_{};
    // True: a number typed beyond the range of numbers is refused naming its
    // box ("&OK" takes nothing); false: it is taken, and the window's
    // results judge it.
    bool jenseitsAbweisen_ = false;

private:
    // The name of the file box by the rule of the tables; "" (after a beep)
    // when no single file is named.
    QString genannteDatei() const;
    // The path of the named table: the file of that name in the work folder,
    // found without regard to case when it exists.
    QString pfadVon(const QString& name) const;
    void anzahlZeigen();

    QString endung_;
};

} // namespace kx
