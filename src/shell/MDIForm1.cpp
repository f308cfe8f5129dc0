/*
 * Builds the main window: an MDI area registered with the window registry, the menu bar, and an
 * icon bar holding one tool button per icon table entry, separator lines, a quick-info line and a
 * clock driven by a 60 ms timer. Programmstart runs the registered start-value setters, loads the
 * profile and applies its settings through startEinstellungenAnwenden. Icon clicks go through
 * iconAusloesen to showing or activating windows, paste, copy or close. Free functions give other
 * windows the single instance, the quick-info line, context help and twips conversion. Closing
 * asks through Programmende, closes the named and child windows and then emits beendet.
 */
#include "shell/MDIForm1.h"
#include "shell/Bildquelle.h"
#include "shell/Rueckfrage.h"

#include "shell/Befehle.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Hauptmenue.h"
#include "shell/Iconleiste.h"
#include "shell/KontextHilfe.h"
#include "shell/Profil.h"
#include "shell/ShellZustand.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace kx {

namespace {

// Holds the current main window; as a QPointer it turns null when that window is destroyed, and
// the destructor clears it as well.
QPointer<MDIForm1>& instanzZeiger()
{
    static QPointer<MDIForm1> p;
    return p;
}

// Empty until setzeKontextHilfe installs a handler; while it is empty, kontextHilfe opens the help
// window.
std::function<void(const QString&)>& hilfeHandler()
{
    static std::function<void(const QString&)> h;
    return h;
}

// Setters collected by startwerteEintragen, run in order on each call of Programmstart.
std::vector<std::function<void()>>& startwerte()
{
    static std::vector<std::function<void()>> l;
    return l;
}

// Milliseconds since the first call, from a timer started on demand; being monotonic, it keeps the
// quick-info expiry unaffected by changes of the wall clock.
qint64 monotonMs()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t.elapsed();
}

// Sizes of the icon bar, in twips.
constexpr int knopfTwips = 540;      // one icon button
constexpr int leisteTwips = 615;     // height of the bar
constexpr int uhrAbstandTwips = 1100; // the clock starts this far left of the right edge
// How long a quick-info text stays before zeitTick clears it.
constexpr int hinweisDauerMs = 5000;

// A text field of a child window: the line edit (not that of a combo box),
// the multi-line boxes and the edit line of a spin box.
QLineEdit* zeilenfeld(QWidget* w)
{
    // A line edit that belongs to a combo box is refused here, so kombifeld handles it instead.
    if (auto* le = qobject_cast<QLineEdit*>(w))
        return qobject_cast<QComboBox*>(le->parentWidget()) ? nullptr : le;
    // A spin box's own edit line is found among its children.
    if (auto* sb = qobject_cast<QAbstractSpinBox*>(w))
        return sb->findChild<QLineEdit*>();
    return nullptr;
}

QComboBox* kombifeld(QWidget* w)
{
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb;
    if (auto* le = qobject_cast<QLineEdit*>(w))
        return qobject_cast<QComboBox*>(le->parentWidget());
    return nullptr;
}

// A multi-line box; its viewport may hold the focus in its place.
QTextEdit* textfeld(QWidget* w)
{
    // Only two levels are tried, the widget and its parent, so a control nested deeper inside a
    // box is not matched.
    for (int i = 0; w && i < 2; ++i, w = w->parentWidget())
        if (auto* t = qobject_cast<QTextEdit*>(w))
            return t;
    return nullptr;
}

// The same two-level search as textfeld; QPlainTextEdit does not derive from QTextEdit, so it
// needs its own search.
QPlainTextEdit* klartextfeld(QWidget* w)
{
    for (int i = 0; w && i < 2; ++i, w = w->parentWidget())
        if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            return t;
    return nullptr;
}

