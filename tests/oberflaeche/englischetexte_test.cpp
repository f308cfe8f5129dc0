// With English chosen, every text a window shows while it works is English.
// Every registered window is opened in English and each of its push buttons
// pressed: with its boxes as it opens, with every box holding "x?" (which no
// box reads as a number or a term, so that the window refuses or asks), and
// with every box holding 1 and its check boxes ticked on a sheet that holds
// objects (a result drawn there asks first). Every message and question, and every text of a label,
// a box, a list or a button that the press changed in a window open before
// it, must hold no German: no German letter or quote and none of the words
// the program's German texts are built from. The captions a window shows as
// it opens are not judged (the windows whose captions stay German keep
// them), nor is a text whose German words are all among them (a label that
// names the tool or the box the user chose by its caption), nor a window a
// press opens.
//
// Questions are answered with No or Cancel, file and print dialogs are
// cancelled, and no sibling program can be started. A press still running
// after a second (an animation, a drawing with pauses) is answered by
// closing its window, and after two by closing the sheets it draws on. The registry is gone over in parts, each
// a test of its own, so that they run side by side.
#include "Fensteranmeldung.h"

#include "common/Arbeitsordner.h"
#include "sheets/BlattFenster.h"
#include "sheets/BlattZustand.h"
#include "sheets/Druckauftrag.h"
#include "sheets/Form59.h"
#include "sheets/Plotprozeduren.h"
#include "shell/Druckausgabe.h"
#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "termui/TexEdit.h"
#include "deutschertext.h"
#include "programmzustand.h"
#include "sheets/druck_testhilfe.h"
#include "dialogschliesser.h"
#include "testhilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace kx;

namespace {

// The parts the registry is gone over in.
constexpr int kSprachteile = 4;

// How a window's boxes and check boxes stand before its buttons are pressed.
struct Sprachfall {
    const char* name;
    const char* felder; // the text of every box that takes input; nullptr: as the window opens
    bool haken;         // every check box ticked
};

const Sprachfall kSprachfaelle[] = {
    {"WieGeoeffnet", nullptr, false},
    {"Unlesbar", "x?", false},
    {"EinsenMitHaken", "1", true},
};

// The texts a window shows in its controls, each with its control, in the
// order the controls were made.
std::vector<std::pair<QPointer<QWidget>, QString>> gezeigteTexte(QWidget* w)
{
    std::vector<std::pair<QPointer<QWidget>, QString>> t;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        QString s;
        if (auto* l = qobject_cast<QLabel*>(c))
            s = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            s = e->text();
        else if (auto* e = qobject_cast<QTextEdit*>(c))
            s = e->toPlainText();
        else if (auto* e = qobject_cast<QPlainTextEdit*>(c))
            s = e->toPlainText();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            s = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            s = g->title();
        else if (auto* l = qobject_cast<QListWidget*>(c)) {
            QStringList z;
            for (int i = 0; i < l->count(); ++i)
                z << l->item(i)->text();
            s = z.join(QLatin1Char('\n'));
        } else if (auto* tab = qobject_cast<QTableWidget*>(c)) {
            QStringList z;
            for (int r = 0; r < tab->rowCount(); ++r)
                for (int k = 0; k < tab->columnCount(); ++k)
                    if (QTableWidgetItem* i = tab->item(r, k))
                        z << i->text();
            s = z.join(QLatin1Char('\n'));
        } else
            continue;
        t.emplace_back(c, s);
    }
    return t;
}

// The words of a window's captions as it opens: its buttons, labels and
// frames.
std::set<QString> beschriftungswoerter(QWidget* w)
{
    std::set<QString> woerter;
    static const QRegularExpression wort(QStringLiteral("\\p{L}+"));
    const auto nimm = [&](const QString& t) {
        for (auto it = wort.globalMatch(t); it.hasNext();)
            woerter.insert(it.next().captured());
    };
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        nimm(b->text().remove(QLatin1Char('&')));
    for (QLabel* l : w->findChildren<QLabel*>())
        nimm(l->text());
    for (QGroupBox* g : w->findChildren<QGroupBox*>())
        nimm(g->title().remove(QLatin1Char('&')));
    return woerter;
}

