// Every button, option, menu command, slider end, list end and Return in
// every field of every built window, pressed the way a careless user would:
// with the fields as the window opens, with all fields empty, with a number
// beyond the range, with a huge count, with the largest and a tiny number,
// with a term that cannot be read, and with awkward terms in the input bar.
// None of it may crash or hang the program, and after each press every
// open window shows the numbers it wrote whole: no text with a number wider
// than its box or label (the boxes that still hold what was typed aside).
// Questions are answered with No or Cancel (so a long loop stops at its
// bound), file, print and colour dialogs are cancelled, and no outside
// program can be started. A press that is still running after three
// seconds (an animation with a pause of 1E999 seconds, say) is answered as
// a user would: by closing the window, which must end it, and after six
// seconds by closing the sheets it draws on.
//
// Each press is written to standard error before it happens, so the last
// line names the press that crashed; a press that takes longer than a
// minute, besides the pauses it sets up, ends the test with its name.
#include "Fensteranmeldung.h"
#include "oberflaeche/fensterliste.h"

#include "algebra/Form35.h"
#include "analysis/AnalyseFenster.h"
#include "analysis/Themenfenster.h"
#include "common/Arbeitsordner.h"
#include "render/Ausgabeziele.h"
#include "sheets/Blattdatei.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/MDIForm1.h"
#include "shell/Oberflaechenschrift.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "termui/Eingabeleiste.h"
#include "programmzustand.h"
#include "dialogschliesser.h"
#include "testhilfe.h"
#include "textpassung.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace kx;

namespace {

// Ends the process when one press does not return within a minute, plus
// the pauses the press sets up that closing its window does not end (the
// Gauss window's wait after each step, up to 55 waits of 5 seconds): those
// are the window's own and no hang. The walks shorten that wait to a tenth:
// events go on during it as during the full one, the window and its sheets
// are still closed under a calculation that runs on with the longest pause,
// and the length of the wait is the Gauss window's own test's matter.
class Wachhund {
public:
    Wachhund()
        : faden_([this] { wachen(); })
    {
        aktiv_ = this;
    }
    ~Wachhund()
    {
        aktiv_ = nullptr;
        {
            std::lock_guard<std::mutex> l(m_);
            ende_ = true;
        }
        cv_.notify_all();
        faden_.join();
    }
    void druecken(const std::string& was)
    {
        std::fprintf(stderr, "%s\n", was.c_str());
        std::lock_guard<std::mutex> l(m_);
        was_ = was;
        frist_ = Uhr::now() + std::chrono::seconds(60);
        cv_.notify_all();
    }
    // The Gauss windows that are open wait the shortened pause through the
    // watchdog, which extends the press's time by each wait.
    static void pausenZaehlen()
    {
        Fensterregister& reg = Fensterregister::instanz();
        for (const QString& name : reg.namen())
            if (auto* gauss = qobject_cast<Form35*>(reg.offen(name)))
                gauss->setzeWarten([](double sekunden) {
                    const double kurz = sekunden / 10;
                    if (aktiv_)
                        aktiv_->pause(kurz);
                    Form35::pausieren(kurz);
                });
    }

private:
    using Uhr = std::chrono::steady_clock;
    void pause(double sekunden)
    {
        if (!(sekunden > 0))
            return;
        std::lock_guard<std::mutex> l(m_);
        frist_ += std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(sekunden));
    }
    void wachen()
    {
        std::unique_lock<std::mutex> l(m_);
        while (!ende_) {
            if (const Uhr::time_point frist = frist_; Uhr::now() < frist) {
                cv_.wait_until(l, frist);
                continue;
            }
            std::fprintf(stderr, "hangs for a minute: %s\n", was_.c_str());
            std::fflush(stderr);
            std::abort();
        }
    }
    static inline Wachhund* aktiv_ = nullptr;
    std::mutex m_;
    std::condition_variable cv_;
    std::string was_ = "start";
    Uhr::time_point frist_ = Uhr::now() + std::chrono::seconds(60);
    bool ende_ = false;
    std::thread faden_;
};

