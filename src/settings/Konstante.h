#pragma once
// The ten user constants and auxiliary functions: the window "Konstante und
// Funktionen " that edits them, and the file "NeuFunktion.txt" that keeps
// them (20 lines: name, then definition, for the slots 1 to 10).
#include "common/Dateizugriff.h"
#include "shell/ShellZustand.h"

#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QLineEdit;

namespace kx {

inline constexpr const char* konstantenDateiName = "NeuFunktion.txt";
inline constexpr int konstantenZeilenAnzahl = 20;

// The 20 lines (cp1252, without line ends) of the slots of the state.
std::vector<std::string> konstantenZeilen(const ShellZustand& z = shellZustand());
// Where the file lies in the work folder.
QString konstantenDatei();

// Reads "NeuFunktion.txt" into the ten slots, line by line. A missing file,
// one of fewer than 20 lines or one that holds more than the file can is a
// failure (the reason is returned); the slots read before a missing line keep
// their new values.
Dateigrund KonstantenLesen(ShellZustand& z = shellZustand());

class Konstante : public QWidget {
    Q_OBJECT
public:
    explicit Konstante(QWidget* eltern = nullptr);

    // "&Übernehmen": the boxes into the slots, unchanged. A character that
    // the file and the profile cannot hold (beyond Windows-1252) is named in
    // a message, and nothing is taken over.
    bool uebernehmen();
    // "S&peichern": takes the boxes over and writes the file; a failed write
    // is told in a message box and leaves the old file.
    bool speichern();

    QLineEdit* nameBox(int slot) const { return namen_[size_t(slot)]; }
    QLineEdit* definitionBox(int slot) const { return definitionen_[size_t(slot)]; }

private:
    std::array<QLineEdit*, 11> namen_{};         // slots 1..10
    std::array<QLineEdit*, 11> definitionen_{};
};

} // namespace kx
