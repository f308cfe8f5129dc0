#pragma once
// The picture file panel of the fractal windows: drive, folder and file
// lists, a name box, and the buttons that save the picture as a bitmap,
// delete a file, copy the picture and hide the panel.
#include <QFrame>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kx {

class Dateilisten;

class Bilddateifeld : public QFrame {
    Q_OBJECT
public:
    // Answers a question (title, text): true for Yes.
    using Frage = std::function<bool(const QString& titel, const QString& text)>;
    // Shows a warning (title, text).
    using Meldung = std::function<void(const QString& titel, const QString& text)>;

    // muster: the file list's patterns ("*.drt;*.bmp" becomes two).
    Bilddateifeld(const QString& muster, std::function<QImage()> bild, QWidget* parent = nullptr);

    void setzeFrage(Frage f) { frage_ = std::move(f); }
    void setzeMeldung(Meldung m) { meldung_ = std::move(m); }

    QString ordner() const;
    // Moves the lists to a folder; false (lists unchanged) when it is no
    // readable folder.
    bool setzeOrdner(const QString& pfad);

    QLineEdit* namensfeld() const;

    // The file "S&peichern" writes: the name box up to its first "." and ".bmp".
    QString bitmapName() const;

    void speichern();   // "S&peichern"
    void loeschen();    // "&Löschen"
    void kopieren();    // "&Kopieren"

    // English captions of the labels and buttons.
    void englischSetzen();

private:
    void melden(const QString& titel, const QString& text);

    std::function<QImage()> bild_;
    Dateilisten* listen_ = nullptr;
    QLabel* labels_[4] = {};
    QPushButton* knoepfe_[4] = {};
    Frage frage_;
    Meldung meldung_;
};

} // namespace kx
