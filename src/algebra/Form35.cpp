/*
 * Builds the window for a linear system of up to gaussZeilen equations and runs a Gauss
 * elimination whose steps are written back into the grid of boxes as they happen. The first scroll
 * bar sets the size n, which anordnen lays out and stores in the shared Form35 state, and the
 * second sets the pause after each step. berechnen reads the boxes through tabelleEinlesen into
 * the shared coefficient table, which also becomes the starting table for rueckgaengig. It then
 * drives eliminieren and aufloesen through callbacks that repaint each changed cell and each
 * solution. speichern and laden go through the system file panel, and a close is refused while a
 * calculation runs.
 */
#include "algebra/Form35.h"

#include "algebra/Algebrafelder.h"
#include "shell/Fensterhilfen.h"
#include "algebra/AlgebraZustand.h"
#include "algebra/Systemdateifeld.h"
#include "algebra/Koeffiziententext.h"
#include "algebra/Systemdateien.h"
#include "common/Zahlformat.h"
#include "shell/Fensterregister.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "shell/Rueckfrage.h"
#include "analysis/Werkzeugflaechen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>

#include <cmath>

namespace kx {

namespace {

// The form of a cell the elimination changes or the undo restores: the
// general number with a 0 before the separator of the user's settings (a
// pattern without digit places), by the one writer of results.
Ergebnismuster landesform()
{
    return Ergebnismuster::muster("");
}

} // namespace

namespace {

// Grid geometry inside the frame, twips.
constexpr int streifenLinks = 60;
// Top of row strip 0 inside the frame; each further strip lies form35ZeilenAbstand lower, so strip
// 9 starts at 480 + 9 × 570 = 5610 twips.
constexpr int streifenOben = 480;
constexpr int form35ZeilenAbstand = 570;
// Horizontal distance between neighbouring columns, used for the boxes, the column heads and the
// width of each strip.
constexpr int form35SpaltenAbstand = 750;
constexpr int frameLinks = 120;
// The frame's top, which the solution panel and its label also use so that they line up with the
// grid rows.
constexpr int frameOben = 900;

// The window's part of the algebra state; the tables kept there are what berechnen, speichern,
// laden and rueckgaengig work on.
Form35Zustand& form35Zustand()
{
    return algebraZustand().form35;
}

// Horizontal bar that moves by one for both arrow and page clicks, always at the same spot inside
// its group box. The value is set here, before the caller connects any signal, so setting it sends
// nothing to the window.
QScrollBar* rollbalken(QWidget* eltern, const char* name, int min, int max, int wert)
{
    auto* s = new QScrollBar(Qt::Horizontal, eltern);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setValue(wert);
    s->setGeometry(twips(120), twips(300), twips(1335), twips(255));
    return s;
}

} // namespace

// Creates every box of the largest system once; anordnen only hides, resizes and renames them for
// a smaller n.
Form35::Form35(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form35"));
    setWindowTitle(QStringLiteral("Lineare Gleichungssysteme "));
    setFixedSize(twips(10860), twips(7755));
    beimErstenZeigenPlatzieren(this, [](QSize, QSize) { return QPoint(0, 0); });

    auto* frame3 = new QGroupBox(QStringLiteral("Variablenanzahl"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(twips(120), twips(60), twips(2175), twips(735));
    // The size ranges from 2 to gaussZeilen and starts at the largest.
    hscroll1_ = rollbalken(frame3, "HScroll1", 2, gaussZeilen, gaussZeilen);
    label2_ = feldLabel(frame3, "Label2", QStringLiteral("10"), 1560, 300, 495);

    auto* frame2 = new QGroupBox(QStringLiteral("Pause"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(twips(2400), twips(60), twips(2175), twips(735));
    // Steps 0 to 10, which pauseGeaendert turns into 0 to 5 seconds.
    hscroll2_ = rollbalken(frame2, "HScroll2", 0, 10, 0);
    label3_ = feldLabel(frame2, "Label3", QStringLiteral("0.0"), 1560, 300, 495);

    commands_[1] = feldKnopf(this, "Command1", QStringLiteral("&Berechnen"), 4695, 60, 1560);
    commands_[2] = feldKnopf(this, "Command2", QString::fromUtf8("&Rückgängig"), 4695, 465, 1560);
    commands_[4] = feldKnopf(this, "Command4", QStringLiteral("&Speichern/Laden"), 6315, 60, 1560);
    commands_[3] = feldKnopf(this, "Command3", QString::fromUtf8("&Schließen"), 6315, 465, 1560);
    commands_[2]->setToolTip(QStringLiteral("stellt Ausgangszustand wieder her"));
    commands_[4]->setToolTip(QStringLiteral("Gleichungssystem speichern/laden"));
    // Result line in dark red for the not-solvable and range messages; it is hidden at the start
    // of each calculation.
    label18_ = feldLabel(this, "Label18", QString(), 7995, 120, 2745, 660);
    label18_->setWordWrap(true);
    {
        QPalette p = label18_->palette();
        p.setColor(QPalette::WindowText, QColor(192, 0, 0));
        label18_->setPalette(p);
    }

    frame1_ = new QGroupBox(QStringLiteral("Gleichungssystem"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twips(frameLinks), twips(frameOben), twips(8595), twips(6240));
    // One head per column: head k stands over column k + 1, and anordnen moves head 10 over the
    // right side of the current size.
    static const char* const koepfe[gaussSpalten] = {"a1 X1",  "+a2 X2", "+a3 X3", "+a4 X4",   "+a5 X5", "+a6 X6",
                                                      "+a7 X7", "+a8 X8", "+a9 X9", "+a10 X10", "= b"};
    for (int k = 0; k < gaussSpalten; ++k) {
        const QByteArray name = "Label1(" + QByteArray::number(k) + ")";
        koepfe_[size_t(k)] = feldLabel(frame1_, name.constData(), QString::fromLatin1(koepfe[k]),
                                       streifenLinks + 90 + form35SpaltenAbstand * k, 300, 735, 225);
    }
    // Strip k holds equation k + 1; felder_ is indexed from 1 in both directions, so index 0 stays
    // unused.
    for (int k = 0; k < gaussZeilen; ++k) {
        auto* streifen = new QWidget(frame1_);
        streifen->setObjectName(QStringLiteral("Picture1(%1)").arg(k));
        streifen->setGeometry(twips(streifenLinks), twips(streifenOben + form35ZeilenAbstand * k),
                              twips(form35SpaltenAbstand * gaussZeilen + 975), twips(495));
        streifen_[size_t(k)] = streifen;
        for (int c = 1; c <= gaussSpalten; ++c) {
            const QByteArray name = "Text" + QByteArray::number(c) + "(" + QByteArray::number(k) + ")";
            QLineEdit* t = feldZeile(streifen, name.constData(), 90 + form35SpaltenAbstand * (c - 1), 105, 675);
            t->setText(QStringLiteral("0"));
            felder_[size_t(k + 1)][size_t(c)] = t;
        }
    }

    label4_ = feldLabel(this, "Label4", QString::fromUtf8("Lösungen"), 0, frameOben + 195, 1500, 255);
    picture2_ = new QWidget(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    // X1 to X10 sit in a panel that anordnen places to the right of the grid; the boxes are
    // read-only and are filled only by the elimination's callbacks.
    for (int i = 1; i <= gaussZeilen; ++i) {
        const QByteArray xname = "Label" + QByteArray::number(4 + i);
        xLabels_[size_t(i)] = feldLabel(picture2_, xname.constData(), QStringLiteral("X%1 =").arg(i), 0,
                                        form35ZeilenAbstand * (i - 1) + 15, 540);
        const QByteArray name = "Text" + QByteArray::number(11 + i);
        loesungen_[size_t(i)] = feldZeile(picture2_, name.constData(), 570, form35ZeilenAbstand * (i - 1), 1275);
        loesungen_[size_t(i)]->setReadOnly(true);
    }

    dateifeld_ = new Systemdateifeld(this, QStringLiteral(".GLS"), 4695, 1080);

    // Moving the size bar lays the window out again at once; the pause bar only changes the stored
    // duration.
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this] { anordnen(); });
    connect(hscroll2_, &QScrollBar::valueChanged, this, [this] { pauseGeaendert(); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { rueckgaengig(); });
    connect(commands_[4], &QPushButton::clicked, this, [this] {
        dateifeld_->show();
        dateifeld_->raise();
    });
    connect(commands_[3], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    connect(dateifeld_, &Systemdateifeld::speichernGewaehlt, this, [this] { speichern(); });
    connect(dateifeld_, &Systemdateifeld::ladenGewaehlt, this, [this] { laden(); });

    // Load: n = 10 and no pause; the tables keep what they held.
    form35Zustand().systemGroesse = gaussZeilen;
    form35Zustand().pausenDauer = 0;
    // Called directly because the bar's value was set before the connection above, so no
    // valueChanged has reached this window.
    anordnen();
    label2_->setText(QStringLiteral("10"));
    // The colours are applied again on each activation, so a change to the shell settings shows
    // when the window next comes to the front, and once now for the first showing.
    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
    beiAktivierung();
}

// Copies the shell settings onto the widgets. With tooltips off, the two tooltips are cleared. The
// input colour goes on all 110 grid boxes, visible or not, and the display colour on the three
// labels and the solution boxes.
void Form35::beiAktivierung()
{
    const ShellZustand& s = shellZustand();
    if (s.tooltipsAn == 0) {
        commands_[2]->setToolTip(QString());
        commands_[4]->setToolTip(QString());
    }
    for (int r = 1; r <= gaussZeilen; ++r)
        for (int c = 1; c <= gaussSpalten; ++c)
            hintergrundSetzen(felder_[size_t(r)][size_t(c)], s.farbeEingabefelder);
    for (QWidget* w : {static_cast<QWidget*>(label2_), static_cast<QWidget*>(label3_),
                       static_cast<QWidget*>(label18_)})
        hintergrundSetzen(w, s.farbeAnzeigefelder);
    for (int i = 1; i <= gaussZeilen; ++i)
        hintergrundSetzen(loesungen_[size_t(i)], s.farbeAnzeigefelder);
}

// Lays the window out for the bar's size n. Example n = 3: the solution panel starts at 750 × 3 +
// 1290 = 3540 twips and is 570 × 3 − 75 = 1635 high. Head 10 ("= b") moves to x = 60 + 90 + 2250 =
// 2400, and each strip becomes 3225 wide.
void Form35::anordnen()
{
    const int n = hscroll1_->value();
    form35Zustand().systemGroesse = n;
    label2_->setText(ganzTextMitBlank(n));
    const int links = form35SpaltenAbstand * n + 1290;
    picture2_->setGeometry(twips(links), twips(frameOben + streifenOben), twips(1845),
                           twips(form35ZeilenAbstand * n - 75));
    label4_->move(twips(links), label4_->y());
    picture2_->raise();
    label4_->raise();
    koepfe_[10]->move(twips(streifenLinks + 90 + form35SpaltenAbstand * n), koepfe_[10]->y());
    for (int k = 0; k < gaussZeilen; ++k) {
        QWidget* s = streifen_[size_t(k)];
        s->resize(twips(form35SpaltenAbstand * n + 975), s->height());
        // Strips for equations 1 to n are shown; the others are hidden but keep their text.
        s->setVisible(k < 2 || k < n);
        for (int c = 1; c <= gaussSpalten; ++c) {
            QLineEdit* t = felder_[size_t(k + 1)][size_t(c)];
            // Columns 1 to n + 1 show, and column n + 1 holds the right side b. For n = 3 the
            // boxes of column 4 are named b1 to b3 in messages.
            t->setVisible(c <= n + 1);
            // Named as the column heads say: a12, and b1 for the right side.
            alsZahlfeld(t, c == n + 1 ? QStringLiteral("b%1").arg(k + 1) : zellenname(k + 1, c));
        }
    }
    // Heads 0 and 1 always stand; heads 2 to 9 show only up to column n, so n = 3 shows heads 0 to
    // 2.
    for (int k = 2; k <= 9; ++k)
        koepfe_[size_t(k)]->setVisible(k < n);
    // Keeps the file panel above the widgets that were just moved.
    if (dateifeld_)
        dateifeld_->raise();
}

void Form35::pauseGeaendert()
{
    // Half a second a step of the bar.
    const double sekunden = rasterwertAb(0, 0.5, hscroll2_->value());
    form35Zustand().pausenDauer = sekunden;
    // Shown with one decimal, so a bar at 3 gives 1.5.
    label3_->setText(ergebnisText(Rechenwert::exakt(sekunden), Ergebnismuster::muster("0.0")).gezeigt);
}

// The test hook from setzeWarten, when set, replaces the real wait and receives the same seconds.
void Form35::pause()
{
    const double sekunden = form35Zustand().pausenDauer;
    if (warten_)
        warten_(sekunden);
    else
        pausieren(sekunden);
}

// Zero or negative seconds return at once. Otherwise it loops until the rounded milliseconds have
// passed, so 1.5 s waits 1500 ms. Each turn handles pending non-input events for up to 10 ms, so
// repainted cells and timers go on, then sleeps 5 ms; keys and clicks stay queued.
void Form35::pausieren(double sekunden)
{
    if (sekunden <= 0)
        return;
    QElapsedTimer uhr;
    uhr.start();
    const qint64 ms = qint64(std::llround(sekunden * 1000));
    while (uhr.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(5);
    }
}

// Works on a copy t, so any failure leaves the shared tables untouched. Example n = 3: the strict
// reading covers rows 1 to 3 and columns 1 to 4, and every other box takes the lenient branch.
bool Form35::tabelleEinlesen()
{
    Form35Zustand& z = form35Zustand();
    const int n = z.systemGroesse;
    // The cells of the system are read whole, an empty one as 0; a cell that
    // holds no number stops with a message naming it, before anything
    // changes. A cell outside the system keeps its old value where its text
    // is no number.
    Gausstabelle t = z.koeffizientenTabelle;
    for (int r = 1; r <= gaussZeilen; ++r)
        for (int c = 1; c <= gaussSpalten; ++c) {
            const QLineEdit* zelle = felder_[size_t(r)][size_t(c)];
            if (r <= n && c <= n + 1) {
                // A number beyond the range is said in the result line, as
                // every overflow of the elimination is.
                const Feldzahl f = feldzahl(zelle, politik::leerIstNullBisUnendlich);
                if (!f.gelesen()) {
                    f.melden(this);
                    return false;
                }
                // An infinite value means the typed number lay beyond a double's range; all ten
                // solution boxes are cleared before the message.
                if (!std::isfinite(f.wert())) {
                    loesungenLeeren(gaussZeilen);
                    zahlenbereichMelden();
                    return false;
                }
                t[size_t(r)][size_t(c)] = f.wert();
            } else if (const Feldzahl f = feldzahl(zelle, politik::leerIstNull); f.gelesen()) {
                t[size_t(r)][size_t(c)] = f.wert();
            }
        }
    // The table and the starting table change only here, after every cell was read; the starting
    // table is what rueckgaengig restores.
    z.koeffizientenTabelle = t;
    z.ausgangsTabelle = z.koeffizientenTabelle;
    z.ausgangBelegt = true;
    return true;
}

// repaint rather than update, so the emptied boxes show before the elimination's next step.
void Form35::loesungenLeeren(int bis)
{
    for (int i = 1; i <= bis; ++i) {
        loesungen_[size_t(i)]->clear();
        loesungen_[size_t(i)]->repaint();
    }
}

void Form35::zahlenbereichMelden()
{
    label18_->setText(zahlenbereichText());
    label18_->show();
}

// laeuft_ blocks a second start and any close while the steps run, because the pauses keep
// processing events.
void Form35::berechnen()
{
    if (laeuft_)
        return;
    laeuft_ = true;
    Form35Zustand& z = form35Zustand();
    if (!tabelleEinlesen()) {
        // The cell is named in a message; the solutions stay as they were.
        laeuft_ = false;
        return;
    }
    label18_->hide();
    // The duration is taken from the bar again as value / 2, so 4 gives 2 seconds.
    z.pausenDauer = hscroll2_->value() / 2.0;
    // All ten solutions are cleared, not only n, so an earlier larger system leaves none behind.
    loesungenLeeren(gaussZeilen);
    const int n = z.systemGroesse;

    // The typed numbers as computed values: every changed cell and every
    // solution is shown by the one writer of results, to the digits it
    // holds, and its box keeps the value it shows.
    for (int r = 1; r <= gaussZeilen; ++r)
        for (int c = 1; c <= gaussSpalten; ++c)
            werte_[size_t(r)][size_t(c)] = Rechenwert::eingabe(z.koeffizientenTabelle[size_t(r)][size_t(c)]);
    loesungWerte_ = {};
    Gausshaken haken;
    // Called for each cell the elimination changes. It writes the cell's value from werte_ in the
    // settings' form and paints it at once, so the step shows during the pause.
    haken.zelleGeaendert = [this](int r, int c) {
        QLineEdit* t = felder_[size_t(r)][size_t(c)];
        ergebnisSetzen(t, werte_[size_t(r)][size_t(c)], landesform());
        t->repaint();
    };
    // Both swapped rows are rewritten in full in the plain form, row q and then row p for each
    // column.
    haken.zeilenGetauscht = [this](int p, int q) {
        for (int c = 1; c <= gaussSpalten; ++c)
            for (int r : {q, p}) {
                QLineEdit* t = felder_[size_t(r)][size_t(c)];
                ergebnisSetzen(t, werte_[size_t(r)][size_t(c)], Ergebnismuster::schlicht());
                t->repaint();
            }
    };
    haken.pause = [this] { pause(); };
    haken.loesungGefunden = [this](int i) {
        ergebnisSetzen(loesungen_[size_t(i)], loesungWerte_[size_t(i)], Ergebnismuster::schlicht());
        loesungen_[size_t(i)]->repaint();
    };
    // The callback only sets and shows the message.
    haken.nullpivot = [this](int) {
        label18_->setText(englischeOberflaeche() ? QStringLiteral("System of equations not uniquely solvable")
                                                 : QString::fromUtf8("Gleichungssystem nicht eindeutig lösbar"));
        label18_->show();
    };
    // A system whose numbers leave the range of a double gets no solutions:
    // after an overflow the table is no longer an elimination of it.
    if (!eliminieren(werte_, n, gaussSpalten, haken)) {
        zahlenbereichMelden();
    } else if (aufloesen(werte_, n, loesungWerte_, haken) == Aufloesung::Ueberlauf) {
        loesungenLeeren(n);
        zahlenbereichMelden();
    }
    // The table and the solutions keep what their boxes show.
    for (int r = 1; r <= gaussZeilen; ++r)
        for (int c = 1; c <= gaussSpalten; ++c)
            z.koeffizientenTabelle[size_t(r)][size_t(c)] = werte_[size_t(r)][size_t(c)].gerundet();
    for (int i = 1; i <= gaussZeilen; ++i)
        z.loesungen[size_t(i)] = loesungWerte_[size_t(i)].gerundet();
    laeuft_ = false;
}

// Writes the boxes back from the starting table of the last successful reading, which each
// calculation and each save sets; before any such reading, every box is given an empty text. The
// shared coefficient table is not touched, since the next calculation reads the boxes again.
void Form35::rueckgaengig()
{
    const Form35Zustand& z = form35Zustand();
    for (int r = 1; r <= gaussZeilen; ++r)
        for (int c = 1; c <= gaussSpalten; ++c) {
            QLineEdit* t = felder_[size_t(r)][size_t(c)];
            if (z.ausgangBelegt)
                typwertSetzen(t, z.ausgangsTabelle[size_t(r)][size_t(c)], landesform());
            else
                ergebnisSetzen(t, QString());
            t->repaint();
        }
    for (int i = 1; i <= gaussZeilen; ++i) {
        loesungen_[size_t(i)]->clear();
        loesungen_[size_t(i)]->repaint();
    }
}

// Reading first means the file holds what the boxes show, and the starting table moves to it just
// as with a calculation.
void Form35::speichern()
{
    // A cell that holds no number is named; no file is written.
    if (!tabelleEinlesen())
        return;
    Gleichungssystemdatei d;
    d.n = form35Zustand().systemGroesse;
    d.a = form35Zustand().koeffizientenTabelle;
    dateifeld_->speichern(gleichungssystemZeilen(d));
}

// An empty path from the panel does nothing. A read failure is reported with its reason and leaves
// the table and boxes as they were. The solution boxes are left as they are.
void Form35::laden()
{
    const QString pfad = dateifeld_->genannterPfad();
    if (pfad.isEmpty())
        return;
    Dateigrund grund = Dateigrund::Keiner;
    const std::optional<Gleichungssystemdatei> d = gleichungssystemLesen(pfad, &grund);
    if (!d) {
        dateifeld_->ladefehlerMelden(pfad, grund);
        return;
    }
    Form35Zustand& z = form35Zustand();
    z.koeffizientenTabelle = d->a;
    for (int r = 1; r <= gaussZeilen; ++r)
        for (int c = 1; c <= gaussSpalten; ++c)
            typwertSetzen(felder_[size_t(r)][size_t(c)], z.koeffizientenTabelle[size_t(r)][size_t(c)],
                          Ergebnismuster::schlicht());
    // setValue emits valueChanged only on a change, and Qt clamps the value to the range 2 to
    // gaussZeilen. anordnen is therefore called directly, so the layout and the stored size follow
    // in every case.
    hscroll1_->setValue(d->n);
    anordnen();
    dateifeld_->hide();
}

// An ignored close leaves the window open; the user has to close again after the run.
void Form35::closeEvent(QCloseEvent* e)
{
    // A running calculation ends first.
    if (laeuft_)
        e->ignore();
    else
        QWidget::closeEvent(e);
}

} // namespace kx
