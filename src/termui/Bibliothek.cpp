/*
 * Shows the work folder's notebooks, one plain-text tab per ordnerdatei entry, filled by einlesen
 * when the window is built. speichern writes them back in a fixed order, skips or asks about
 * notebooks whose file could not be read, and gathers every failure into one message through a
 * replaceable reporting function. kopieren splits the shown notebook into lines and hands them to
 * zeilenInKombiKopieren, which finds the target window's combo box and appends them there.
 */
#include "termui/Bibliothek.h"
#include "shell/Rueckfrage.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "termui/Eingabeleiste.h"
#include "termui/Ordnerdatei.h"
#include "termui/TermFensterHilfe.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>

namespace kx {

namespace {
// Sizes are kept in twips and go through twips() both for the minimum size and for the first size.
constexpr int kMinHoehe = 5820;  // twips
constexpr int kForm48MinBreite = 5205;

// A function-local static, so a function set by setzeMeldung replaces the default for every later
// save; the default shows a warning through warnen.
Form48::Meldung& form48Meldung()
{
    static Form48::Meldung m = [](QWidget* fenster, const QString& titel, const QString& text) {
        warnen(fenster, titel, text);
    };
    return m;
}

// The text box's text with "\n" between lines, keeping every character
// (the plain-text view would turn non-breaking blanks into blanks).
QString anzeigeText(const QPlainTextEdit* t)
{
    // toRawText keeps every character, but it separates paragraphs with U+2029, so both separators
    // are turned into "\n" before the text is saved or copied.
    QString s = t->document()->toRawText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return s;
}
} // namespace

void Form48::setzeMeldung(Meldung m)
{
    form48Meldung() = std::move(m);
}

Form48::Form48(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form48"));
    setWindowTitle(QStringLiteral("Bibliothek"));
    setMinimumSize(twips(kForm48MinBreite), twips(kMinHoehe));

    tab_ = new QTabWidget(this);
    tab_->setObjectName(QStringLiteral("SSTab1"));
    QFont schrift(QStringLiteral("Courier New"), 10);
    schrift.setStyleHint(QFont::Monospace);
    // Tab i, text_[i] and ordnerdatei(i) belong together; kopieren finds the notebook by matching
    // the tab caption against o.tab.
    for (int i = 0; i < ordnerAnzahl; ++i) {
        const Ordnerdatei& o = ordnerdatei(i);
        auto* t = new QPlainTextEdit;
        t->setObjectName(o.textbox);
        t->setFont(schrift);
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        tab_->addTab(t, o.tab);
        text_[size_t(i)] = t;
    }

    speichernKnopf_ = new QPushButton(QStringLiteral("S&peichern"), this);
    speichernKnopf_->setObjectName(QStringLiteral("Command1"));
    kopierenKnopf_ = new QPushButton(QStringLiteral("&Kopieren"), this);
    kopierenKnopf_->setObjectName(QStringLiteral("Command2"));
    schliessenKnopf_ = new QPushButton(QString::fromUtf8("&Schließen"), this);
    schliessenKnopf_->setObjectName(QStringLiteral("Command3"));
    connect(speichernKnopf_, &QPushButton::clicked, this, [this] { speichern(); });
    connect(kopierenKnopf_, &QPushButton::clicked, this, [this] { kopieren(); });
    // A window held by the registry is closed through the registry so that its record goes too;
    // otherwise it just closes.
    connect(schliessenKnopf_, &QPushButton::clicked, this, [this] {
        if (Fensterregister::instanz().offen(objectName()) == this)
            Fensterregister::instanz().schliessen(objectName());
        else
            close();
    });

    resize(twips(kForm48MinBreite), twips(kMinHoehe));
    einlesen();
}

void Form48::einlesen()
{
    const QString ordner = arbeitsordner();
    for (int i = 0; i < ordnerAnzahl; ++i) {
        std::string text;
        const Leseergebnis e = ordnerLesen(ordner, ordnerdatei(i).datei, text);
        // The flag is kept per notebook, and speichern checks it before writing, so that a file it
        // could not show is not overwritten.
        unlesbar_[size_t(i)] = e == Leseergebnis::Unlesbar;
        text_[size_t(i)]->setPlainText(notizbuchZurAnzeige(text));
        // Loading the text marks the document modified, so the flag is cleared here; speichern's
        // check depends on this.
        text_[size_t(i)]->document()->setModified(false);
    }
}

bool Form48::speichern()
{
    const QString ordner = arbeitsordner();
    QStringList fehler;
    // Written in the order Gleichungen, Funktionen, Algebra.
    for (int i : {1, 0, 2}) {
        QPlainTextEdit* t = text_[size_t(i)];
        // Unreadable and unchanged: skipped, so the existing file stays as it is.
        if (unlesbar_[size_t(i)] && !t->document()->isModified())
            continue;
        const QString datei = ordnerdatei(i).datei;
        // The file could not be read when the window opened, so the notebook
        // shown does not hold what the file holds: it is replaced only when
        // the user says so.
        if (unlesbar_[size_t(i)] && QFileInfo(dateiOhneGrossKlein(ordner, datei)).isFile()
            && !frageJaNein(this, englischeOberflaeche() ? QStringLiteral("Library") : QStringLiteral("Bibliothek"),
                            englischeOberflaeche()
                                ? QStringLiteral("The file %1 could not be read when the window was opened. "
                                                 "Shall it be replaced by the notebook shown?")
                                      .arg(datei)
                                : QString::fromUtf8("Die Datei %1 konnte beim Öffnen nicht gelesen werden. "
                                                    "Soll sie durch das angezeigte Notizbuch ersetzt werden?")
                                      .arg(datei),
                            false))
            continue;
        // The text with "\n" line ends, converted back to the notebook form by
        // notizbuchAusAnzeige.
        const QString text = anzeigeText(t);
        QString grund;
        // A character the file cannot hold would come back as "?": such a
        // notebook is not written, and its old file stays.
        const QString fremd = nichtSpeicherbareZeichen(text);
        // The && stops the write when foreign characters were found; on success the notebook
        // counts as readable and unchanged from now on.
        if (fremd.isEmpty() && ordnerSchreiben(ordner, datei, notizbuchAusAnzeige(text), &grund)) {
            unlesbar_[size_t(i)] = false;
            t->document()->setModified(false);
        } else {
            // No write was tried in this case, so the reason names the characters rather than a
            // write error.
            if (!fremd.isEmpty())
                grund = nichtSpeicherbarGrund(fremd, englischeOberflaeche());
            fehler << (englischeOberflaeche() ? QStringLiteral("The file %1 could not be saved.").arg(datei)
                                  : QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(datei))
                          + QLatin1Char(' ') + grund;
        }
    }
    // All failures come in one message, one line per file, instead of one box per file.
    if (!fehler.isEmpty()) {
        form48Meldung()(this, englischeOberflaeche() ? QStringLiteral("Library") : QStringLiteral("Bibliothek"),
                  fehler.join(QLatin1Char('\n')));
        return false;
    }
    return true;
}

void Form48::kopieren()
{
    // The shown tab, found by its caption.
    const QString gezeigt = tab_->tabText(tab_->currentIndex());
    // If no caption matches the shown tab, nothing is copied.
    for (int i = 0; i < ordnerAnzahl; ++i) {
        const Ordnerdatei& o = ordnerdatei(i);
        if (gezeigt != o.tab)
            continue;
        QString text = anzeigeText(text_[size_t(i)]);
        // Lines are given CR LF ends before kopierZeilen splits them.
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        const Kopierzeilen k = kopierZeilen(text);
        // o.ziel names the window whose combo box receives the lines.
        zeilenInKombiKopieren(o.ziel, k.zeilen, k.ersteAlsText);
        return;
    }
}

void Form48::resizeEvent(QResizeEvent* ev)
{
    QWidget::resizeEvent(ev);
    const int w = width();
    const int h = height();
    // Margins in twips: 120 on the left and top, with the tabs leaving room below them for the row
    // of buttons.
    tab_->setGeometry(twips(120), twips(120), w - twips(285), h - twips(825));
    const int knopfOben = h - twips(690);
    const int knopfHoehe = twips(375);
    // All three buttons share the wider of the Speichern button's size hint and 1215 twips, so
    // they stay the same width.
    const int knopfBreite = std::max(speichernKnopf_->sizeHint().width(), twips(1215));
    int x = twips(120);
    for (QPushButton* b : {speichernKnopf_, kopierenKnopf_, schliessenKnopf_}) {
        b->setGeometry(x, knopfOben, knopfBreite, knopfHoehe);
        x += knopfBreite + twips(120);
    }
}

void zeilenInKombiKopieren(const QString& fenstername, const QStringList& zeilen, bool ersteAlsText)
{
    // Without lines no window is shown or built.
    if (zeilen.isEmpty())
        return;
    QComboBox* kombi = nullptr;
    // The input bar is reached through eingabeleiste, which builds or shows it as needed.
    if (fenstername == QLatin1String("Form15")) {
        if (Form15* f = eingabeleiste())
            kombi = f->kombi();
    } else {
        // Only a window that is really built has a combo box to receive
        // the lines; a placeholder is left alone.
        Fensterregister& reg = Fensterregister::instanz();
        const Fenstereintrag* e = reg.eintrag(fenstername);
        if (!e || !e->fabrik)
            return;
        // zeigen builds or shows the window, which is then searched by name for the combo box
        // "Kombi1".
        if (QWidget* w = reg.zeigen(fenstername))
            kombi = w->findChild<QComboBox*>(QStringLiteral("Kombi1"));
    }
    if (!kombi)
        return;
    for (int i = 0; i < zeilen.size(); ++i)
        kombiEintragAnhaengen(kombi, zeilen[i]);
    // The text is set after all lines are appended; a combo box that is not editable takes it
    // through setCurrentText, which picks an entry with that text.
    if (ersteAlsText) {
        if (kombi->isEditable())
            kombi->setEditText(zeilen.first());
        else
            kombi->setCurrentText(zeilen.first());
    }
}

} // namespace kx
