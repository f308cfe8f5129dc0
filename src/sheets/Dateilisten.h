#pragma once
// The drive, folder and file lists and the name box of a file panel, and
// what ties them together: choosing a drive moves to its root (a drive that
// cannot be read is ignored), choosing a folder lists its files by the
// panel's patterns, clicking a file puts its name into the name box. The
// host window lays the four controls out as it likes. The sheet export
// dialog and the picture file panel of the fractal windows use it.
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

class QBoxLayout;
class QComboBox;
class QLabel;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QTreeView;
class QWidget;

namespace kx {

class Dateilisten : public QObject {
    Q_OBJECT
public:
    // Object names of the four controls.
    struct Namen {
        const char* laufwerk;
        const char* verzeichnis;
        const char* datei;
        const char* name;
    };

    // eltern holds the controls; ordnerModell may be shared by several
    // panels of one window (nullptr: the panel makes its own).
    Dateilisten(QWidget* eltern, const Namen& namen, const QStringList& muster,
                QFileSystemModel* ordnerModell = nullptr);

    QComboBox* laufwerk() const { return laufwerk_; }
    QTreeView* verzeichnis() const { return verzeichnis_; }
    QListView* datei() const { return datei_; }
    QLineEdit* name() const { return name_; }

    QString ordner() const { return ordner_; }
    // The patterns of the file list from now on.
    void musterSetzen(const QStringList& muster);
    // Moves the lists to a folder; false (lists unchanged) when it is no
    // readable folder.
    bool setzeOrdner(const QString& pfad);
    // Lays the controls out in two columns added to zeile: "Laufwerk:" and
    // "Verzeichnisse:" with the drive and folder lists, "Dateien:" and
    // "Dateiname:" with the file list and the name box. The labels get the
    // object names given; the second column is returned for the host's own
    // controls below the name box.
    struct Spalten {
        QBoxLayout* mitte = nullptr;
        std::array<QLabel*, 4> labels{};
    };
    Spalten anordnen(QBoxLayout* zeile, const std::array<const char*, 4>& labelNamen);

    // Scrolls the folder tree so that the chosen folder stands in the middle,
    // and sideways only as far as its name needs to be seen.
    void ordnerInSicht();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void laufwerkeFuellen();
    // Whether ordner is the chosen folder or one above it.
    bool aufDemWeg(const QString& ordner) const;

    QString ordner_;
    // Folders the model is reading for the way to the chosen one, and
    // whether rows came for one of them that the model has yet to sort.
    QSet<QString> laedt_;
    bool nachSortierung_ = false;
    QFileSystemModel* ordnerModell_ = nullptr;
    QFileSystemModel* dateiModell_ = nullptr;
    QComboBox* laufwerk_ = nullptr;
    QTreeView* verzeichnis_ = nullptr;
    QListView* datei_ = nullptr;
    QLineEdit* name_ = nullptr;
};

} // namespace kx
