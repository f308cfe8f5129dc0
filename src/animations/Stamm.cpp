#include "animations/Stamm.h"

#include "common/Formelsammlung.h"
#include "analysis/Eingabeterm.h"
#include "analysis/Parameterterm.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Zahlformat.h"
#include "shell/Befehle.h"
#include "shell/Fensterregister.h"
#include "shell/Hauptfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/Termpruefung.h"
#include "shell/ShellZustand.h"
#include "shell/Textseite.h"
#include "term/TexFormel.h"
#include "termui/Eingabeleiste.h"
#include "termui/Formelansicht.h"
#include "termui/TermFensterHilfe.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <cmath>
#include <string>

namespace kx {

namespace {

constexpr int mindestBreite = 9000; // twips
constexpr int hoehe = 4305;         // twips

void feldfarbe(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, shellZustand().farbeAnzeigefelder.farbe());
    p.setColor(QPalette::Base, shellZustand().farbeAnzeigefelder.farbe());
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The page is written through the safe writer, the folder made first.
Dateigrund seiteSchreiben(const std::string& text)
{
    if (const Dateigrund g = ordnerAnlegen(QDir(arbeitsordner()).filePath(QStringLiteral("Formel")));
        g != Dateigrund::Keiner)
        return g;
    return dateiSchreiben(Stamm::seitenpfad(), text + "\r\n");
}

// The function term of the box as the antiderivative reads it: the text
// after the first "=", read by the one check without the user's constants
// (the antiderivative is built from the text, which no constant's value
// enters), so that its characters, numbers, words and the operators between
// its runs are read as "f(x)" reads them and a refusal is told in the same
// words; a second "=" is refused as the input bar refuses it. The operators
// and brackets are the integrator's own: it reads a sign after "^", "/" or
// "*" ("x^-2", "x/-5"), which the evaluator does not, and names unbalanced
// brackets itself. So where the check refuses the term only for them, every
// earlier step has passed (no blank parts a number, no word is unknown),
// and the term is the typed one with its blanks removed, as the check would
// have read it. Nothing for a refused term.
std::optional<QString> stammtermLesen(const QString& eingabe)
{
    const auto ablehnen = [](const Termablehnung& a) {
        warnen(hauptfenster(), QStringLiteral("Kurvanix"), a.text(englischeOberflaeche()));
        return std::optional<QString>();
    };
    if (const std::optional<Termablehnung> a = zweitesGleich(eingabe))
        return ablehnen(*a);
    const QString getippt = nachGleich(eingabe);
    const Termlesung t =
        getipptenTermLesen(Termeingabe::wieGetippt(getippt, lesarten::ohneKonstanten), Leertext::Null);
    if (const GelesenerTerm* g = std::get_if<GelesenerTerm>(&t))
        return fromCp1252(g->text());
    const Termablehnung& a = std::get<Termablehnung>(t);
    if (a.grund != Termablehnung::Grund::Rechenzeichen)
        return ablehnen(a);
    QString f = getippt;
    f.remove(QLatin1Char(' '));
    f.replace(QChar(0x00B7), QLatin1Char('*'));
    return f;
}

} // namespace

QString hochgruppenSetzen(QString text)
{
    for (qsizetype p = text.indexOf(QStringLiteral("^(")); p >= 0; p = text.indexOf(QStringLiteral("^("))) {
        const qsizetype auf = p + 1;
        qsizetype zu = auf, tiefe = 0;
        for (; zu < text.size(); ++zu) {
            tiefe += text[zu] == QLatin1Char('(') ? 1 : text[zu] == QLatin1Char(')') ? -1 : 0;
            if (tiefe == 0)
                break;
        }
        const QString gruppe = text.mid(auf, zu - auf + 1); // to the end when unclosed
        const QString innen = gruppe.mid(1, gruppe.size() - 2);
        text.replace(QLatin1Char('^') + gruppe, QStringLiteral("^{") + innen + QLatin1Char('}'));
    }
    return text;
}

QString Stamm::seitenpfad()
{
    return QDir(arbeitsordner()).filePath(QStringLiteral("Formel/stamm.htm"));
}

Stamm::Stamm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Stamm"));
    setWindowTitle(QStringLiteral("Stammfunktion"));
    constexpr int links = 120, breite = mindestBreite - 345;
    werkzeugLabel(this, "Label3", QStringLiteral("Funktion"), links, 60, 2400);
    text1_ = werkzeugZeile(this, "Text1", links, 300, breite);
    werkzeugLabel(this, "Label1", QStringLiteral("Stammfunktion"), links, 660, 2400);
    text2_ = werkzeugZeile(this, "Text2", links, 900, breite);
    label2_ = werkzeugLabel(this, "Label2", QStringLiteral("Info"), links, 1260, breite);
    picture1_ = new QFrame(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setFrameShape(QFrame::Panel);
    picture1_->setFrameShadow(QFrame::Sunken);
    picture1_->setGeometry(twips(links), twips(1590), twips(breite), twips(1650));
    ansicht_ = new Formelansicht(picture1_);
    ansicht_->setObjectName(QStringLiteral("WebBrowser1"));
    const char* namen[] = {"Command2", "Command3", "Command1"};
    const char* texte[] = {"&Berechnen", "Formelsammlung", "&Schließen"};
    for (int i = 0; i < 3; ++i) {
        commands_[i] = werkzeugKnopf(this, namen[i], QString::fromUtf8(texte[i]), links + i * 1680, 3330, 1560, 375);
        commands_[i]->setAutoDefault(false);
    }
    connect(commands_[0], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[1], &QPushButton::clicked, this, [this] { formelsammlung(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });

    // Load.
    if (eingabeleisteOffen())
        text1_->setText(eingabeText());
    feldfarbe(label2_);
    feldfarbe(text2_);
    setMinimumWidth(twips(mindestBreite));
    setFixedHeight(twips(hoehe));
    resize(twips(mindestBreite), twips(hoehe));
    // The page starts blank, and so does the view.
    seiteSchreiben(" ");
}

void Stamm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int breite = width() - twips(345);
    for (QWidget* w : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(text2_),
                       static_cast<QWidget*>(label2_), static_cast<QWidget*>(picture1_)})
        w->resize(breite, w->height());
    ansicht_->setGeometry(picture1_->contentsRect());
}

