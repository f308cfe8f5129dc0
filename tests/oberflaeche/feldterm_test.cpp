// A window whose boxes build the input bar's term works on the function its
// boxes show from the moment it opens: the bar then reads the term that an
// edit of a box writes, and "f(x)" draws it. The windows are found from the
// registry as a user finds them: every window in which typing into a box it
// shows rewrites the input bar.
#include "allefenster.h"

#include "shell/Fensterregister.h"
#include "termui/Eingabeleiste.h"

#include <QLineEdit>
#include <QPushButton>

#include <set>
#include <string>

using namespace kx;

namespace feldterm {

class Feldterm : public kxtest::AlleFensterTest {};

// The boxes a user can type into: shown and enabled.
QList<QLineEdit*> offeneFelder(QWidget* w)
{
    QList<QLineEdit*> felder;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->isVisibleTo(w) && e->isEnabled() && !e->isReadOnly())
            felder << e;
    return felder;
}

// What "&f(x)" draws, as its plot call records it; empty when the window
// has no such button.
kxtest::Plotaufruf fxZeichnen(QWidget* w)
{
    for (QPushButton* k : w->findChildren<QPushButton*>())
        if (k->text() == QLatin1String("&f(x)")) {
            kx::Form59::laden()->setzeAngehakt(1, true);
            kxtest::plotaufrufe().clear();
            // Some windows draw on the press of a mouse button, the others on a click.
            kxtest::mausKlick(k, Qt::LeftButton);
            if (kxtest::plotaufrufe().empty())
                k->click();
            return kxtest::plotaufrufe().empty() ? kxtest::Plotaufruf{} : kxtest::plotaufrufe().back();
        }
    return {};
}

TEST_F(Feldterm, DasFensterZeichntBeimOeffnenDenTermSeinerFelder)
{
    std::set<QString> gefunden;
    Fensterregister& reg = Fensterregister::instanz();
    // As the program starts (an empty bar), and after another window left its
    // term there.
    for (const QString& vorher : {QString(), QStringLiteral(" y = sin(x)")}) {
        for (const QString& name : reg.namen()) {
            if (name == QLatin1String("Form15"))
                continue; // the input bar itself
            SCOPED_TRACE(name.toStdString() + " after \"" + vorher.toStdString() + "\"");
            eingabeTextSetzen(vorher);
            QWidget* w = reg.aktivieren(name);
            if (!w)
                continue;
            const QString beimOeffnen = eingabeText();
            const kxtest::Plotaufruf gezeichnet = fxZeichnen(w);
            bool schreibt = false;
            for (QLineEdit* feld : offeneFelder(w)) {
                if (!reg.offen(name))
                    break;
                // A box typed into and back: the bar reads what the boxes
                // build.
                const QString t = feld->text();
                eingabeTextSetzen(QStringLiteral(" y = 7"));
                feld->setText(t + QLatin1Char('1'));
                feld->setText(t);
                if (eingabeText() == QLatin1String(" y = 7"))
                    continue;
                schreibt = true;
                SCOPED_TRACE(feld->objectName().toStdString());
                EXPECT_EQ(eingabeText(), beimOeffnen);
                const kxtest::Plotaufruf danach = fxZeichnen(w);
                EXPECT_EQ(gezeichnet.term, danach.term);
                EXPECT_EQ(gezeichnet.beschriftung, danach.beschriftung);
            }
            if (schreibt)
                gefunden.insert(name);
            reg.schliessen(name);
        }
    }
    // The linear, quadratic and polynomial windows are among them.
    for (const char* name : {"Form1", "Form36", "Form45"})
        EXPECT_TRUE(gefunden.count(QString::fromLatin1(name))) << name;
}

} // namespace feldterm
