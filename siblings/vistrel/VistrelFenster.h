#pragma once
// The viewer window: shows one file, chosen by its ending, or a message that
// says why it cannot be shown.
#include <QMainWindow>
#include <QString>

class QLabel;
class QSvgWidget;

namespace vistrel {

enum class Sprache { Deutsch, Englisch };

// Why a file is not shown.
enum class Fehler {
    Keiner,
    Fehlt,       // no such file
    Unlesbar,    // a folder, or no read permission
    Ungueltig,   // the content does not parse as its kind
    Unbekannt,   // no view for this file ending
};

class VistrelFenster : public QMainWindow {
    Q_OBJECT
public:
    explicit VistrelFenster(Sprache sprache = Sprache::Deutsch, QWidget* parent = nullptr);

    // Shows the named file; a relative name is read from the current
    // directory. On failure the window shows a message instead of a view and
    // the result names the reason.
    Fehler oeffnen(const QString& name);

    // The message shown in place of a view, "" when there is none.
    QString meldung() const;
    // The drawing shown, nullptr when the window shows no SVG file.
    QSvgWidget* svgAnsicht() const;

private:
    void meldungZeigen(const QString& name, Fehler fehler, const QString& art);

    Sprache sprache_;
    QLabel* meldung_ = nullptr;
};

} // namespace vistrel
