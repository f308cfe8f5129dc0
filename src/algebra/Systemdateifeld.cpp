/*
 * Builds a hidden framed panel with a file list, a name box and buttons, and turns the name box
 * into a path in the work folder. Picking a list entry copies its text into the name box. Save and
 * Load only emit speichernGewaehlt and ladenGewaehlt, so the owning window supplies the lines for
 * speichern, or takes the path from genannterPfad and calls ladefehlerMelden when loading fails.
 * Saving and deleting both start from genannterPfad, which warns and gives an empty path for an
 * unusable name, and both refill the list afterwards.
 */
#include "algebra/Systemdateifeld.h"

#include "algebra/Algebrafelder.h"
#include "algebra/Systemdateien.h"
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "sheets/Dateiabfrage.h"
#include "shell/Rueckfrage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kx {

Systemdateifeld::Systemdateifeld(QWidget* eltern, const QString& endung, int x, int y)
    : QFrame(eltern), endung_(endung)
{
    setObjectName(QStringLiteral("Picture3"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setGeometry(twips(x), twips(y), twips(4215), twips(3375));
    feldLabel(this, "Label17", QStringLiteral("Gleichungssystem speichern/laden"), 120, 90, 3975);
    feldLabel(this, "Label15", QStringLiteral("Datei"), 120, 480, 1935);
    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setGeometry(twips(120), twips(750), twips(1935), twips(2475));
    feldLabel(this, "Label16", QStringLiteral("Name"), 2175, 480, 1920);
    speicher_ = feldZeile(this, "speicher", 2175, 750, 1920);
    commands_[6] = feldKnopf(this, "Command6", QStringLiteral("S&peichern"), 2175, 1200, 1920);
    commands_[9] = feldKnopf(this, "Command9", QStringLiteral("L&aden"), 2175, 1695, 1920);
    commands_[7] = feldKnopf(this, "Command7", QStringLiteral("&Löschen"), 2175, 2190, 1920);
    commands_[5] = feldKnopf(this, "Command5", QStringLiteral("&Schließen"), 2175, 2850, 1920);

    // An empty text, such as that of a cleared list, leaves the box unchanged; a doubled backslash
    // becomes one.
    auto namenUebernehmen = [this](const QString& datei) {
        if (datei.isEmpty())
            return;
        QString name = datei;
        name.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        speicher_->setText(name);
    };
    connect(file1_, &QListWidget::currentTextChanged, this, namenUebernehmen);
    // A click on the entry that is already current sends no currentTextChanged, so clicks are
    // copied as well.
    connect(file1_, &QListWidget::itemClicked, this,
            [namenUebernehmen](QListWidgetItem* e) { namenUebernehmen(e->text()); });
    connect(commands_[5], &QPushButton::clicked, this, &QWidget::hide);
    connect(commands_[6], &QPushButton::clicked, this, &Systemdateifeld::speichernGewaehlt);
    connect(commands_[9], &QPushButton::clicked, this, &Systemdateifeld::ladenGewaehlt);
    connect(commands_[7], &QPushButton::clicked, this, [this] { loeschen(); });
    dateilisteFuellen();
    hide();
}

void Systemdateifeld::dateilisteFuellen()
{
    const QStringList namen =
        QDir(arbeitsordner()).entryList({QStringLiteral("*") + endung_}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // With signals blocked, clearing and refilling the list sends nothing to the name box.
    const QSignalBlocker sperre(file1_);
    file1_->clear();
    file1_->addItems(namen);
}

QString Systemdateifeld::genannterPfad() const
{
    // The name is judged as typed: an empty box would otherwise save a file
    // named by its extension alone, which no file list shows.
    const QString name = systemdateiName(speicher_->text(), endung_);
    // The stem is the name without its extension: "test.txt" gives "test.GLS" and the stem "test",
    // while ".txt" gives the stem "" and is refused.
    const QString stamm = name.chopped(endung_.size());
    if (stamm.trimmed().isEmpty() || !einzelnerName(name)) {
        const Dateimeldung m = ungueltigerNameMeldung(stamm, name, englischeOberflaeche());
        // warnen takes a non-const parent; the panel itself is not changed.
        warnen(const_cast<Systemdateifeld*>(this), m.titel, m.text);
        return {};
    }
    const QString ordner = arbeitsordner();
    // An existing file whose name differs only in case is used instead of a new path beside it.
    const QString gefunden = dateiOhneGrossKlein(ordner, name);
    return gefunden.isEmpty() ? QDir(ordner).filePath(name) : gefunden;
}

bool Systemdateifeld::speichern(const std::vector<std::string>& zeilen)
{
    const QString pfad = genannterPfad();
    if (pfad.isEmpty())
        return false;
    const QString name = QFileInfo(pfad).fileName();
    if (!ueberschreibenErlaubt(pfad, name, [this](const QString& titel, const QString& text) {
            return frageJaNein(this, titel, text);
        }))
        return false;
    QString grund;
    const bool geschrieben = writeLines(pfad, zeilen, &grund);
    if (!geschrieben) {
        const Dateimeldung m = speichernFehlerMeldung(name, grund, englischeOberflaeche());
        warnen(this, m.titel, m.text);
    }
    // The list is refilled whether or not the write succeeded.
    dateilisteFuellen();
    return geschrieben;
}

void Systemdateifeld::ladefehlerMelden(const QString& pfad, Dateigrund grund)
{
    const bool englisch = englischeOberflaeche();
    const Dateimeldung m = ladenFehlerMeldung(QFileInfo(pfad).fileName(), dateigrundText(grund, englisch), englisch);
    warnen(this, m.titel, m.text);
}

void Systemdateifeld::loeschen()
{
    const QString pfad = genannterPfad();
    if (pfad.isEmpty())
        return;
    // A directory with that name is reported as a failure, like a file that QFile::remove cannot
    // delete.
    if (QFileInfo(pfad).isDir() || !QFile::remove(pfad)) {
        const Dateimeldung m = loeschenFehlerMeldung(QFileInfo(pfad).fileName(), englischeOberflaeche());
        warnen(this, m.titel, m.text);
    }
    dateilisteFuellen();
}

} // namespace kx
