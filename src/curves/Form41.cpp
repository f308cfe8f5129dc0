#include "curves/Form41.h"

#include "analysis/Eingabeterm.h"
#include "shell/Zahlfeld.h"
#include "analysis/Werkzeugfenster.h"
#include "analysis/Werkzeugflaechen.h"
#include "common/Cp1252.h"
#include "common/Zahlformat.h"
#include "curves/Interpolation.h"
#include "curves/Kurvenfenster.h"
#include "sheets/BlattZustand.h"
#include "shell/Fensterhilfen.h"
#include "shell/Fensterregister.h"
#include "shell/Piepser.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "term/TermAuswerten.h"
#include "termui/TermFensterHilfe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

struct Form41Knopf {
    int n;
    const char* tooltip;
    const char* quickInfo;
};

constexpr Form41Knopf form41Knopftexte[] = {
    {1, "", "übernimmt die eingegebenen Werte"},
    {4, "löscht alle bisherigen Eingaben", "löscht alle bisherigen Eingaben"},
    {5, "löscht die angezeigte Eingabe", "löscht die Werte der angezeigten Zeile"},
    {2, "", "bestimmt die zu den Werten gehörige Formel"},
    {8, "", "berechnet f(x) nach obiger Formel"},
    {6, "speichert die angezeigte Datei", "speichert die Werte unter dem Dateinamen"},
    {7, "löscht die angezeigte Datei", "löscht die angezeigte Datei"},
    {9, "", "lädt die angezeigte Datei"},
    {3, "", "beendet diesen Programmteil"},
};

// The refusal of "f(x) =" while the formula box holds no formula.
QString keineFormelText()
{
    if (englischeOberflaeche())
        return QStringLiteral("There is no formula yet: please choose \"Formel bestimmen\" first.");
    return QString::fromUtf8("Es gibt noch keine Formel: Bitte zuerst \u201EFormel bestimmen\u201C w\u00E4hlen.");
}

} // namespace