// The picture of a picture box: a label's pixmap, or the property "bild"
// (a QImage or QPixmap) of a drawing widget. Null when it has none.
QImage bildVon(QWidget* w)
{
    // A Bildquelle is asked first and its answer is returned even when it is null; the property
    // and the label are tried only for other widgets.
    if (const auto* quelle = dynamic_cast<const Bildquelle*>(w))
        return quelle->kopierBild();
    const QVariant v = w->property("bild");
    if (v.canConvert<QImage>()) {
        QImage b = v.value<QImage>();
        if (!b.isNull())
            return b;
    }
    // A property that gave no usable QImage is tried again as a QPixmap.
    if (v.canConvert<QPixmap>()) {
        const QPixmap p = v.value<QPixmap>();
        if (!p.isNull())
            return p.toImage();
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QPixmap p = l->pixmap();
        if (!p.isNull())
            return p.toImage();
    }
    return QImage();
}

// Text selected in a QTextEdit or QPlainTextEdit, with plain line breaks.
QString auswahlText(const QTextCursor& c)
{
    QString t = c.selectedText();
    // selectedText marks line ends with Unicode paragraph and line separators; both become '\n' so
    // the clipboard gets ordinary line breaks.
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

} // namespace

// ---- what other windows use ----

void quickInfo(const QString& text)
{
    // Without a main window the text is dropped.
    if (MDIForm1* m = MDIForm1::instanz())
        m->quickInfoSetzen(text);
}

QString quickInfoText()
{
    MDIForm1* m = MDIForm1::instanz();
    return m ? m->quickInfo() : QString();
}

void kontextHilfe(const QString& thema)
{
    // An installed handler replaces the help window entirely.
    if (const auto& h = hilfeHandler()) {
        h(thema);
        return;
    }
    KontextHilfe(thema);
}

void setzeKontextHilfe(std::function<void(const QString&)> handler)
{
    hilfeHandler() = std::move(handler);
}

QMainWindow* hauptfenster()
{
    return MDIForm1::instanz();
}

double twipsProPixel()
{
    // Falls back to 96 dpi without a screen; at 96 dpi one pixel is 1440 / 96 = 15 twips, at 144
    // dpi it is 10.
    double dpi = 96.0;
    if (QScreen* s = QGuiApplication::primaryScreen())
        dpi = s->logicalDotsPerInchX();
    // The negated test also catches a NaN reading, which fails every comparison.
    if (!(dpi > 0))
        dpi = 96.0;
    return 1440.0 / dpi;
}

int twipsZuPixel(double twips)
{
    // Rounded to the nearest pixel: at 15 twips per pixel, 540 twips give 36 pixels and 100 twips
    // give 6.67, which rounds to 7.
    return int(std::lround(twips / twipsProPixel()));
}

int pixelZuTwips(double pixel)
{
    return int(std::lround(pixel * twipsProPixel()));
}

void startwerteEintragen(std::function<void()> setzen)
{
    // Empty functions are not stored, so Programmstart never calls an empty setter.
    if (setzen)
        startwerte().push_back(std::move(setzen));
}

