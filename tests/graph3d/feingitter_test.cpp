// Grids finer than the model holds, or finer than the step bound allows,
// through the wire-model button and every action that fills faces: each
// gives a picture or the step bound's message, within little memory.
#include "graph3d_testhilfe.h"

#include "common/Arbeitsordner.h"
#include "graph3d/DDGRAF.h"
#include "graph3d/DreiD.h"
#include "graph3d/Flaechenmaler.h"
#include "graph3d/Modellbauer.h"
#include "drahtgitterbau.h"
#include "render/Ausgabeziele.h"
#include "sheets/druck_testhilfe.h"
#include "shell/Rueckfrage.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <sys/resource.h>

using namespace kx;
using namespace kxtest;

namespace {

class UrlFaenger : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void oeffne(const QUrl& url) { urls << url; }
};

// The peak resident memory of this process so far, in megabytes.
double spitzeMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;
}

int vorkommen(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (size_t i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1))
        ++n;
    return n;
}

class FeinesGitter : public Graph3dTest {
protected:
    void SetUp() override
    {
        Graph3dTest::SetUp();
        setzeNachrichtenersatz([this](QMessageBox& box) {
            meldungen << box.text();
            return QMessageBox::Ok;
        });
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &faenger, "oeffne");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        setzeNachrichtenersatz({});
        Graph3dTest::TearDown();
    }
    // x and y from von to bis in steps of schritt, as typed.
    static void bereich(DDGRAF* f, const char* von, const char* bis, const char* schritt)
    {
        const std::pair<int, const char*> felder[] = {{8, von}, {9, bis}, {3, schritt},
                                                      {6, von}, {2, bis}, {1, schritt}};
        for (const auto& [n, text] : felder)
            f->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n))->setText(QString::fromLatin1(text));
    }
    // "Drahtmodell" clicked in the z = f(x,y) window: the model is built in
    // the 3D window.
    static DreiD* drahtmodell(DDGRAF* f)
    {
        Fensterregister::instanz().aktivieren(QStringLiteral("DDGRAF"));
        f->drahtmodellKnopf()->click();
        Fensterregister::instanz().aktivieren(QStringLiteral("DreiD"));
        EXPECT_TRUE(warteBis([] { return blattZustand().modus == QLatin1String("LEER"); }));
        return Fensterregister::instanz().offenAls<DreiD>(QStringLiteral("DreiD"));
    }

    Arbeitsordner ordner;
    UrlFaenger faenger;
    QStringList meldungen;
};

TEST_F(FeinesGitter, JedeFlaechenaktionGibtBildOderMeldung)
{
    struct Fall {
        const char* schritt;
        bool zuFein;          // more steps than the shared bound
        int strecken;         // the model afterwards
        int flaechen;         // faces painted
    };
    // 0.001: 40,000 steps a side, 1.6 billion cells; the model stops at its
    // cap inside the first row, which holds no cell. 0.00001: 4 million
    // steps a side, refused: the default grid built before stays.
    const Fall faelle[] = {{"0.001", false, 9999, 0}, {"0,00001", true, 544, 256}};
    eingabeTextSetzen(QStringLiteral("z = sin(x)*cos(y)"));
    DDGRAF* f = fenster<DDGRAF>("DDGRAF");
    ASSERT_NE(f, nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.schritt);
        bereich(f, "-8", "8", "1");
        DreiD* d = drahtmodell(f);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->motor().modell().anzahlStrecken(), 544);
        bereich(f, "-20", "20", fall.schritt);
        meldungen.clear();
        d = drahtmodell(f);
        const Streckenmodell& m = d->motor().modell();
        EXPECT_EQ(m.anzahlStrecken(), fall.strecken);
        if (fall.zuFein) {
            EXPECT_EQ(meldungen, QStringList{gitterZuFeinText()});
        } else {
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(m.gitterZellen, 40000LL * 40000LL);
        }

        // "Ausmalen" and "Verdeckte Kanten entfernen" in the oblique view.
        d->option(1)->click();
        const QImage draht = d->canvas()->bild();
        d->command(14)->click();
        EXPECT_FALSE(d->canvas()->bild().isNull());
        if (fall.flaechen > 0) {
            EXPECT_NE(d->canvas()->bild(), draht);
        }
        d->command(13)->click();
        // The SVG picture and "&Html": the faces go to the file.
        d->command(19)->click();
        EXPECT_EQ(vorkommen(renderZustand().svgPuffer.text(), "<polygon"), fall.flaechen);
        const auto geoeffnet = faenger.urls.size();
        d->command(4)->click();
        EXPECT_EQ(faenger.urls.size(), geoeffnet + 1);
        EXPECT_EQ(vorkommen(renderZustand().svgPuffer.text(), "<polygon"), fall.flaechen);
        // The shaded printout.
        Druckprotokoll druck;
        d->option(8)->setChecked(true);
        d->druckenKlick();
        ASSERT_EQ(druck.jobs().size(), 1u);
        EXPECT_EQ(int(druck.nur(0, Druckeintrag::Art::Flaeche).size()), fall.flaechen);
        d->option(7)->setChecked(true);
    }
    EXPECT_LT(spitzeMB(), 500);
}

TEST_F(FeinesGitter, TabelleNachDemGebautenModell)
{
    // The builders alone, past the bound: the cells are counted in 64 bits
    // and the table holds the cells of the segments that exist.
    Streckenmodell m;
    GitterEingaben e;
    e.eingabe = QStringLiteral("z = x*y");
    e.xmin = e.ymin = -20;
    e.xmax = e.ymax = 20;
    e.xSchritt = e.ySchritt = 0.00001;
    EXPECT_TRUE(gitterZuFein(e));
    kxtest::dgrafBauen(m, e, 9999);
    EXPECT_EQ(m.gitterSpalten, 4000000);
    EXPECT_EQ(m.gitterZellen, 4000000LL * 4000000LL);
    EXPECT_EQ(m.anzahlStrecken(), 9999);
    for (int code : {1, 2, 3, 4, 6}) {
        Flaecheneinstellung fe;
        fe.ansichtCode = code;
        EXPECT_TRUE(flaechentabelle(m, fe).empty()) << code;
    }
    // 100 by 100 steps: the cap ends the model in row 99, so the cells of
    // the 98 whole rows below it are filled.
    e.xmin = e.ymin = 0;
    e.xmax = e.ymax = 100;
    e.xSchritt = e.ySchritt = 1;
    EXPECT_FALSE(gitterZuFein(e));
    kxtest::dgrafBauen(m, e, 9999);
    EXPECT_EQ(m.gitterZellen, 10000);
    EXPECT_EQ(flaechentabelle(m, Flaecheneinstellung{}).size(), size_t(9999 - 100));
    // Steps that point away or are 0 are no fine grid: the cap ends them.
    e.xSchritt = 0;
    EXPECT_FALSE(gitterZuFein(e));
    e.xSchritt = -1;
    EXPECT_FALSE(gitterZuFein(e));
    EXPECT_LT(spitzeMB(), 500);
}

} // namespace

#include "feingitter_test.moc"
