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
        if (!abschnitt.isEmpty()) {
            EXPECT_TRUE(f.ansicht()->anker().contains(abschnitt));
        }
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
        if (name != "index.htm") {
            EXPECT_GE(v.formeln().size(), 5u);
        }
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

} // namespace
