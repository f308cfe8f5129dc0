/*
 * Builds the formula editor window for TeX and MathML. The formula from Combo3 (which Text2
 * follows) is made into a TeX text, an applet block and an HTML page with the settings below the
 * tabs, and into a MathML text and page; both pages are written into the formula folder and shown
 * in the two Formelansicht views. Every settings control leads to aktualisieren, which copies the
 * settings into the shell state and then remakes both pages; laedt_ stops that chain while
 * settings load. Combo3's list is saved and opened as formula list files. File dialog and warning
 * box sit behind replaceable function objects, and one static pointer names the editor that shows
 * formulas made elsewhere.
 */
#include "termui/TexEdit.h"
#include "common/Zahlformat.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"
#include "term/MathML.h"
#include "term/TexFormel.h"
#include "termui/Formelansicht.h"
#include "termui/Ordnerdatei.h"
#include "termui/TermFensterHilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include <vector>

namespace kx {

namespace {

const QString kTexEditName = QStringLiteral("TexEdit");
const QString kTitel = QString::fromUtf8("Formeleditor für TEX und MathML");

// Sizes as designed, in twips.
constexpr int kHoehe = 7305;
// The window's minimum width, also its width when it is first built.
constexpr int kTexEditMinBreite = 11295;
constexpr int kZeile = 330;          // height of a text box or combo box
constexpr int kKnopfHoehe = 375;
constexpr int kTabOben = 1230;
constexpr int kTabHoehe = 3390;
constexpr int kSpalte2 = 5700;       // left edge of the settings' right column

// Ranges of the sliders and up-down controls.
constexpr int kBreiteMin = 10;
constexpr int kBreiteMax = 1200;
// Range of the height scroll bar.
constexpr int kHoeheMin = 10;
constexpr int kHoeheMax = 600;
// Range of the four font size spin boxes.
constexpr int kSchriftMin = 4;
constexpr int kSchriftMax = 72;

// A static function object that setzeDateiwahl can replace; the default shows a modal dialog in
// the work folder and gives the chosen path, or an empty string when cancelled.
TexEdit::Dateiwahl& dateiwahl()
{
    static TexEdit::Dateiwahl d = [](QWidget* eltern, bool speichern) {
        QFileDialog dlg(eltern);
        dlg.setDirectory(arbeitsordner());
        if (speichern) {
            dlg.setWindowTitle(QStringLiteral("Speichern unter"));
            dlg.setNameFilters({QStringLiteral("*.fxt (FormelTXT) (*.fxt)"), QStringLiteral("*.* (alle Dateien) (*)")});
            dlg.setAcceptMode(QFileDialog::AcceptSave);
            dlg.setFileMode(QFileDialog::AnyFile);
            // When saving, the dialog itself adds ".fxt" to a name typed without suffix.
            dlg.setDefaultSuffix(QStringLiteral("fxt"));
        } else {
            dlg.setWindowTitle(QString::fromUtf8("Öffnen einer Formeldatei"));
            dlg.setNameFilters({QStringLiteral("*.fxt (FormelText) (*.fxt)"), QStringLiteral("*.* (alle Dateien) (*)")});
            dlg.setAcceptMode(QFileDialog::AcceptOpen);
            // A name typed without extension is completed with ".fxt" afterwards.
            dlg.setFileMode(QFileDialog::AnyFile);
        }
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return QString();
        return dlg.selectedFiles().first();
    };
    return d;
}

TexEdit::Meldung& texEditMeldung()
{
    // The default message is a modal warning box; setzeMeldung replaces it.
    static TexEdit::Meldung m = [](QWidget* eltern, const QString& titel, const QString& text) {
        QMessageBox::warning(eltern, titel, text);
    };
    return m;
}

// The mark that stands for a character outside the code page while the TeX
// text is made (a control character nobody types).
constexpr char kFremdesZeichen = '\x01';

// The editor that shows the results of mode-2 calls of TexFormelErzeugen.
QPointer<TexEdit>& anzeigeFenster()
{
    // The QPointer becomes null when that editor is destroyed, so the display callback then does
    // nothing.
    static QPointer<TexEdit> f;
    return f;
}

// Text box contents as the files hold them: lines ended by CR LF.
std::string alsDateitext(const QString& text)
{
    // CR LF is first made into LF so that existing pairs do not become CR CR LF: "a\r\nb\nc" gives
    // "a\nb\nc" and then "a\r\nb\r\nc".
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toCp1252(t);
}

// Generated text as a text box shows it.
QString alsAnzeige(const std::string& text)
{
    QString t = fromCp1252(text);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QString mitEndungFxt(const QString& name)
{
    // Only the file's own name counts: a folder such as ".local" on the way
    // does not give it an extension.
    return QFileInfo(name).fileName().contains(QLatin1Char('.')) ? name : name + QLatin1String(formellisteEndung);
}

QString hexText(const Farbe& f)
{
    return f.hexZiffern();
}

QLabel* neuesLabel(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* neuesTextfeld(QWidget* eltern, const char* name, const QString& text = QString())
{
    auto* t = new QLineEdit(text, eltern);
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

void geometrie(QWidget* w, int x, int y, int breite, int hoehe)
{
    // Every coordinate is given in twips and converted here, so the layout keeps its proportions
    // at any screen resolution.
    w->setGeometry(twips(x), twips(y), twips(breite), twips(hoehe));
}

void hintergrundSetzen(QWidget* w, const QColor& c, QPalette::ColorRole rolle)
{
    // Only the given colour role changes; the widget's other palette colours stay.
    QPalette p = w->palette();
    p.setColor(rolle, c);
    w->setPalette(p);
}

} // namespace

// ---------------------------------------------------------------------------
// Formula list files

bool formellisteSchreiben(const QString& pfad, const QStringList& eintraege, QString* fehler)
{
    // A character the file cannot hold would come back as "?": such a list
    // is not written.
    const QString fremd = nichtSpeicherbareZeichen(eintraege.join(QString()));
    // Nothing is written when any entry holds such a character; fehler names them in the interface
    // language.
    if (!fremd.isEmpty()) {
        if (fehler)
            *fehler = nichtSpeicherbarGrund(fremd, englischeOberflaeche());
        return false;
    }
    std::vector<std::string> zeilen;
    // One extra slot for the empty last line added below.
    zeilen.reserve(size_t(eintraege.size()) + 1);
    for (const QString& e : eintraege) {
        // One entry is one line.
        QString t = e;
        // A CR or LF inside an entry becomes a blank, so each entry stays exactly one line of the
        // file.
        t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        zeilen.push_back(toCp1252(t));
    }
    // The empty last element follows the entries; formellisteLesen drops one empty last line, so
    // writing and reading give the same list.
    zeilen.emplace_back();
    return writeLines(pfad, zeilen, fehler);
}

bool formellisteLesen(const QString& pfad, QStringList& eintraege, QString* fehler)
{
    std::vector<std::string> zeilen;
    if (!readLines(pfad, zeilen)) {
        if (fehler)
            *fehler = englischeOberflaeche() ? QStringLiteral("The file cannot be read.")
                                 : QString::fromUtf8("Die Datei kann nicht gelesen werden.");
        return false;
    }
    // Only one empty last line is dropped; an empty entry before it stays an entry.
    if (!zeilen.empty() && zeilen.back().empty())
        zeilen.pop_back();
    // A file with more than formellisteMaxEintraege lines fails and leaves eintraege unchanged.
    if (zeilen.size() > size_t(formellisteMaxEintraege)) {
        if (fehler)
            *fehler = englischeOberflaeche()
                ? QStringLiteral("It holds more than %1 formulas.").arg(formellisteMaxEintraege)
                : QString::fromUtf8("Sie enthält mehr als %1 Formeln.").arg(formellisteMaxEintraege);
        return false;
    }
    QStringList l;
    l.reserve(qsizetype(zeilen.size()));
    for (const std::string& z : zeilen)
        l << fromCp1252(z);
    // eintraege is replaced only on success.
    eintraege = l;
    return true;
}

std::optional<Farbe> farbeAusHexZiffern(const QString& text)
{
    QString t = text;
    // Blanks are removed before the check, so "FF 80 00" counts as "FF8000" and gives 255, 128, 0;
    // any other text than six hex digits gives nullopt.
    t.remove(QLatin1Char(' '));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    if (!hex.match(t).hasMatch())
        return std::nullopt;
    return Farbe{t.mid(0, 2).toInt(nullptr, 16), t.mid(2, 2).toInt(nullptr, 16), t.mid(4, 2).toInt(nullptr, 16)};
}

// ---------------------------------------------------------------------------
// The window

void TexEdit::setzeDateiwahl(Dateiwahl d)
{
    dateiwahl() = std::move(d);
}

void TexEdit::setzeMeldung(Meldung m)
{
    texEditMeldung() = std::move(m);
}

TexEdit::TexEdit(QWidget* parent) : QWidget(parent)
{
    setObjectName(kTexEditName);
    setWindowTitle(kTitel);
    aufbauen();

    // The newest editor becomes the target; the callback looks it up on every call instead of
    // capturing this.
    anzeigeFenster() = this;
    setzeTexFormelAnzeige([](const TexFormel& f) {
        if (TexEdit* e = anzeigeFenster())
            e->anzeigen(fromCp1252(f.tex), f.appletBlock, f.seite);
    });

    // Each activation refreshes the colours from the shell state and puts the focus into Text2.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });

    // Loading comes last because it needs every control that aufbauen makes.
    einstellungenLaden();
}

TexEdit::~TexEdit()
{
    // The callback is removed only when this editor is the target or no target is left; a newer
    // editor keeps its callback.
    if (anzeigeFenster() == this || !anzeigeFenster())
        setzeTexFormelAnzeige(nullptr);
}

void TexEdit::aufbauen()
{
    setFixedHeight(twips(kHoehe));
    setMinimumWidth(twips(kTexEditMinBreite));

    combo3_ = new QComboBox(this);
    combo3_->setObjectName(QStringLiteral("Combo3"));
    // NoInsert keeps Qt from adding an entry on Enter, which comboTaste does instead; duplicates
    // are allowed and no completer fills in text from the list.
    combo3_->setEditable(true);
    combo3_->setInsertPolicy(QComboBox::NoInsert);
    combo3_->setDuplicatesEnabled(true);
    combo3_->setCompleter(nullptr);
    // The filter sits on both the combo box and its line edit, because key presses go to the line
    // edit.
    combo3_->installEventFilter(this);
    combo3_->lineEdit()->installEventFilter(this);
    text2_ = neuesTextfeld(this, "Text2");
    text2_->installEventFilter(this);
    // The read-only field shows the TeX text of the formula.
    text1_ = neuesTextfeld(this, "Text1(0)");
    text1_->setReadOnly(true);

    sstab1_ = new QTabWidget(this);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    const char* const reiter[] = {"Darstellung der Formel (TEX)", "HTML - Script", "MathML - Script", "Ansicht"};
    for (int i = 0; i < 4; ++i) {
        seite_[size_t(i)] = new QWidget;
        // Resize events of each tab page reach eventFilter, which lays out that tab's controls.
        seite_[size_t(i)]->installEventFilter(this);
        sstab1_->addTab(seite_[size_t(i)], QString::fromUtf8(reiter[i]));
    }

    // Tab 0: the TeX view.
    picture2_ = new QFrame(seite_[0]);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    webBrowser1_ = new Formelansicht(picture2_);
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));

    // Tab 1: the applet block.
    text3_ = new QPlainTextEdit(seite_[1]);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Each button is stored in command_ under its number, which the handlers below use.
    auto knopf = [this](QWidget* eltern, int n, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), eltern);
        b->setObjectName(QStringLiteral("Command%1").arg(n));
        command_[size_t(n)] = b;
        return b;
    };
    knopf(seite_[1], 4, "Script kopieren");

