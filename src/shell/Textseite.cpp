/*
 * Builds an HTML page from a result text and shows it in a browser. textseiteZeilen puts the head
 * from seitenkopfZeilen before one line per text line. Each line has its markup escaped, its
 * blanks kept, and any character outside cp1252 written as a numeric reference.
 * seiteSchreibenUndZeigen writes the lines to the page file in the work folder and passes its path
 * to seiteImBrowserZeigen, which opens it with the system's default program or starts the program
 * that the browser setting names. Form83 edits that setting in the shell state and writes the
 * profile.
 */
#include "shell/Textseite.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/Profil.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

namespace kx {

namespace {

// A line of the text as page text: markup characters escaped first, then
// every blank kept as a fixed space.
QString alsSeitentext(const QString& zeile)
{
    // Escaping must run before the blank replacement; otherwise the "&" of each "&nbsp;" would
    // become "&amp;". For example, "a <b" becomes "a&nbsp;&lt;b".
    return seitentextMaskiert(zeile).replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
}

// Page bytes of a text: a character the code page holds is its byte; any
// other (π, √, ≈) a numeric reference, which every browser shows as the
// character whatever the page's charset.
std::string seitenbytes(const QString& text)
{
    // One byte per character is the usual case; references only lengthen the string.
    std::string s;
    s.reserve(size_t(text.size()));
    // Walking the UCS-4 code points keeps a surrogate pair together, so a character outside the
    // basic plane gets one reference, not two.
    for (const char32_t c : text.toUcs4()) {
        const QString zeichen = QString::fromUcs4(&c, 1);
        if (isCp1252(zeichen))
            s += toCp1252(zeichen);
        else
            s += "&#" + std::to_string(unsigned(c)) + ";";
    }
    return s;
}

bool istStandard(const Profilwert& einstellung)
{
    // The comparison is made after trimming and is case-sensitive. A blank setting counts as
    // "Standard" too.
    const QString t = einstellung.text().trimmed();
    return t.isEmpty() || t == QLatin1String("Standard");
}

// The browser program a setting names: a path to an executable file, or a
// program name found on PATH. Empty when there is none.
QString browserProgramm(const QString& einstellung)
{
    const QString e = einstellung.trimmed();
    // A slash or backslash marks a path. A relative path is resolved against the work folder, not
    // the process's current directory.
    if (e.contains(QLatin1Char('/')) || e.contains(QLatin1Char('\\'))) {
        const QFileInfo fi(QDir(arbeitsordner()).absoluteFilePath(QDir::fromNativeSeparators(e)));
        // Only an existing executable file counts; a folder or a non-executable file gives an
        // empty result.
        return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
    }
    // findExecutable returns an empty string when nothing on PATH matches.
    return QStandardPaths::findExecutable(e);
}

} // namespace

QString seitentextMaskiert(QString text)
{
    // "&" must go first; otherwise the "&" of "&lt;" and "&gt;" would be escaped a second time.
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return text;
}

std::vector<std::string> seitenkopfZeilen(const Farbe& hintergrund)
{
    return {
        "<HTML>",
        "<HEAD>",
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">",
        "</HEAD>",
        "<BODY BGCOLOR = \"" + toCp1252(hintergrund.hex()) + "\">",
    };
}

QStringList seitenTextzeilen(const QString& text)
{
    QString rest = text;
    // CR LF is folded to LF before the split; a lone CR stays inside its line.
    rest.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList zeilen = rest.split(QLatin1Char('\n'));
    // A text that ends with a line break has no further line after it.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    // Lines beyond textseiteZeilenMax (200) are dropped without notice.
    if (zeilen.size() > textseiteZeilenMax)
        zeilen.resize(textseiteZeilenMax);
    return zeilen;
}

std::vector<std::string> textseiteZeilen(const QString& text, const Farbe& hintergrund)
{
    std::vector<std::string> z = seitenkopfZeilen(hintergrund);
    for (const QString& zeile : seitenTextzeilen(text)) {
        // A line beginning with "--" becomes a rule, and the rest of its text is not shown.
        if (zeile.startsWith(QLatin1String("--")))
            z.push_back("<HR><BR>");
        else
            z.push_back("<TT>" + seitenbytes(alsSeitentext(zeile)) + "</TT><BR>");
    }
    z.push_back("</BODY>");
    z.push_back("");
    return z;
}

bool seiteImBrowserZeigen(const QString& pfad, QWidget* eltern)
{
    const Profilwert& einstellung = shellZustand().browserEinstellung;
    if (istStandard(einstellung)) {
        // When the default program cannot open the page, the code reports it and does not try a
        // named browser.
        if (dokumentOeffnen(pfad))
            return true;
        // No program of the system opens the page: say so, and where a
        // browser can be named instead.
        const QString datei = QDir::toNativeSeparators(pfad);
        shellMeldung(eltern, QMessageBox::Warning, QStringLiteral("Kurvanix"),
                     englischeOberflaeche()
                         ? QStringLiteral("The page '%1' could not be opened. Please check the settings under "
                                          "Setup/Browser.").arg(datei)
                         : QString::fromUtf8("Die Seite '%1' konnte nicht geöffnet werden. Bitte überprüfen Sie die "
                                             "Einstellungen unter Setup/Browser.").arg(datei));
        return false;
    }
    const QString programm = browserProgramm(einstellung.text());
    // A program that is not found and a program that fails to start get the same message. The
    // browser runs detached, with the page path as its only argument and the work folder as its
    // working directory.
    if (programm.isEmpty() || !QProcess::startDetached(programm, {pfad}, arbeitsordner())) {
        if (englischeOberflaeche())
            shellMeldung(eltern, QMessageBox::Warning, QStringLiteral("Browser not found"),
                         QStringLiteral("The browser '%1' was not found. Please check the settings under "
                                        "Setup/Browser.")
                             .arg(einstellung.text()));
        else
            shellMeldung(eltern, QMessageBox::Warning, QStringLiteral("Browser nicht gefunden"),
                         QStringLiteral("Der Browser '") + einstellung.text()
                             + QString::fromUtf8("' wurde nicht gefunden. Bitte überprüfen Sie die Einstellungen "
                                                 "unter Setup/Browser."));
        return false;
    }
    return true;
}

bool TextAlsHtmlZeigen(const QString& text, QWidget* eltern)
{
    return seiteSchreibenUndZeigen(textseiteZeilen(text, shellZustand().farbeHtmlHintergrund), eltern);
}

bool seiteSchreibenUndZeigen(const std::vector<std::string>& zeilen, QWidget* eltern)
{
    // The file name is fixed, so each new page overwrites the last one shown.
    const QString pfad = imArbeitsordner(QString::fromLatin1(textseiteName));
    QString grund;
    // writeLines puts its reason into grund. When the write fails, no browser is started.
    if (!writeLines(pfad, zeilen, &grund)) {
        schreibfehlerMelden(eltern, QStringLiteral("Die Seite konnte nicht geschrieben werden:"),
                            QStringLiteral("The page could not be written:"), pfad, grund);
        return false;
    }
    return seiteImBrowserZeigen(pfad, eltern);
}

void schreibfehlerMelden(QWidget* eltern, const QString& deutsch, const QString& englisch, const QString& pfad,
                         const QString& grund)
{
    // The message is the text in the interface language, then the native path, then the reason if
    // there is one, each on its own line.
    QString t = englischeOberflaeche() ? englisch : deutsch;
    t += QLatin1Char('\n') + QDir::toNativeSeparators(pfad);
    if (!grund.isEmpty())
        t += QLatin1Char('\n') + grund;
    shellMeldung(eltern, QMessageBox::Warning, QStringLiteral("Kurvanix"), t);
}

// ---- Form83 ----

Form83::Form83(QWidget* parent) : QWidget(parent)
{
    kleinfensterEinrichten(this, 4800, 2775);
    const bool en = englischeOberflaeche();
    auto* label1 = steuerelement<QLabel>(this, "Label1", 120, 120, 4560, 480);
    label1->setWordWrap(true);
    label1->setText(en ? QStringLiteral("Select a Browser for HTML-Text and SVG-Graphics.")
                       : QString::fromUtf8("Wählen Sie, mit welchem Programm Text und Grafik in HTML angezeigt "
                                           "werden sollen."));
    auto* rahmen = steuerelement<QGroupBox>(this, "Frame1", 120, 660, 4560, 1395);
    option1_ = steuerelement<QRadioButton>(rahmen, "Option1", 120, 180, 4320, 285,
                                           QStringLiteral("Standard - Browser"));
    option2_ = steuerelement<QRadioButton>(rahmen, "Option2", 120, 510, 4320, 285,
                                           en ? QStringLiteral("User Defined") : QStringLiteral("benutzerdefiniert"));
    text1_ = steuerelement<QLineEdit>(rahmen, "Text1", 120, 870, 4320, 315);
    auto* speichernKnopf = steuerelement<QPushButton>(this, "Command1", 120, 2220, 1455, 375,
                                                      en ? QStringLiteral("&Save") : QStringLiteral("S&peichern"));
    auto* schliessen = steuerelement<QPushButton>(this, "Command2", 3225, 2220, 1455, 375,
                                                  en ? QStringLiteral("&Exit") : QString::fromUtf8("&Schließen"));
    connect(speichernKnopf, &QPushButton::clicked, this, &Form83::speichern);
    connect(schliessen, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    const Profilwert& e = shellZustand().browserEinstellung;
    // Option1 is checked only for a text setting that is exactly "Standard". Any other setting, an
    // empty one included, selects the user-defined option and shows its text in the box.
    if (e.istText() && e.text() == QLatin1String("Standard")) {
        option1_->setChecked(true);
    } else {
        option2_->setChecked(true);
        text1_->setText(e.text());
    }
    obenMittigPlatzieren(this, 100);
}

void Form83::speichern()
{
    ShellZustand& z = shellZustand();
    // The profile holds Windows-1252 text: a path beyond it would come back
    // with "?" and name no program.
    if (option2_->isChecked() && !isCp1252(text1_->text())) {
        shellMeldung(this, QMessageBox::Warning, QStringLiteral("Kurvanix"),
                     englischeOberflaeche()
                         ? QStringLiteral("The path '%1' holds characters that the settings file cannot store. "
                                          "The browser was not saved.").arg(text1_->text())
                         : QString::fromUtf8("Der Pfad '%1' enthält Zeichen, die die Einstellungsdatei nicht "
                                             "aufnehmen kann. Der Browser wurde nicht gespeichert.")
                               .arg(text1_->text()));
        return;
    }
    // When neither option is checked, the setting keeps its old value, but the profile is still
    // written.
    if (option1_->isChecked())
        z.browserEinstellung = Profilwert(QStringLiteral("Standard"));
    else if (option2_->isChecked())
        z.browserEinstellung = Profilwert::ausText(text1_->text());
    profilSpeichern(this);
}

Fenstereintrag form83Eintrag()
{
    return eintragVon<Form83>("Form83", "HTML - Ansicht", " Browser");
}

} // namespace kx