// Answers every question with No or Cancel when the box has one, else with
// its escape or default button.
QMessageBox::StandardButton vorsichtigAntworten(QMessageBox& box)
{
    for (QMessageBox::StandardButton k : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Abort})
        if (box.standardButtons() & k)
            return k;
    if (QAbstractButton* k = box.escapeButton())
        return box.standardButton(k);
    if (QPushButton* k = box.defaultButton())
        return box.standardButton(k);
    return QMessageBox::Ok;
}

struct Knopf {
    enum Art { Knopf_, Aktion, Eingabetaste, ReglerAnfang, ReglerEnde, ListeAnfang, ListeEnde };
    int nummer = -1;  // among the window's buttons, actions, fields or sliders, in creation order
    Art art = Knopf_; // a button, a menu command, Return in a field, a slider or a list to one end
    QString name;     // for the log
};

QList<QAbstractButton*> knoepfeVon(QWidget* w)
{
    QList<QAbstractButton*> k;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        k << b;
    return k;
}

QList<QAction*> aktionenVon(QWidget* w)
{
    QList<QAction*> a;
    for (QAction* x : w->findChildren<QAction*>())
        if (!x->isSeparator() && !x->menu() && !x->text().isEmpty())
            a << x;
    return a;
}

// What the fields get: nothing (as the window opens), one text for all,
// or texts separated by "|" that the fields take in turn (the first field
// the first text, and after the last text the first again); with a term in
// the input bar that the windows take from there, and whether the windows
// draw onto an open sheet.
struct Eingabe {
    const char* name;
    const char* felder;
    const char* leiste;
    bool blatt = false; // sheet 1 open and active with its coordinate system throughout
};

// The controls of a window in a fixed order: buttons, menu commands,
// Return in each field, each slider's and each list's two ends.
QList<Knopf> bedienelemente(QWidget* w)
{
    QList<Knopf> liste;
    const QList<QAbstractButton*> kn = knoepfeVon(w);
    for (int i = 0; i < kn.size(); ++i)
        liste << Knopf{i, Knopf::Knopf_, kn[i]->objectName() + QStringLiteral(" \"") + kn[i]->text() + QLatin1Char('"')};
    const QList<QAction*> ak = aktionenVon(w);
    for (int i = 0; i < ak.size(); ++i)
        liste << Knopf{i, Knopf::Aktion, QStringLiteral("menu \"") + ak[i]->text() + QLatin1Char('"')};
    const QList<QLineEdit*> fe = w->findChildren<QLineEdit*>();
    for (int i = 0; i < fe.size(); ++i)
        liste << Knopf{i, Knopf::Eingabetaste, QStringLiteral("Return in ") + fe[i]->objectName()};
    const QList<QAbstractSlider*> re = w->findChildren<QAbstractSlider*>();
    for (int i = 0; i < re.size(); ++i) {
        liste << Knopf{i, Knopf::ReglerAnfang, re[i]->objectName() + QStringLiteral(" to its start")};
        liste << Knopf{i, Knopf::ReglerEnde, re[i]->objectName() + QStringLiteral(" to its end")};
    }
    const QList<QComboBox*> li = w->findChildren<QComboBox*>();
    for (int i = 0; i < li.size(); ++i) {
        liste << Knopf{i, Knopf::ListeEnde, li[i]->objectName() + QStringLiteral(" to its last entry")};
        liste << Knopf{i, Knopf::ListeAnfang, li[i]->objectName() + QStringLiteral(" to its first entry")};
    }
    return liste;
}

