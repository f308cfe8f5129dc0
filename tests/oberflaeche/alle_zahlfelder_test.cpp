// Every box a user types a number into is a number box, read whole by the
// one reader of boxes and named in its messages: each registered window is
// opened as a user opens it, and every box it shows that can be typed into
// and holds a number (the window's default) must be marked as a number box,
// or be a box the list below says is none. A box added to a window later
// that reads its number another way fails here until it is marked and read
// through the reader.
#include "oberflaeche/allefenster.h"
#include "oberflaeche/fensterliste.h"

#include "shell/Zahlfeld.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

#include <map>
#include <set>

using namespace kx;

namespace alle_zahlfelder {

// Boxes that hold a number as the window opens and are no number box: what
// they are instead. Keyed by window and the box's object name.
const std::map<std::pair<QString, QString>, const char*>& keineZahlfelder()
{
    static const std::map<std::pair<QString, QString>, const char*> k{
        {{"AniStamm", "Text5"}, "the antiderivative animation shows its range \"von\" and reads it nowhere"},
        {{"AniStamm", "Text6"}, "the antiderivative animation shows its range \"bis\" and reads it nowhere"},
        {{"baukasten", "Text42"}, "the red of the colour sliders, written by them and read nowhere"},
        {{"baukasten", "Text43"}, "the green of the colour sliders, written by them and read nowhere"},
        {{"baukasten", "Text44"}, "the blue of the colour sliders, written by them and read nowhere"},
    };
    return k;
}

class AlleZahlfelder : public kxtest::AlleFensterTest {};

} // namespace alle_zahlfelder

using namespace alle_zahlfelder;

TEST_F(AlleZahlfelder, JedesZahlfeldIstMarkiertUndHatSeinenNamen)
{
    Fensterregister& reg = Fensterregister::instanz();
    QStringList ohneMarke;
    int zahlfelder = 0;
    for (const QString& name : kxtest::fensterMitFabrik()) {
        QWidget* w = reg.zeigen(name);
        if (!w)
            continue;
        QApplication::processEvents();
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(w) || box->isReadOnly() || !box->isEnabled())
                continue;
            // A spin box reads its own number; a combo box holds terms.
            if (qobject_cast<QAbstractSpinBox*>(box->parentWidget()) || qobject_cast<QComboBox*>(box->parentWidget()))
                continue;
            if (!zahlfeldName(box).isEmpty()) {
                ++zahlfelder;
                // The name a refusal gives the box is its mark.
                EXPECT_TRUE(feldzahlLesen(zahlfeldName(box), QStringLiteral("pi x"))
                                .meldung()
                                .startsWith(zahlfeldName(box) + QStringLiteral(": ")));
                continue;
            }
            double v = 0;
            if (!konstantenwertLesen(box->text(), v))
                continue;
            if (keineZahlfelder().count({name, box->objectName()}))
                continue;
            ohneMarke << QStringLiteral("%1.%2 \"%3\"").arg(name, box->objectName(), box->text());
        }
        reg.schliessen(name);
        QApplication::processEvents();
    }
    EXPECT_TRUE(ohneMarke.isEmpty()) << "boxes that hold a number and are read by no reader of boxes:\n"
                                     << ohneMarke.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(zahlfelder, 0);
}
