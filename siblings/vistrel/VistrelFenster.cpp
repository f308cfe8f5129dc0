/*
 * Shows one file in the window's centre, choosing a view from a table by the file's ending.
 * Opening resets the message pointer and the viewpoint menu, reads the file up to the size bound
 * of its kind, and builds the view. On any failure a plain-text label takes the centre instead,
 * and the same reason is returned to the caller. A VRML scene with viewpoints also gets a menu
 * whose checked entry follows the scene's current viewpoint. The view accessors cast the central
 * widget, so each returns nullptr unless the matching kind is shown.
 */
#include "VistrelFenster.h"

#include "VrmlAnsicht.h"
#include "common/Dateizugriff.h"
#include "formelsatz/Seitenansicht.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QSvgWidget>

namespace vistrel {

namespace {

const QString programmName = QStringLiteral("Vistrel");

// An SVG drawing scaled into the window without distortion.
class SvgBild : public QSvgWidget {
public:
    using QSvgWidget::QSvgWidget;

protected:
    // The drawing's default size is used first, then its view box, then the widget's size, and it
    // is scaled to fit and centred. Example: a 100x100 drawing in a 400x200 widget scales to
    // 200x200 and is drawn at x 100, y 0.
    void paintEvent(QPaintEvent*) override
    {
        QSvgRenderer* r = renderer();
        // A drawing that did not load leaves the widget unpainted.
        if (!r->isValid())
            return;
        QSizeF ziel = r->defaultSize();
        if (ziel.isEmpty())
            ziel = r->viewBoxF().size();
        if (ziel.isEmpty())
            ziel = size();
        ziel.scale(size(), Qt::KeepAspectRatio);
        const QRectF rahmen((width() - ziel.width()) / 2, (height() - ziel.height()) / 2,
                            ziel.width(), ziel.height());
        QPainter p(this);
        r->render(&p, rahmen);
    }
};

// What a view tells about content it cannot show: the line where reading
// stopped, 0 when the kind does not say.
struct Fehlerort {
    int zeile = 0;
};

// A failed load deletes the widget at once so that no orphan child stays under the window. The
// error place is left at 0, so the message names no line.
QWidget* svgErzeugen(const QString&, const QByteArray& inhalt, QWidget* eltern, Fehlerort*)
{
    auto* bild = new SvgBild(eltern);
    if (!bild->renderer()->load(inhalt) || !bild->renderer()->isValid()) {
        delete bild;
        return nullptr;
    }
    return bild;
}

// The line where the parse stopped goes to the message; on success the scene is moved into the
// view.
QWidget* vrmlErzeugen(const QString&, const QByteArray& inhalt, QWidget* eltern, Fehlerort* ort)
{
    vrml::Leseergebnis r = vrml::szeneLesen(inhalt);
    if (!r.ok) {
        ort->zeile = r.fehler.zeile;
        return nullptr;
    }
    return new vrml::VrmlAnsicht(std::move(r.szene), eltern);
}

// A page with its formulas typeset; links and pictures beside the file.
QWidget* htmlErzeugen(const QString& pfad, const QByteArray& inhalt, QWidget* eltern, Fehlerort*)
{
    // It never returns nullptr, so an HTML page never leads to Ungueltig.
    auto* seite = new kx::Seitenansicht(eltern);
    seite->seiteZeigen(inhalt, pfad);
    return seite;
}

// The views by file ending. A view gets the file's path (for what the file
// refers to) and its content, and returns nullptr when the content does not
// parse, saying where when it can.
struct Anzeigeart {
    const char* endung; // lower case, without the dot
    const char* art;    // the kind as the message names it
    QWidget* (*erzeugen)(const QString& pfad, const QByteArray& inhalt, QWidget* eltern, Fehlerort* ort);
    // Passed to the read as its limit; a longer file is reported as too large.
    qint64 groesste;    // the most bytes a file of the kind may have
};

const Anzeigeart anzeigearten[] = {
    {"svg", "SVG", svgErzeugen, groessteDatei},
    {"wrl", "VRML", vrmlErzeugen, groessteDatei},
    {"htm", "HTML", htmlErzeugen, kx::groessteSeite},
    {"html", "HTML", htmlErzeugen, kx::groessteSeite},
};

// The last ending, lower-cased, so "Bild.SVG" finds the SVG view. A name with no ending finds
// nothing and is reported as Unbekannt.
const Anzeigeart* anzeigeartZu(const QString& name)
{
    const QString endung = QFileInfo(name).suffix().toLower();
    for (const Anzeigeart& a : anzeigearten)
        if (endung == QLatin1String(a.endung))
            return &a;
    return nullptr;
}

// A name ending in a separator has no file name, so the whole name is shown instead.
QString dateiName(const QString& name)
{
    const QString n = QFileInfo(name).fileName();
    return n.isEmpty() ? name : n;
}

} // namespace

// An empty central widget until a file is opened; without a file the window stays empty.
VistrelFenster::VistrelFenster(Sprache sprache, QWidget* parent)
    : QMainWindow(parent), sprache_(sprache)
{
    setWindowTitle(programmName);
    setCentralWidget(new QWidget(this));
    resize(640, 480);
}

Fehler VistrelFenster::oeffnen(const QString& name)
{
    // Both are cleared first because the message label and the previous scene's menu belong to the
    // last file shown. Deleting the menu through the QPointer also sets it to null, so
    // blickpunktMenue gives nullptr unless a new menu is built.
    meldung_ = nullptr;
    delete blickpunkte_;
    // The title is set before any check, so a failed file still gives its name in the title.
    setWindowTitle(QStringLiteral("%1 - %2").arg(dateiName(name), programmName));

    const Anzeigeart* art = anzeigeartZu(name);
    if (!art) {
        meldungZeigen(name, Fehler::Unbekannt, {});
        return Fehler::Unbekannt;
    }
    const QString kind = QString::fromLatin1(art->art);

    const QFileInfo info(name); // relative to the current directory
    if (!info.exists()) {
        meldungZeigen(name, Fehler::Fehlt, kind);
        return Fehler::Fehlt;
    }
    std::string bytes;
    // A folder or other non-file is not read at all and counts as unreadable.
    const kx::Dateigrund gelesen =
        info.isFile() ? kx::bytesLesen(info.absoluteFilePath(), art->groesste, bytes) : kx::Dateigrund::LesefehlerAnderer;
    if (gelesen != kx::Dateigrund::Keiner) {
        // Every other read reason than too large becomes Unlesbar.
        const Fehler f = gelesen == kx::Dateigrund::ZuGross ? Fehler::ZuGross : Fehler::Unlesbar;
        meldungZeigen(name, f, kind);
        return f;
    }
    const QByteArray inhalt = QByteArray::fromStdString(bytes);
    // Releases the std::string so that while the view is built the content is held only in the
    // QByteArray.
    bytes = std::string();

    Fehlerort ort;
    // The absolute path lets a view resolve what the file refers to beside it, whatever the
    // current directory.
    QWidget* ansicht = art->erzeugen(info.absoluteFilePath(), inhalt, this, &ort);
    if (!ansicht) {
        meldungZeigen(name, Fehler::Ungueltig, kind, ort.zeile);
        return Fehler::Ungueltig;
    }
    setCentralWidget(ansicht);
    if (auto* szene = qobject_cast<vrml::VrmlAnsicht*>(ansicht))
        blickpunktMenueBauen(szene);

    // Open at the drawing's own size (a page at a reading size), within the screen.
    QSize groesse = ansicht->sizeHint().expandedTo(QSize(240, 180));
    // A page ignores its size hint and opens at 800x600.
    if (seitenAnsicht())
        groesse = QSize(800, 600);
    // Each side is capped at nine tenths of the available screen. Example: a hint of 2000x1500 on
    // a 1920x1080 area becomes 1728x972.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(s->availableSize() * 9 / 10);
    resize(groesse);
    return Fehler::Keiner;
}

void VistrelFenster::blickpunktMenueBauen(vrml::VrmlAnsicht* ansicht)
{
    const QStringList namen = ansicht->blickpunkte();
    // A scene without viewpoints gets no menu, so blickpunkte_ stays null from the reset in
    // oeffnen.
    if (namen.isEmpty())
        return;
    const bool de = sprache_ == Sprache::Deutsch;
    blickpunkte_ = menuBar()->addMenu(de ? QStringLiteral("&Blickpunkte") : QStringLiteral("&Viewpoints"));
    blickpunkte_->setObjectName(QStringLiteral("blickpunkte"));
    auto* gruppe = new QActionGroup(blickpunkte_);
    for (int i = 0; i < namen.size(); ++i) {
        QString text = namen[i];
        // A blank name shows its number from 1: the third viewpoint becomes "Viewpoint 3".
        if (text.trimmed().isEmpty())
            text = (de ? QStringLiteral("Blickpunkt %1") : QStringLiteral("Viewpoint %1")).arg(i + 1);
        // Doubled so that the menu shows the "&" instead of taking it as a shortcut marker.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = blickpunkte_->addAction(text);
        a->setCheckable(true);
        a->setChecked(i == ansicht->blickpunkt());
        gruppe->addAction(a);
        // With the view as context, the connection ends when the view is deleted.
        connect(a, &QAction::triggered, ansicht, [ansicht, i] { ansicht->blickpunktWaehlen(i); });
    }
    // Keeps the check in step when the scene changes viewpoint by itself; an index outside the
    // entries is ignored.
    connect(ansicht, &vrml::VrmlAnsicht::blickpunktGewechselt, blickpunkte_, [gruppe](int i) {
        const QList<QAction*> eintraege = gruppe->actions();
        if (i >= 0 && i < eintraege.size())
            eintraege[i]->setChecked(true);
    });
}

// The text is a line naming the file and a line with the reason; Keiner leaves the reason empty.
void VistrelFenster::meldungZeigen(const QString& name, Fehler fehler, const QString& art, int zeile)
{
    const bool de = sprache_ == Sprache::Deutsch;
    QString grund;
    switch (fehler) {
    case Fehler::Fehlt:
        grund = de ? QStringLiteral("Die %1-Datei ist nicht vorhanden.").arg(art)
                   : QStringLiteral("The %1 file does not exist.").arg(art);
        break;
    case Fehler::Unlesbar:
        grund = de ? QStringLiteral("Sie kann nicht gelesen werden.") : QStringLiteral("It cannot be read.");
        break;
    case Fehler::ZuGross:
        grund = kx::dateigrundText(kx::Dateigrund::ZuGross, !de);
        break;
    case Fehler::Ungueltig:
        // The line is named only when the view reported one above 0.
        if (zeile > 0)
            grund = de ? QStringLiteral("Sie ist keine gültige %1-Datei: Fehler in Zeile %2.").arg(art).arg(zeile)
                       : QStringLiteral("It is not a valid %1 file: error in line %2.").arg(art).arg(zeile);
        else
            grund = de ? QStringLiteral("Sie ist keine gültige %1-Datei.").arg(art)
                       : QStringLiteral("It is not a valid %1 file.").arg(art);
        break;
    case Fehler::Unbekannt:
        grund = de ? QStringLiteral("Dateien dieser Art kann das Programm nicht anzeigen.")
                   : QStringLiteral("This program cannot show files of this kind.");
        break;
    case Fehler::Keiner:
        break;
    }
    const QString kopf = de ? QStringLiteral("Die Datei \"%1\" konnte nicht angezeigt werden.")
                            : QStringLiteral("The file \"%1\" could not be shown.");

    auto* label = new QLabel(kopf.arg(name) + QLatin1Char('\n') + grund, this);
    label->setObjectName(QStringLiteral("meldung"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText); // a file name is never read as markup
    label->setMargin(16);
    setCentralWidget(label);
    // Kept so that meldung can read the text back until the next oeffnen.
    meldung_ = label;
}

QString VistrelFenster::meldung() const
{
    return meldung_ ? meldung_->text() : QString();
}

QSvgWidget* VistrelFenster::svgAnsicht() const
{
    return qobject_cast<QSvgWidget*>(centralWidget());
}

QMenu* VistrelFenster::blickpunktMenue() const
{
    return blickpunkte_;
}

kx::Seitenansicht* VistrelFenster::seitenAnsicht() const
{
    return qobject_cast<kx::Seitenansicht*>(centralWidget());
}

vrml::VrmlAnsicht* VistrelFenster::vrmlAnsicht() const
{
    return qobject_cast<vrml::VrmlAnsicht*>(centralWidget());
}

} // namespace vistrel