// Answers every question with No or Cancel when the box has one, else with
// its escape or default button.
QMessageBox::StandardButton zaghaftAntworten(QMessageBox& box)
{
    for (QMessageBox::StandardButton k : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Abort})
        if (box.standardButtons() & k)
            return k;
    if (QAbstractButton* k = box.escapeButton())
        return box.standardButton(k);
    return QMessageBox::Ok;
}

class EnglischeTexte : public ::testing::TestWithParam<std::tuple<Sprachfall, int>> {
protected:
    void SetUp() override
    {
        altesVerzeichnis_ = QDir::currentPath();
        alterPfad_ = qgetenv("PATH");
        // No sibling program, browser or mail program can be found.
        qputenv("PATH", leer_.path().toLocal8Bit());
        arbeitsordnerEinrichten();
        QDir::setCurrent(ordner_.pfad());
        setzePiepser([] {});
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen_ << box.text() << box.informativeText();
            return zaghaftAntworten(box);
        });
        setzeShellMeldung([this](QMessageBox::Icon, const QString&, const QString& text) { meldungen_ << text; });
        TexEdit::setzeMeldung([this](QWidget*, const QString&, const QString& text) { meldungen_ << text; });
        // Dialogs opened with exec() run their own event loop: close them there.
        schliesser_.setInterval(10);
        QObject::connect(&schliesser_, &QTimer::timeout, [] {
            if (laeuft_.isValid() && laeuft_.elapsed() > 1000 && fenster_) {
                fenster_->close();
                fenster_ = nullptr;
            } else if (laeuft_.isValid() && laeuft_.elapsed() > 2000) {
                for (int s = 1; s <= 4; ++s)
                    if (BlattFenster* b = BlattFenster::offen(s))
                        b->close();
            }
            kxtest::offeneDialogeSchliessen();
        });
        schliesser_.start();

        kxtest::programmZuruecksetzen();
        kxtest::spracheSetzen(QStringLiteral("english"));
        alleFensterEintragen();
    }
    void TearDown() override
    {
        schliesser_.stop();
        kxtest::programmZuruecksetzen();
        setzeNachrichtenersatz({});
        setzeShellMeldung({});
        TexEdit::setzeMeldung({});
        setzePiepser({});
        qputenv("PATH", alterPfad_);
        QDir::setCurrent(altesVerzeichnis_);
    }

    // Sheet 1 open and ticked with its coordinate system, and a graph on it
    // when it holds less.
    static void blattMitObjekten()
    {
        if (!BlattFenster::offen(1)) {
            Form59::laden()->setzeAngehakt(1, true);
            KoordinatensystemAnlegen(1);
        }
        if (blattZustand().blattObjekte.anzahl(1) < 2) {
            std::string term = "1/(X^2-1)";
            GraphEintragen(term, QStringLiteral("f"), 0, 0, 255);
        }
    }

    // The window as it stands when it is open; else opened afresh with the
    // case's boxes and check boxes.
    static QWidget* oeffnen(const QString& name, const Sprachfall& fall)
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fensterregister& reg = Fensterregister::instanz();
        if (QWidget* w = reg.offen(name))
            return w;
        QWidget* w = reg.zeigen(name);
        if (!w)
            return nullptr;
        if (fall.felder)
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                if (e->isEnabled() && !e->isReadOnly())
                    e->setText(QString::fromUtf8(fall.felder));
        if (fall.haken)
            for (QCheckBox* c : w->findChildren<QCheckBox*>())
                if (c->isEnabled())
                    c->setChecked(true);
        QApplication::processEvents();
        return w;
    }

    // Presses button nummer of the window (among its push buttons that are
    // shown and enabled as it opens) and adds what it showed in German
    // beyond the words of the window's captions (beschriftung) to funde,
    // named with the press.
    void druecken(const QString& name, const Sprachfall& fall, int nummer, const std::set<QString>& beschriftung,
                  std::map<QString, QString>& funde)
    {
        Fensterregister& reg = Fensterregister::instanz();
        QWidget* w = oeffnen(name, fall);
        ASSERT_NE(w, nullptr) << name.toStdString();
        const QList<QPushButton*> knoepfe = w->findChildren<QPushButton*>();
        if (nummer >= knoepfe.size() || !knoepfe[nummer]->isEnabled() || !knoepfe[nummer]->isVisibleTo(w))
            return;
        QPushButton* knopf = knoepfe[nummer];
        const QString taste = QStringLiteral("%1 [%2]: %3 \"%4\"")
                                  .arg(name, QString::fromLatin1(fall.name), knopf->objectName(), knopf->text());
        // What every open window shows before the press.
        std::map<QWidget*, std::vector<std::pair<QPointer<QWidget>, QString>>> vorher;
        std::map<QWidget*, QPointer<QWidget>> offen;
        for (const QString& n : reg.namen())
            if (QWidget* o = reg.offen(n)) {
                vorher[o] = gezeigteTexte(o);
                offen[o] = o;
            }
        meldungen_.clear();
        fenster_ = w;
        laeuft_.start();
        knopf->click();
        QApplication::processEvents();
        if (laeuft_.elapsed() > 1000)
            std::fprintf(stderr, "%s took %lld ms\n", qPrintable(taste), (long long)laeuft_.elapsed());
        laeuft_.invalidate();

        QStringList texte = meldungen_;
        for (const auto& [o, zeiger] : offen) {
            if (!zeiger)
                continue;
            std::map<QWidget*, QString> alt;
            for (const auto& [c, t] : vorher[o])
                if (c)
                    alt[c.data()] = t;
            for (const auto& [c, t] : gezeigteTexte(o)) {
                const auto it = alt.find(c.data());
                if (it == alt.end() || it->second != t)
                    texte << t;
            }
        }
        for (const QString& t : texte) {
            QStringList woerter = kxtest::deutscheWoerterIn(t);
            woerter.removeIf([&](const QString& x) { return beschriftung.count(x) > 0; });
            if (!woerter.isEmpty())
                funde.try_emplace(t + QStringLiteral("  (\"") + woerter.front() + QStringLiteral("\")"), taste);
        }
    }

    static inline QPointer<QWidget> fenster_;
    static inline QElapsedTimer laeuft_;

    kxtest::Arbeitsordner ordner_;
    // A print system without a printer, whose PDF file is cancelled.
    kxtest::Testdrucksystem drucksystem_;
    QTemporaryDir leer_;
    QString altesVerzeichnis_;
    QByteArray alterPfad_;
    QTimer schliesser_;
    QStringList meldungen_;
};

