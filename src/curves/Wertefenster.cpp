/*
 * Collects typed x values, and y values where the window has them, into display lines, and keeps a
 * table of those lines with their values; it also saves, loads and deletes such tables in the work
 * folder. Each value goes through anzeigezeile, and its x and y are read back from that line, so
 * the list, the value arrays and a saved file all hold the same numbers. tabelle_ keeps three
 * parallel vectors, and combo1_ lists its lines in the same order. Single additions and removals
 * update the combo in place, while a load or a clear rebuilds it through tabelleGeaendert. A
 * deriving window calls dateirahmenBauen to add the file panel. Its buttons go through
 * genannteDatei and pfadVon before wertedateiSchreiben, wertedateiLesen or QFile::remove touch a
 * file.
 */
#include "curves/Wertefenster.h"

#include "common/Arbeitsordner.h"
#include "common/Zahlformat.h"
#include "shell/Zahlfeld.h"
#include "analysis/Werkzeugfenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Speichneu.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "termui/Ordnerdatei.h"
#include "termui/TermFensterHilfe.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace kx {

// Positions and sizes are in twips, converted by twips(). Without a y box the x box is 2940 wide,
// so it covers the row the y box would take.
Wertefenster::Wertefenster(const QString& endung, bool mitY, QWidget* parent) : QWidget(parent), endung_(endung)
{
    auto* frame1 = rahmen(this, "Frame1", QStringLiteral("Werte eingeben"), 120, 60, 3600, 2700);
    werkzeugLabel(frame1, "Label2", QStringLiteral("x ="), 120, 330, 420);
    text1_ = werkzeugZeile(frame1, "Text1", 540, 300, mitY ? 1200 : 2940);
    alsZahlfeld(text1_, QStringLiteral("x"));
    if (mitY) {
        werkzeugLabel(frame1, "Label3", QStringLiteral("y ="), 1860, 330, 420);
        text2_ = werkzeugZeile(frame1, "Text2", 2280, 300, 1200);
        alsZahlfeld(text2_, QStringLiteral("y"));
    }
    // Each button sits in the commands_ slot of the number in its object name. The constructor
    // fills 1, 4 and 5, and dateirahmenBauen fills 6, 7 and 9; every other slot stays null, and
    // command(n) returns that null.
    QPushButton* ok = commands_[1] = werkzeugKnopf(frame1, "Command1", QStringLiteral("&OK"), 120, 720, 900);
    werkzeugLabel(frame1, "Label4", QStringLiteral("Anzahl:"), 1200, 765, 900);
    label1_ = werkzeugLabel(frame1, "Label1", QStringLiteral("0"), 2160, 765, 900);
    combo1_ = new QComboBox(frame1);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setGeometry(twips(120), twips(1200), twips(3360), twips(315));
    commands_[4] = werkzeugKnopf(frame1, "Command4", QStringLiteral("&alle Eingaben löschen"), 120, 1680, 3360);
    commands_[5] = werkzeugKnopf(frame1, "Command5", QStringLiteral("angezeigte &Zeile löschen"), 120, 2160, 3360);

    connect(ok, &QPushButton::clicked, this, [this] { wertUebernehmen(); });
    connect(commands_[4], &QPushButton::clicked, this, [this] { alleLoeschen(); });
    connect(commands_[5], &QPushButton::clicked, this, [this] { zeileLoeschen(); });
    // Enter moves on: from x to y (when there is one), then to "&OK".
    if (text2_) {
        connect(text1_, &QLineEdit::returnPressed, text2_, [this] { text2_->setFocus(); });
        connect(text2_, &QLineEdit::returnPressed, ok, [ok] { ok->setFocus(); });
    } else {
        connect(text1_, &QLineEdit::returnPressed, ok, [ok] { ok->setFocus(); });
    }
    // A focused QPushButton with autoDefault clicks on Enter. Enter in x, Enter in y, then Enter
    // on "&OK" therefore takes a pair without the mouse.
    ok->setAutoDefault(true);
}

QGroupBox* Wertefenster::rahmen(QWidget* eltern, const char* name, const QString& titel, int x, int y, int breite,
                                int hoehe)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
    return g;
}

