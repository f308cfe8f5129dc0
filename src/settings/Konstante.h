#pragma once
// The ten user constants and auxiliary functions: the window "Konstante und
// Funktionen " that edits them. The lines and the reader of the file
// "NeuFunktion.txt" are in shell/Konstantendatei.h.
#include "shell/Konstantendatei.h"

#include <QWidget>
#include <array>

class QLineEdit;

namespace kx {

class Konstante : public QWidget {
    Q_OBJECT
public:
    explicit Konstante(QWidget* eltern = nullptr);

    // "&Übernehmen": the boxes into the slots, unchanged. A character that
    // the file and the profile cannot hold (beyond Windows-1252) is named in
    // a message, and nothing is taken over.
    bool uebernehmen();
    // "S&peichern": takes the boxes over and writes them into the file and
    // into the current profile, from which the next start takes them. Each
    // failed write is told in a message box and leaves that file as it was.
    bool speichern();

    QLineEdit* nameBox(int slot) const { return namen_[size_t(slot)]; }
    QLineEdit* definitionBox(int slot) const { return definitionen_[size_t(slot)]; }

private:
    std::array<QLineEdit*, 11> namen_{};         // slots 1..10
    std::array<QLineEdit*, 11> definitionen_{};
};

} // namespace kx
