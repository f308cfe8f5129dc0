/*
 * Window that factorises the polynomial of the open polynomial window over the residues modulo m
 * and writes the output into a text area. berechnen reads the degree and coefficients from that
 * window and m from its own box, then runs restklassenZerlegen with a reporter. The reporter's
 * callbacks append text, show progress and process events, so Cancel and closing can act during
 * the run. abbruchMarke carries the stop request: a close during a run sets it to 3 and asks for a
 * close after the run.
 */
#include "algebra/Form60.h"

#include "algebra/Algebrafelder.h"
#include "algebra/Koeffiziententext.h"

#include "analysis/Form45.h"
#include "analysis/Themenfenster.h"
#include "analysis/Werkzeugfenster.h"
#include "common/Zahlformat.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "shell/Zahlfeld.h"
#include "termui/TermFensterHilfe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>

#include <cmath>
#include <optional>
#include <vector>

namespace kx {

// Text3 collects the output and Text1 is the read-only progress line; the "-" button empties the
// output.
Form60::Form60(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form60"));
    werkzeugLabel(this, "Bezeichnung1", QStringLiteral("Polynomzerlegung in (Z/m):"), 120, 120, 2880);
    werkzeugLabel(this, "Bezeichnung2", QStringLiteral("m = "), 3240, 120, 480);
    text2_ = werkzeugZeile(this, "Text2", 3720, 90, 1560);
    text2_->setText(QStringLiteral("7"));
    alsZahlfeld(text2_, QStringLiteral("m"));
    text3_ = new QPlainTextEdit(this);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setGeometry(twips(120), twips(480), twips(5160), twips(2340));
    text1_ = werkzeugZeile(this, "Text1", 120, 2940, 5160);
    text1_->setFont(courier());
    text1_->setReadOnly(true);
    check1_ = new QCheckBox(QStringLiteral("Fortschritt anzeigen"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(twips(120), twips(3300), twips(2400), twips(255));
    commands_[1] = werkzeugKnopf(this, "Command1", QStringLiteral("&Berechnen"), 120, 3660, 1215);
    commands_[4] = werkzeugKnopf(this, "Command4", QStringLiteral("&Abbrechen"), 1440, 3660, 1215);
    commands_[3] = werkzeugKnopf(this, "Command3", QStringLiteral("-"), 2760, 3660, 1215);
    commands_[2] = werkzeugKnopf(this, "Command2", QStringLiteral("&Schlie\u00DFen"), 4065, 3660, 1215);
    setFixedSize(twips(5400), twips(4155));

    const ShellZustand& z = shellZustand();
    feldfarbeSetzen(text2_, z.farbeEingabefelder);
    feldfarbeSetzen(text3_, z.farbeAnzeigefelder);

    connect(commands_[1], &QPushButton::clicked, this, [this] { berechnen(); });
    connect(commands_[4], &QPushButton::clicked, this, [this] { abbrechen(); });
    connect(commands_[3], &QPushButton::clicked, this, [this] { text3_->clear(); });
    connect(commands_[2], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
}

// With no valid modulus stored (0), each of the three arithmetic helpers returns 0 instead of
// computing.
long long Form60::malmod(long long z1, long long z2) const
{
    return restklassenModul > 0 ? Restklassen{restklassenModul}.malmod(z1, z2) : 0;
}

long long Form60::submod(long long z1, long long z2) const
{
    return restklassenModul > 0 ? Restklassen{restklassenModul}.submod(z1, z2) : 0;
}

long long Form60::divmod(long long z1, long long z2) const
{
    return restklassenModul > 0 ? Restklassen{restklassenModul}.divmod(z1, z2) : 0;
}

// Moving the cursor to the end first makes the text go after the existing output, wherever the
// user left the cursor.
void Form60::anhaengen(const QString& text)
{
    text3_->moveCursor(QTextCursor::End);
    text3_->insertPlainText(text);
}

// The progress line shows the coefficients g[0] to g[5] and then d, each as text with a blank, in
// the fixed-width font.
void Form60::fortschrittZeigen(const Restklassenpolynom& g, int d)
{
    QString s;
    for (int k = 0; k <= 5; ++k)
        s += ganzTextMitBlank(g[size_t(k)]);
    s += ganzTextMitBlank(d);
    text1_->setText(s);
}

void Form60::berechnen()
{
    if (laeuft_)
        return;
    // Clears any stop request left over from an earlier run.
    abbruchMarke = 0;

    // The polynomial window's degree and coefficients, read at the press
    // as that window's own buttons read them: a box that holds no number,
    // or a degree that is none, is named and nothing is factorised. Without that
    // window there is nothing to factorise.
    std::array<double, kHoechsterGrad + 1> c{};
    // Without an open polynomial window, the degree stays −1 and every coefficient stays 0.
    int n = -1;
    if (auto* polynom = Fensterregister::instanz().offenAls<Form45>(QStringLiteral("Form45"))) {
        const Polynomlesung l = polynom->boxenLesen();
        if (const auto* abgewiesen = std::get_if<QString>(&l)) {
            warnen(this, QStringLiteral("Kurvanix"), *abgewiesen);
            return;
        }
        const Polynomboxen& p = std::get<Polynomboxen>(l);
        n = p.n;
        // Copies only as many coefficients as both arrays hold.
        for (size_t k = 0; k < c.size() && k < p.a.size(); ++k)
            c[k] = p.a[k];
    }
    double m = 0;
    if (!zahlfeldLesen(this, text2_, politik::zahl, m))
        return;
    // Only a whole m between restklassenModulMin and restklassenModulMax becomes the modulus, so 7
    // gives 7 but 7.5 gives 0, which makes the helpers above return 0. The run itself receives m
    // unchanged.
    restklassenModul = m >= double(restklassenModulMin) && m <= double(restklassenModulMax) && m == std::floor(m)
                           ? (long long)m
                           : 0;

    // The window can be destroyed while events are processed during the run, and selbst turns null
    // then; the output callback and the code after the run check it before going on.
    QPointer<Form60> selbst(this);
    Zerlegungsmelder melder;
    melder.ausgabe = [this, selbst](const QString& t) {
        if (selbst)
            anhaengen(t);
    };
    melder.durchlassen = [this, selbst](const Restklassenpolynom& g, int d) {
        if (check1_->isChecked())
            fortschrittZeigen(g, d);
        QCoreApplication::processEvents();
        if (!selbst)
            return false;
        // A close request stops the run by returning false and leaves the mark at 1.
        if (abbruchMarke == 3) {
            abbruchMarke = 1;
            return false;
        }
        return true;
    };

    // Set only after all reading is done, so an early return above leaves no run marked.
    laeuft_ = true;
    Zerlegungslauf lauf;
    beschaeftigtZeichnen(this, [&] { lauf = restklassenZerlegen(c, n, m, melder); }, commands_[4]);
    if (!selbst)
        return;
    laeuft_ = false;
    kandidaten_ = lauf.kandidaten;
    // The last progress is shown only for a finished run with d > 0 while the box is checked.
    if (lauf.ende == Zerlegungslauf::Ende::fertig && lauf.d > 0 && check1_->isChecked())
        fortschrittZeigen(lauf.g, lauf.d);
    // Completes a close that closeEvent put off during the run.
    if (schliessenNachLauf_)
        fensterSchliessen(this);
}

// During a run the close is put off: the mark makes the reporter stop at its next check, and
// berechnen closes the window once the run returns.
void Form60::closeEvent(QCloseEvent* e)
{
    if (laeuft_) {
        abbruchMarke = 3;
        schliessenNachLauf_ = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

} // namespace kx