// ---- the main window ----

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Kurvanix"));
    // instanz() returns this window from here on; a later MDIForm1 replaces it.
    instanzZeiger() = this;

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdiBereich"));
    setCentralWidget(mdi_);
    // Windows shown through the registry open in this area; the destructor unregisters it.
    Fensterregister::instanz().setzeMdiBereich(mdi_);

    // Each menu item's action is run through menuepunktAusfuehren.
    menueleisteAufbauen(menuBar(), [](const Menuepunkt& p) { menuepunktAusfuehren(p); });

    // The icon bar: a picture box along the top edge carrying the buttons,
    // the separator lines, the quick-info line and the clock.
    leiste_ = new QToolBar(QStringLiteral("Iconleiste"), this);
    leiste_->setObjectName(QStringLiteral("Iconleiste"));
    leiste_->setMovable(false);
    leiste_->setFloatable(false);
    leiste_->setContextMenuPolicy(Qt::PreventContextMenu);
    leiste_->setContentsMargins(0, 0, 0, 0);
    leiste_->layout()->setContentsMargins(0, 0, 0, 0);
    leiste_->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, leiste_);

    // bild1_ has no parent until addWidget places it in the tool bar.
    bild1_ = new QWidget;
    bild1_->setObjectName(QStringLiteral("Bild1"));
    // Mouse tracking delivers move events without a button held, so moving over the empty bar
    // clears the hint through the event filter.
    bild1_->setMouseTracking(true);
    bild1_->setFixedHeight(twipsZuPixel(leisteTwips));
    bild1_->setMinimumWidth(200);
    bild1_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bild1_->installEventFilter(this);
    leiste_->addWidget(bild1_);

    const int knopf = twipsZuPixel(knopfTwips);
    // This centres the buttons one pixel above the middle: at 15 twips per pixel the bar is 41
    // pixels and a button 36, so (41 - 36) / 2 - 1 = 1.
    const int oben = std::max(0, (bild1_->height() - knopf) / 2 - 1);
    for (const Iconknopf& k : iconknoepfe()) {
        auto* b = new QToolButton(bild1_);
        b->setObjectName(QStringLiteral("SSCommand%1").arg(k.nummer));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        // x stays 0 here; iconPositionenAnwenden later moves each button to its saved horizontal
        // place.
        b->move(0, oben);
        iconKnopfGestalten(b, k.nummer, knopf);
        b->setAccessibleName(QString::fromUtf8(k.editorText));
        // The filter sets the button's tool tip each time the mouse enters it.
        b->installEventFilter(this);
        const int nummer = k.nummer;
        connect(b, &QToolButton::clicked, this, [this, nummer] { iconAusloesen(nummer); });
        // Stored under its own number so that iconKnopf and the event filter find it by nummer.
        knoepfe_[k.nummer] = b;
    }

    linie1_ = new QFrame(bild1_);
    linie1_->setObjectName(QStringLiteral("Linie1"));
    linie1_->setFrameShape(QFrame::VLine);
    linie1_->setFrameShadow(QFrame::Sunken);
    // linie1_ is fixed at the left edge; linie2_ and linie3_ depend on the bar width and its end,
    // so leisteAnordnen places them.
    linie1_->setGeometry(0, 2, 2, bild1_->height() - 4);

    linie2_ = new QFrame(bild1_);
    linie2_->setObjectName(QStringLiteral("Linie2"));
    linie2_->setFrameShape(QFrame::VLine);
    linie2_->setFrameShadow(QFrame::Sunken);

    linie3_ = new QFrame(bild1_);
    linie3_->setObjectName(QStringLiteral("Linie3"));
    linie3_->setFrameShape(QFrame::HLine);
    linie3_->setFrameShadow(QFrame::Sunken);

    bezeichnung1_ = new QLabel(bild1_);
    bezeichnung1_->setObjectName(QStringLiteral("Bezeichnung1"));
    bezeichnung1_->setTextFormat(Qt::PlainText);
    // Mouse events pass through to bild1_, so moving over the hint also clears it.
    bezeichnung1_->setAttribute(Qt::WA_TransparentForMouseEvents);

    label1_ = new QLabel(QStringLiteral("time"), bild1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont uf = label1_->font();
    uf.setBold(true);
    label1_->setFont(uf);

    // Both clock sources can be replaced through setzeUhr.
    ms_ = monotonMs;
    tageszeit_ = [] { return QTime::currentTime(); };

    zeit1_ = new QTimer(this);
    zeit1_->setObjectName(QStringLiteral("Zeit1"));
    // Each tick checks the hint's expiry, so a hint disappears at most about 60 ms after its five
    // seconds are over.
    zeit1_->setInterval(60);
    connect(zeit1_, &QTimer::timeout, this, &MDIForm1::zeitTick);
    zeit1_->start();

    // 12000 by 9000 twips come to 800 by 600 pixels at 96 dpi.
    resize(twipsZuPixel(12000), twipsZuPixel(9000));
    // Arranged now for the initial width; later size changes of bild1_ arrive as Resize events in
    // the filter, which arranges the bar again.
    leisteAnordnen();
}

MDIForm1::~MDIForm1()
{
    // Cleared only while it still names this window, so the registration of a newer main window
    // survives.
    if (instanzZeiger() == this)
        instanzZeiger() = nullptr;
    if (Fensterregister::instanz().mdiBereich() == mdi_)
        Fensterregister::instanz().setzeMdiBereich(nullptr);
}

MDIForm1* MDIForm1::instanz()
{
    return instanzZeiger().data();
}

QToolButton* MDIForm1::iconKnopf(int nummer) const
{
    // Numbers outside 1 to 18 give null.
    return nummer >= 1 && nummer <= 18 ? knoepfe_[nummer] : nullptr;
}

