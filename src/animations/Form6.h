#pragma once
// The window "Trainer: Aufgaben erstellen": edits the exercise collections
// of the trainer, plain text files in the folder "Trainer" of the work
// folder, one kind per file ending.
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kx {

class Form6 : public QWidget {
    Q_OBJECT
public:
    explicit Form6(QWidget* parent = nullptr);

    void artWaehlen(int art); // a click on Option1 to Option4 (1 to 4)
    void laden();             // "&Laden"
    void speichern();         // "&Speichern"

    // The text saved for what the user typed: blanks removed, empty lines
    // dropped unless systems of equations are chosen, one line end at its end.
    static std::string gespeicherterText(const QString& text, bool systeme);
    // The folder of the collections.
    static QString ordner();

    QPlainTextEdit* text1() const { return text1_; }
    QLineEdit* text2() const { return text2_; }
    QListWidget* file1() const { return file1_; }
    QLabel* label(int n) const { return n >= 1 && n <= 3 ? labels_[n - 1] : nullptr; }
    QRadioButton* option(int n) const { return n >= 1 && n <= 4 ? optionen_[n - 1] : nullptr; }
    QPushButton* command(int n) const { return n >= 1 && n <= 4 ? commands_[n - 1] : nullptr; }

private:
    void listeFuellen();
    int art_ = 1;

    QPlainTextEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLabel* labels_[3] = {};
    QRadioButton* optionen_[4] = {};
    QPushButton* commands_[4] = {};
};

} // namespace kx