void Wertefenster::dateirahmenBauen(const char* name, int x, int y)
{
    auto* frame2 = rahmen(this, name, QStringLiteral("Werte speichern"), x, y, 3720, 3240);
    werkzeugLabel(frame2, "Label5", QStringLiteral("Datei"), 120, 270, 1800, 240);
    file1_ = new QListWidget(frame2);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setGeometry(twips(120), twips(540), twips(1800), twips(2520));
    werkzeugLabel(frame2, "Label6", QStringLiteral("Dateiname"), 2040, 270, 1560, 240);
    text7_ = werkzeugZeile(frame2, "Text7", 2040, 540, 1560);
    commands_[6] = werkzeugKnopf(frame2, "Command6", QStringLiteral("S&peichern"), 2040, 1080, 1560);
    commands_[7] = werkzeugKnopf(frame2, "Command7", QStringLiteral("&Löschen"), 2040, 1560, 1560);
    commands_[9] = werkzeugKnopf(frame2, "Command9", QStringLiteral("L&aden"), 2040, 2040, 1560);
    connect(commands_[6], &QPushButton::clicked, this, [this] { speichern(); });
    connect(commands_[7], &QPushButton::clicked, this, [this] { loeschen(); });
    connect(commands_[9], &QPushButton::clicked, this, [this] { laden(); });
    // An empty text (the list cleared) leaves the name box as typed.
    connect(file1_, &QListWidget::currentTextChanged, this, [this](const QString& datei) {
        if (!datei.isEmpty())
            text7_->setText(datei);
    });
    dateilisteFuellen();
}

// Called after every change to the number of lines, so the label follows tabelle_.
void Wertefenster::anzahlZeigen()
{
    // The count as the plain number text writes it: a blank where a sign
    // would stand.
    label1_->setText(ganzTextMitBlank(anzahl()));
}

void Wertefenster::wertUebernehmen()
{
    // 120 is also the most a file may hold for wertedateiLesen. A full table beeps and leaves the
    // boxes as typed.
    if (anzahl() >= wertetabelleMax) {
        piepen();
        return;
    }
    // A number stands in the line as typed; a constant term ("1/2", "pi")
    // as its value, so that the line, the values and a saved table all hold
    // the same number: the shortest decimal within the term's rounding
    // (0,1+0,2 stands as 0.3, not 0.30000000000000004). A number beyond the
    // range is taken where the window's results judge it (see
    // jenseitsAbweisen_).
    const auto lesen = [this](const QLineEdit* box, QString& text) {
        text = box->text();
        // An empty box stands as an empty column, read as 0, as always.
        if (text.trimmed().isEmpty())
            return true;
        // The read value serves only to refuse a box and as a fallback. The line keeps the typed
        // text when getippteZahl accepts it.
        const Feldzahl f = feldzahl(box, jenseitsAbweisen_ ? politik::zuGrossImFenster : politik::bisUnendlich);
        if (!f.gelesen()) {
            f.melden(this);
            return false;
        }
        if (!getippteZahl(text)) {
            const std::optional<Rechenwert> term = konstantenwertImTyp(text);
            // Example: "1/2" stands in the line as "0.5". When konstantenwertImTyp gives no term,
            // the value feldzahl read is written instead.
            text = zeilenwert(term ? *term : Rechenwert::eingabe(f.wert()));
        }
        return true;
    };
    QString x, y;
    // y is read only once x has been taken, so one refusal is reported at a time, and nothing is
    // added unless every box reads.
    if (!lesen(text1_, x) || (text2_ && !lesen(text2_, y)))
        return;
    const QString zeile = anzeigezeile(x, y);
    tabelle_.zeilen.push_back(zeile);
    // The values come from the finished line, not from the read numbers. A number cut to fit its
    // column thus gives the value a reloaded file would give. Without a y box the y array gets 0,
    // as zeileY would give for a blank column.
    tabelle_.x.push_back(zeileX(zeile));
    tabelle_.y.push_back(text2_ ? zeileY(zeile) : 0.0);
    combo1_->addItem(zeile);
    // The new line is shown and becomes the one "angezeigte Zeile löschen" would remove.
    combo1_->setCurrentIndex(combo1_->count() - 1);
    anzahlZeigen();
    // The boxes are cleared only after success; after a refusal they keep the text for correction.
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
    // The combo and tabelle_.zeilen are filled in the same order, so p indexes both. It is -1 when
    // the list is empty.
    const int p = combo1_->currentIndex();
    if (p < 0 || p >= anzahl())
        return;
    // The formula sorts the value arrays by x while the lines keep the order
    // of typing: the values removed are those of the line shown.
    const QString& zeile = tabelle_.zeilen[size_t(p)];
    const double x = zeileX(zeile), y = text2_ ? zeileY(zeile) : 0.0;
    size_t wert = size_t(p);
    if (!(tabelle_.x[wert] == x && tabelle_.y[wert] == y))
        for (size_t j = 0; j < tabelle_.x.size(); ++j)
            if (tabelle_.x[j] == x && tabelle_.y[j] == y) {
                wert = j;
                break;
            }
    combo1_->removeItem(p);
    tabelle_.zeilen.erase(tabelle_.zeilen.begin() + p);
    tabelle_.x.erase(tabelle_.x.begin() + std::ptrdiff_t(wert));
    tabelle_.y.erase(tabelle_.y.begin() + std::ptrdiff_t(wert));
    anzahlZeigen();
}