TEST_P(EnglischeTexte, KeinDeutscherText)
{
    const auto& [fall, teil] = GetParam();
    Fensterregister& reg = Fensterregister::instanz();
    QStringList namen;
    for (const QString& name : reg.namen())
        if (const Fenstereintrag* e = reg.eintrag(name); e && e->fabrik)
            namen << name;
    ASSERT_GT(namen.size(), 20);
    std::map<QString, QString> funde;
    int gedrueckt = 0;
    for (qsizetype i = teil; i < namen.size(); i += kSprachteile) {
        const QString& name = namen[i];
        reg.schliessen(name);
        if (fall.haken)
            blattMitObjekten();
        QWidget* w = oeffnen(name, fall);
        ASSERT_NE(w, nullptr) << name.toStdString();
        const qsizetype knoepfe = w->findChildren<QPushButton*>().size();
        const std::set<QString> beschriftung = beschriftungswoerter(w);
        for (int k = 0; k < knoepfe; ++k) {
            if (fall.haken)
                blattMitObjekten();
            druecken(name, fall, k, beschriftung, funde);
            ++gedrueckt;
        }
        reg.schliessen(name);
        QApplication::processEvents();
    }
    EXPECT_GT(gedrueckt, 20);
    QStringList zeilen;
    for (const auto& [text, taste] : funde)
        zeilen << text + QStringLiteral("\n    after ") + taste;
    EXPECT_TRUE(zeilen.isEmpty()) << zeilen.join(QLatin1Char('\n')).toStdString();
}

std::string sprachfallName(const ::testing::TestParamInfo<std::tuple<Sprachfall, int>>& i)
{
    return std::string(std::get<0>(i.param).name) + "_Teil" + std::to_string(std::get<1>(i.param) + 1);
}

INSTANTIATE_TEST_SUITE_P(Fenster, EnglischeTexte,
                         ::testing::Combine(::testing::ValuesIn(kSprachfaelle), ::testing::Range(0, kSprachteile)), sprachfallName);

} // namespace
