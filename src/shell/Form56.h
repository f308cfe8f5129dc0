#pragma once
// The start-position dialog: how the main window is placed at the next
// start, and its current rectangle for the modes that use it.
#include <QWidget>

class QPushButton;
class QRadioButton;

namespace kx {

struct Fenstereintrag;

class Form56 : public QWidget {
    Q_OBJECT
public:
    explicit Form56(QWidget* parent = nullptr);

    QRadioButton* option(int n) const;  // Option1 .. Option4: startModus 1 to 4
    QPushButton* command(int n) const;  // Command1 "&Übernehmen", Command2 "&Schließen"

    // "&Übernehmen": the main window's rectangle (twips), the chosen mode,
    // and the profile written.
    void uebernehmen();

private:
    QRadioButton* optionen_[5] = {};
    QPushButton* commands_[3] = {};
};

Fenstereintrag form56Eintrag();

} // namespace kx
