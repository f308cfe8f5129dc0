// The page view: HTML pages with MathML formulas, as the program writes them.
#include "formelsatz/Seitenansicht.h"
#include "formelsatz/algebraseite.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using kx::Seitenansicht;
using kx::formelsatz::Art;
using kx::formelsatz::Knoten;

// Concatenates a node's own text with that of all its descendants, depth first, e.g. a superscript
// over "a" and "2" gives "a2".
QString text(const Knoten& k)
{
    QString s = k.text;
    for (const Knoten& c : k.kinder)
        s += text(c);
    return s;
}

// Collects pointers to every node of the given kind in pre-order, parents before children and
// children left to right. The pointers point into k and are valid only while that tree is kept
// unchanged.
void alle(const Knoten& k, Art art, std::vector<const Knoten*>& aus)
{
    if (k.art == art)
        aus.push_back(&k);
    for (const Knoten& c : k.kinder)
        alle(c, art, aus);
}

// Overwrites the file with inhalt. A failed open ends only this helper.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

class SeitenansichtTest : public ::testing::Test {
protected:
    QString datei(const QString& name) const { return ordner_.filePath(name); }
    QTemporaryDir ordner_;
};

TEST_F(SeitenansichtTest, AlgebraSeiteSetztExponentenUndFarben)
{
    schreiben(datei("algebramathml.htm"), kxtest::algebraSeite({{"(a+b)^2", "a^2+2ab+b^2"}}, "#FFFFC0", "#0000FF"));
    Seitenansicht v;
    v.resize(600, 300);
    // Dateigrund::Keiner is the success result of seiteLaden.
    ASSERT_EQ(v.seiteLaden(datei("algebramathml.htm")), kx::Dateigrund::Keiner);
    // The algebra page gives two formulas per line: the task and the result.
    ASSERT_EQ(v.formeln().size(), 2u);

    std::vector<const Knoten*> hoch;
    for (const Seitenansicht::Formel& f : v.formeln()) {
        EXPECT_TRUE(f.darstellbar);
        // Superscripts are gathered in page order: first the one from (a+b)^2 in the task, then
        // those of a^2 and b^2 in the answer.
        alle(f.baum, Art::Hoch, hoch);
    }
    // The three exponents 2, on the bracket, on a and on b, stand raised.
    ASSERT_EQ(hoch.size(), 3u);
    QStringList basen;
    for (const Knoten* h : hoch) {
        // kinder[0] is the base and kinder[1] the exponent. A smaller baseline value means higher
        // on the screen, so the exponent sits more than one unit above its base and on a higher
        // stufe.
        EXPECT_EQ(text(h->kinder[1]), "2");
        EXPECT_LT(h->kinder[1].grundlinie, h->kinder[0].grundlinie - 1);
        EXPECT_GT(h->kinder[1].stufe, h->kinder[0].stufe);
        basen << text(h->kinder[0]);
    }
    EXPECT_TRUE(basen[0].endsWith(")"));
    EXPECT_EQ(basen.mid(1), QStringList({"a", "b"}));

    // The factor 2 of 2ab stays on the line of the answer.
    const Knoten& antwort = v.formeln()[1].baum;
    std::vector<const Knoten*> zeichen;
    alle(antwort, Art::Zeichen, zeichen);
    std::vector<const Knoten*> zweien;
    for (const Knoten* z : zeichen)
        if (z->text == "2")
            zweien.push_back(z);
    // The three 2s in a^2+2ab+b^2, in order: the exponent of a, the factor of 2ab, the exponent of
    // b.
    ASSERT_EQ(zweien.size(), 3u);   // a^2, 2ab, b^2
    EXPECT_DOUBLE_EQ(zweien[1]->grundlinie, antwort.grundlinie);
    EXPECT_EQ(zweien[1]->stufe, 0);
    EXPECT_LT(zweien[0]->grundlinie, antwort.grundlinie);

    // The task in the text colour, the answer in its colour, on the page's background.
    EXPECT_EQ(v.formeln()[0].farbe, v.palette().color(QPalette::Text));
    EXPECT_EQ(v.formeln()[1].farbe, QColor(0, 0, 255));
    EXPECT_EQ(v.hintergrund(), QColor(255, 255, 192));

    // The embedding object and the import line show nothing; the pictures are there.
    const QString sichtbar = v.toPlainText();
    // The hidden words cover the embedding object, its attributes, the import instruction and the
    // m: prefix of the MathML tags.
    for (const char* weg : {"MathPlayer", "OBJECT", "CLASSID", "clsid", "IMPORT", "NAMESPACE", "m:"})
        EXPECT_FALSE(sichtbar.contains(weg, Qt::CaseInsensitive)) << weg;
    EXPECT_TRUE(sichtbar.contains("="));
    // Each formula is shown as one embedded picture, so the plain text has one object replacement
    // character per formula.
    EXPECT_EQ(sichtbar.count(QChar::ObjectReplacementCharacter), 2);
    const QString html = v.toHtml();
    // Every src attribute in the generated HTML must name a picture the document holds as a
    // resource.
    for (const QString& name : html.split("src=\"").mid(1)) {
        const QUrl url(name.section('"', 0, 0));
        const QImage bild = v.document()->resource(QTextDocument::ImageResource, url).value<QImage>();
        EXPECT_FALSE(bild.isNull()) << url.toString().toStdString();
    }
}

