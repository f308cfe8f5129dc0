// "Ansicht als Drahtmodell" of the solid-of-revolution window refuses a
// term with the reason "Zeichnen" of the same window gives.
#include "graph3d_testhilfe.h"
#include "analysis/Form73.h"
#include "shell/Fensterregister.h"
#include "shell/Rueckfrage.h"
#include "sheets/BlattZustand.h"
#include "testhilfe.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kx;

namespace {

class Rotationsdrahtmodell : public kxtest::Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        kx::setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen.push_back(box.text());
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        kx::setzeNachrichtenersatz({});
        Graph3dTest::TearDown();
    }
    template <class T> static T* oeffnen(const char* name) { return fenster<T>(name); }
    // "Ansicht als Drahtmodell" pressed; the 3D window it shows comes to the
    // front as the desktop activates it, and serves the request.
    static void drahtmodellAnsehen(QPushButton* knopf)
    {
        knopf->click();
        EXPECT_TRUE(kxtest::warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
    }
};

} // namespace

// The term box typed as a pupil types it, "Zeichnen" pressed, then "Ansicht
// als Drahtmodell": both show one message, the same, naming what the check
// names. A term that reads builds the wire model without a word.
TEST_F(Rotationsdrahtmodell, AblehnungNenntDenGrundWieZeichnen)
{
    const struct {
        const char* term;
        const char* genannt; // what the message names, as typed
    } faelle[] = {
        {" y = sqrt(x)", "sqrt"},
        {" y = x+*2", "x+*2"},
        {" y = x sin(x)", "sin"},
        {" y = x^2 = 4", "= 4"},
    };
    kxtest::inJederEinstellung([&] {
        Form73* f = oeffnen<Form73>("Form73");
        ASSERT_NE(f, nullptr);
        auto* zeichnen = f->findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* draht = f->findChild<QPushButton*>(QStringLiteral("Command4"));
        ASSERT_TRUE(zeichnen && draht);
        for (const auto& fall : faelle) {
            SCOPED_TRACE(fall.term);
            f->text(7)->setText(QString::fromLatin1(fall.term));
            meldungen.clear();
            zeichnen->click();
            ASSERT_EQ(meldungen.size(), 1u);
            const QString vonZeichnen = meldungen[0];
            EXPECT_TRUE(vonZeichnen.contains(QString::fromLatin1(fall.genannt))) << vonZeichnen.toStdString();
            meldungen.clear();
            drahtmodellAnsehen(draht);
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0], vonZeichnen);
            f = oeffnen<Form73>("Form73");
        }
        f->text(7)->setText(QStringLiteral(" y = sqr(x)"));
        meldungen.clear();
        drahtmodellAnsehen(draht);
        EXPECT_TRUE(meldungen.empty()) << meldungen.front().toStdString();
    });
}