void MDIForm1::Programmstart()
{
    ShellZustand& z = shellZustand();
    oberflaechenspracheSetzen(Oberflaechensprache::Deutsch);
    // The setters run before the profile is loaded, so where both set the same value, the
    // profile's value wins.
    for (const auto& setzen : startwerte())
        setzen();
    z.versionsText = QStringLiteral("6.2");
    // The clock shows the time at once instead of waiting for the first tick.
    label1_->setText(tageszeit_().toString(QStringLiteral("hh:mm")));

    // The profile is the one source of the settings, the user constants
    // among them: "S&peichern" of the constants writes them into it.
    const QString meldung = profilBeimStartLaden(z);
    // The settings are applied even when loading failed, using whatever values the state holds
    // then.
    startEinstellungenAnwenden();

    // The profile could not be read: the user learns once which file failed
    // and what is in use instead.
    if (!meldung.isEmpty()) {
        const QString titel = QStringLiteral("Kurvanix ") + z.versionsText;
        // meldung_ replaces the warning box when it is set.
        if (meldung_)
            meldung_(titel, meldung);
        else
            warnen(this, titel, meldung);
    }
}

void MDIForm1::startEinstellungenAnwenden()
{
    const ShellZustand& z = shellZustand();
    MenueSichtbarkeitSetzen();
    fensterPlatzieren();
    setWindowTitle(QStringLiteral(" Kurvanix ") + z.versionsText);
    mdi_->setBackground(z.farbeHauptfenster.farbe());
    leisteAnordnen();
    iconOptionenAnwenden();
    iconPositionenAnwenden();
}

void MDIForm1::MenueSichtbarkeitSetzen()
{
    menueSichtbarkeitAnwenden(menuBar(), shellZustand().menueFlags);
}

void MDIForm1::fensterPlatzieren()
{
    const ShellZustand& z = shellZustand();
    // Before the window is placed on a screen, the primary screen is used.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect bildschirm = s->geometry();
    const QRect verfuegbar = s->availableGeometry();
    const double tpp = twipsProPixel();
    const double bB = bildschirm.width() * tpp, bH = bildschirm.height() * tpp; // screen in twips

    double links = 0, oben = 0, breite = 0, hoehe = 0;
    switch (z.startModus) {
    // For example, a 1920-pixel screen at 15 twips per pixel is 28800 twips wide; 28700 twips give
    // 1913 pixels, and the 50-twip margin gives 3 pixels.
    case 1:
        links = 50; oben = 50; breite = bB - 100; hoehe = bH - 100;
        break;
    case 2:
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    case 3:
        // Mode 3 takes the saved rectangle, mode 4 only the saved size, which is centred below.
        links = z.fensterLinks; oben = z.fensterOben; breite = z.fensterBreite; hoehe = z.fensterHoehe;
        break;
    case 4:
        breite = z.fensterBreite; hoehe = z.fensterHoehe;
        break;
    default:
        return; // the designed size and place
    }
    setWindowState(windowState() & ~Qt::WindowMaximized);
    // Never out of sight: the rectangle is kept inside the available screen,
    // and never smaller than a usable window.
    const int w = std::clamp(twipsZuPixel(breite), std::min(480, verfuegbar.width()), verfuegbar.width());
    const int h = std::clamp(twipsZuPixel(hoehe), std::min(320, verfuegbar.height()), verfuegbar.height());
    int x, y;
    if (z.startModus == 4) {
        x = bildschirm.x() + (bildschirm.width() - w) / 2;
        y = bildschirm.y() + (bildschirm.height() - h) / 2;
    } else {
        x = bildschirm.x() + twipsZuPixel(links);
        y = bildschirm.y() + twipsZuPixel(oben);
    }
    // Since w is at most the available width, the upper bound is never below the left edge.
    x = std::clamp(x, verfuegbar.left(), verfuegbar.left() + verfuegbar.width() - w);
    y = std::clamp(y, verfuegbar.top(), verfuegbar.top() + verfuegbar.height() - h);
    resize(w, h);
    move(x, y);
}

