#pragma once
// The file panel of the linear systems window and of the matrix window:
// the files of one extension in the work folder, the name box, and the
// buttons to save, load, delete and close. The panel builds the file name
// from the name box, asks before a file is overwritten and reports what
// fails; what goes into a file and what comes out is the window's business.
#include "common/Dateizugriff.h"

#include <QFrame>
#include <QString>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kx {

class Systemdateifeld : public QFrame {
    Q_OBJECT
public:
    // endung: ".GLS" or ".MTX". Placed at x, y (twips), hidden.
    Systemdateifeld(QWidget* eltern, const QString& endung, int x, int y);

    QListWidget* file1() const { return file1_; }
    QLineEdit* speicher() const { return speicher_; }
    // Command5 "&Schließen", Command6 "S&peichern", Command7 "&Löschen", Command9 "L&aden".
    QPushButton* command(int n) const { return commands_[size_t(n)]; }

    // Lists the files of the extension in the work folder.
    void dateilisteFuellen();

    // The path of the file the name box names: its text up to its first "."
    // and the extension, in the work folder (an existing file found without
    // regard to case). "" after a message when the box names no single file.
    QString genannterPfad() const;

    // Writes the lines as the named file, after the overwrite question when
    // it exists; a failure is reported. The list follows. True when written.
    bool speichern(const std::vector<std::string>& zeilen);
    // The message of a file that cannot be loaded: its name and the reason.
    void ladefehlerMelden(const QString& pfad, Dateigrund grund);
    // Deletes the named file; a failure is reported. The list follows.
    void loeschen();

signals:
    void speichernGewaehlt();
    void ladenGewaehlt();

private:
    QString endung_;
    QLineEdit* speicher_ = nullptr;
    QListWidget* file1_ = nullptr;
    std::array<QPushButton*, 10> commands_{};
};

} // namespace kx