    // Tab 2: the MathML script.
    text10_ = new QPlainTextEdit(seite_[2]);
    text10_->setObjectName(QStringLiteral("Text10"));
    text10_->setLineWrapMode(QPlainTextEdit::NoWrap);
    knopf(seite_[2], 7, "MathML-Script aktuallisieren");
    knopf(seite_[2], 8, "Script kopieren");
    knopf(seite_[2], 9, "Formel in Datei speichern");
    knopf(seite_[2], 10, "Sammeln");
    neuesLabel(seite_[2], "Label22", QStringLiteral("Schriftart"));
    combo4_ = new QComboBox(seite_[2]);
    combo4_->setObjectName(QStringLiteral("Combo4"));
    neuesLabel(seite_[2], "Label23", QString::fromUtf8("Schriftgröße"));
    label24_ = neuesLabel(seite_[2], "Label24", QStringLiteral("12"));
    // Each spin box is stored in upDown_ under its number.
    auto aufAb = [this](QWidget* eltern, int n, int min, int max, int wert) {
        auto* s = new QSpinBox(eltern);
        s->setObjectName(QStringLiteral("UpDown%1").arg(n));
        s->setRange(min, max);
        s->setValue(wert);
        // Only the arrows: the value stands in its label.
        if (auto* e = s->findChild<QLineEdit*>())
            e->hide();
        s->setFrame(false);
        upDown_[size_t(n)] = s;
        return s;
    };
    // UpDown5 (1 to 99, start 12) only changes Label24.
    aufAb(seite_[2], 5, 1, 99, 12);

