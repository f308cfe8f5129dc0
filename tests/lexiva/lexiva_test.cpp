// The formula tables: addresses, the shipped pages, the navigation.
#include "LexivaFenster.h"
#include "common/Formelsammlung.h"
#include "formelsatz/Seitenansicht.h"
#include "testhilfe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QFile>
#include <QTemporaryDir>
#include <string_view>
#include <gtest/gtest.h>

namespace {

using lexiva::LexivaFenster;

QString seitenordner()
{
    return kxtest::quelle() + "/data/lexiva";
}

QString seite(const LexivaFenster& f)
{
    return QFileInfo(f.ansicht()->seitenpfad()).fileName();
}

// Shown and laid out, so that the view has scrolled to its anchor.
void zeigen(LexivaFenster& f)
{
    f.resize(600, 400);
    f.show();
    QApplication::processEvents();
}

TEST(Lexiva, JedeAdresseFuehrtZuSeiteUndAbschnitt)
{
    for (const kx::Formeladresse& a : kx::formeladressen) {
        const QString adresse = QString::fromLatin1(a.adresse);
        SCOPED_TRACE(adresse.toStdString());
        LexivaFenster f(QStringList{seitenordner()});
        EXPECT_TRUE(f.oeffnen(adresse));
        EXPECT_EQ(seite(f), adresse.section('#', 0, 0));
        const QString abschnitt = adresse.section('#', 1);
        EXPECT_EQ(f.ansicht()->source().fragment(), abschnitt);
        if (!abschnitt.isEmpty())
            EXPECT_TRUE(f.ansicht()->anker().contains(abschnitt));
        EXPECT_FALSE(f.ansicht()->toPlainText().contains("nicht gefunden"));
    }
}

TEST(Lexiva, JedeFormelDerSeitenWirdGesetzt)
{
    const QStringList seiten = QDir(seitenordner()).entryList({"*.htm", "*.html"}, QDir::Files);
    ASSERT_GE(seiten.size(), 5);
    for (const QString& name : seiten) {
        SCOPED_TRACE(name.toStdString());
        kx::Seitenansicht v;
        ASSERT_EQ(v.seiteLaden(seitenordner() + "/" + name), kx::Dateigrund::Keiner);
        if (name != "index.htm")
            EXPECT_GE(v.formeln().size(), 5u);
        for (const auto& formel : v.formeln())
            EXPECT_TRUE(formel.darstellbar) << formel.markup.toStdString();
        EXPECT_FALSE(v.toPlainText().contains(kx::formelsatz::nichtDarstellbarText()));
        // Umlauts and signs arrive whole.
        EXPECT_FALSE(v.toPlainText().contains(QChar(0xFFFD)));
        EXPECT_FALSE(v.toPlainText().contains(QString::fromUtf8("Ã")));
    }
}

TEST(Lexiva, OhneAdresseDerIndex)
{
    LexivaFenster f(QStringList{seitenordner()});
    EXPECT_TRUE(f.oeffnen(QString()));
    EXPECT_EQ(seite(f), "index.htm");
    EXPECT_TRUE(f.ansicht()->toPlainText().startsWith("Formelsammlung"));
    EXPECT_TRUE(f.windowTitle().contains("Formelsammlung"));
}

TEST(Lexiva, AbschnittIstAngesprungen)
{
    LexivaFenster oben(QStringList{seitenordner()});
    ASSERT_TRUE(oben.oeffnen("figuren.htm"));
    zeigen(oben);
    EXPECT_EQ(oben.ansicht()->verticalScrollBar()->value(), 0);

    LexivaFenster recht(QStringList{seitenordner()});
    ASSERT_TRUE(recht.oeffnen("figuren.htm#rechtwinklig"));
    zeigen(recht);
    const int r = recht.ansicht()->verticalScrollBar()->value();
    EXPECT_GT(r, 0);
    // The section's heading stands at the top of the view.
    const QTextCursor c = recht.ansicht()->cursorForPosition(QPoint(10, 5));
    EXPECT_TRUE(c.block().text().contains("Rechtwinklige Dreiecke")) << c.block().text().toStdString();

    LexivaFenster beliebig(QStringList{seitenordner()});
    ASSERT_TRUE(beliebig.oeffnen("figuren.htm#beliebig"));
    zeigen(beliebig);
    EXPECT_GT(beliebig.ansicht()->verticalScrollBar()->value(), r);
}

TEST(Lexiva, UnbekannteAdressenZeigenDenIndexMitDerAdresseAlsText)
{
    const char* faelle[] = {
        "x.htm#<b>",
        "gibtsnicht.htm",
        "figuren.htm#gibtsnicht",
        "../lexiva/index.htm",
        "/etc/passwd",
        "index.htm#<i>&amp;</i>",
        "figuren",
    };
    for (const char* adresse : faelle) {
        SCOPED_TRACE(adresse);
        LexivaFenster f(QStringList{seitenordner()});
        EXPECT_FALSE(f.oeffnen(QString::fromUtf8(adresse)));
        EXPECT_EQ(seite(f), "index.htm");
        const QTextBlock erste = f.ansicht()->document()->firstBlock();
        EXPECT_EQ(erste.text(), LexivaFenster::nichtGefundenText(QString::fromUtf8(adresse)));
        for (auto it = erste.begin(); !it.atEnd(); ++it) {
            EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Normal);
            EXPECT_FALSE(it.fragment().charFormat().fontItalic());
        }
        EXPECT_TRUE(f.ansicht()->toPlainText().contains("Primzahlen und Teilbarkeit"));
        EXPECT_FALSE(f.zurueckAktion()->isEnabled());
    }
}