void MDIForm1::imBildschirmHalten()
{
    // A maximized or full-screen window is left to the window manager.
    if (isMaximized() || isFullScreen())
        return;
    QScreen* s = screen();
    if (!s)
        return;
    const QRect verfuegbar = s->availableGeometry();
    const QRect rahmen = frameGeometry();
    if (verfuegbar.contains(rahmen))
        return;
    // resize sets the inner size, so the frame border is subtracted: with 1000 pixels available
    // and a 1040-pixel frame that has 30 pixels of border, the inner height becomes 970.
    const QSize rand = rahmen.size() - size();
    const int w = std::min(rahmen.width(), verfuegbar.width());
    const int h = std::min(rahmen.height(), verfuegbar.height());
    if (w != rahmen.width() || h != rahmen.height())
        resize(w - rand.width(), h - rand.height());
    // The clamp starts from the frame's old position and uses the new frame size.
    const int x = std::clamp(rahmen.x(), verfuegbar.left(), verfuegbar.left() + verfuegbar.width() - w);
    const int y = std::clamp(rahmen.y(), verfuegbar.top(), verfuegbar.top() + verfuegbar.height() - h);
    move(x, y);
}

void MDIForm1::iconOptionenAnwenden()
{
    ShellZustand& z = shellZustand();
    const int o = z.iconOptionen;
    // Each digit of iconOptionen switches one part: 111 shows everything, 101 hides the quick-info
    // line and turns tool tips off, and 10 hides the bar but keeps hints on.
    leiste_->setVisible(o > 98);
    if (o % 100 > 9) {
        // Any non-zero value turns on iconTooltip's texts.
        z.tooltipsAn = -1;
        bezeichnung1_->setVisible(true);
    } else {
        bezeichnung1_->setVisible(false);
        z.tooltipsAn = 0;
    }
    label1_->setVisible(o % 10 == 1);
}

void MDIForm1::iconPositionenAnwenden()
{
    const ShellZustand& z = shellZustand();
    for (int n = 1; n <= 18; ++n)
        if (QToolButton* b = knoepfe_[n])
            b->move(twipsZuPixel(z.iconPositionen[n]), b->y());
}

void MDIForm1::leisteAnordnen()
{
    const ShellZustand& z = shellZustand();
    const int breite = bild1_->width();
    const int hoehe = bild1_->height();
    const int ende = twipsZuPixel(z.iconLeisteEnde.zahl());
    // The separator sits 50 twips after the end of the buttons.
    linie2_->setGeometry(ende + twipsZuPixel(50) - 1, 2, 3, hoehe - 4);
    linie3_->setGeometry(0, hoehe - 2, std::max(breite, 1), 2);
    // At 15 twips per pixel and a bar 900 pixels wide, the clock starts at 900 - 73 = 827 and is
    // 67 pixels wide.
    const int uhrX = breite - twipsZuPixel(uhrAbstandTwips);
    label1_->setGeometry(uhrX, 0, twipsZuPixel(uhrAbstandTwips - 100), hoehe - 2);
    const int hinweisX = ende + twipsZuPixel(130);
    // The hint runs up to the clock, or to 4 pixels before the right edge when the clock is
    // hidden; max keeps its width from going negative on a narrow bar.
    const int hinweisEnde = label1_->isHidden() ? breite - 4 : uhrX - 4;
    bezeichnung1_->setGeometry(hinweisX, 0, std::max(0, hinweisEnde - hinweisX), hoehe - 2);
}

void MDIForm1::quickInfoSetzen(const QString& text)
{
    bezeichnung1_->setText(text);
    // Every call, an empty one included, restarts the five-second expiry.
    hinweisAblauf_ = ms_() + hinweisDauerMs;
}

QString MDIForm1::quickInfo() const
{
    return bezeichnung1_->text();
}

void MDIForm1::zeitTick()
{
    // The guard stops every tick from setting the empty text and the expiry again once the hint is
    // gone.
    if (!bezeichnung1_->text().isEmpty() && ms_() > hinweisAblauf_)
        quickInfoSetzen(QString());
    label1_->setText(tageszeit_().toString(QStringLiteral("hh:mm")));
}

