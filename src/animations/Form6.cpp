/*
 * Edits the trainer's task collections, one plain-text file per collection in the trainer folder.
 * Four kinds (equations, algebra, functions, equation systems) each have their own file extension.
 * Choosing a kind refills the file list with that extension and puts the first name in the name
 * field. Loading reads the file as cp1252 into the editor; saving normalizes the editor text and
 * writes it under the typed name with the current kind's extension.
 */
#include "animations/Form6.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "sheets/Dateiabfrage.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "termui/Ordnerdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kx {

namespace {

const QString kTitel = QStringLiteral("Trainer: Aufgaben erstellen");

// One collection kind: the text shown on the option and in Label2, and the extension that filters
// the list and is appended on save. kArten is indexed by art_ - 1.
struct Art {
    const char* text;
    const char* endung;
};
const Art kArten[4] = {{"Gleichungen", ".gle"}, {"Algebra", ".trm"}, {"Funktionen", ".fkt"}, {"Gl.systeme", ".gls"}};

// What the trainer reads of a collection.
constexpr qint64 kGroessteSammlung = 1024 * 1024;

} // namespace

QString Form6::ordner()
{
    return imArbeitsordner(QStringLiteral("Trainer"));
}

// Trace for a non-system collection: "a = 1\n\n\nb\n" loses its spaces, blank lines collapse to
// give "a=1\nb\n", one trailing line break is chopped, and the result becomes "a=1\r\nb\r\n".
// Equation systems keep their blank lines, because blank lines separate one system from the next.
std::string Form6::gespeicherterText(const QString& text, bool systeme)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Every space goes, including spaces inside a term.
    t.remove(QLatin1Char(' '));
    if (!systeme)
        while (t.contains(QStringLiteral("\n\n")))
            t.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Only one trailing line break was chopped, so a system file with several blank lines at its
    // end keeps the extra ones.
    return toCp1252(t) + "\r\n";
}