// Uses the control k of w as a user would; false when it is gone or disabled.
bool betaetigen(QWidget* w, const Knopf& k)
{
    if (k.art == Knopf::Aktion) {
        const QList<QAction*> a = aktionenVon(w);
        if (k.nummer < a.size() && a[k.nummer]->isEnabled()) {
            a[k.nummer]->trigger();
            return true;
        }
    } else if (k.art == Knopf::Eingabetaste) {
        const QList<QLineEdit*> f = w->findChildren<QLineEdit*>();
        if (k.nummer < f.size() && f[k.nummer]->isEnabled()) {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(f[k.nummer], &taste);
            return true;
        }
    } else if (k.art == Knopf::ReglerAnfang || k.art == Knopf::ReglerEnde) {
        const QList<QAbstractSlider*> r = w->findChildren<QAbstractSlider*>();
        if (k.nummer < r.size() && r[k.nummer]->isEnabled()) {
            r[k.nummer]->triggerAction(k.art == Knopf::ReglerAnfang ? QAbstractSlider::SliderToMinimum
                                                                     : QAbstractSlider::SliderToMaximum);
            return true;
        }
    } else if (k.art == Knopf::ListeAnfang || k.art == Knopf::ListeEnde) {
        const QList<QComboBox*> l = w->findChildren<QComboBox*>();
        if (k.nummer < l.size() && l[k.nummer]->isEnabled() && l[k.nummer]->count() > 0) {
            l[k.nummer]->setCurrentIndex(k.art == Knopf::ListeAnfang ? 0 : l[k.nummer]->count() - 1);
            // As a user's choice: the signal of an activated entry as well.
            emit l[k.nummer]->activated(l[k.nummer]->currentIndex());
            return true;
        }
    } else {
        const QList<QAbstractButton*> b = knoepfeVon(w);
        if (k.nummer < b.size() && b[k.nummer]->isEnabled() && b[k.nummer]->isVisibleTo(w)) {
            b[k.nummer]->click();
            return true;
        }
    }
    return false;
}

// Whatever is on sheet 1 can be saved and loaded again; when not, the
// failure names the last press and the sheet starts afresh (reported once).
void blattPruefen(const QString& letzteTaste)
{
    if (blattZustand().blattObjekte.anzahl(1) <= 0)
        return;
    Blattliste liste;
    QString grund;
    if (blattdateiPruefen(blattdateiZeilen(blattZustand().blattObjekte, 1), liste, &grund))
        return;
    ADD_FAILURE() << "the sheet cannot be loaded after " << letzteTaste.toStdString() << ": " << grund.toStdString();
    blattZustand().blattObjekte.setzeAnzahl(1, 0);
    if (BlattFenster::offen(1))
        KoordinatensystemAnlegen(1);
}