void MDIForm1::setzeUhr(std::function<qint64()> millisekunden, std::function<QTime()> tageszeit)
{
    // An empty function restores the default for that clock.
    ms_ = millisekunden ? std::move(millisekunden) : std::function<qint64()>(monotonMs);
    tageszeit_ = tageszeit ? std::move(tageszeit) : std::function<QTime()>([] { return QTime::currentTime(); });
}

void MDIForm1::setzeBeendenFrage(std::function<bool(const QString&, const QString&)> frage)
{
    frage_ = std::move(frage);
}

void MDIForm1::setzeMeldung(std::function<void(const QString&, const QString&)> meldung)
{
    meldung_ = std::move(meldung);
}

QWidget* MDIForm1::aktivesSteuerelement() const
{
    // The focused control of the active child window, or null when no child window is active.
    QMdiSubWindow* sub = mdi_->currentSubWindow();
    if (!sub || !sub->widget())
        return nullptr;
    return sub->widget()->focusWidget();
}

void MDIForm1::einfuegen()
{
    QWidget* f = aktivesSteuerelement();
    if (!f)
        return;
    const QString text = QGuiApplication::clipboard()->text();
    // The combo box test comes first because zeilenfeld refuses combo box line edits; a combo box
    // that is not editable receives nothing.
    if (QComboBox* cb = kombifeld(f)) {
        if (cb->isEditable() && cb->lineEdit())
            cb->lineEdit()->insert(text);
    } else if (QLineEdit* le = zeilenfeld(f)) {
        if (!le->isReadOnly())
            le->insert(text);
    } else if (QTextEdit* te = textfeld(f)) {
        if (!te->isReadOnly())
            te->insertPlainText(text);
    } else if (QPlainTextEdit* pe = klartextfeld(f)) {
        if (!pe->isReadOnly())
            pe->insertPlainText(text);
    }
}

void MDIForm1::kopierHinweis()
{
    const bool englisch = englischeOberflaeche();
    const QString titel = englisch ? QStringLiteral("Copy text") : QStringLiteral("Text kopieren");
    const QString text = englisch ? QStringLiteral("Text must first be selected for copying.")
                                  : QString::fromUtf8("Es muß erst Text zum Kopieren markiert werden.");
    if (meldung_)
        meldung_(titel, text);
    else
        warnen(this, titel, text);
}

void MDIForm1::kopieren()
{
    // Nothing to copy leaves the clipboard as it was.
    QClipboard* ablage = QGuiApplication::clipboard();
    QWidget* f = aktivesSteuerelement();
    if (!f) {
        // With no focused control, the user is told to select text first.
        kopierHinweis();
        return;
    }
    if (QComboBox* cb = kombifeld(f)) {
        // A combo box copies its whole current text rather than a selection, and shows no hint
        // when that text is empty.
        if (!cb->currentText().isEmpty())
            ablage->setText(cb->currentText());
        return;
    }
    QString auswahl;
    bool istText = true;
    if (QLineEdit* le = zeilenfeld(f))
        auswahl = kopierText(le);
    else if (QTextEdit* te = textfeld(f))
        auswahl = auswahlText(te->textCursor());
    else if (QPlainTextEdit* pe = klartextfeld(f))
        auswahl = auswahlText(pe->textCursor());
    else
        istText = false;
    // A text field with an empty selection gets the hint; any other control is copied as a
    // picture, or leaves the clipboard unchanged when it has no picture.
    if (istText) {
        if (auswahl.isEmpty())
            kopierHinweis();
        else
            ablage->setText(auswahl);
        return;
    }
    const QImage bild = bildVon(f);
    if (!bild.isNull())
        ablage->setImage(bild);
}

void MDIForm1::iconAusloesen(int nummer)
{
    // Numbers without an icon table entry do nothing.
    const Iconknopf* k = iconknopf(nummer);
    if (!k)
        return;
    const QString ziel = QString::fromUtf8(k->ziel);
    const QString fokus = QString::fromUtf8(k->fokus);
    switch (k->aktion) {
    case Iconaktion::Zeigen:
        fensterZeigen(ziel, fokus);
        break;
    case Iconaktion::Aktivieren:
        fensterAktivieren(ziel, fokus);
        break;
    case Iconaktion::Einfuegen:
        einfuegen();
        break;
    case Iconaktion::Kopieren:
        kopieren();
        break;
    case Iconaktion::Beenden:
        close();
        break;
    }
}

