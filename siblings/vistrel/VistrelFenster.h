#pragma once
// The viewer window: shows one file, chosen by its ending, or a message that
// says why it cannot be shown.
#include "VrmlSzene.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

class QLabel;
class QMenu;
class QSvgWidget;

namespace vrml {
class VrmlAnsicht;
}
namespace kx {
class Seitenansicht;
}

namespace vistrel {

enum class Sprache { Deutsch, Englisch };

// Why a file is not shown.
enum class Fehler {
    Keiner,
    Fehlt,       // no such file
    Unlesbar,    // a folder, or no read permission
    ZuGross,     // larger than any file of its kind the program writes
    Ungueltig,   // the content does not parse as its kind
    Unbekannt,   // no view for this file ending
};

// The most bytes a drawing or scene may have to be shown: what a scene may
// have (pages have the page view's bound).
inline constexpr qint64 groessteDatei = vrml::groessteSzene;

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
    // The page shown, nullptr when the window shows no HTML file.
    kx::Seitenansicht* seitenAnsicht() const;
    // The scene shown, nullptr when the window shows no VRML file.
    vrml::VrmlAnsicht* vrmlAnsicht() const;
    // The menu of the scene's viewpoints, nullptr without a scene that has any.
    QMenu* blickpunktMenue() const;

private:
    void meldungZeigen(const QString& name, Fehler fehler, const QString& art, int zeile = 0);
    void blickpunktMenueBauen(vrml::VrmlAnsicht* ansicht);

    Sprache sprache_;
    QLabel* meldung_ = nullptr;
    QPointer<QMenu> blickpunkte_;
};

} // namespace vistrel