class Bedienung : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        alterPfad_ = qgetenv("PATH");
        // The program's font, in which every text fits its control.
        alteSchrift_ = QApplication::font();
        oberflaechenschriftSetzen();
        // No sibling program, browser or mail program can be found.
        qputenv("PATH", leer_.path().toLocal8Bit());
        arbeitsordnerEinrichten();
        QDir::setCurrent(ordner_.pfad());
        setzePiepser([] {});
        setzeNachrichtenersatz(vorsichtigAntworten);
        // Dialogs opened with exec() run their own event loop: close them there.
        schliesser_.setInterval(10);
        QObject::connect(&schliesser_, &QTimer::timeout, [] {
            if (laeuft_.isValid() && laeuft_.elapsed() > 3000 && fenster_) {
                std::fprintf(stderr, "still running after three seconds: the window is closed\n");
                fenster_->close();
                fenster_ = nullptr;
            } else if (laeuft_.isValid() && laeuft_.elapsed() > 6000) {
                // A drawing that goes on (bars with a pause each) ends with its
                // sheets; one that goes on to the next ticked sheet ends there.
                for (int s = 1; s <= 4; ++s)
                    if (BlattFenster* b = BlattFenster::offen(s)) {
                        std::fprintf(stderr, "still running after six seconds: sheet %d is closed\n", s);
                        b->close();
                    }
            }
            kxtest::offeneDialogeSchliessen();
        });
        schliesser_.start();
    }
    void TearDown() override
    {
        schliesser_.stop();
        aufraeumen();
        setzeNachrichtenersatz({});
        qputenv("PATH", alterPfad_);
        QDir::setCurrent(altesVerzeichnis_);
        QApplication::setFont(alteSchrift_);
    }
    static void aufraeumen() { kxtest::programmZuruecksetzen(); }

    // Sheet 1 open and ticked with its coordinate system, when it is not;
    // mitGraph: with the graph of 1/(x^2-1) as well.
    static void blattSichern(bool mitGraph = false)
    {
        if (BlattFenster::offen(1))
            return;
        Form59::laden()->setzeAngehakt(1, true);
        KoordinatensystemAnlegen(1);
        if (mitGraph) {
            std::string term = "1/(X^2-1)";
            GraphEintragen(term, QStringLiteral("f"), 0, 0, 255);
        }
    }

    // One press of control k of w, named taste in the log, watched by hund;
    // afterwards the sheet must still load. False when k was gone or disabled.
    static bool druecken(Wachhund& hund, QWidget* w, const Knopf& k, const QString& taste)
    {
        hund.druecken(taste.toStdString());
        Wachhund::pausenZaehlen();
        fenster_ = w;
        laeuft_.start();
        const bool gedrueckt = betaetigen(w, k);
        QApplication::processEvents();
        blattPruefen(taste);
        if (laeuft_.isValid() && laeuft_.elapsed() > 1000)
            std::fprintf(stderr, "took %lld ms\n", (long long)laeuft_.elapsed());
        laeuft_.invalidate();
        return gedrueckt;
    }

    // Opens the window afresh and puts the text into every field that takes input.
    // With nurNeu, an open window keeps its fields.
    static QWidget* oeffnen(const QString& name, const char* eingabe, bool nurNeu = false)
    {
        // A window closed by the last press may still wait for its deletion.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fensterregister& reg = Fensterregister::instanz();
        QWidget* w = reg.offen(name);
        const bool neu = !w;
        if (neu)
            w = reg.zeigen(name);
        if (w && eingabe && (neu || !nurNeu)) {
            const QStringList texte = QString::fromUtf8(eingabe).split(QLatin1Char('|'));
            qsizetype i = 0;
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                if (e->isEnabled() && !e->isReadOnly())
                    e->setText(texte[i++ % texte.size()]);
        }
        QApplication::processEvents();
        return w;
    }

    // The texts with a number that do not fit over every open window, each
    // named with the first press after which it was seen (a text without one,
    // a message such as "nicht definiert", is left aside: only numbers can be
    // written shorter). A box that holds one number in the shortest form the
    // result helper writes (one significant digit and the exponent, such as
    // "-1E+308") is left aside too: a box too narrow even for that is a
    // matter of its width, not of a window that bypasses the helper. A box
    // that still holds one of the
    // typed texts, or the term of the input bar (which the buttons of a term
    // window add to as the user's typing does), is the user's own and left
    // aside, and so is a line that holds a typed number as it was typed (a
    // line of the kit's script). The checks of one walk share gedaechtnis,
    // which judges a control again only when what it shows has changed, and
    // each pattern is compiled once.
    static void passungPruefen(kxtest::Passungsgedaechtnis& gedaechtnis, const char* eingabe, const QString& taste,
                               std::map<QString, QString>& gesehen)
    {
        QStringList getippt = QString::fromUtf8(eingabe ? eingabe : "").split(QLatin1Char('|'));
        getippt << eingabeText();
        // A typed text stands in a line as it was typed when no digit, point
        // or comma of a longer number stands before or after it.
        static std::map<QString, QRegularExpression> typMuster;
        std::vector<const QRegularExpression*> wieTypen;
        for (const QString& g : getippt) {
            if (g.trimmed().isEmpty())
                continue;
            auto it = typMuster.find(g);
            if (it == typMuster.end())
                it = typMuster
                         .emplace(g, QRegularExpression(QStringLiteral("(?<![\\d.,])") + QRegularExpression::escape(g)
                                                        + QStringLiteral("(?![\\d]|[.,]\\d)")))
                         .first;
            wieTypen.push_back(&it->second);
        }
        const auto wieGetippt = [&](const QString& text) {
            for (const QRegularExpression* m : wieTypen)
                if (text.contains(*m))
                    return true;
            return false;
        };
        static const QRegularExpression gezeigt(QStringLiteral("^[^\"]*\"(.*)\": "));
        static const QRegularExpression kuerzeste(QStringLiteral("^ *[-+]?\\d([.,]0*)?E[-+]\\d+ *$"));
        static const QRegularExpression ziffer(QStringLiteral("\\d"));
        Fensterregister& reg = Fensterregister::instanz();
        for (const QString& name : reg.namen()) {
            QWidget* w = reg.offen(name);
            if (!w || !w->isVisible())
                continue;
            QStringList eigene;
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                if (!e->isReadOnly() && getippt.contains(e->text()))
                    eigene << e->objectName();
            for (const QString& f : gedaechtnis.anzeigen(w, eigene)) {
                const QString text = gezeigt.match(f).captured(1);
                if (text.contains(ziffer) && !kuerzeste.match(text).hasMatch() && !wieGetippt(text))
                    gesehen.try_emplace(name + QStringLiteral(": ") + f, taste);
            }
        }
    }

    // The window of the press under way, and since when it runs.
    static inline QPointer<QWidget> fenster_;
    static inline QElapsedTimer laeuft_;

    kxtest::Arbeitsordner ordner_;
    QTemporaryDir leer_;
    QString altesVerzeichnis_;
    QByteArray alterPfad_;
    QFont alteSchrift_;
    QTimer schliesser_;
};