    // Tab 3: the MathML view.
    picture7_ = new QFrame(seite_[3]);
    picture7_->setObjectName(QStringLiteral("Picture7"));
    webBrowser2_ = new Formelansicht(picture7_);
    webBrowser2_->setObjectName(QStringLiteral("WebBrowser2"));
    knopf(seite_[3], 11, "Ansicht aktuallisieren");

    // The settings below the tabs.
    picture1_ = new QWidget(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    QWidget* p1 = picture1_;
    geometrie(neuesLabel(p1, "Label1", QStringLiteral("Breite (Pixel)::")), 60, 60, 1400, kZeile);
    hScroll1_ = new QScrollBar(Qt::Horizontal, p1);
    hScroll1_->setObjectName(QStringLiteral("HScroll1"));
    hScroll1_->setRange(kBreiteMin, kBreiteMax);
    hScroll1_->setValue(300);
    geometrie(hScroll1_, 1500, 90, 2800, 255);
    label3_ = neuesLabel(p1, "Label3", QStringLiteral("300"));
    geometrie(label3_, 4400, 60, 800, kZeile);

    geometrie(neuesLabel(p1, "Label2", QString::fromUtf8("Höhe (Pixel):")), 60, 450, 1400, kZeile);
    hScroll2_ = new QScrollBar(Qt::Horizontal, p1);
    hScroll2_->setObjectName(QStringLiteral("HScroll2"));
    hScroll2_->setRange(kHoeheMin, kHoeheMax);
    hScroll2_->setValue(50);
    geometrie(hScroll2_, 1500, 480, 2800, 255);
    label7_ = neuesLabel(p1, "Label7", QStringLiteral("50"));
    geometrie(label7_, 4400, 450, 800, kZeile);

    geometrie(neuesLabel(p1, "Label4", QStringLiteral("Schrift:")), 60, 840, 1400, kZeile);
    // Index 0 is unused so that indexes 1 to 4 match UpDown1 to UpDown4; for i = 3 the label
    // stands at x = 3500 and its spin box at 3980, start size 8.
    const char* const groessenNamen[] = {"", "Label8", "Label9", "Label20", "Label21"};
    const int groessen[] = {0, 14, 10, 8, 8};
    for (int i = 1; i <= 4; ++i) {
        const int x = 1500 + (i - 1) * 1000;
        groessenLabel_[size_t(i)] = neuesLabel(p1, groessenNamen[i], ganzText(groessen[i]));
        geometrie(groessenLabel_[size_t(i)], x, 840, 450, kZeile);
        geometrie(aufAb(p1, i, kSchriftMin, kSchriftMax, groessen[i]), x + 480, 840, 330, kZeile);
    }

    geometrie(neuesLabel(p1, "Label5", QStringLiteral("Ausrichtung:")), 60, 1230, 1400, kZeile);
    combo2_ = new QComboBox(p1);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    combo2_->addItems({QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")});
    combo2_->setCurrentText(QStringLiteral("center"));
    geometrie(combo2_, 1500, 1230, 1100, kZeile);
    combo1_ = new QComboBox(p1);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->addItems({QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom")});
    combo1_->setCurrentText(QStringLiteral("middle"));
    geometrie(combo1_, 2700, 1230, 1100, kZeile);
    text6_ = neuesTextfeld(p1, "Text6", QStringLiteral("center"));
    geometrie(text6_, 3900, 1230, 800, kZeile);
    text7_ = neuesTextfeld(p1, "Text7", QStringLiteral("middle"));
    geometrie(text7_, 4800, 1230, 800, kZeile);

    geometrie(neuesLabel(p1, "Label6", QStringLiteral("Codebase:")), kSpalte2, 60, 1300, kZeile);
    text4_ = neuesTextfeld(p1, "Text4");
    geometrie(neuesLabel(p1, "Label10", QStringLiteral("Archiv:")), kSpalte2, 450, 1300, kZeile);
    text5_ = neuesTextfeld(p1, "Text5");
    geometrie(neuesLabel(p1, "Label11", QStringLiteral("Hintergrund:")), kSpalte2, 840, 1300, kZeile);
    text9_ = neuesTextfeld(p1, "Text9");
    geometrie(text9_, kSpalte2 + 1400, 840, 1000, kZeile);
    label12_ = neuesLabel(p1, "Label12", QString());
    geometrie(label12_, kSpalte2 + 2500, 840, 900, kZeile);
    picture3_ = new QFrame(p1);
    picture3_->setObjectName(QStringLiteral("Picture3"));
    geometrie(picture3_, kSpalte2 + 3450, 840, 500, kZeile);
    geometrie(neuesLabel(p1, "Label13", QStringLiteral("Seite:")), kSpalte2, 1230, 1300, kZeile);
    text8_ = neuesTextfeld(p1, "Text8");
    geometrie(text8_, kSpalte2 + 1400, 1230, 1000, kZeile);
    label17_ = neuesLabel(p1, "Label17", QStringLiteral("FFFFFF"));
    geometrie(label17_, kSpalte2 + 2500, 1230, 900, kZeile);
    picture4_ = new QFrame(p1);
    picture4_->setObjectName(QStringLiteral("Picture4"));
    geometrie(picture4_, kSpalte2 + 3450, 1230, 500, kZeile);
    // Both colour fields draw a box and fill their background from their palette, which
    // hintergrundSetzen changes.
    for (QFrame* f : {picture3_, picture4_}) {
        f->setFrameShape(QFrame::Box);
        f->setAutoFillBackground(true);
    }

    // Index 0 is unused: Check1 updates automatically, Check2 is the border, Check3 copies
    // automatically.
    const char* const checkTexte[] = {"", "automatisch aktualisieren", "Rand", "automatisch kopieren"};
    const int checkX[] = {0, 60, 3000, 4100};
    const int checkBreite[] = {0, 2800, 1000, 2600};
    for (int i = 1; i <= 3; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(checkTexte[i]), p1);
        c->setObjectName(QStringLiteral("Check%1").arg(i));
        geometrie(c, checkX[i], 1650, checkBreite[i], kZeile);
        check_[size_t(i)] = c;
    }
    // The views follow the typing unless the user turns it off.
    check_[1]->setChecked(true);

    struct Knopf {
        int n;
        const char* text;
        int x;
        int breite;
    };
    // All buttons share one row at y = 2100 twips, from left to right in the order listed.
    for (const Knopf& k : {Knopf{1, "Aktuallisieren", 60, 1500}, Knopf{3, "Einstellungen speichern", 1680, 2500},
                           Knopf{5, "Speichern unter", 4300, 1800}, Knopf{6, "Öffnen", 6220, 1300},
                           Knopf{2, "Schließen", 7640, 1300}})
        geometrie(knopf(p1, k.n, k.text), k.x, 2100, k.breite, kKnopfHoehe);

    // Combo4's list; its font and size change nothing the editor writes.
    combo4_->addItems({QStringLiteral("keine"), QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                       QStringLiteral("Comic Sans MS")});
    combo4_->setCurrentText(QStringLiteral("Arial"));

    // ---- handlers ----
    connect(command_[1], &QPushButton::clicked, this, [this] { aktualisieren(); });
    // The registry closes the window when it is the registered one; any other instance just closes
    // itself.
    connect(command_[2], &QPushButton::clicked, this, [this] {
        if (Fensterregister::instanz().offen(kTexEditName) == this)
            Fensterregister::instanz().schliessen(kTexEditName);
        else
            close();
    });
    connect(command_[3], &QPushButton::clicked, this, [this] { einstellungenSpeichern(); });
    connect(command_[4], &QPushButton::clicked, this, [this] { scriptKopieren(HtmlScript); });
    connect(command_[5], &QPushButton::clicked, this, [this] { speichernUnter(); });
    connect(command_[6], &QPushButton::clicked, this, [this] { oeffnen(); });
    connect(command_[7], &QPushButton::clicked, this, [this] { mathmlAktualisieren(); });
    connect(command_[8], &QPushButton::clicked, this, [this] { scriptKopieren(MathMLScript); });
    connect(command_[9], &QPushButton::clicked, this, [this] { formelInDateiSpeichern(); });
    connect(command_[10], &QPushButton::clicked, this, [this] { sammeln(); });
    connect(command_[11], &QPushButton::clicked, this, [this] { ansichtAktualisieren(); });

    // Each change of width or height shows the value in its label and remakes both pages.
    connect(hScroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        label3_->setText(ganzText(v));
        aktualisieren();
    });
    connect(hScroll2_, &QScrollBar::valueChanged, this, [this](int v) {
        label7_->setText(ganzText(v));
        aktualisieren();
    });
    // Each of the four font sizes shows its value and remakes both pages; i is captured by value
    // for its own label.
    for (int i = 1; i <= 4; ++i) {
        connect(upDown_[size_t(i)], &QSpinBox::valueChanged, this, [this, i](int v) {
            groessenLabel_[size_t(i)]->setText(ganzText(v));
            aktualisieren();
        });
    }
    // The MathML font size only changes its label, nothing else.
    connect(upDown_[5], &QSpinBox::valueChanged, this, [this](int v) { label24_->setText(ganzText(v)); });
    // The saved alignment is what the lists show.
    connect(combo2_, &QComboBox::currentTextChanged, text6_, &QLineEdit::setText);
    connect(combo1_, &QComboBox::currentTextChanged, text7_, &QLineEdit::setText);
    connect(text9_, &QLineEdit::textChanged, this, [this](const QString& t) { farbfeldSetzen(picture3_, t); });
    connect(text8_, &QLineEdit::textChanged, this, [this](const QString& t) { farbfeldSetzen(picture4_, t); });

    // Choosing or typing in the list puts the formula into Text2.
    connect(combo3_, &QComboBox::currentIndexChanged, this, [this](int i) { gewaehlt_ = i; });
    connect(combo3_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (gewaehlt_ >= 0 && t != combo3_->itemText(gewaehlt_))
            gewaehlt_ = -1;
        // Text2 follows Combo3, and its change runs text2Geaendert.
        text2_->setText(t);
    });
    connect(text2_, &QLineEdit::textChanged, this, [this] { text2Geaendert(); });

    resize(twips(kTexEditMinBreite), twips(kHoehe));
}

// Maps a control number to its text field, nullptr for a number without one; label and combo do
// the same for their controls.
QLineEdit* TexEdit::textfeld(int n) const
{
    switch (n) {
    case 4: return text4_;
    case 5: return text5_;
    case 6: return text6_;
    case 7: return text7_;
    case 8: return text8_;
    case 9: return text9_;
    default: return nullptr;
    }
}

QLabel* TexEdit::label(int n) const
{
    switch (n) {
    case 3: return label3_;
    case 7: return label7_;
    case 12: return label12_;
    case 17: return label17_;
    case 24: return label24_;
    default: return nullptr;
    }
}

QComboBox* TexEdit::combo(int n) const
{
    switch (n) {
    case 1: return combo1_;
    case 2: return combo2_;
    case 3: return combo3_;
    case 4: return combo4_;
    default: return nullptr;
    }
}

void TexEdit::einstellungenLaden()
{
    const ShellZustand& z = shellZustand();
    // While laedt_ is set, aktualisieren and text2Geaendert return at once, so the many control
    // changes below do not each remake the pages.
    laedt_ = true;
    text9_->setText(hexText(z.farbeFormelHintergrund));
    text8_->setText(hexText(z.farbeFormelFenster));
    text4_->setText(z.formelCodebase.text());
    text5_->setText(z.formelArchiv.text());

    // The controls show the saved settings; the page is made once at the end.
    const auto setzen = [](QAbstractSlider* s, const Profilwert& w) {
        // A stored value that is no number leaves the control at its current value.
        if (w.istZahl())
            s->setValue(w.ganzzahl());
    };
    {
        // Signals are blocked, so the value handlers do not run; the labels are therefore set by
        // hand from the values.
        const QSignalBlocker a(hScroll1_);
        const QSignalBlocker b(hScroll2_);
        setzen(hScroll1_, z.formelBreite);
        setzen(hScroll2_, z.formelHoehe);
        label3_->setText(ganzText(hScroll1_->value()));
        label7_->setText(ganzText(hScroll2_->value()));
    }
    const std::array<const Profilwert*, 5> groessen{nullptr, &z.formelSchriftgroesse1, &z.formelSchriftgroesse2,
                                                    &z.formelSchriftgroesse3, &z.formelSchriftgroesse4};
    for (int i = 1; i <= 4; ++i) {
        const QSignalBlocker s(upDown_[size_t(i)]);
        if (groessen[size_t(i)]->istZahl())
            upDown_[size_t(i)]->setValue(groessen[size_t(i)]->ganzzahl());
        groessenLabel_[size_t(i)]->setText(ganzText(upDown_[size_t(i)]->value()));
    }
    const QString h = z.formelAusrichtungH.text().trimmed();
    const QString v = z.formelAusrichtungV.text().trimmed();
    // A list takes only a value it holds, while Text6 and Text7 take any non-empty saved text, so
    // a value outside the lists still stands in its field.
    if (combo2_->findText(h) >= 0)
        combo2_->setCurrentText(h);
    if (combo1_->findText(v) >= 0)
        combo1_->setCurrentText(v);
    if (!h.isEmpty())
        text6_->setText(h);
    if (!v.isEmpty())
        text7_->setText(v);
    // Any non-zero stored value checks the border box.
    check_[2]->setChecked(z.formelRand.ganzzahl() != 0);

    for (QPlainTextEdit* t : {text3_, text10_})
        hintergrundSetzen(t, z.farbeAnzeigefelder.farbe(), QPalette::Base);
    hintergrundSetzen(text1_, z.farbeAnzeigefelder.farbe(), QPalette::Base);

    laedt_ = false;
    // One page build for all loaded settings, after laedt_ is cleared.
    aktualisieren();
}

void TexEdit::beiAktivierung()
{
    const ShellZustand& z = shellZustand();
    // Colours changed elsewhere in the program show up here on every activation: fields, labels
    // and colour swatches.
    text9_->setText(hexText(z.farbeFormelHintergrund));
    label12_->setText(hexText(z.farbeFormelHintergrund));
    text8_->setText(hexText(z.farbeFormelFenster));
    label17_->setText(hexText(z.farbeFormelFenster));
    hintergrundSetzen(picture3_, z.farbeFormelHintergrund.farbe(), QPalette::Window);
    hintergrundSetzen(picture4_, z.farbeFormelFenster.farbe(), QPalette::Window);
    text2_->setFocus(Qt::OtherFocusReason);
}

void TexEdit::farbfeldSetzen(QFrame* feld, const QString& text)
{
    // A text that is no colour leaves the swatch as it was.
    if (const auto f = farbeAusHexZiffern(text))
        hintergrundSetzen(feld, f->farbe(), QPalette::Window);
}

void TexEdit::einstellungenAusSteuerelementen()
{
    ShellZustand& z = shellZustand();
    // Copies the controls into the shell state without writing the profile; alignment comes from
    // the lists, not from Text6 and Text7, and the colours are not copied.
    z.formelSchriftgroesse1 = Profilwert(groessenLabel_[1]->text());
    z.formelSchriftgroesse2 = Profilwert(groessenLabel_[2]->text());
    z.formelSchriftgroesse3 = Profilwert(groessenLabel_[3]->text());
    z.formelSchriftgroesse4 = Profilwert(groessenLabel_[4]->text());
    z.formelBreite = Profilwert(label3_->text());
    z.formelHoehe = Profilwert(label7_->text());
    z.formelAusrichtungH = Profilwert(combo2_->currentText());
    z.formelAusrichtungV = Profilwert(combo1_->currentText());
    z.formelCodebase = Profilwert(text4_->text());
    z.formelArchiv = Profilwert(text5_->text());
    z.formelRand = Profilwert(check_[2]->isChecked() ? 1 : 0);
}

void TexEdit::texSeiteErzeugen()
{
    Formelparameter p;
    // Every parameter is handed over as the text the controls show, not as a number.
    p.schriftgroesse1 = toCp1252(groessenLabel_[1]->text());
    p.schriftgroesse2 = toCp1252(groessenLabel_[2]->text());
    p.schriftgroesse3 = toCp1252(groessenLabel_[3]->text());
    p.schriftgroesse4 = toCp1252(groessenLabel_[4]->text());
    p.breite = toCp1252(label3_->text());
    p.hoehe = toCp1252(label7_->text());
    p.ausrichtungH = toCp1252(combo2_->currentText());
    p.ausrichtungV = toCp1252(combo1_->currentText());
    p.appletHintergrund = toCp1252(text9_->text());
    p.seitenHintergrund = toCp1252(text8_->text());
    p.codebase = toCp1252(text4_->text());
    p.archiv = toCp1252(text5_->text());
    p.rand = check_[2]->isChecked() ? "1" : "0";

    // A character the term's code page does not hold (a Greek letter) goes
    // through the conversion as a mark and comes out as itself, as every
    // character the conversion does not know: in the TeX text as typed, in
    // the page as a character reference.
    QString term;
    std::vector<char32_t> fremde;
    // Example: "α+1" gives the term "\x01+1" with fremde holding U+03B1; a typed \x01 is dropped,
    // so each mark in term stands for exactly one entry of fremde, in order.
    for (const char32_t c : text2_->text().toUcs4()) {
        const QString z = QString::fromUcs4(&c, 1);
        if (c == char32_t(kFremdesZeichen))
            continue;
        if (isCp1252(z)) {
            term += z;
        } else {
            fremde.push_back(c);
            term += QChar(kFremdesZeichen);
        }
    }
    // The formula is made in mode 2, whose results this editor also shows when they come through
    // the display callback.
    TexFormel f = texFormelBauen(toCp1252(term), p, 2);
    // Replaces the marks in order by numeric references, α as "&#945;"; marks beyond the number of
    // entries are removed.
    const auto alsReferenzen = [&fremde](std::string& s) {
        size_t i = 0;
        for (size_t m = s.find(kFremdesZeichen); m != std::string::npos; m = s.find(kFremdesZeichen, m)) {
            const std::string ref = i < fremde.size() ? "&#" + std::to_string(quint32(fremde[i++])) + ";" : "";
            s.replace(m, 1, ref);
            // The search goes on after the inserted reference, so its characters are never
            // searched again.
            m += ref.size();
        }
    };
    QString tex = fromCp1252(f.tex);
    // The TeX text gets each character itself, in the order the marks appear.
    for (const char32_t c : fremde) {
        const qsizetype m = tex.indexOf(QChar(kFremdesZeichen));
        if (m < 0)
            break;
        tex.replace(m, 1, QString::fromUcs4(&c, 1));
    }
    alsReferenzen(f.appletBlock);
    alsReferenzen(f.seite);
    anzeigen(tex, f.appletBlock, f.seite);
    // A page that cannot be written keeps its old content; the view shows
    // the formula all the same.
    const QString pfad = formelOrdnerDatei(QStringLiteral("formel.htm"));
    // The folder is made first; the result of the write is not checked.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    writeBytes(pfad, f.seite);
}

void TexEdit::anzeigen(const QString& tex, const std::string& appletBlock, const std::string& seite)
{
    // Also reached through the display callback, for formulas made outside this window.
    text1_->setText(tex);
    text3_->setPlainText(alsAnzeige(appletBlock));
    webBrowser1_->seiteZeigen(fromCp1252(seite));
}

std::string TexEdit::MathMLText(const std::string& term)
{
    // Makes the MathML text, wraps it into a page, writes mathml.htm, shows the page in the second
    // view and returns the bare text for Text10.
    const std::string text = kx::MathMLText(term);
    const std::string seite = MathMLSeite(text);
    const QString pfad = formelOrdnerDatei(QStringLiteral("mathml.htm"));
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    writeBytes(pfad, seite);
    webBrowser2_->seiteZeigen(fromCp1252(seite));
    return text;
}

void TexEdit::mathmlAktualisieren()
{
    // The term comes from Combo3's text, which Text2 follows.
    text10_->setPlainText(alsAnzeige(MathMLText(toCp1252(combo3_->currentText()))));
}

void TexEdit::aktualisieren()
{
    if (laedt_)
        return;
    einstellungenAusSteuerelementen();
    texSeiteErzeugen();
    mathmlAktualisieren();
    // Automatic copying takes the applet block here.
    if (check_[3]->isChecked())
        kopieren(text3_->toPlainText());
}

void TexEdit::text2Geaendert()
{
    if (laedt_)
        return;
    // The settings are copied even when automatic updating is off; only the rebuild depends on
    // Check1.
    einstellungenAusSteuerelementen();
    if (!check_[1]->isChecked())
        return;
    texSeiteErzeugen();
    mathmlAktualisieren();
    if (check_[3]->isChecked())
        kopieren(sstab1_->currentIndex() <= HtmlScript ? text3_->toPlainText() : text10_->toPlainText());
}

void TexEdit::ansichtAktualisieren()
{
    // Builds the page from Text10 as it stands, so hand edits of the MathML script show in the
    // view.
    const std::string seite = mathmlSeiteAmStueck(alsDateitext(text10_->toPlainText()));
    const QString pfad = formelOrdnerDatei(QStringLiteral("mathml.htm"));
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    writeBytes(pfad, seite);
    webBrowser2_->seiteZeigen(fromCp1252(seite));
}

void TexEdit::kopieren(const QString& text)
{
    QClipboard* c = QApplication::clipboard();
    // The clipboard is cleared before the new text is set.
    c->clear();
    c->setText(text);
}

void TexEdit::scriptKopieren(Reiter reiter)
{
    kopieren(reiter == MathMLScript ? text10_->toPlainText() : text3_->toPlainText());
}

void TexEdit::melden(const QString& titel, const QString& text)
{
    texEditMeldung()(this, titel, text);
}

void TexEdit::dateiFehler(bool schreiben, const QString& name, const QString& grund)
{
    // A reason, when given, goes on a line of its own below the message.
    const QString zusatz = grund.isEmpty() ? QString() : QStringLiteral("\n") + grund;
    const QString datei = QDir::toNativeSeparators(name);
    if (englischeOberflaeche()) {
        melden(schreiben ? QStringLiteral("Error while saving") : QStringLiteral("Error while opening"),
               QStringLiteral("The file ") + datei
                   + (schreiben ? QStringLiteral(" could not be saved.") : QStringLiteral(" could not be opened."))
                   + zusatz);
    } else {
        melden(schreiben ? QStringLiteral("Fehler beim Speichern") : QString::fromUtf8("Fehler beim Öffnen"),
               QStringLiteral("Die Datei ") + datei
                   + (schreiben ? QStringLiteral(" konnte nicht gespeichert werden.")
                                : QString::fromUtf8(" konnte nicht geöffnet werden."))
                   + zusatz);
    }
}

bool TexEdit::einstellungenSpeichern()
{
    ShellZustand& z = shellZustand();
    z.formelCodebase = Profilwert(text4_->text());
    z.formelArchiv = Profilwert(text5_->text());
    // Unlike einstellungenAusSteuerelementen, alignment is taken from Text6 and Text7, which may
    // hold a value typed by hand.
    z.formelAusrichtungH = Profilwert(text6_->text());
    z.formelAusrichtungV = Profilwert(text7_->text());
    z.formelBreite = Profilwert(label3_->text());
    z.formelHoehe = Profilwert(label7_->text());
    z.formelSchriftgroesse1 = Profilwert(groessenLabel_[1]->text());
    z.formelSchriftgroesse2 = Profilwert(groessenLabel_[2]->text());
    z.formelSchriftgroesse3 = Profilwert(groessenLabel_[3]->text());
    z.formelSchriftgroesse4 = Profilwert(groessenLabel_[4]->text());
    z.formelRand = Profilwert(check_[2]->isChecked() ? 1 : 0);
    // A colour text that is no colour leaves that colour as it was.
    if (const auto f = farbeAusHexZiffern(text9_->text()))
        z.farbeFormelHintergrund = *f;
    if (const auto f = farbeAusHexZiffern(text8_->text()))
        z.farbeFormelFenster = *f;
    // The labels show the colours as stored after the checks above.
    label12_->setText(hexText(z.farbeFormelHintergrund));
    label17_->setText(hexText(z.farbeFormelFenster));

    QString grund;
    if (ProfilSchreiben(z.profilPfad, z, &grund))
        return true;
    // Failure keeps the new values in the shell state and reports why the profile was not written.
    melden(QStringLiteral("Kurvanix"), profilSpeichernMeldung(z.profilPfad, grund));
    return false;
}

QStringList TexEdit::eintraege() const
{
    QStringList l;
    for (int i = 0; i < combo3_->count(); ++i)
        l << combo3_->itemText(i);
    return l;
}

void TexEdit::speichernUnter()
{
    // Cancelling gives an empty name, and nothing happens.
    const QString name = dateiwahl()(this, true);
    if (!name.isEmpty())
        listeSpeichern(name);
}

void TexEdit::oeffnen()
{
    const QString name = dateiwahl()(this, false);
    if (!name.isEmpty())
        listeOeffnen(name);
}

bool TexEdit::listeSpeichern(const QString& name)
{
    if (name.isEmpty())
        return false;
    // A relative name is taken inside the work folder; an absolute path from the dialog stays as
    // it is.
    const QString pfad = QDir(arbeitsordner()).filePath(mitEndungFxt(name));
    QString grund;
    if (formellisteSchreiben(pfad, eintraege(), &grund))
        return true;
    dateiFehler(true, pfad, grund);
    return false;
}

bool TexEdit::listeOeffnen(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QString pfad = QDir(arbeitsordner()).filePath(mitEndungFxt(name));
    QStringList l;
    QString grund;
    if (!formellisteLesen(pfad, l, &grund)) {
        dateiFehler(false, pfad, grund);
        return false;
    }
    {
        // With signals blocked, neither gewaehlt_ nor Text2 changes during the refill; index -1
        // leaves no entry chosen.
        const QSignalBlocker sperre(combo3_);
        combo3_->clear();
        combo3_->addItems(l);
        combo3_->setCurrentIndex(-1);
    }
    gewaehlt_ = -1;
    // The first entry becomes the formula (which goes on into Text2).
    combo3_->setEditText(l.isEmpty() ? QString() : l.first());
    text2_->setText(combo3_->currentText());
    return true;
}

bool TexEdit::formelInDateiSpeichern()
{
    // Collected formulas take precedence over Text10; the collection is kept after saving.
    QString text = sammlung_.isEmpty() ? text10_->toPlainText() : sammlung_;
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // The file declares no encoding and no entities: a blank of the MathML
    // text and every character beyond ASCII (the raised dot, a "°") go in as
    // numeric references, so that any XML reader takes the file.
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral("&#160;"));
    QString ascii;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80)
            ascii += QChar(char16_t(c));
        else
            ascii += QStringLiteral("&#%1;").arg(quint32(c));
    }
    text = ascii;
    // A fixed frame with CR LF line ends; test.xml in the work folder is overwritten on every
    // save.
    std::string s = "<?xml version=\"1.0\" ?>\r\n";
    s += "<?xml-stylesheet href=\"test.css\" type=\"text/css\"?>\r\n";
    s += "<Homepage xmlns:html=\"http://www.w3.org/TR/REC-html40\">\r\n";
    s += alsDateitext(text) + "\r\n";
    s += "</Homepage>\r\n";
    const QString pfad = imArbeitsordner(QStringLiteral("test.xml"));
    QString grund;
    if (writeBytes(pfad, s, &grund))
        return true;
    dateiFehler(true, pfad, grund);
    return false;
}

