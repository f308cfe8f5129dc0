#pragma once
// What the numeric interpolation window and the statistics window share:
// typed values collected into a list of display lines, and the file panel
// that saves, loads and deletes the value tables in the work folder.
#include "curves/Wertedatei.h"

#include <QWidget>

class QComboBox;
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
    // endung: ".INT" or ".WMS"; yFeld: the box of y values, or none.
    Wertefenster(const QString& endung, QWidget* parent);

    // Wires the controls the subclass has placed.
    void anbinden(QLineEdit* text1, QLineEdit* text2, QPushButton* ok, QComboBox* combo1, QLabel* label1,
                  QPushButton* alle, QPushButton* zeile, QListWidget* file1, QLineEdit* text7,
                  QPushButton* speichernKnopf, QPushButton* loeschenKnopf, QPushButton* ladenKnopf);

    // The table changed as a whole (loaded or cleared); the list follows.
    void tabelleGeaendert();
    Wertetabelle tabelle_;

    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLabel* label1_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLineEdit* text7_ = nullptr;

private:
    // The path of the named table: the file of that name in the work folder,
    // found without regard to case when it exists.
    QString pfadVon(const QString& name) const;
    void anzahlZeigen();

    QString endung_;
};

} // namespace kx