class JederKnopf : public Bedienung, public ::testing::WithParamInterface<Eingabe> {};

TEST_P(JederKnopf, NichtsStuerztAbOderHaengt)
{
    const char* eingabe = GetParam().felder;
    Wachhund hund;
    aufraeumen();
    alleFensterEintragen();
    if (GetParam().leiste)
        eingabeTextSetzen(QString::fromUtf8(GetParam().leiste));
    Fensterregister& reg = Fensterregister::instanz();
    int gedrueckt = 0, meisteObjekte = 0;
    std::map<QString, QString> unpassend;
    kxtest::Passungsgedaechtnis gedaechtnis;
    for (const QString& name : kxtest::fensterMitFabrik()) {
        reg.schliessen(name);
        if (GetParam().blatt)
            blattSichern();
        QWidget* w = oeffnen(name, eingabe);
        ASSERT_NE(w, nullptr) << name.toStdString();

        // The window's controls as it opens, in a fixed order, so that a
        // window closed by one of them can be opened again and the next one
        // found by its place.
        const QList<Knopf> liste = bedienelemente(w);

        for (const Knopf& k : liste) {
            w = oeffnen(name, eingabe, true);
            ASSERT_NE(w, nullptr) << name.toStdString();
            const QString letzteTaste =
                QStringLiteral("%1 [%2]: %3").arg(name, QString::fromUtf8(eingabe ? eingabe : "as opened"), k.name);
            if (druecken(hund, w, k, letzteTaste))
                ++gedrueckt;
            passungPruefen(gedaechtnis, eingabe, letzteTaste, unpassend);
            meisteObjekte = std::max(meisteObjekte, blattZustand().blattObjekte.anzahl(1));
        }
        reg.schliessen(name);
        QApplication::processEvents();
    }
    EXPECT_GT(gedrueckt, 100);
    QStringList zeilen;
    for (const auto& [was, nach] : unpassend)
        zeilen << was + QStringLiteral("\n    after ") + nach;
    EXPECT_TRUE(zeilen.isEmpty()) << zeilen.join(QLatin1Char('\n')).toStdString();
    // The windows did draw onto the open sheet.
    if (GetParam().blatt) {
        EXPECT_GT(meisteObjekte, 2);
    }
}

// One field at a time beyond the number range, the others as the window
// opens, on a sheet with its coordinate system: every button is pressed.
// Nothing may hang, and whatever reaches the sheet can be saved and loaded.
// It opens every window afresh for each of some 20,000 presses and takes
// about ten minutes, so it runs only when KX_BEDIENUNG_GRUENDLICH is set.
TEST_F(Bedienung, EinFeldJenseitsDesZahlenbereichs)
{
    if (!qEnvironmentVariableIsSet("KX_BEDIENUNG_GRUENDLICH"))
        GTEST_SKIP() << "about ten minutes: set KX_BEDIENUNG_GRUENDLICH=1 to run it";
    Wachhund hund;
    aufraeumen();
    alleFensterEintragen();
    Fensterregister& reg = Fensterregister::instanz();
    for (const QString& name : kxtest::fensterMitFabrik()) {
        reg.schliessen(name);
        QWidget* w = oeffnen(name, nullptr);
        ASSERT_NE(w, nullptr) << name.toStdString();
        const qsizetype felder = w->findChildren<QLineEdit*>().size();
        const qsizetype knoepfe = knoepfeVon(w).size();
        for (qsizetype f = 0; f < felder; ++f) {
            for (qsizetype b = 0; b < knoepfe; ++b) {
                blattSichern();
                // Each press on the window as it opens, with only field f changed.
                reg.schliessen(name);
                w = oeffnen(name, nullptr);
                ASSERT_NE(w, nullptr) << name.toStdString();
                const QList<QLineEdit*> fe = w->findChildren<QLineEdit*>();
                if (f >= fe.size())
                    break;
                fe[f]->setText(QStringLiteral("1E999"));
                const QList<QAbstractButton*> kn = knoepfeVon(w);
                const Knopf k{int(b), Knopf::Knopf_, b < kn.size() ? kn[b]->objectName() : QString()};
                druecken(hund, w, k, QStringLiteral("%1 [%2 = 1E999]: %3").arg(name, fe[f]->objectName(), k.name));
            }
        }
        reg.schliessen(name);
        QApplication::processEvents();
    }
}