TEST(Lexiva, ZurueckVorUndIndex)
{
    LexivaFenster f(QStringList{seitenordner()});
    ASSERT_TRUE(f.oeffnen(QString()));
    EXPECT_FALSE(f.zurueckAktion()->isEnabled());
    EXPECT_FALSE(f.vorAktion()->isEnabled());
    // Following a link of the index to the triangle page.
    emit f.ansicht()->anchorClicked(QUrl("figuren.htm#beliebig"));
    EXPECT_EQ(seite(f), "figuren.htm");
    EXPECT_EQ(f.ansicht()->source().fragment(), "beliebig");
    EXPECT_TRUE(f.windowTitle().contains("Dreiecke"));
    EXPECT_TRUE(f.zurueckAktion()->isEnabled());
    f.zurueckAktion()->trigger();
    EXPECT_EQ(seite(f), "index.htm");
    EXPECT_TRUE(f.vorAktion()->isEnabled());
    f.vorAktion()->trigger();
    EXPECT_EQ(seite(f), "figuren.htm");
    f.indexAktion()->trigger();
    EXPECT_EQ(seite(f), "index.htm");
    EXPECT_TRUE(f.zurueckAktion()->isEnabled());
}

TEST(Lexiva, OhneSeitenEineMeldung)
{
    QTemporaryDir leer;
    for (const QStringList& ordner : {QStringList{leer.path()}, QStringList{}}) {
        LexivaFenster f(ordner);
        EXPECT_FALSE(f.oeffnen("figuren.htm#<b>"));
        EXPECT_EQ(f.ansicht()->toPlainText(), LexivaFenster::nichtGefundenText("figuren.htm#<b>")
                                                  + "\nDie Seiten der Formelsammlung wurden nicht gefunden.");
    }
}

// Each page is looked for in the work folder's "lexiva" first, then beside
// the program: a work folder whose copy of the pages is incomplete (a first
// start on a nearly full disk) still shows every page, its own ones first.
TEST(Lexiva, JedeSeiteErstImArbeitsordnerDannBeimProgramm)
{
    QTemporaryDir arbeit;
    QDir(arbeit.path()).mkdir("Lexiva");
    const QString alt = QDir::currentPath();
    QDir::setCurrent(arbeit.path());
    const QStringList ordner = LexivaFenster::seitenordnerFinden();
    QDir::setCurrent(alt);
    ASSERT_FALSE(ordner.isEmpty());
    EXPECT_EQ(QFileInfo(ordner.first()).canonicalFilePath(), QFileInfo(arbeit.path() + "/Lexiva").canonicalFilePath());

    // The work folder holds the index only, as its own copy with a title of
    // its own; the program's folder holds every page.
    const QString index = kx::formeladresse(kx::Formelthema::Index);
    QFile eigen(arbeit.path() + "/Lexiva/" + index);
    ASSERT_TRUE(eigen.open(QIODevice::WriteOnly));
    eigen.write("<html><head><title>Eigener Index</title></head><body><p>eigen</p></body></html>");
    eigen.close();
    LexivaFenster f(QStringList{arbeit.path() + "/Lexiva", seitenordner()});
    EXPECT_TRUE(f.oeffnen(QString()));
    EXPECT_EQ(f.ansicht()->documentTitle(), "Eigener Index");
    EXPECT_EQ(QFileInfo(f.ansicht()->seitenpfad()).canonicalPath(), QFileInfo(arbeit.path() + "/Lexiva").canonicalFilePath());
    // A page missing in the work folder comes from beside the program.
    EXPECT_TRUE(f.oeffnen("figuren.htm#rechtwinklig"));
    EXPECT_EQ(seite(f), "figuren.htm");
    EXPECT_EQ(QFileInfo(f.ansicht()->seitenpfad()).canonicalPath(), QFileInfo(seitenordner()).canonicalFilePath());
    EXPECT_FALSE(f.ansicht()->toPlainText().contains("nicht gefunden"));
}

