#include "algebra/Form8.h"

#include "algebra/AlgebraZustand.h"
#include "algebra/Algebrafelder.h"
#include "algebra/Fehlerquadratsumme.h"
#include "algebra/Gleichungsaufgaben.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Kompasssuche.h"
#include "analysis/Werkzeugflaechen.h"
#include "analysis/Themenfenster.h"
#include "common/Zahlformat.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Kleinfenster.h"
#include "shell/Stoppknopf.h"
#include "shell/Zahlfeld.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace kx {

namespace {

// The step below which the search stops: the last decimal the boxes of x
// and y show.
constexpr double kForm8Aufloesung = 1e-6;

// The window's outer size in twips and what its frame takes of it.
constexpr int form8FensterBreite = 7740;
constexpr int form8FensterHoehe = 3720;
constexpr int rahmenBreite = 120;
constexpr int rahmenHoehe = 420;

Form8Zustand& form8Zustand()
{
    return algebraZustand().form8;
}

// What the evaluator makes of the function of a system; y stands in as a
// bracketed number, as it does in the search, with its sign: the longest a
// value of y is written, so that a system too long for the evaluator at
// some y is refused before the search.
Termbefund befund(const std::string& vorlage)
{
    std::string t;
    for (char c : vorlage) {
        if (c == 'Y')
            t += "(-1)";
        else
            t += c;
    }
    return TermBefund(t);
}

// An equation of a system that the evaluator cannot read, as typed, with
// the reason.
struct UnlesbareGleichung {
    QString text;
    Termbefund befund;
};

// The first of the two equations that the evaluator cannot read; nothing
// when both can be read. When each fits alone but together they are too
// long, both are named.
std::optional<UnlesbareGleichung> unlesbareGleichung(const QString& erste, const QString& zweite,
                                                     const Zweiersystem& s)
{
    const Termbefund ganz = befund(s.vorlage);
    if (ganz == Termbefund::Lesbar)
        return std::nullopt;
    const QString gleichungen[] = {erste, zweite};
    const auto getippt = [](QString g) { return g.replace(QChar(0x00B7), QLatin1Char('*')); };
    // Alone.
    for (size_t i = 0; i < 2; ++i)
        if (const Termbefund b = befund("(" + s.gleichungen[i] + ")^2"); b != Termbefund::Lesbar)
            return UnlesbareGleichung{getippt(gleichungen[i]), b};
    if (ganz == Termbefund::ZuLang)
        return UnlesbareGleichung{getippt(erste) + QStringLiteral("; ") + getippt(zweite), ganz};
    // Each can be read alone: an open bracket of one reaches into the other.
    for (const QString& g : gleichungen)
        if (g.count(QLatin1Char('(')) != g.count(QLatin1Char(')')))
            return UnlesbareGleichung{getippt(g), ganz};
    return UnlesbareGleichung{getippt(erste), ganz};
}

// "a =" for the letter A; " =" before any letter was found.
QString ergebnisLabel(char16_t buchstabe)
{
    return QChar(char16_t(buchstabe + 32)) + QStringLiteral(" =");
}

} // namespace