// Long walks a user might take: windows opened side by side, fields filled
// with good and bad texts, controls used in any order, windows closed in
// between, on a sheet with a graph. The walk is fixed by its seed; set
// KX_BEDIENUNG_SAAT and KX_BEDIENUNG_SCHRITTE to take others.
TEST_F(Bedienung, LangeWegeDurchAlleFenster)
{
    const unsigned saat = qEnvironmentVariableIsSet("KX_BEDIENUNG_SAAT")
                              ? unsigned(qEnvironmentVariableIntValue("KX_BEDIENUNG_SAAT"))
                              : 20261214u;
    const int schritte = qEnvironmentVariableIsSet("KX_BEDIENUNG_SCHRITTE")
                             ? qEnvironmentVariableIntValue("KX_BEDIENUNG_SCHRITTE")
                             : 3000;
    static const char* const texte[] = {"", "0", "1", "-1", "2,5", "1E999", "-1E308", "1E-300", "99999999",
                                        "x^2-4", "1/(x^2-1)", "sin(x)", "ln(x)", "x/(", "tan(x)*1E300"};
    Wachhund hund;
    aufraeumen();
    alleFensterEintragen();
    Fensterregister& reg = Fensterregister::instanz();
    QStringList namen;
    for (const QString& name : reg.namen())
        if (const Fenstereintrag* e = reg.eintrag(name); e && e->fabrik)
            namen << name;
    ASSERT_GT(namen.size(), 20);
    std::mt19937 zufall(saat);
    auto wahl = [&](qsizetype n) { return qsizetype(std::uniform_int_distribution<qsizetype>(0, n - 1)(zufall)); };

    QElapsedTimer schrittzeit;
    for (int i = 0; i < schritte; ++i) {
        if (schrittzeit.isValid() && schrittzeit.elapsed() > 300)
            std::fprintf(stderr, "took %lld ms\n", (long long)schrittzeit.elapsed());
        schrittzeit.start();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        blattSichern(true);
        QStringList offen;
        for (const QString& n : namen)
            if (reg.offen(n))
                offen << n;
        const int art = int(wahl(20));
        if (offen.isEmpty() || art == 0 || (art == 1 && offen.size() < 6)) {
            const QString n = namen[wahl(namen.size())];
            hund.druecken(QStringLiteral("%1: open %2").arg(i).arg(n).toStdString());
            reg.zeigen(n);
        } else if (art == 2) {
            const QString n = offen[wahl(offen.size())];
            hund.druecken(QStringLiteral("%1: close %2").arg(i).arg(n).toStdString());
            reg.schliessen(n);
        } else if (art < 6) {
            const QString n = offen[wahl(offen.size())];
            const QList<QLineEdit*> felder = reg.offen(n)->findChildren<QLineEdit*>();
            if (felder.isEmpty())
                continue;
            QLineEdit* feld = felder[wahl(felder.size())];
            const char* text = texte[wahl(std::size(texte))];
            hund.druecken(QStringLiteral("%1: %2 %3 := \"%4\"").arg(i).arg(n, feld->objectName(), QString::fromUtf8(text)).toStdString());
            if (feld->isEnabled() && !feld->isReadOnly())
                feld->setText(QString::fromUtf8(text));
        } else {
            const QString n = offen[wahl(offen.size())];
            QWidget* w = reg.offen(n);
            const QList<Knopf> liste = bedienelemente(w);
            if (liste.isEmpty())
                continue;
            const Knopf& k = liste[wahl(liste.size())];
            druecken(hund, w, k, QStringLiteral("%1: %2 %3").arg(i).arg(n, k.name));
        }
        QApplication::processEvents();
    }
}