Form41::Form41(QWidget* parent) : Wertefenster(QStringLiteral(".INT"), true, parent)
{
    setObjectName(QStringLiteral("Form41"));
    setWindowTitle(QStringLiteral("Interpolation: numerisch"));
    setFixedSize(twips(7680), twips(5460));

    option1_ = new QRadioButton(QStringLiteral("Gerade"), this);
    option1_->setObjectName(QStringLiteral("Option1"));
    option1_->setGeometry(twips(240), twips(2880), twips(1500), twips(255));
    option2_ = new QRadioButton(QStringLiteral("Newton"), this);
    option2_->setObjectName(QStringLiteral("Option2"));
    option2_->setGeometry(twips(1920), twips(2880), twips(1500), twips(255));
    option1_->setChecked(true);
    commands_[2] = werkzeugKnopf(this, "Command2", QStringLiteral("F&ormel bestimmen"), 120, 3240, 3600);
    text3_ = new QPlainTextEdit(this);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setGeometry(twips(120), twips(3720), twips(3600), twips(1560));
    text3_->setPlainText(QStringLiteral("Formel\n"));

    auto* frame3 = rahmen(this, "frame3", QStringLiteral("Werte berechnen"), 3840, 60, 3720, 1380);
    werkzeugLabel(frame3, "Label7", QStringLiteral("x ="), 120, 330, 420);
    text4_ = werkzeugZeile(frame3, "Text4", 540, 300, 3060);
    alsZahlfeld(text4_, QStringLiteral("x"));
    commands_[8] = werkzeugKnopf(frame3, "Command8", QStringLiteral("&f(x) ="), 120, 780, 1200);
    text5_ = werkzeugZeile(frame3, "Text5", 1440, 825, 2160);

    dateirahmenBauen("Frame2", 3840, 1560);
    commands_[3] = werkzeugKnopf(this, "Command3", QStringLiteral("&Schließen"), 3840, 4920, 3720);

    for (const Form41Knopf& k : form41Knopftexte) {
        if (*k.tooltip && shellZustand().tooltipsAn != 0)
            commands_[size_t(k.n)]->setToolTip(QString::fromUtf8(k.tooltip));
        quickInfoAnbinden(commands_[size_t(k.n)], QString::fromUtf8(k.quickInfo));
    }
    // The value of f(x) belongs to the formula it was worked out with: a
    // formula made, refused or typed anew empties it.
    connect(text3_, &QPlainTextEdit::textChanged, text5_, &QLineEdit::clear);
    connect(commands_[2], &QPushButton::clicked, this, [this] { formelBestimmen(); });
    connect(commands_[8], &QPushButton::clicked, this, [this] { funktionswert(); });
    connect(commands_[3], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
}

void Form41::formelBestimmen()
{
    QString methode;
    if (option1_->isChecked())
        methode = QStringLiteral("GERADENUM");
    else if (option2_->isChecked())
        methode = QStringLiteral("NEWTONNUM");
    else
        return;
    // A value typed beyond the range of numbers (1E999) has no formula: the
    // line's sums give NaN, the polynomial one that misses the value.
    const auto endlich = [](const std::vector<double>& v) {
        return std::all_of(v.begin(), v.end(), [](double w) { return std::isfinite(w); });
    };
    if (!endlich(tabelle_.x) || !endlich(tabelle_.y)) {
        text3_->setPlainText(QStringLiteral("Formel\n"));
        warnen(this, windowTitle(), zahlZuGrossText(QLatin1String(endlich(tabelle_.x) ? "y" : "x")));
        return;
    }
    const Interpolationstext t = InterpolationZeichnen(1, 1, 0, 0, 0, 0, 0, tabelle_.x, tabelle_.y, methode,
                                                       anzahl(), 0);
    if (!t.formel.isEmpty()) {
        text3_->setPlainText(t.formel);
        return;
    }
    // No formula (no values, two values with the same x for Newton, or a
    // coefficient beyond the range of numbers): the formula of earlier
    // values does not stay as if it were theirs.
    text3_->setPlainText(QStringLiteral("Formel\n"));
    if (t.gleichesX)
        warnen(this, windowTitle(), gleichesXText());
    else if (t.ueberlauf)
        warnen(this, windowTitle(), zahlZuGrossText(QStringLiteral("Formel")));
    else
        piepen();
}

void Form41::funktionswert()
{
    QString formel = text3_->toPlainText();
    const qsizetype gleich = formel.indexOf(QLatin1Char('='));
    // The box's heading alone is no formula: none has been made yet.
    if (gleich < 0 && formel.simplified() == QLatin1String("Formel")) {
        text5_->clear();
        warnen(this, windowTitle(), keineFormelText());
        return;
    }
    // The formula as typed, blanks kept, read by the one check as the input
    // bar's "f(x)" reads a term (which reads "²" as "^2"): its line ends
    // part nothing.
    formel.remove(QLatin1Char('\n'));
    formel.remove(QLatin1Char('\r'));
    const std::optional<GelesenerTerm> gelesen = eingabetermLesen(formel, lesarten::ohneKonstanten);
    if (!gelesen) {
        text5_->clear(); // no value of the formula before beside the refused one
        return;
    }
    std::string term = gelesen->term();
    // An empty box is x = 0; an x that is no number or beyond the range of
    // numbers is refused naming its box, not answered as a value the
    // formula does not have there, and no value stays.
    double xWert = 0;
    if (!ergebnisLesen(text4_).trimmed().isEmpty() && !zahlfeldLesen(this, text4_, politik::zuGrossImFenster, xWert)) {
        text5_->clear();
        return;
    }
    // The one value shown is worked out in the value type from the typed x,
    // so that it shows the digits its rounding holds (x - 1 at 1,00001 is
    // 1E-05).
    TermMaschine m;
    m.vorbereiten(term);
    bool fehler = false;
    const double y = m.wert(xWert, false, fehler);
    if (fehler || !std::isfinite(y)) {
        ergebnisSetzen(text5_, nichtDefiniertText());
        return;
    }
    // It fails where the plain value fails, which it did not.
    ergebnisSetzen(text5_, m.rechenwert(Rechenwert::eingabe(xWert), false, fehler), Ergebnismuster::schlichtMitNull());
}

} // namespace kx
