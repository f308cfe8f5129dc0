/*
 * Keeps the controls shared by the wire-model windows in number-keyed maps and turns their bars,
 * boxes and options into the view state of the Drahtmotor. drehfeldAufbauen builds the rotation
 * and shift/zoom boxes and connects each bar to a handler the window passes in. Those handlers
 * call back into drehvorschau, versatzGeaendert and zoomGeaendert here. The view state lives in
 * motor_.ansicht(): committed angles in festWert, the pending angle in vorschauWinkel, and the
 * centre, shifts and zoom. Most paths first call zentrumLesen or vorschauFestschreiben, so the
 * engine has the centre from the boxes before it commits a turn or draws.
 */
#include "graph3d/Drahtsteuerung.h"

#include "shell/Zahlfeld.h"

#include "analysis/Werkzeugfenster.h"
#include "common/Arbeitsordner.h"
#include "common/Zahlformat.h"
#include "render/Canvas.h"
#include "sheets/BlattZustand.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Dateilisten.h"
#include "shell/Fensterhilfen.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

namespace kx {

// Each of these lookups uses find, so a number that was never registered gives nullptr and adds no
// entry to the map.
QPushButton* Drahtsteuerung::command(int n) const
{
    auto it = knoepfe_.find(n);
    return it == knoepfe_.end() ? nullptr : it->second;
}

QScrollBar* Drahtsteuerung::hScroll(int n) const
{
    auto it = balken_.find(n);
    return it == balken_.end() ? nullptr : it->second;
}

QLabel* Drahtsteuerung::label(int n) const
{
    auto it = labels_.find(n);
    return it == labels_.end() ? nullptr : it->second;
}

QRadioButton* Drahtsteuerung::option(int n) const
{
    auto it = optionen_.find(n);
    return it == optionen_.end() ? nullptr : it->second;
}

QLineEdit* Drahtsteuerung::text(int n) const
{
    auto it = texte_.find(n);
    return it == texte_.end() ? nullptr : it->second;
}

void Drahtsteuerung::drehfeldAufbauen(QWidget* fenster, const Drehfeldlage& lage, Drehfeldhandler h)
{
    // Boxes are placed in the twips that twipsRechteck takes. Only the first character of the name
    // is tested, so an empty name leaves the object name unset.
    auto rahmen = [&](const char* name, const QString& titel, int y, int hoehe) {
        auto* g = new QGroupBox(titel, fenster);
        if (*name)
            g->setObjectName(QString::fromLatin1(name));
        twipsRechteck(g, lage.spalte, y, 2900, hoehe);
        return g;
    };
    // Every bar installs fenster as its event filter, so its focus changes reach that window's
    // eventFilter and, for rotation bars, drehbalkenFokus.
    auto balken = [&](QWidget* eltern, int n, int min, int max, int y) {
        auto* b = steuerelement<QScrollBar>(eltern, QStringLiteral("HScroll%1").arg(n).toLatin1().constData(), 1080,
                                            y, 1700, 255, Qt::Horizontal);
        b->setRange(min, max);
        if (lage.seiteEinSchritt) {
            b->setSingleStep(1);
            b->setPageStep(1);
        }
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(fenster);
        balken_[n] = b;
        return b;
    };
    auto beschriftung = [&](QWidget* eltern, int n, const QString& text, int y) {
        QLabel* l = werkzeugLabel(eltern, QStringLiteral("Label%1").arg(n).toLatin1().constData(), text, 90, y, 960,
                                  255);
        labels_[n] = l;
        return l;
    };
    auto knopf = [&](QWidget* eltern, int n, int y) {
        QPushButton* k = werkzeugKnopf(eltern, QStringLiteral("Command%1").arg(n).toLatin1().constData(),
                                       QStringLiteral("Zurücksetzen"), 90, y, 2700, 345);
        knoepfe_[n] = k;
        return k;
    };

    QGroupBox* drehen = rahmen(lage.drehName, QStringLiteral("Drehen"), 60, 1860);
    // Each entry pairs a bar number with its label number. Index a is the axis Drehachse(a), so
    // drehbalken_ and drehlabel_ are indexed by axis value.
    const std::array<std::pair<int, int>, 3> drehNummern{{{1, 14}, {3, 1}, {7, 2}}};
    const std::array<const char*, 3> drehStart{"Z: 0°", "X: 0°", "Y: 0°"};
    for (size_t a = 0; a < 3; ++a) {
        drehbalken_[a] = balken(drehen, drehNummern[a].first, 0, 360, lage.drehY[a]);
        drehlabel_[a] = beschriftung(drehen, drehNummern[a].second, QString::fromUtf8(drehStart[a]), lage.drehY[a]);
        // The lambda holds its own copy of the window's rotation handler, so it stays usable after
        // h is gone.
        QObject::connect(drehbalken_[a], &QScrollBar::valueChanged, fenster,
                         [dreh = h.drehen, a](int v) { dreh(Drehachse(a), v); });
    }
    QObject::connect(knopf(drehen, 11, 1380), &QPushButton::clicked, fenster, [this] { drehungZuruecksetzen(); });

    QGroupBox* schieben = rahmen(lage.schiebName, QStringLiteral("Verschieben/Zoom"), 2000, 2220);
    const std::array<std::pair<int, char>, 3> schiebNummern{{{4, 'X'}, {5, 'Y'}, {6, 'Z'}}};
    for (size_t i = 0; i < 3; ++i) {
        // The three shift bars sit 360 twips apart at y 300, 660 and 1020, with labels 15, 16 and
        // 17.
        const int n = schiebNummern[i].first, y = 300 + int(i) * 360;
        QScrollBar* b = balken(schieben, n, -200, 200, y);
        beschriftung(schieben, 15 + int(i), anfangsVersatzLabel(schiebNummern[i].second), y);
        QObject::connect(b, &QScrollBar::valueChanged, fenster, [schieb = h.verschieben, n] { schieb(n); });
    }
    QScrollBar* zoom = balken(schieben, 2, 1, 500, 1380);
    beschriftung(schieben, 18, QStringLiteral("Zoom: 1"), 1380);
    QObject::connect(zoom, &QScrollBar::valueChanged, fenster, h.zoomen);
    // The pending turn is committed before the bars move, because each setValue that changes a bar
    // sets off its handler and a redraw. Zoom returns to 50 and the shifts to 0.
    QObject::connect(knopf(schieben, 3, 1740), &QPushButton::clicked, fenster, [this] {
        vorschauFestschreiben();
        balken_[2]->setValue(50);
        for (int n : {4, 5, 6})
            balken_[n]->setValue(0);
    });
}

void Drahtsteuerung::ModellZeichnen()
{
    motor_.ModellZeichnen(*canvas_);
}

void Drahtsteuerung::vorschauFestschreiben()
{
    // The centre is read first so a committed turn uses the centre now in the boxes. Only bars
    // whose value differs from their committed angle are committed.
    zentrumLesen();
    for (size_t a = 0; a < 3; ++a)
        if (drehbalken_[a]->value() != motor_.ansicht().festWert[a])
            motor_.festschreiben(Drehachse(a), drehbalken_[a]->value());
}

void Drahtsteuerung::zentrumLesen()
{
    // A window whose centre is always the origin has no centre boxes.
    if (!motor_.optionen().zentrumAusFeldern)
        return;
    // A centre beyond the range of numbers (1E999) would move every point of
    // the model to infinity and lose it at the next turn: it is refused with
    // a message, and its box shows the 0 that is used instead.
    // A box that holds no number keeps the centre it had, and is named.
    const Punkt3 vorher = motor_.ansicht().zentrum;
    // Starts from the old centre, so a box that does not read keeps its coordinate. Example: boxes
    // 1, abc and 1E999 give the centre (1, old y, 0), box 10 shows 0, and only the too-large
    // message appears, since it takes precedence over the not-a-number one.
    std::array<double, 3> c{vorher.x, vorher.y, vorher.z};
    bool zuGross = false;
    QString keineZahl;
    for (size_t i = 0; i < 3; ++i) {
        QLineEdit* t = texte_[8 + int(i)];
        const Feldzahl f = feldzahl(t, politik::leerIstNullBisUnendlich);
        const double w = f.wert();
        if (!f.gelesen()) {
            // Only the message of the first box that does not read is kept.
            if (keineZahl.isEmpty())
                keineZahl = f.meldung();
        } else if (!std::isfinite(w)) {
            c[i] = 0;
            t->setText(QStringLiteral("0"));
            zuGross = true;
        } else {
            c[i] = w;
        }
    }
    motor_.ansicht().zentrum = {c[0], c[1], c[2]};
    if (zuGross) {
        // The three boxes stand in one frame, which names them.
        const auto* rahmen = qobject_cast<const QGroupBox*>(texte_[8]->parentWidget());
        meldungZeigen(texte_[8]->window(), zahlZuGrossText(feldbeschriftung(rahmen ? rahmen->title() : QString())));
    } else if (!keineZahl.isEmpty()) {
        meldungZeigen(texte_[8]->window(), keineZahl);
    }
}

void Drahtsteuerung::meldungZeigen(QWidget* fenster, const QString& text)
{
    // Raised while a scroll bar is held, the message waits until the button
    // is up (nachricht), so that the bar stops turning the model where it was
    // let go.
    warnen(fenster, QStringLiteral("Kurvanix"), text);
}

void Drahtsteuerung::versatzLesen()
{
    Ansicht& a = motor_.ansicht();
    // One bar step is an eighth of a unit, so the bar range -200..200 gives shifts of -25..25; bar
    // value 12 gives 1.5.
    a.versatzX = balken_[4]->value() / 8.0;
    a.versatzY = balken_[5]->value() / 8.0;
    a.versatzZ = balken_[6]->value() / 8.0;
}

void Drahtsteuerung::geladeneAnsichtZeigen(const Drahtdatei& d, QWidget* dateipanel)
{
    const std::array<double, 3> versatz{d.versatz.x, d.versatz.y, d.versatz.z};
    for (int k = 0; k < 3; ++k)
        balken_[4 + k]->setValue(int(std::floor(8 * versatz[size_t(k)] + 0.1)));
    const std::array<double, 3> zentrum{d.zentrum.x, d.zentrum.y, d.zentrum.z};
    for (int k = 0; k < 3; ++k)
        ergebnisSetzen(texte_[8 + k], Rechenwert::eingabe(zentrum[size_t(k)]), Ergebnismuster::schlicht());
    // The zoom is rounded to a whole bar value (49.6 becomes 50), and the view takes the bar's
    // value rather than the file's, so the view and the bar agree.
    balken_[2]->setValue(int(std::lround(d.zoom)));
    motor_.ansicht().zoomWert = balken_[2]->value();
    zentrumLesen();
    versatzLesen();
    // The preview angles are cleared so the model is drawn with the committed angles only.
    motor_.ansicht().vorschauWinkel = {};
    motor_.drehen(Drehachse::Z, *canvas_);
    dateipanel->hide();
}

void Drahtsteuerung::versatzGeaendert(int n)
{
    if (motor_.optionen().verschiebenSchreibtFest)
        vorschauFestschreiben();
    // The zoom is read together with the shift so the redraw uses the bar's current zoom.
    motor_.ansicht().zoomWert = balken_[2]->value();
    versatzLesen();
    static const char achsen[] = {'X', 'Y', 'Z'};
    // Bar n has label n + 11: bar 4 gives label 15 and axis letter achsen[0], X.
    labels_[11 + n]->setText(versatzLabel(achsen[n - 4], balken_[n]->value()));
    ModellZeichnen();
}

void Drahtsteuerung::zoomGeaendert(bool mitLabel)
{
    if (motor_.optionen().verschiebenSchreibtFest)
        vorschauFestschreiben();
    motor_.ansicht().zoomWert = balken_[2]->value();
    // The window's focus handling calls this with false, to redraw without touching label 18.
    if (mitLabel)
        labels_[18]->setText(zoomLabel(motor_.ansicht().zoomWert));
    ModellZeichnen();
}

void Drahtsteuerung::balkenNullen()
{
    for (QScrollBar* b : drehbalken_) {
        // Signals are blocked so zeroing a bar starts no preview and no redraw through its
        // handler.
        const QSignalBlocker sperre(b);
        b->setValue(0);
    }
}

void Drahtsteuerung::drehbalkenAufNull()
{
    balkenNullen();
    // The engine's turn is reset after the bars, which no longer signal, so nothing is drawn in
    // between.
    motor_.drehungZuruecksetzen();
    drehlabel_[size_t(Drehachse::X)]->setText(QStringLiteral("X: 0"));
    drehlabel_[size_t(Drehachse::Y)]->setText(QStringLiteral("Y: 0"));
    drehlabel_[size_t(Drehachse::Z)]->setText(QStringLiteral("Z: 0"));
}

void Drahtsteuerung::drehungZuruecksetzen()
{
    drehbalkenAufNull();
    zentrumLesen();
    versatzLesen();
    motor_.drehen(Drehachse::Z, *canvas_);
}

int Drahtsteuerung::drehvorschau(Drehachse achse, int wert)
{
    zentrumLesen();
    // Other axes are committed only when the engine's options ask for it, so that at most one axis
    // previews at a time.
    if (motor_.optionen().andereBalkenFestschreiben)
        for (size_t a = 0; a < 3; ++a)
            if (Drehachse(a) != achse && drehbalken_[a]->value() != motor_.ansicht().festWert[a])
                motor_.festschreiben(Drehachse(a), drehbalken_[a]->value());
    // The preview is the distance from the committed angle: a committed 30 and a bar at 45 give
    // 15.
    const int winkel = wert - motor_.ansicht().festWert[size_t(achse)];
    motor_.ansicht().vorschauWinkel[size_t(achse)] = winkel;
    return winkel;
}

bool Drahtsteuerung::drehbalkenFokus(QObject* o, QEvent* e)
{
    for (size_t a = 0; a < 3; ++a) {
        if (o != drehbalken_[a])
            continue;
        // On focus in, the bar goes back to its committed value, and its own handler then makes
        // the preview 0. On focus out, the bar's value becomes the committed angle, using the
        // current centre.
        if (e->type() == QEvent::FocusIn) {
            drehbalken_[a]->setValue(motor_.ansicht().festWert[a]);
        } else if (e->type() == QEvent::FocusOut) {
            zentrumLesen();
            motor_.festschreiben(Drehachse(a), drehbalken_[a]->value());
        }
        // Every event on a rotation bar counts as handled here, whatever its type.
        return true;
    }
    return false;
}

std::optional<Drahtdatei> Drahtsteuerung::drahtdateiAusListe(QWidget* eltern, Dateilisten& listen)
{
    QLineEdit* feld = listen.name();
    // When ladename refuses the typed name for .drt, the result is empty and the box shows the
    // reason in the interface language.
    const std::optional<QString> geladen = ladename(feld->text(), QStringLiteral(".drt"));
    if (!geladen) {
        feld->setText(englischeOberflaeche() ? QStringLiteral("Only for *.drt!")
                                             : QString::fromUtf8("Nur für *.drt möglich!"));
        // Read from its start where it is wider than the box.
        feld->setCursorPosition(0);
        return std::nullopt;
    }
    const QString name = *geladen;
    // The file is looked up in the listed folder ignoring case. When there is no match, the name
    // is joined to the folder as typed.
    QString pfad = dateiOhneGrossKlein(listen.ordner(), name);
    if (pfad.isEmpty())
        pfad = QDir(listen.ordner()).filePath(name);
    QString grund;
    std::optional<Drahtdatei> d = drahtdateiLesen(pfad, &grund);
    if (!d) {
        const Dateimeldung m = ladenFehlerMeldung(name, grund, englischeOberflaeche());
        nachricht(eltern, QMessageBox::Warning, m.titel, m.text);
    }
    return d;
}

void Drahtsteuerung::dateiAusListeLoeschen(QWidget* eltern, Dateilisten& listen)
{
    const QString name = listen.name()->text();
    // The tests run in order: einzelnerName first, then the folder test, and QFile::remove only
    // when both pass. Each failure gives the same message.
    const QString pfad = QDir(listen.ordner()).filePath(name);
    // Only the one plain file named in the listed folder.
    if (!einzelnerName(name) || QFileInfo(pfad).isDir() || !QFile::remove(pfad)) {
        const Dateimeldung m = loeschenFehlerMeldung(name, englischeOberflaeche());
        warnen(eltern, m.titel, m.text);
    }
}

namespace {
bool gewaehlt(const std::map<int, QRadioButton*>& optionen, int n)
{
    // False for a number with no option, a null option or an unchecked one.
    const auto it = optionen.find(n);
    return it != optionen.end() && it->second && it->second->isChecked();
}
} // namespace

void Drahtsteuerung::ansichtAusOptionen()
{
    // A pending preview is committed before the view changes, so its turn is kept in the committed
    // angles when the new view is drawn.
    vorschauFestschreiben();
    Ansicht& a = motor_.ansicht();
    // The first checked of options 2, 3 and 6 wins. With none of them checked, the view is the
    // oblique picture.
    a.projektion = gewaehlt(optionen_, 2)   ? Projektion::Draufsicht
                   : gewaehlt(optionen_, 3) ? Projektion::Vorderansicht
                   : gewaehlt(optionen_, 6) ? Projektion::SchraegUndDraufsicht
                                            : Projektion::Schraegbild;
    a.kreuz = check1_ && check1_->isChecked();
    ModellZeichnen();
}

std::vector<int> Drahtsteuerung::ausmalAnsichten() const
{
    if (gewaehlt(optionen_, 2))
        return {2};
    if (gewaehlt(optionen_, 3))
        return {3};
    // The combined view 6 is painted as two views, 1 and then 6.
    if (gewaehlt(optionen_, 6))
        return {1, 6};
    return {1};
}

} // namespace kx