// Every command of the main window's menus and icon bar, with every window
// built, as a
// user would try them one after the other on a sheet with a graph; the
// windows they open are closed after each. Leaving the program is answered
// with No.
TEST_F(Bedienung, JederBefehlDesHauptmenues)
{
    Wachhund hund;
    aufraeumen();
    alleFensterEintragen();
    auto haupt = std::make_unique<MDIForm1>();
    haupt->setzeBeendenFrage([](const QString&, const QString&) { return false; });
    haupt->setzeMeldung([](const QString&, const QString&) {});
    setzeSeitenOeffner([](const QString&) { return true; });
    setzeShellMeldung([](QMessageBox::Icon, const QString&, const QString&) {});
    haupt->show();
    QApplication::processEvents();

    QList<QAction*> befehle;
    std::function<void(QMenu*)> sammeln = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu())
                sammeln(a->menu());
            else if (!a->isSeparator() && !a->text().isEmpty())
                befehle << a;
        }
    };
    for (QAction* a : haupt->menuBar()->actions())
        if (a->menu())
            sammeln(a->menu());
    ASSERT_GT(befehle.size(), 50);
    // The icon bar's buttons as well.
    QList<QAbstractButton*> knoepfe;
    for (QAbstractButton* b : haupt->findChildren<QAbstractButton*>())
        if (!haupt->mdiBereich()->isAncestorOf(b))
            knoepfe << b;
    ASSERT_GT(knoepfe.size(), 10);

    for (int i = 0; i < befehle.size() + knoepfe.size(); ++i) {
        // The menus and the icon bar are the main window's own: they live
        // as long as it does.
        QAction* a = i < befehle.size() ? befehle[i] : nullptr;
        QAbstractButton* b = a ? nullptr : knoepfe[i - befehle.size()];
        // Sheet 1 shows a graph with a pole, for the commands that print,
        // save, copy or redraw it.
        blattSichern(true);
        hund.druecken((a ? QStringLiteral("main menu: ") + a->text()
                         : QStringLiteral("icon bar: ") + b->objectName() + QLatin1Char(' ') + b->toolTip())
                          .toStdString());
        fenster_ = haupt.get();
        laeuft_.start();
        if (a && a->isEnabled())
            a->trigger();
        else if (b && b->isEnabled())
            b->click();
        QApplication::processEvents();
        laeuft_.invalidate();
        haupt->mdiBereich()->closeAllSubWindows();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    haupt.reset();
    setzeSeitenOeffner({});
    setzeShellMeldung({});
}

const Eingabe kEingaben[] = {
    {"WieGeoeffnet", nullptr, nullptr},
    {"Leer", "", nullptr},
    {"Ueberlauf", "1E999", nullptr},
    {"RiesigeAnzahl", "99999999", nullptr},
    {"Negativ", "-1", nullptr},
    {"KaputterTerm", "x/(", nullptr},
    {"Null", "0", nullptr},
    {"Riesig", "-1E308", nullptr},
    {"Winzig", "1E-300", nullptr},
    {"PoleImTerm", nullptr, " y = 1/(x^2-1)"},
    {"WurzelMitNegativ", "-1", " y = sqr(x)"},
    {"TangensMitWinzig", "1E-300", " y = tan(x)"},
    {"BlattWieGeoeffnet", nullptr, " y = 1/(x^2-1)", true},
    {"BlattLeer", "", nullptr, true},
    {"BlattUeberlauf", "1E999", nullptr, true},
    {"BlattRiesig", "-1E308", " y = x^3", true},
    {"BlattWinzig", "1E-300", " y = ln(x)", true},
    // Results of 15 digits and more: a term with a long factor, fields with
    // a long number, and fields where every third or fourth holds one (two
    // sides or three of a triangle).
    {"BlattLangerFaktor", nullptr, " y = -123456789012345*x^2", true},
    {"LangeZahl", "-123456789012345", nullptr},
    {"LangeZahlJedeVierte", "123456789012345|||", nullptr},
    {"LangeZahlDreiVonSechs", "123456789012345|123456789012345|123456789012345|||", nullptr},
};

std::string eingabename(const ::testing::TestParamInfo<Eingabe>& i)
{
    return i.param.name;
}

INSTANTIATE_TEST_SUITE_P(Eingaben, JederKnopf, ::testing::ValuesIn(kEingaben), eingabename);

} // namespace