void TexEdit::sammeln()
{
    QString t = text10_->toPlainText();
    // Each added script ends with a line end, so the next one starts on a new line.
    if (!t.isEmpty() && !t.endsWith(QLatin1Char('\n')))
        t += QLatin1Char('\n');
    sammlung_ += t;
    // The count shown is the number of "</m:math>" closings collected so far.
    const int anzahl = int(sammlung_.count(QStringLiteral("</m:math>")));
    quickInfo(englischeOberflaeche() ? QStringLiteral("Formulas collected: %1").arg(anzahl)
                         : QStringLiteral("Gesammelte Formeln: %1").arg(anzahl));
}

bool TexEdit::comboTaste(QKeyEvent* ev)
{
    switch (ev->key()) {
    case Qt::Key_Escape:
        // Escape removes only an entry still shown unchanged, keeps the typed text and leaves
        // nothing chosen; the key is consumed even when nothing is removed.
        if (gewaehlt_ >= 0 && gewaehlt_ < combo3_->count()) {
            const QString text = combo3_->currentText();
            const QSignalBlocker sperre(combo3_);
            combo3_->removeItem(gewaehlt_);
            combo3_->setCurrentIndex(-1);
            combo3_->setEditText(text);
            gewaehlt_ = -1;
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter appends the text to the list without changing text or choice.
        kombiEintragAnhaengen(combo3_, combo3_->currentText());
        return true;
    default:
        return false;
    }
}

bool TexEdit::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() == QEvent::Resize) {
        for (int i = 0; i < 4; ++i)
            if (obj == seite_[size_t(i)])
                reiterAnordnen(i);
        // Layout only; the page still gets its own resize event.
        return false;
    }
    const bool imKombi = obj == combo3_ || obj == combo3_->lineEdit();
    if (!imKombi && obj != text2_)
        return QWidget::eventFilter(obj, ev);
    // Accepting the override makes Escape, Return and Enter arrive as key presses at this filter
    // instead of acting as shortcuts of the window.
    if (ev->type() == QEvent::ShortcutOverride && imKombi) {
        const int taste = static_cast<QKeyEvent*>(ev)->key();
        if (taste == Qt::Key_Escape || taste == Qt::Key_Return || taste == Qt::Key_Enter)
            ev->accept();
        return false;
    }
    if (ev->type() != QEvent::KeyPress)
        return false;
    auto* taste = static_cast<QKeyEvent*>(ev);
    // A "*" in either field becomes the raised dot; only in the combo box do Escape and Enter act
    // on the list.
    if (malpunktEinsetzen(taste, imKombi ? combo3_->lineEdit() : text2_))
        return true;
    return imKombi && comboTaste(taste);
}