void Stamm::berechnen()
{
    // A refusal leaves the last result and page standing, as the
    // computation's own refusals do.
    const std::optional<QString> funktion = stammtermLesen(text1_->text());
    if (!funktion)
        return;
    const QString f = *funktion;
    QString term = f;
    const std::optional<QString> ergebnis = rechnung_.integral(term);
    label2_->setText(rechnung_.meldung());
    if (!ergebnis)
        return;
    text2_->setText(*ergebnis);
    text2_->setCursorPosition(0);

    // The formula shows the term as it was read: a signed operand after
    // "^", "/" or "*" stays one exponent, divisor or factor, in the term and
    // in the summands that the result holds unintegrated alike.
    const QString gelesen = vorzeichenOperandenEinklammern(f);
    const QString stamm = vorzeichenOperandenEinklammern(*ergebnis);
    QString text = rechnung_.summandenAnzahl == 1
                      ? QStringLiteral("INTEGRAL ") + gelesen + QStringLiteral(" dx   =  ") + stamm
                      : QStringLiteral("INTEGRAL ( ") + gelesen + QStringLiteral(") dx   =  ") + stamm;
    seitentext_ = hochgruppenSetzen(text);
    const QString& formel = seitentext_;
    Formelparameter p;
    p.schriftgroesse1 = "14";
    p.schriftgroesse2 = "12";
    p.schriftgroesse3 = "8";
    p.schriftgroesse4 = "8";
    // The page's width in whole units, written with at least two digits.
    const long long breite = std::llround(pixelZuTwips(picture1_->width()) / 15.5 - 15);
    std::string ziffern = ganzText(breite < 0 ? -breite : breite).toStdString();
    if (ziffern.size() < 2)
        ziffern.insert(0, 1, '0');
    p.breite = (breite < 0 ? "-" : "") + ziffern;
    p.hoehe = "80";
    p.ausrichtungH = "left";
    p.ausrichtungV = "middle";
    p.appletHintergrund = "FFFFE7";
    p.seitenHintergrund = "FFFFE7";
    p.codebase = "..\\HotEqn";
    p.archiv = "HotEqnAll.zip";
    const std::string seite = TexFormelErzeugen(toCp1252(formel), p, 3);
    const Dateigrund grund = seiteSchreiben(seite);
    if (grund != Dateigrund::Keiner) {
        schreibfehlerMelden(this, QStringLiteral("Die Seite konnte nicht geschrieben werden:"),
                            QStringLiteral("The page could not be written:"), seitenpfad(), dateigrundText(grund));
        return;
    }
    ansicht_->seiteLaden(seitenpfad());
}

void Stamm::formelsammlung()
{
    menueProgrammStarten(QStringLiteral("lexiva.exe"), {formeladresse(Formelthema::Integrale)});
}

} // namespace kx