void Wertefenster::tabelleGeaendert()
{
    combo1_->clear();
    for (const QString& z : tabelle_.zeilen)
        combo1_->addItem(z);
    // After a load the first line is shown. On an empty table the index is -1, so zeileLoeschen
    // does nothing.
    combo1_->setCurrentIndex(combo1_->count() > 0 ? 0 : -1);
    anzahlZeigen();
}

QString Wertefenster::pfadVon(const QString& name) const
{
    const QString ordner = arbeitsordner();
    const QString gefunden = dateiOhneGrossKlein(ordner, name);
    // When no file matches, the name is joined to the work folder as typed, which is the path of a
    // new table.
    return gefunden.isEmpty() ? QDir(ordner).filePath(name) : gefunden;
}

void Wertefenster::dateilisteFuellen()
{
    // Only regular files with the window's extension, sorted by name without regard to case.
    const QStringList namen = QDir(arbeitsordner())
                                  .entryList({QStringLiteral("*") + endung_}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Without the blocker, clear() and addItems would send currentTextChanged and overwrite the
    // typed name.
    const QSignalBlocker sperre(file1_);
    file1_->clear();
    file1_->addItems(namen);
}

QString Wertefenster::genannteDatei() const
{
    // wertedateiName drops a typed extension and adds endung_: "daten.txt" becomes "daten.INT" in
    // the interpolation window.
    const QString name = wertedateiName(text7_->text(), endung_);
    if (name.isEmpty() || hatPlatzhalter(name)) {
        piepen();
        return {};
    }
    // A name with a folder in it (../x, sub/x) would save, load or delete a
    // table outside the work folder, where the file list does not look.
    if (!einzelnerName(name)) {
        const Dateimeldung m = ungueltigerNameMeldung(name, englischeOberflaeche());
        // warnen needs a non-const parent, while this lookup is const.
        warnen(const_cast<Wertefenster*>(this), m.titel, m.text);
        return {};
    }
    return name;
}

void Wertefenster::speichern()
{
    const QString name = genannteDatei();
    if (name.isEmpty())
        return;
    const QString pfad = pfadVon(name);
    const bool englisch = englischeOberflaeche();
    // ueberschreibenErlaubt asks through a yes/no question in this window. Without consent nothing
    // is written.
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
    // The list is refilled after a failure too, so it shows the folder as it stands.
    dateilisteFuellen();
}

void Wertefenster::laden()
{
    const QString name = genannteDatei();
    if (name.isEmpty())
        return;
    Wertetabelle neu;
    QString grund;
    // The file is read into a fresh table, so a failed load leaves the current entries and the
    // combo untouched.
    if (!wertedateiLesen(pfadVon(name), neu, &grund)) {
        const Dateimeldung m = ladenFehlerMeldung(name, grund, englischeOberflaeche());
        warnen(this, m.titel, m.text);
        return;
    }
    tabelle_ = std::move(neu);
    tabelleGeaendert();
}

void Wertefenster::loeschen()
{
    const QString name = genannteDatei();
    if (name.isEmpty())
        return;
    const QString pfad = pfadVon(name);
    // A folder of that name counts as a failure and is not touched.
    if (QFileInfo(pfad).isDir() || !QFile::remove(pfad)) {
        const Dateimeldung m = loeschenFehlerMeldung(name, englischeOberflaeche());
        warnen(this, m.titel, m.text);
    }
    dateilisteFuellen();
}

} // namespace kx