void MDIForm1::beenden(Endfrage frage)
{
    endfrage_ = frage;
    close();
    // close() delivers the close event at once, so the choice applies only to this close; later
    // closes, for example through the window frame, ask again.
    endfrage_ = Endfrage::stellen;
}

bool MDIForm1::Programmende(Endfrage frage)
{
    const ShellZustand& z = shellZustand();
    if (frage == Endfrage::stellen) {
        QString titel, text;
        if (englischeOberflaeche()) {
            text = QStringLiteral("Are You sure to exit Kurvanix ") + z.versionsText + QStringLiteral(" ?");
            titel = QStringLiteral(" Exit Kurvanix ") + z.versionsText;
        } else {
            text = QStringLiteral("Wollen Sie Kurvanix ") + z.versionsText + QStringLiteral(" wirklich beenden?");
            titel = QStringLiteral("Kurvanix ") + z.versionsText + QStringLiteral(" beenden");
        }
        bool ja;
        if (frage_) {
            ja = frage_(titel, text);
        } else {
            ja = frageJaNein(this, titel, text);
        }
        // true means cancel: closeEvent ignores the event and the program keeps running.
        if (!ja)
            return true;
    }
    auto& reg = Fensterregister::instanz();
    // The two named windows are closed through the registry before all child windows are closed.
    reg.schliessen(QStringLiteral("form18"));
    reg.schliessen(QStringLiteral("Form5"));
    mdi_->closeAllSubWindows();
    // false lets closeEvent accept the close.
    return false;
}

void MDIForm1::closeEvent(QCloseEvent* e)
{
    if (Programmende(endfrage_)) {
        e->ignore();
        return;
    }
    // Stopping the timer ends the ticks of the closing window.
    zeit1_->stop();
    e->accept();
    emit beendet();
}

void MDIForm1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    leisteAnordnen();
}

void MDIForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Checked only on the first show, so later shows do not move the window.
    if (ersteAnzeige_) {
        ersteAnzeige_ = false;
        // Once the window manager has added the frame, the whole frame must
        // still lie on the screen.
        QTimer::singleShot(0, this, &MDIForm1::imBildschirmHalten);
    }
}

void MDIForm1::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange)
        return;
    ShellZustand& z = shellZustand();
    if (!isActiveWindow()) {
        // When the main window loses activation, the topic key becomes "LEER".
        z.hilfeThema = QStringLiteral("LEER");
        return;
    }
    auto& reg = Fensterregister::instanz();
    // An active child window known to the registry gives its own topic, or "LEER" when it has
    // none; an unnamed child leaves the topic unchanged; with no active child the key is "MDI".
    if (QMdiSubWindow* sub = mdi_->currentSubWindow()) {
        const QString name = reg.nameVon(sub);
        if (!name.isEmpty()) {
            const QString thema = reg.hilfeThema(name);
            z.hilfeThema = thema.isEmpty() ? QStringLiteral("LEER") : thema;
        }
        return;
    }
    z.hilfeThema = QStringLiteral("MDI");
}

bool MDIForm1::eventFilter(QObject* o, QEvent* e)
{
    if (o == bild1_) {
        if (e->type() == QEvent::MouseMove)
            quickInfoSetzen(QString()); // the empty part of the bar clears the hint
        else if (e->type() == QEvent::Resize)
            leisteAnordnen();
        // Events of bild1_ are never consumed.
        return false;
    }
    if (e->type() == QEvent::Enter || e->type() == QEvent::ToolTip) {
        for (int n = 1; n <= 18; ++n) {
            if (o != knoepfe_[n])
                continue;
            const ShellZustand& z = shellZustand();
            // The tip is rebuilt on every entry, so a change of tooltipsAn takes effect at once.
            const QString tipp = iconTooltip(n, z.tooltipsAn);
            knoepfe_[n]->setToolTip(tipp);
            // Swallowing the ToolTip event while tips are off keeps any tip from showing.
            if (e->type() == QEvent::ToolTip && tipp.isEmpty())
                return true;
            break;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

} // namespace kx