Form8::Form8(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Gleichungssysteme"));
    setMinimumSize(twips(form8FensterBreite - rahmenBreite), twips(form8FensterHoehe - rahmenHoehe));
    setMaximumHeight(twips(form8FensterHoehe - rahmenHoehe));
    resize(twips(form8FensterBreite - rahmenBreite), twips(form8FensterHoehe - rahmenHoehe));

    frame1_ = new QGroupBox(QStringLiteral(" Gleichungen:"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twips(120), twips(60), twips(form8FensterBreite - 315), twips(1080));
    texte_[1] = feldZeile(frame1_, "Text1", 120, 300, form8FensterBreite - 315 - 240);
    texte_[2] = feldZeile(frame1_, "Text2", 120, 660, form8FensterBreite - 315 - 240);

    frame2_ = new QGroupBox(QStringLiteral("Einstellungen"), this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    frame2_->setGeometry(twips(120), twips(1260), twips(3480), twips(1020));
    const char* vorsatz[] = {"Xstart", "Ystart", "Step"};
    const char* start[] = {"0", "0", "0,1"};
    for (int i = 0; i < 3; ++i) {
        const QByteArray l = "Label" + QByteArray::number(i + 1);
        const QByteArray t = "Text" + QByteArray::number(i + 3);
        labels_[size_t(i + 1)] = feldLabel(frame2_, l.constData(), QString::fromLatin1(vorsatz[i]), 120 + 1110 * i, 300, 1020);
        texte_[size_t(i + 3)] = feldZeile(frame2_, t.constData(), 120 + 1110 * i, 570, 1020);
        texte_[size_t(i + 3)]->setText(QString::fromLatin1(start[i]));
        alsZahlfeld(texte_[size_t(i + 3)], QString::fromLatin1(vorsatz[i]));
    }

    const char* ergebnis[] = {"x =", "y =", "Fehler:", "Step:"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray l = "Label" + QByteArray::number(i + 4);
        const QByteArray t = "Text" + QByteArray::number(i + 6);
        const int y = 1290 + 390 * i;
        labels_[size_t(i + 4)] = feldLabel(this, l.constData(), QString::fromLatin1(ergebnis[i]), 3840, y + 15, 735);
        texte_[size_t(i + 6)] = feldZeile(this, t.constData(), 4620, y, 2880);
        texte_[size_t(i + 6)]->setReadOnly(true);
    }

    // Why the last search found no minimum, when it found none.
    labels_[8] = feldLabel(this, "Label8", QString(), 120, 2910, form8FensterBreite - 315);

    commands_[3] = feldKnopf(this, "Command3", QStringLiteral("&Berechnen"), 120, 2430, 1080);
    commands_[2] = steuerelement<Stoppknopf>(this, "Command2", 1320, 2430, 1080, 375, QStringLiteral("S&top"));
    commands_[1] = feldKnopf(this, "Command1", QString::fromUtf8("&Schließen"), 2520, 2430, 1080);

    connect(commands_[3], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    texte_[1]->installEventFilter(this);
    texte_[2]->installEventFilter(this);

    aktivierungVerfolgen(this, [this](bool aktiv) {
        if (aktiv)
            beiAktivierung();
    });
    beiAktivierung();
}

void Form8::beiAktivierung()
{
    const ShellZustand& s = shellZustand();
    for (int n = 3; n <= 5; ++n)
        hintergrundSetzen(texte_[size_t(n)], s.farbeEingabefelder);
    for (int n = 6; n <= 9; ++n)
        hintergrundSetzen(texte_[size_t(n)], s.farbeAnzeigefelder);
}

void Form8::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int breite = pixelZuTwips(width()) + rahmenBreite;
    frame1_->resize(twips(breite - 315), frame1_->height());
    for (int n = 1; n <= 2; ++n)
        texte_[size_t(n)]->resize(twips(breite - 315 - 240), texte_[size_t(n)]->height());
    labels_[8]->resize(twips(breite - 315), labels_[8]->height());
}

bool Form8::eventFilter(QObject* o, QEvent* e)
{
    if ((o == texte_[1] || o == texte_[2]) && e->type() == QEvent::KeyPress &&
        malpunktEinsetzen(static_cast<QKeyEvent*>(e), static_cast<QLineEdit*>(o)))
        return true;
    return QWidget::eventFilter(o, e);
}

void Form8::closeEvent(QCloseEvent* e)
{
    if (sucht_) {
        // The search ends at its next look at the messages; the window
        // closes when it has returned.
        beenden_ = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void Form8::loesungLeeren()
{
    // No answer of the system before stands beside a refused one.
    for (int n = 6; n <= 8; ++n)
        texte_[size_t(n)]->clear();
    labels_[8]->clear();
}

void Form8::berechnen()
{
    if (sucht_)
        return;
    // The start values and the step are read whole; a box that holds no
    // number is named and nothing is searched.
    double x = 0, y = 0, h = 0;
    if (!zahlfeldLesen(this, texte_[3], politik::zahl, x) || !zahlfeldLesen(this, texte_[4], politik::zahl, y) || !zahlfeldLesen(this, texte_[5], politik::zahl, h))
        return;
    ergebnisSetzen(texte_[9], texte_[5]->text());
    labels_[8]->clear();

    // Each equation read by the one check before the letters are counted:
    // a word the language does not know, a number typed with a blank or a
    // blank where a "*" is missing is named as typed. The search gets the
    // equations as the check read them.
    const Gleichungslesung gelesen[2] = {gleichungLesen(texte_[1]->text(), lesarten::gleichungMitE),
                                         gleichungLesen(texte_[2]->text(), lesarten::gleichungMitE)};
    for (const Gleichungslesung& g : gelesen)
        if (g.ablehnung) {
            loesungLeeren();
            warnen(this, windowTitle(), g.ablehnung->text(englischeOberflaeche()));
            return;
        }
    const Zweiersystem s = zweiersystemLesen(gelesen[0].gleichung, gelesen[1].gleichung);
    Form8Zustand& z = form8Zustand();
    z.variablenAnzahl = s.variablenAnzahl;
    if (s.variablenAnzahl >= 1)
        z.ersteVariable = s.ersteVariable;
    if (s.variablenAnzahl >= 2)
        z.zweiteVariable = s.zweiteVariable;
    if (s.variablenAnzahl >= 3) {
        loesungLeeren();
        texte_[2]->setText(englischeOberflaeche() ? QStringLiteral("The system contains too many variables.")
                                                  : QString::fromUtf8("Das System enthält zu viele Variable."));
        return;
    }
    if (const QString fehlt = fehlendeGleichung(texte_[1]->text(), texte_[2]->text()); !fehlt.isEmpty()) {
        loesungLeeren();
        warnen(this, windowTitle(), fehlt);
        return;
    }
    if (const std::optional<UnlesbareGleichung> g =
            unlesbareGleichung(texte_[1]->text(), texte_[2]->text(), s)) {
        loesungLeeren();
        warnen(this, windowTitle(), TermfehlerText(g->text, g->befund, {}, *gelesen[0].lesart));
        return;
    }
    labels_[4]->setText(ergebnisLabel(z.ersteVariable));
    labels_[5]->setText(ergebnisLabel(z.zweiteVariable));

    QPointer<Form8> selbst(this);
    beschaeftigtZeichnen(this, [&] {
        // Closing ends the search as well: the button stays usable.
        commands_[1]->setEnabled(true);
        suchen(x, y, h, s.vorlage);
    }, commands_[2]);
    if (selbst && beenden_) {
        beenden_ = false;
        QTimer::singleShot(0, this, [this] { fensterSchliessen(this); });
    }
}

void Form8::suchen(double x, double y, double h, const std::string& vorlage)
{
    Fehlerquadratsumme f(vorlage);
    double startwert = x;
    f.linie(true, y);
    f.werte(std::span<double>(&startwert, 1));
    Stopplauf stopp;
    QPointer<Form8> selbst(this);
    // The error at the point as the boxes show it, to six decimals.
    Fehlerquadratsumme probe(vorlage);
    auto fehlerWieGezeigt = [&probe](double px, double py) {
        auto gezeigt = [](double v) { return std::round(v * 1e6) / 1e6; };
        double w = gezeigt(px);
        probe.linie(true, gezeigt(py));
        probe.werte(std::span<double>(&w, 1));
        return w;
    };
    // x, y and the error as the boxes show them, painted at once.
    const auto zeigen = [this, &fehlerWieGezeigt, &probe](const Kompassstand& st) {
        // The error is 0 where the point as shown solves the system (the
        // search's point is 2.0000000000000004 for the shown 2): "0,00000000"
        // stands only beside a solution. Elsewhere it is the error at the
        // point as computed, and one below the eight decimals of the box
        // shows its own digits.
        const Rechenwert fehler = fehlerWieGezeigt(st.x, st.y) == 0 ? Rechenwert() : probe.rechenwert(st.x, st.y);
        ergebnisSetzen(texte_[8], fehler, Ergebnismuster::muster("####0.00000000"));
        for (const auto& [box, wert] : {std::pair{6, st.x}, std::pair{7, st.y}})
            ergebnisSetzen(texte_[size_t(box)], suchkoordinate(wert, kForm8Aufloesung), Ergebnismuster::muster("####0.000000"));
        for (int n = 6; n <= 8; ++n)
            texte_[size_t(n)]->repaint();
        ++anzeigen_;
    };
    // The boxes follow the search at the pace of the screen: a point comes
    // into them when anzeigeAbstand has passed since the last one came, and
    // the search's last point always does. The window's messages are let
    // through at the same pace, so that Stop and closing end the search
    // within a tenth of a second, and a search of many passes spends its
    // time searching, not painting.
    using Zeitpunkt = std::chrono::steady_clock::time_point;
    const auto jetzt = [this] { return uhr_ ? uhr_() : std::chrono::steady_clock::now(); };
    std::optional<Zeitpunkt> gezeigt, durchgelassen;
    std::optional<Kompassstand> offen; // the last point, where it is not shown yet
    Kompassmelder m;
    m.punkt = [&](const Kompassstand& st) {
        const Zeitpunkt t = jetzt();
        if (gezeigt && t - *gezeigt < anzeigeAbstand) {
            offen = st;
            return;
        }
        gezeigt = t;
        offen.reset();
        zeigen(st);
    };
    // Each refinement divides the step by 10: the step shown is the typed
    // one over a power of 10, computed so with its rounding.
    int verfeinerungen = 0;
    m.schritt = [this, h, &verfeinerungen](double) {
        ++verfeinerungen;
        ergebnisSetzen(texte_[9], Rechenwert::eingabe(h) / Rechenwert::exakt(std::pow(10.0, verfeinerungen)),
                       Ergebnismuster::muster("##0.0000000"));
    };
    m.weiter = [&] {
        const Zeitpunkt t = jetzt();
        if (!durchgelassen || t - *durchgelassen >= anzeigeAbstand) {
            durchgelassen = t;
            QApplication::processEvents();
        }
        if (!selbst || beenden_)
            return false;
        if (!stopp.gestoppt())
            return true;
        // Stopped before it showed a point: no answer of the system before
        // stands as this one's.
        if (anzeigen_ == 0 && !offen)
            for (int n = 6; n <= 8; ++n)
                texte_[size_t(n)]->clear();
        return false;
    };
    sucht_ = true;
    durchlaeufe_ = 0;
    anzeigen_ = 0;
    // The boxes show x and y with six decimals. The search follows the
    // valleys of the errors: from where the moves along the axes stand
    // still, it goes on to a lower neighbour, diagonals included.
    const Kompassgrenzen grenzen{
        .durchlaeufe = 10000, .verfeinerungen = 8, .aufloesung = kForm8Aufloesung, .nachbarnFolgen = true};
    const Kompassstand st = kompassSuchen(f, x, y, h, false, grenzen, m);
    if (!selbst)
        return;
    if (offen)
        zeigen(*offen);
    // How the search ended, beside the point it shows: nothing for a
    // solution, else why it is none or where the search stopped.
    labels_[8]->setText(kompassendeText(st, grenzen, Kompassziel::Loesung, labels_[3]->text(), englischeOberflaeche()));
    // A system without a value at its start must not leave the previous
    // system's answer standing as if it were this one's; the error box says
    // why nothing was found.
    if (!st.gueltig && std::isnan(startwert)) {
        texte_[6]->clear();
        texte_[7]->clear();
        texte_[8]->setText(nichtDefiniertText());
    }
    sucht_ = false;
    durchlaeufe_ = st.durchlaeufe;
}

} // namespace kx
