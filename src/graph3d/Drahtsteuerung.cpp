#include "graph3d/Drahtsteuerung.h"

#include "common/Arbeitsordner.h"
#include "render/Canvas.h"
#include "sheets/BlattZustand.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Dateilisten.h"
#include "shell/Fensterhilfen.h"
#include "shell/Rueckfrage.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace kx {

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

void Drahtsteuerung::ModellZeichnen()
{
    motor_.ModellZeichnen(*canvas_);
}

void Drahtsteuerung::vorschauFestschreiben()
{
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
    std::array<double, 3> c{};
    bool zuGross = false;
    for (size_t i = 0; i < 3; ++i) {
        QLineEdit* t = texte_[8 + int(i)];
        c[i] = kx::zentrumLesen(ergebnisLesen(t));
        if (!std::isfinite(c[i])) {
            c[i] = 0;
            t->setText(QStringLiteral("0"));
            zuGross = true;
        }
    }
    motor_.ansicht().zentrum = {c[0], c[1], c[2]};
    if (zuGross)
        zuGrossMelden(texte_[8]->window());
}

void Drahtsteuerung::zuGrossMelden(QWidget* fenster)
{
    // A message box opened while a scroll bar is held would take the release
    // of the mouse button, and the bar would go on turning the model: the
    // message waits until the button is up.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QPointer<QWidget> w(fenster);
        QTimer::singleShot(50, fenster, [this, w] {
            if (w)
                zuGrossMelden(w);
        });
        return;
    }
    warnen(fenster, QStringLiteral("Kurvanix"), zahlZuGrossText());
}

void Drahtsteuerung::versatzLesen()
{
    Ansicht& a = motor_.ansicht();
    a.versatzX = balken_[4]->value() / 8.0;
    a.versatzY = balken_[5]->value() / 8.0;
    a.versatzZ = balken_[6]->value() / 8.0;
}

void Drahtsteuerung::versatzGeaendert(int n)
{
    if (motor_.optionen().verschiebenSchreibtFest)
        vorschauFestschreiben();
    motor_.ansicht().zoomWert = balken_[2]->value();
    versatzLesen();
    static const char achsen[] = {'X', 'Y', 'Z'};
    labels_[11 + n]->setText(versatzLabel(achsen[n - 4], balken_[n]->value() / 8.0));
    ModellZeichnen();
}

void Drahtsteuerung::zoomGeaendert(bool mitLabel)
{
    if (motor_.optionen().verschiebenSchreibtFest)
        vorschauFestschreiben();
    motor_.ansicht().zoomWert = balken_[2]->value();
    if (mitLabel)
        labels_[18]->setText(zoomLabel(motor_.ansicht().zoomWert));
    ModellZeichnen();
}

void Drahtsteuerung::balkenNullen()
{
    for (QScrollBar* b : drehbalken_) {
        const QSignalBlocker sperre(b);
        b->setValue(0);
    }
}

void Drahtsteuerung::drehbalkenAufNull()
{
    balkenNullen();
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
    if (motor_.optionen().andereBalkenFestschreiben)
        for (size_t a = 0; a < 3; ++a)
            if (Drehachse(a) != achse && drehbalken_[a]->value() != motor_.ansicht().festWert[a])
                motor_.festschreiben(Drehachse(a), drehbalken_[a]->value());
    const int winkel = wert - motor_.ansicht().festWert[size_t(achse)];
    motor_.ansicht().vorschauWinkel[size_t(achse)] = winkel;
    return winkel;
}

bool Drahtsteuerung::drehbalkenFokus(QObject* o, QEvent* e)
{
    for (size_t a = 0; a < 3; ++a) {
        if (o != drehbalken_[a])
            continue;
        if (e->type() == QEvent::FocusIn) {
            drehbalken_[a]->setValue(motor_.ansicht().festWert[a]);
        } else if (e->type() == QEvent::FocusOut) {
            zentrumLesen();
            motor_.festschreiben(Drehachse(a), drehbalken_[a]->value());
        }
        return true;
    }
    return false;
}

std::optional<Drahtdatei> Drahtsteuerung::drahtdateiAusListe(QWidget* eltern, Dateilisten& listen)
{
    QLineEdit* feld = listen.name();
    QString name = feld->text();
    if (!name.toUpper().contains(QLatin1String("DRT"))) {
        feld->setText(QString::fromUtf8("Nur für *.drt möglich!"));
        return std::nullopt;
    }
    if (!name.contains(QLatin1Char('.')))
        name += QStringLiteral(".drt");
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
    const auto it = optionen.find(n);
    return it != optionen.end() && it->second && it->second->isChecked();
}
} // namespace

void Drahtsteuerung::ansichtAusOptionen()
{
    vorschauFestschreiben();
    Ansicht& a = motor_.ansicht();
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
    if (gewaehlt(optionen_, 6))
        return {1, 6};
    return {1};
}

} // namespace kx