void TexEdit::resizeEvent(QResizeEvent* ev)
{
    QWidget::resizeEvent(ev);
    // Layout is computed in twips: at the minimum width of 11295, the three top fields are 11175
    // twips wide.
    const int w = pixelZuTwips(width());
    geometrie(combo3_, 60, 60, w - 120, kZeile);
    geometrie(text2_, 60, 450, w - 120, kZeile);
    geometrie(text1_, 60, 840, w - 120, kZeile);
    geometrie(sstab1_, 60, kTabOben, w - 180, kTabHoehe);
    // The settings panel reaches 100 twips past the window's width.
    geometrie(picture1_, 0, kTabOben + kTabHoehe + 60, w - 180 + 280, kHoehe - kTabOben - kTabHoehe - 60);
    const int rechts = w - 180 + 60;
    // Codebase and Archive fill the right column but keep at least 1000 twips: at width 11295 they
    // get 11175 - 5700 - 1400 = 4075 twips.
    for (QLineEdit* t : {text4_, text5_})
        t->setGeometry(twips(kSpalte2 + 1400), t == text4_ ? twips(60) : twips(450),
                       std::max(twips(1000), twips(rechts - kSpalte2 - 1400)), twips(kZeile));
}

void TexEdit::reiterAnordnen(int reiter)
{
    QWidget* s = seite_[size_t(reiter)];
    const int tabBreite = sstab1_->width();
    const int h = s->height();
    const int rand = twips(60);
    switch (reiter) {
    case TexAnsicht:
        picture2_->setGeometry(rand, rand, tabBreite - twips(120), h - 2 * rand);
        // The view is 300 twips wider than its frame, so that strip lies outside the frame and is
        // cut off.
        webBrowser1_->setGeometry(0, 0, picture2_->width() + twips(300), picture2_->height());
        break;
    case HtmlScript:
        text3_->setGeometry(rand, rand, tabBreite - twips(120), h - twips(600));
        command_[4]->setGeometry(rand, h - twips(480), twips(1700), twips(kKnopfHoehe));
        break;
    case MathMLScript: {
        text10_->setGeometry(rand, rand, tabBreite - twips(100), h - twips(1020));
        const int a = h - twips(900);
        command_[7]->setGeometry(rand, a, twips(2900), twips(kKnopfHoehe));
        command_[8]->setGeometry(rand + twips(3020), a, twips(1700), twips(kKnopfHoehe));
        command_[9]->setGeometry(rand + twips(4840), a, twips(2700), twips(kKnopfHoehe));
        command_[10]->setGeometry(rand + twips(7660), a, twips(1200), twips(kKnopfHoehe));
        const int b = h - twips(450);
        // These labels are kept by name only, so they are looked up on the page.
        s->findChild<QLabel*>(QStringLiteral("Label22"))->setGeometry(rand, b, twips(1000), twips(kZeile));
        combo4_->setGeometry(rand + twips(1060), b, twips(1900), twips(kZeile));
        s->findChild<QLabel*>(QStringLiteral("Label23"))->setGeometry(rand + twips(3100), b, twips(1200), twips(kZeile));
        label24_->setGeometry(rand + twips(4350), b, twips(400), twips(kZeile));
        upDown_[5]->setGeometry(rand + twips(4800), b, twips(330), twips(kZeile));
        break;
    }
    case Ansicht:
        picture7_->setGeometry(rand, rand, tabBreite - twips(120), h - twips(600));
        webBrowser2_->setGeometry(0, 0, picture7_->width() + twips(300), picture7_->height());
        command_[11]->setGeometry(rand, h - twips(480), twips(2500), twips(kKnopfHoehe));
        break;
    default:
        break;
    }
}

Fenstereintrag texEditEintrag()
{
    // The registry entry: object name and caption of the editor, Combo3 as its control name, no
    // help topic, and a lambda that makes a new editor.
    return {kTexEditName, kTitel, QString(), QStringLiteral("Combo3"), QString(),
            [] { return static_cast<QWidget*>(new TexEdit); }};
}

} // namespace kx
