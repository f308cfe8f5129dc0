#include "curves/Wertefenster.h"

#include "common/Arbeitsordner.h"
#include "common/Zahlformat.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Speichneu.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kx {

Wertefenster::Wertefenster(const QString& endung, QWidget* parent) : QWidget(parent), endung_(endung)
{
}

void Wertefenster::anbinden(QLineEdit* text1, QLineEdit* text2, QPushButton* ok, QComboBox* combo1, QLabel* label1,
                            QPushButton* alle, QPushButton* zeile, QListWidget* file1, QLineEdit* text7,
                            QPushButton* speichernKnopf, QPushButton* loeschenKnopf, QPushButton* ladenKnopf)
{
    text1_ = text1;
    text2_ = text2;
    combo1_ = combo1;
    label1_ = label1;
    file1_ = file1;
    text7_ = text7;
    connect(ok, &QPushButton::clicked, this, [this] { wertUebernehmen(); });
    connect(alle, &QPushButton::clicked, this, [this] { alleLoeschen(); });
    connect(zeile, &QPushButton::clicked, this, [this] { zeileLoeschen(); });
    connect(speichernKnopf, &QPushButton::clicked, this, [this] { speichern(); });
    connect(loeschenKnopf, &QPushButton::clicked, this, [this] { loeschen(); });
    connect(ladenKnopf, &QPushButton::clicked, this, [this] { laden(); });
    connect(file1_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        if (!name.isEmpty())
            text7_->setText(name);
    });
    // Enter moves on: from x to y (when there is one), then to "&OK".
    if (text2_) {
        connect(text1_, &QLineEdit::returnPressed, text2_, [this] { text2_->setFocus(); });
        connect(text2_, &QLineEdit::returnPressed, ok, [ok] { ok->setFocus(); });
    } else {
        connect(text1_, &QLineEdit::returnPressed, ok, [ok] { ok->setFocus(); });
    }
    ok->setAutoDefault(true);
    dateilisteFuellen();
}

void Wertefenster::anzahlZeigen()
{
    label1_->setText(QString::fromLatin1(zahlText(anzahl())));
}

void Wertefenster::wertUebernehmen()
{
    if (anzahl() >= wertetabelleMax) {
        piepen();
        return;
    }
    const QString zeile = anzeigezeile(text1_->text(), text2_ ? text2_->text() : QString());
    tabelle_.zeilen.push_back(zeile);
    tabelle_.x.push_back(zeileX(zeile));
    tabelle_.y.push_back(text2_ ? zeileY(zeile) : 0.0);
    combo1_->addItem(zeile);
    combo1_->setCurrentIndex(combo1_->count() - 1);
    anzahlZeigen();
    text1_->clear();
    if (text2_)
        text2_->clear();
    text1_->setFocus();
}

void Wertefenster::alleLoeschen()
{
    tabelle_ = {};
    tabelleGeaendert();
}

void Wertefenster::zeileLoeschen()
{
    const int p = combo1_->currentIndex();
    if (p < 0 || p >= anzahl())
        return;
    combo1_->removeItem(p);
    tabelle_.zeilen.erase(tabelle_.zeilen.begin() + p);
    tabelle_.x.erase(tabelle_.x.begin() + p);
    tabelle_.y.erase(tabelle_.y.begin() + p);
    anzahlZeigen();
}

void Wertefenster::tabelleGeaendert()
{
    combo1_->clear();
    for (const QString& z : tabelle_.zeilen)
        combo1_->addItem(z);
    combo1_->setCurrentIndex(combo1_->count() > 0 ? 0 : -1);
    anzahlZeigen();
}

QString Wertefenster::pfadVon(const QString& name) const
{
    const QString ordner = arbeitsordner();
    const QString gefunden = dateiOhneGrossKlein(ordner, name);
    return gefunden.isEmpty() ? QDir(ordner).filePath(name) : gefunden;
}

void Wertefenster::dateilisteFuellen()
{
    const QStringList namen = QDir(arbeitsordner())
                                  .entryList({QStringLiteral("*") + endung_}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QSignalBlocker sperre(file1_);
    file1_->clear();
    file1_->addItems(namen);
}

void Wertefenster::speichern()
{
    const QString name = wertedateiName(text7_->text(), endung_);
    if (name.isEmpty() || hatPlatzhalter(name)) {
        piepen();
        return;
    }
    const QString pfad = pfadVon(name);
    const bool englisch = englischeOberflaeche();
    if (!ueberschreibenErlaubt(pfad, QFileInfo(pfad).fileName(),
                               [this](const QString& titel, const QString& text) {
                                   return frageJaNein(this, titel, text);
                               }))
        return;
    QString grund;
    if (!wertedateiSchreiben(pfad, tabelle_, &grund)) {
        const Dateimeldung m = speichernFehlerMeldung(name, grund, englisch);
        warnen(this, m.titel, m.text);
    }
    dateilisteFuellen();
}

void Wertefenster::laden()
{
    const QString name = wertedateiName(text7_->text(), endung_);
    if (name.isEmpty() || hatPlatzhalter(name)) {
        piepen();
        return;
    }
    Wertetabelle neu;
    if (!wertedateiLesen(pfadVon(name), neu)) {
        warnen(this, QStringLiteral("Fehler beim Laden"),
               QStringLiteral("Die ausgewählte Datei konnte nicht geöffnet werden."));
        return;
    }
    tabelle_ = std::move(neu);
    tabelleGeaendert();
}

void Wertefenster::loeschen()
{
    const QString name = wertedateiName(text7_->text(), endung_);
    if (name.isEmpty() || hatPlatzhalter(name)) {
        piepen();
        return;
    }
    const QString pfad = pfadVon(name);
    if (QFileInfo(pfad).isDir() || !QFile::remove(pfad)) {
        const Dateimeldung m = loeschenFehlerMeldung(name, englischeOberflaeche());
        warnen(this, m.titel, m.text);
    }
    dateilisteFuellen();
}

} // namespace kx