// A first start on a full disk copied the index into the work folder and
// none of the pages it links to: a clicked link is found as an address is,
// in the work folder's "lexiva" first, then beside the program; a link
// whose page is in neither shows the index with the line that says so,
// naming it as an address is named. The link as the page writes it and as
// the view hands it on, resolved against the page.
TEST(Lexiva, GeklickteVerweiseWieAdressenGefunden)
{
    QTemporaryDir arbeit;
    ASSERT_TRUE(QDir(arbeit.path()).mkdir("lexiva"));
    const QString eigen = arbeit.path() + "/lexiva";
    const QString index = kx::formeladresse(kx::Formelthema::Index);
    ASSERT_TRUE(QFile::copy(seitenordner() + "/" + index, eigen + "/" + index));
    const struct {
        const char* link;
        const char* seite;   // the page shown after the click
        const char* ordner;  // where it was found: "arbeit" or "programm"
        bool gefunden;
    } faelle[] = {
        {"figuren.htm#beliebig", "figuren.htm", "programm", true},
        {"zahlen.htm", "zahlen.htm", "programm", true},
        {"Figuren.HTM", "figuren.htm", "programm", true},
        {"gibtsnicht.htm", "index.htm", "arbeit", false},
        {"gibtsnicht.htm#abschnitt", "index.htm", "arbeit", false},
    };
    for (const bool aufgeloest : {false, true})
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.link << (aufgeloest ? " resolved" : ""));
        LexivaFenster f(QStringList{eigen, seitenordner()});
        ASSERT_TRUE(f.oeffnen(QString()));
        ASSERT_EQ(QFileInfo(f.ansicht()->seitenpfad()).canonicalPath(), QFileInfo(eigen).canonicalFilePath());
        const QUrl link(QString::fromUtf8(fall.link));
        emit f.ansicht()->anchorClicked(aufgeloest ? f.ansicht()->source().resolved(link) : link);
        EXPECT_EQ(seite(f).toLower(), QString::fromUtf8(fall.seite));
        EXPECT_EQ(QFileInfo(f.ansicht()->seitenpfad()).canonicalPath(),
                  QFileInfo(std::string_view(fall.ordner) == "arbeit" ? eigen : seitenordner()).canonicalFilePath());
        const QString erste = f.ansicht()->document()->firstBlock().text();
        if (fall.gefunden) {
            EXPECT_FALSE(f.ansicht()->toPlainText().contains("nicht gefunden"));
            EXPECT_EQ(f.ansicht()->source().fragment(), QUrl(QString::fromUtf8(fall.link)).fragment());
        } else {
            EXPECT_EQ(erste, LexivaFenster::nichtGefundenText(QString::fromUtf8(fall.link)));
        }
    }
    // The page found in the work folder comes before the program's: a copy
    // of its own there is the one a link opens.
    QFile figuren(eigen + "/figuren.htm");
    ASSERT_TRUE(figuren.open(QIODevice::WriteOnly));
    figuren.write("<html><head><title>Eigene Figuren</title></head><body><p>eigen</p></body></html>");
    figuren.close();
    LexivaFenster f(QStringList{eigen, seitenordner()});
    ASSERT_TRUE(f.oeffnen(QString()));
    emit f.ansicht()->anchorClicked(QUrl("figuren.htm"));
    EXPECT_EQ(f.ansicht()->documentTitle(), "Eigene Figuren");
}

} // namespace