Form6::Form6(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(kTitel);
    kleinfensterEinrichten(this, 9480, 6480);

    text1_ = steuerelement<QPlainTextEdit>(this, "Text1", 120, 1080, 5400, 5160);
    labels_[0] = steuerelement<QLabel>(this, "Label1", 120, 60, 9240, 780);
    labels_[0]->setWordWrap(true);
    labels_[0]->setText(QString::fromUtf8(
        "Ändern oder ergänzen Sie hier die Aufgabensammlungen. Die Module Gleichungen, Algebra, Funktionen und "
        "Gleichungssysteme greifen auf die hier zusammengestellten Aufgaben zurück. Vergessen Sie nicht das "
        "Speichern der erstellten Aufgabensammlungen."));
    labels_[1] = steuerelement<QLabel>(this, "Label2", 120, 840, 3000, 255);

    auto* frame1 = steuerelement<QGroupBox>(this, "Frame1", 5640, 1020, 3720, 4680);
    frame1->setTitle(QStringLiteral("Auswahl"));
    for (int i = 0; i < 4; ++i) {
        const QByteArray n = "Option" + QByteArray::number(i + 1);
        optionen_[i] = steuerelement<QRadioButton>(frame1, n.constData(), 120, 270 + 300 * i, 1800, 255);
        optionen_[i]->setText(QString::fromUtf8(kArten[i].text));
        // Option i selects kind i + 1, because kinds are counted from 1.
        connect(optionen_[i], &QRadioButton::clicked, this, [this, i] { artWaehlen(i + 1); });
    }
    file1_ = steuerelement<QListWidget>(frame1, "File1", 120, 1560, 3480, 1800);
    labels_[2] = steuerelement<QLabel>(frame1, "Label3", 120, 3450, 1200, 255);
    labels_[2]->setText(QStringLiteral("Dateiname"));
    text2_ = steuerelement<QLineEdit>(frame1, "Text2", 120, 3720, 3480, 315);
    commands_[0] = steuerelement<QPushButton>(frame1, "Command1", 120, 4170, 1680, 375);
    commands_[0]->setText(QStringLiteral("&Laden"));
    commands_[1] = steuerelement<QPushButton>(frame1, "Command2", 1920, 4170, 1680, 375);
    commands_[1]->setText(QStringLiteral("&Speichern"));
    commands_[3] = steuerelement<QPushButton>(this, "Command4", 5640, 5865, 600, 375);
    commands_[3]->setText(QStringLiteral("-"));
    commands_[2] = steuerelement<QPushButton>(this, "Command3", 7680, 5865, 1680, 375);
    commands_[2]->setText(QString::fromUtf8("&Schließen"));

    // A single click only copies the name into the field; a double click also loads the file.
    connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { text2_->setText(e->text()); });
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) {
        text2_->setText(e->text());
        laden();
    });
    connect(commands_[0], &QPushButton::clicked, this, [this] { laden(); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { speichern(); });
    // Clears only the editor; no file on disk is changed.
    connect(commands_[3], &QPushButton::clicked, this, [this] { text1_->clear(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    optionen_[0]->setChecked(true);
    // artWaehlen fills the list and the name field, so the window opens ready to load the first
    // equations file.
    artWaehlen(1);
    obenMittigPlatzieren(this, 100);
}

void Form6::listeFuellen()
{
    file1_->clear();
    const QDir d(ordner());
    // Only files, sorted by name, whose names end in the current kind's extension.
    const QStringList namen =
        d.entryList({QStringLiteral("*") + QString::fromLatin1(kArten[art_ - 1].endung)}, QDir::Files, QDir::Name);
    file1_->addItems(namen);
}

void Form6::artWaehlen(int art)
{
    // The clamp keeps art_ - 1 a valid index into kArten and optionen_.
    art_ = std::clamp(art, 1, 4);
    optionen_[art_ - 1]->setChecked(true);
    labels_[1]->setText(QString::fromUtf8(kArten[art_ - 1].text));
    // Only kind 4 replaces the instructions in Label1. Choosing another kind leaves Label1 as it
    // stands.
    if (art_ == 4)
        labels_[0]->setText(
            QStringLiteral("Beachten Sie bitte die Eingabereihenfolge Gleichung1,Gleichung2, Leerzeile usw."));
    listeFuellen();
    // With an empty list the name field is cleared, so Laden then does nothing.
    text2_->setText(file1_->count() > 0 ? file1_->item(0)->text() : QString());
}

void Form6::laden()
{
    const QString name = text2_->text();
    if (name.isEmpty())
        return;
    std::string bytes;
    const QString pfad = ordner() + QLatin1Char('/') + name;
    // At most kGroessteSammlung bytes are read. On any failure, the reason is shown in a warning
    // and the editor keeps its text.
    const Dateigrund g = bytesLesen(pfad, kGroessteSammlung, bytes);
    if (g != Dateigrund::Keiner) {
        warnen(this, kTitel, ladenFehlerMeldung(name, dateigrundText(g), englischeOberflaeche()).text);
        return;
    }
    QString text = fromCp1252(bytes);
    // The editor works with LF line breaks; gespeicherterText turns them back into CRLF on save.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text1_->setPlainText(text);
}

void Form6::speichern()
{
    QString name = text2_->text();
    // Cuts the name at its first dot after the first character: "lin.gle" becomes "lin". The
    // current kind's extension is then appended, so "x.trm" saved as kind 1 becomes "x.gle".
    if (const qsizetype p = name.indexOf(QLatin1Char('.')); p >= 1)
        name.truncate(p);
    if (name.isEmpty())
        return;
    // A name with a folder in it would put the collection outside the
    // trainer's folder, where the trainer does not look.
    if (!einzelnerName(name)) {
        const Dateimeldung m = ungueltigerNameMeldung(name, englischeOberflaeche());
        warnen(this, m.titel, m.text);
        return;
    }
    name += QString::fromLatin1(kArten[art_ - 1].endung);
    // A character the file has no byte for would come back as "?".
    if (const QString fremd = nichtSpeicherbareZeichen(text1_->toPlainText()); !fremd.isEmpty()) {
        const Dateimeldung m =
            speichernFehlerMeldung(name, nichtSpeicherbarGrund(fremd, englischeOberflaeche()), englischeOberflaeche());
        warnen(this, m.titel, m.text);
        return;
    }
    const QString pfad = ordner() + QLatin1Char('/') + name;
    // The check gets a yes/no prompt to ask with. If it returns false, nothing is written.
    if (!ueberschreibenErlaubt(pfad, name, [this](const QString& titel, const QString& text) {
            return frageJaNein(this, titel, text);
        }))
        return;
    // The file is written only if the folder could be created. Either failure is reported with the
    // same kind of save message.
    Dateigrund g = ordnerAnlegen(ordner());
    if (g == Dateigrund::Keiner)
        g = dateiSchreiben(pfad, gespeicherterText(text1_->toPlainText(), art_ == 4));
    if (g != Dateigrund::Keiner) {
        const Dateimeldung m = speichernFehlerMeldung(name, dateigrundText(g), englischeOberflaeche());
        warnen(this, m.titel, m.text);
    }
    // The list is refilled whether or not the save worked, so a newly written file appears in it.
    listeFuellen();
}

} // namespace kx