// A malformed MathML block becomes the fallback text "Formel nicht darstellbar" and still counts
// as a formula that cannot be shown. The text after it and a later well-formed formula are still
// shown.
TEST_F(SeitenansichtTest, UnausgewogeneBloeckeZeigenDenErsatzUndDenRestDerSeite)
{
    const QString gut = "<m:math><m:mrow><m:mi>x</m:mi></m:mrow></m:math>";
    const char* faelle[] = {
        "<m:math><m:msup><m:mi>x</m:mi></m:math>",           // msup never closed
        "<m:math><m:mrow><m:mi>x</m:mrow></m:mi></m:math>",  // crossed tags
        "<m:math><m:mrow><m:mi>x</m:mi>",                    // ends at the next HTML tag
        "<math><mi>x<mn>2</mn></mi></math>",                 // an element inside a token
    };
    for (const char* block : faelle) {
        SCOPED_TRACE(block);
        const QString seite = "<html><body>davor " + QString(block) + "<br>danach " + gut + " Ende</body></html>";
        schreiben(datei("s.htm"), seite.toLatin1());
        Seitenansicht v;
        ASSERT_EQ(v.seiteLaden(datei("s.htm")), kx::Dateigrund::Keiner);
        ASSERT_EQ(v.formeln().size(), 2u);
        EXPECT_FALSE(v.formeln()[0].darstellbar);
        EXPECT_TRUE(v.formeln()[1].darstellbar);
        // Two spaces stand after "danach" because the well-formed formula's replacement character
        // is removed.
        EXPECT_EQ(v.toPlainText().remove(QChar::ObjectReplacementCharacter),
                  "davor Formel nicht darstellbar\ndanach  Ende");
    }
    // A block that runs to the end of the page.
    schreiben(datei("s.htm"), "<html><body>davor <m:math><m:mrow><m:mi>x");
    // A block that never closes before the end of the file still yields one formula, shown as the
    // fallback, and the text before it stays.
    Seitenansicht v;
    ASSERT_EQ(v.seiteLaden(datei("s.htm")), kx::Dateigrund::Keiner);
    ASSERT_EQ(v.formeln().size(), 1u);
    EXPECT_FALSE(v.formeln()[0].darstellbar);
    EXPECT_EQ(v.toPlainText(), "davor Formel nicht darstellbar");
}

// Malformed HTML still loads. Stray or unclosed tags, comments, object contents, the import
// instruction and quoted ">" or "<br>" inside attributes must not break the page. Only the blocks
// counted in fallbacks show the fallback text.
TEST_F(SeitenansichtTest, KaputteSeitenZeigenWasGeht)
{
    struct Fall {
        QString seite;
        QString text;   // the text shown, formulas as "F" ("" : not checked)
        int fallbacks;  // blocks that show the fallback
    };
    // A formula nested 500 mrow levels deep gets the fallback instead of being set.
    const QString tief = "<math>" + QString("<mrow>").repeated(500) + "<mi>x</mi>" + QString("</mrow>").repeated(500) + "</math>";
    const Fall faelle[] = {
        {"", "", 0},
        {"<", "<", 0},
        {"a < b > c", "a < b > c", 0},
        {"<math", "<math", 0},
        {"x<math/>y", "xFy", 0},
        {"<object>weg", "", 0},
        {"</object>da", "da", 0},
        {"<?IMPORT a<b>c", "c", 0},
        {"<!-- <math><mi>x</mi></math>", "", 0},
        {"</font></font><font color=>a<math><mi>x</mi></math>", "aF", 0},
        {"<math><mi>x</mi></math></mi></math>z", "Fz", 0},
        {"<p title=\"a>b\">t</p>", "t", 0},
        {"<math><mi title='<br>'>x</mi></math>", "F", 0},
        {tief, "Formel nicht darstellbar", 1},
        {QString("<p><math><mi>x</mi></math></p>").repeated(5002), "", 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.seite.left(60).toStdString());
        schreiben(datei("k.htm"), f.seite.toUtf8());
        Seitenansicht v;
        ASSERT_EQ(v.seiteLaden(datei("k.htm")), kx::Dateigrund::Keiner);
        int ersatz = 0;
        for (const auto& formel : v.formeln())
            ersatz += formel.darstellbar ? 0 : 1;
        EXPECT_EQ(ersatz, f.fallbacks);
        if (!f.text.isEmpty()) {
            // Formula pictures are turned into "F" so that the expected texts stay readable.
            EXPECT_EQ(v.toPlainText().replace(QChar::ObjectReplacementCharacter, 'F'), f.text);
        }
    }
}

// Both the MathML reader and the TeX reader mark the integral sign as large. After setting, its
// frame is taller than that of the integrand x.
TEST(Formelsatz, IntegralzeichenStehtGross)
{
    // As the TeX reader sets \\int: the sign larger than the integrand.
    for (const Knoten& k : {kx::formelsatz::ausMathML(QString::fromUtf8("<math><mo>∫</mo><mi>x</mi></math>")),
                            kx::formelsatz::ausTex(QString::fromUtf8("∫x"))}) {
        ASSERT_EQ(k.kinder.size(), 2u);
        EXPECT_EQ(k.kinder[0].schnitt, kx::formelsatz::Schnitt::Gross);
        // The loop elements are const, and setzen writes the layout (rahmen) into the tree, so a
        // copy is set.
        Knoten gesetzt = k;
        kx::formelsatz::setzen(gesetzt, kx::formelsatz::standardGroessen, 0, 20);
        EXPECT_GT(gesetzt.kinder[0].rahmen.height(), gesetzt.kinder[1].rahmen.height());
    }
}

// Page bytes are read as Windows-1252 unless a meta charset, an http-equiv content charset, an XML
// encoding or a UTF-8 byte order mark names UTF-8. The mark itself is dropped from the text, and
// an explicit windows-1252 stays 1252.
TEST_F(SeitenansichtTest, SeitentextIstCp1252AusserBeiUtf8)
{
    struct Fall {
        QByteArray bytes;
        QString text;
    };
    const Fall faelle[] = {
        {"<p>Gr\xF6\xDF" "e \x80</p>", QString::fromUtf8("<p>Größe €</p>")},
        {"<meta charset=\"utf-8\"><p>Gr\xC3\xB6\xC3\x9F" "e</p>", QString::fromUtf8("<meta charset=\"utf-8\"><p>Größe</p>")},
        {"<META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\xE2\x82\xAC",
         QString::fromUtf8("<META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">€")},
        {"<?xml version=\"1.0\" encoding='utf-8'?>\xC3\xA4", QString::fromUtf8("<?xml version=\"1.0\" encoding='utf-8'?>ä")},
        {"\xEF\xBB\xBF\xC3\xA4", QString::fromUtf8("ä")},
        {"<meta charset=\"windows-1252\">\xE4", QString::fromUtf8("<meta charset=\"windows-1252\">ä")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Seitenansicht::seitentext(f.bytes), f.text) << f.bytes.toStdString();
}

// Relative links and pictures resolve against the folder of the page shown. Web addresses are
// neither loaded nor followed, and script text and object contents are not shown.
TEST_F(SeitenansichtTest, LinksUndBilderBleibenImOrdnerDerSeite)
{
    QDir(ordner_.path()).mkdir("unter");
    QImage punkt(3, 2, QImage::Format_RGB32);
    punkt.fill(Qt::red);
    ASSERT_TRUE(punkt.save(datei("unter/bild.png")));
    schreiben(datei("unter/eins.htm"),
              "<html><body><img src=\"bild.png\"><img src=\"http://example.invalid/x.png\">"
              "<a href=\"zwei.htm#b\">weiter</a><script>document.write('boese')</script>"
              "<object classid=\"x\"><param name=a value=b>im Objekt</object>sichtbar</body></html>");
    schreiben(datei("unter/zwei.htm"), "<html><body><a name=\"a\">A</a><p>x</p><a name=\"b\">B</a></body></html>");
    Seitenansicht v;
    ASSERT_EQ(v.seiteLaden(datei("unter/eins.htm")), kx::Dateigrund::Keiner);
    EXPECT_EQ(v.seitenpfad(), QFileInfo(datei("unter/eins.htm")).absoluteFilePath());
    // Only the link text and the text after the object remain; the picture's replacement character
    // is removed.
    EXPECT_EQ(v.toPlainText().remove(QChar::ObjectReplacementCharacter), "weitersichtbar");
    const QImage bild = v.document()->resource(QTextDocument::ImageResource, QUrl("bild.png")).value<QImage>();
    EXPECT_EQ(bild.size(), QSize(3, 2));
    EXPECT_TRUE(v.document()->resource(QTextDocument::ImageResource, QUrl("http://example.invalid/x.png")).isNull());

    // A link to a web address stays where it is; one to a page beside it opens it at its anchor.
    emit v.anchorClicked(QUrl("http://example.invalid/seite.htm"));
    EXPECT_EQ(v.seitenpfad(), QFileInfo(datei("unter/eins.htm")).absoluteFilePath());
    // A link to a page that does not exist leaves the current page in place.
    emit v.anchorClicked(QUrl("fehlt.htm"));
    EXPECT_EQ(v.seitenpfad(), QFileInfo(datei("unter/eins.htm")).absoluteFilePath());
    emit v.anchorClicked(QUrl("zwei.htm#b"));
    EXPECT_EQ(v.seitenpfad(), QFileInfo(datei("unter/zwei.htm")).absoluteFilePath());
    EXPECT_EQ(v.source().fragment(), "b");
    // anker lists the names of the page's anchors in page order.
    EXPECT_EQ(v.anker(), QStringList({"a", "b"}));
    EXPECT_TRUE(v.isBackwardAvailable());
    v.backward();
    EXPECT_EQ(v.seitenpfad(), QFileInfo(datei("unter/eins.htm")).absoluteFilePath());
}

// A failed load returns its reason and leaves the page already shown in place.
TEST_F(SeitenansichtTest, NichtLesbareSeitenLassenDieAnsichtStehen)
{
    schreiben(datei("gut.htm"), "<p>gut</p>");
    QFile gross(datei("gross.htm"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // The file is made one byte longer than groessteSeite, so the size check refuses it as
    // ZuGross.
    ASSERT_TRUE(gross.resize(kx::groessteSeite + 1));
    gross.close();
    QDir(ordner_.path()).mkdir("ordner.htm");

    Seitenansicht v;
    ASSERT_EQ(v.seiteLaden(datei("gut.htm")), kx::Dateigrund::Keiner);
    EXPECT_EQ(v.seiteLaden(datei("fehlt.htm")), kx::Dateigrund::DateiFehlt);
    EXPECT_EQ(v.seiteLaden(datei("gross.htm")), kx::Dateigrund::ZuGross);
    // A folder with a page name is refused, though the test does not fix which reason is given.
    EXPECT_NE(v.seiteLaden(datei("ordner.htm")), kx::Dateigrund::Keiner);
    EXPECT_EQ(v.toPlainText(), "gut");
}

// Loading the same path again reads the file anew: the second load shows the rewritten page with
// its two formulas.
TEST_F(SeitenansichtTest, DieselbeDateiWirdNeuGelesen)
{
    // The algebra window rewrites its page and shows it again.
    schreiben(datei("algebramathml.htm"), kxtest::algebraSeite({}, "#FFFFFF", "#FF0000"));
    Seitenansicht v;
    ASSERT_EQ(v.seiteLaden(datei("algebramathml.htm")), kx::Dateigrund::Keiner);
    EXPECT_TRUE(v.formeln().empty());
    schreiben(datei("algebramathml.htm"), kxtest::algebraSeite({{"x+x", "2x"}}, "#FFFFFF", "#FF0000"));
    ASSERT_EQ(v.seiteLaden(datei("algebramathml.htm")), kx::Dateigrund::Keiner);
    ASSERT_EQ(v.formeln().size(), 2u);
    EXPECT_EQ(text(v.formeln()[1].baum), "2x");
}

// The note is set as plain text above the page: tags and entities in it are shown as written. It
// applies only to the next load.
TEST_F(SeitenansichtTest, HinweisStehtAlsTextObenAufDerSeite)
{
    schreiben(datei("index.htm"), "<html><body><h1>Index</h1></body></html>");
    Seitenansicht v;
    v.hinweisSetzen("x.htm#<b>&amp;");
    ASSERT_EQ(v.seiteLaden(datei("index.htm")), kx::Dateigrund::Keiner);
    EXPECT_EQ(v.toPlainText(), "x.htm#<b>&amp;\nIndex");
    // Only for the page shown next.
    ASSERT_EQ(v.seiteLaden(datei("index.htm")), kx::Dateigrund::Keiner);
    EXPECT_EQ(v.toPlainText(), "Index");
}

} // namespace
