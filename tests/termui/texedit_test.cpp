// The formula editor: typing, both views, formula lists, settings, test.xml.
#include "common/Cp1252.h"
#include "shell/Fensterregister.h"
#include "shell/Profil.h"
#include "shell/ShellZustand.h"
#include "term/MathML.h"
#include "term/TexFormel.h"
#include "termui/Formelansicht.h"
#include "termui/TermFenster.h"
#include "termui/TexEdit.h"
#include "testhilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using kx::formelsatz::Art;
using kx::formelsatz::Knoten;

// Pre-order search of the whole tree. It returns true at the first node of the kind.
bool hat(const Knoten& k, Art art)
{
    if (k.art == art)
        return true;
    for (const Knoten& c : k.kinder)
        if (hat(c, art))
            return true;
    return false;
}

bool zeigt(const kx::Formelansicht* v, Art art)
{
    const auto& s = v->seite();
    // True only if the page is drawable and the first piece of its first line holds a node of the
    // kind. The empty checks keep the indexing in range.
    return s.darstellbar && !s.zeilen.empty() && !s.zeilen[0].empty() && hat(s.zeilen[0][0].formel, art);
}

// One recorded message box, holding the title and text passed to the message hook.
struct Nachricht {
    QString titel;
    QString text;
};

class TexEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kx::shellZustandZuruecksetzen();
        // The default profile is set, with its path inside a fresh work folder, and the folder
        // Formel is created there. The tests expect the editor's pages in that folder.
        kx::standardProfilSetzen();
        kx::shellZustand().profilPfad = ordner.datei("Kurvanix.pro");
        ASSERT_TRUE(QDir(ordner.pfad()).mkdir("Formel"));
        // Both hooks are replaced by lambdas that record their calls, so no dialog opens. The file
        // choice returns whatever gewaehlt holds at call time, and an empty gewaehlt acts as a
        // cancelled dialog.
        kx::TexEdit::setzeMeldung([this](QWidget*, const QString& t, const QString& x) { meldungen.push_back({t, x}); });
        kx::TexEdit::setzeDateiwahl([this](QWidget*, bool speichern) {
            gefragt.push_back(speichern);
            return gewaehlt;
        });
    }
    void TearDown() override
    {
        // The editor is destroyed first, while the hooks still point at live members. Only then
        // are the hooks cleared and the shell state reset.
        fenster.reset();
        kx::TexEdit::setzeMeldung(nullptr);
        kx::TexEdit::setzeDateiwahl(nullptr);
        kx::shellZustandZuruecksetzen();
    }

    kx::TexEdit* oeffnen()
    {
        // Each call replaces the editor, and unique_ptr destroys the previous one.
        fenster = std::make_unique<kx::TexEdit>();
        fenster->show();
        return fenster.get();
    }

    // Reads a file below the work folder as raw bytes, so tests can compare exact CP1252 and CRLF
    // contents.
    QByteArray datei(const QString& name) const { return kxtest::dateiBytes(ordner.datei(name)); }

    kxtest::Arbeitsordner ordner;
    std::unique_ptr<kx::TexEdit> fenster;
    std::vector<Nachricht> meldungen;
    std::vector<bool> gefragt;
    // The path the file-choice hook returns. Empty means cancelled.
    QString gewaehlt;
};

TEST_F(TexEditTest, TippenSetztDieFormelInBeidenAnsichten)
{
    kx::TexEdit* e = oeffnen();
    QTest::keyClicks(e->combo3()->lineEdit(), "(x+1)/(x-1)");
    EXPECT_EQ(e->text2()->text(), "(x+1)/(x-1)");
    // Typing in Combo3 mirrors the term to Text2 and sets the TeX text in Text1, led by the thin
    // space " \\, ".
    EXPECT_EQ(e->text1()->text(), " \\,  \\frac {x+1} {x-1}");
    EXPECT_TRUE(zeigt(e->webBrowser1(), Art::Bruch));
    EXPECT_TRUE(zeigt(e->webBrowser2(), Art::Bruch));
    // Text10 shows the script with LF line ends while the generated text uses CRLF, so both are
    // normalised and trimmed before comparing.
    EXPECT_EQ(e->text10()->toPlainText().trimmed(),
              kx::fromCp1252(kx::MathMLText("(x+1)/(x-1)")).replace("\r\n", "\n").trimmed());
    // Both pages are written to the folder "Formel".
    EXPECT_EQ(datei("Formel/mathml.htm").toStdString(), kx::MathMLSeite(kx::MathMLText("(x+1)/(x-1)")));
    // The TeX page carries the equation as the value of the applet's equation parameter.
    EXPECT_TRUE(datei("Formel/formel.htm").contains("<param name=\"equation\" value=\" \\,  \\frac {x+1} {x-1}\">"));

    e->combo3()->setEditText(QString());
    QTest::keyClicks(e->combo3()->lineEdit(), "sqr(x^2+1)");
    EXPECT_TRUE(zeigt(e->webBrowser1(), Art::Wurzel));
    EXPECT_TRUE(zeigt(e->webBrowser2(), Art::Wurzel));

    // A typed "*" shows as the raised dot, in the list and in Text2.
    e->combo3()->setEditText(QString());
    QTest::keyClicks(e->combo3()->lineEdit(), "2*x");
    // The star typed into Text2 becomes the dot there too, and becomes \\cdot in the TeX text.
    QTest::keyClicks(e->text2(), "*3");
    EXPECT_EQ(e->combo3()->currentText(), QString::fromUtf8("2·x"));
    EXPECT_EQ(e->text2()->text(), QString::fromUtf8("2·x·3"));
    EXPECT_EQ(e->text1()->text(), " \\, 2 \\cdot x \\cdot 3");
}

TEST_F(TexEditTest, Text2Allein_SchreibtDieTexSeiteMitDerGleichung)
{
    kx::TexEdit* e = oeffnen();
    // Setting Text2 directly, without touching the combo, is enough to write formel.htm. The
    // parameter line ends in CRLF.
    e->text2()->setText("x^2");
    EXPECT_TRUE(datei("Formel/formel.htm").contains("<param name=\"equation\" value=\" \\, x^2\">\r\n"));
    EXPECT_TRUE(zeigt(e->webBrowser1(), Art::Hoch));
    // Text3 shows the applet block of the page built with default parameters in mode 2.
    EXPECT_EQ(e->text3()->toPlainText().trimmed(),
              QString::fromStdString(kx::texFormelBauen("x^2", kx::Formelparameter{}, 2).appletBlock)
                  .replace("\r\n", "\n").trimmed());

    // Without "automatisch aktualisieren" only "Aktuallisieren" writes the page.
    e->check(1)->setChecked(false);
    e->text2()->setText("x^3");
    EXPECT_TRUE(datei("Formel/formel.htm").contains("value=\" \\, x^2\""));
    e->aktualisieren();
    EXPECT_TRUE(datei("Formel/formel.htm").contains("value=\" \\, x^3\""));
}

// A character beyond the term's code page is set as typed, as any character
// the conversion does not know: a Greek letter stays in the TeX text and
// goes into the page as a character reference, and the view shows it.
TEST_F(TexEditTest, GriechischeBuchstabenBleibenStehen)
{
    kx::TexEdit* e = oeffnen();
    // The trailing "?" becomes a closing " \\, ". In the page the Greek letters become decimal
    // references, while the degree sign stays its single CP1252 byte 0xB0.
    e->text2()->setText(QString::fromUtf8("α+β=180°-γ?"));
    EXPECT_EQ(e->text1()->text(), QString::fromUtf8(" \\, α+β=180°-γ \\, "));
    const QByteArray seite = datei("Formel/formel.htm");
    EXPECT_TRUE(seite.contains("value=\" \\, &#945;+&#946;=180\xB0-&#947; \\, \">")) << seite.toStdString();
    EXPECT_TRUE(e->text3()->toPlainText().contains("&#945;+&#946;"));
    const auto& ansicht = e->webBrowser1()->seite();
    ASSERT_TRUE(ansicht.darstellbar);
    ASSERT_FALSE(ansicht.zeilen.empty());
    ASSERT_FALSE(ansicht.zeilen[0].empty());
    QString gezeigt;
    // A std::function is used because the lambda calls itself. It joins the text of every node in
    // pre-order.
    const std::function<void(const Knoten&)> sammeln = [&](const Knoten& k) {
        gezeigt += k.text;
        for (const Knoten& c : k.kinder)
            sammeln(c);
    };
    sammeln(ansicht.zeilen[0][0].formel);
    EXPECT_TRUE(gezeigt.contains(QString::fromUtf8("α")) && gezeigt.contains(QString::fromUtf8("γ")))
        << gezeigt.toStdString();

    // A letter beyond the basic plane, and the conversion's mark typed in.
    e->text2()->setText(QString::fromUtf8("𝑥/2\x01"));
    // The letter outside the basic plane is written as a single reference &#119909;, not as two
    // surrogate halves.
    EXPECT_EQ(e->text1()->text(), QString::fromUtf8(" \\, 𝑥 {2}"));
    EXPECT_TRUE(datei("Formel/formel.htm").contains("value=\" \\, &#119909; {2}\">"));
}

TEST_F(TexEditTest, SchiebereglerUndSchriftgroessenGehenInDieSeite)
{
    kx::TexEdit* e = oeffnen();
    e->text2()->setText("x");
    // hScroll(1) sets the applet width and upDown(1) the first font size. label(3) and
    // schriftLabel(1) echo the values after aktualisieren().
    e->hScroll(1)->setValue(420);
    e->upDown(1)->setValue(20);
    e->combo(2)->setCurrentText("left");
    e->aktualisieren();
    EXPECT_EQ(e->label(3)->text(), "420");
    EXPECT_EQ(e->schriftLabel(1)->text(), "20");
    const QByteArray seite = datei("Formel/formel.htm");
    // The width of 420 appears in the applet tag, and the view's box takes the same width.
    EXPECT_TRUE(seite.contains(" height=50 width=420 name=\"eqn1\"align=\"absmiddle\">\r\n"));
    EXPECT_TRUE(seite.contains("<param name=\"Fontsize1\" value=\"20\">\r\n"));
    EXPECT_TRUE(seite.contains("<param name=\"halign\" value=\"left\">\r\n"));
    EXPECT_EQ(e->webBrowser1()->seite().kasten.width(), 420);
    EXPECT_EQ(e->webBrowser1()->seite().groessen[0], 20);
    // The settings follow the controls (they are saved only on request).
    EXPECT_EQ(kx::shellZustand().formelBreite, kx::Profilwert(420));
    EXPECT_EQ(kx::shellZustand().formelSchriftgroesse1, kx::Profilwert(20));
}

TEST_F(TexEditTest, ListeSpeichernUndOeffnen)
{
    kx::TexEdit* e = oeffnen();
    for (const char* t : {"a", "b", "c"}) {
        e->combo3()->setEditText(t);
        // Enter in Combo3 appends the edit text to the list.
        QTest::keyClick(e->combo3()->lineEdit(), Qt::Key_Return);
    }
    EXPECT_EQ(e->eintraege(), (QStringList{"a", "b", "c"}));
    ASSERT_TRUE(e->listeSpeichern("liste"));
    // The name gets the extension .fxt. The file holds one entry per CRLF line plus a closing
    // empty line.
    EXPECT_EQ(datei("liste.fxt"), QByteArray("a\r\nb\r\nc\r\n\r\n"));

    e->combo3()->clear();
    e->combo3()->setEditText("x");
    gewaehlt = ordner.datei("liste");
    // oeffnen asks the hook once with speichern false, loads the list, selects the first entry and
    // mirrors it into Text2.
    e->oeffnen();
    EXPECT_EQ(gefragt, std::vector<bool>{false});
    EXPECT_EQ(e->eintraege(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(e->combo3()->currentText(), "a");
    EXPECT_EQ(e->text2()->text(), "a");

    // An entry with a comma stays one entry.
    e->combo3()->clear();
    // The new hook returns a path already ending in .fxt, so saving and opening both use it
    // unchanged.
    kx::TexEdit::setzeDateiwahl([&](QWidget*, bool) { return ordner.datei("komma.fxt"); });
    e->combo3()->addItem("f(1,5)");
    e->speichernUnter();
    e->combo3()->clear();
    e->oeffnen();
    EXPECT_EQ(e->eintraege(), QStringList{"f(1,5)"});
    EXPECT_TRUE(meldungen.empty());
}

// The list file holds the code page of the system's files: a formula with a
// character outside it would come back with "?" in its place.
TEST_F(TexEditTest, ZeichenAusserhalbDesZeichensatzesWerdenGemeldetStattVerfaelscht)
{
    kx::TexEdit* e = oeffnen();
    // An older list is written first, to show that a failed save leaves the file untouched.
    QFile alt(ordner.datei("liste.fxt"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt\r\n\r\n");
    alt.close();
    e->combo3()->addItems({QString::fromUtf8("A = \u03c0\u00b7r\u00b2"), QString::fromUtf8("x \u2264 3 \u2264 \u03c0")});
    EXPECT_FALSE(e->listeSpeichern("liste"));
    EXPECT_EQ(datei("liste.fxt"), QByteArray("alt\r\n\r\n"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, "Fehler beim Speichern");
    // Each character that does not fit is named once, in order of first appearance: π occurs in
    // both entries but is listed once, and ≤ twice but is listed once.
    EXPECT_TRUE(meldungen[0].text.endsWith(QString::fromUtf8("Sie kann die Zeichen \u03c0 \u2264 nicht aufnehmen.")))
        << meldungen[0].text.toStdString();

    // What the code page holds ("·" and "²" among it) is written as before.
    e->combo3()->clear();
    e->combo3()->addItem(QString::fromUtf8("r\u00b7r\u00b2"));
    EXPECT_TRUE(e->listeSpeichern("liste"));
    // · and ² are stored as their single bytes 0xB7 and 0xB2.
    EXPECT_EQ(datei("liste.fxt"), QByteArray("r\xB7r\xB2\r\n\r\n"));
}

// The file dialog hands back whole paths; a dot in a folder on the way (the
// work folder lies below ".local" by default) is no extension of the name.
TEST_F(TexEditTest, PunktImOrdnerIstKeineEndung)
{
    kx::TexEdit* e = oeffnen();
    // The chosen path has no extension of its own but passes through .local. The list must go to
    // liste.fxt, and no file named just liste may appear.
    ASSERT_TRUE(QDir(ordner.pfad()).mkpath(".local/share"));
    e->combo3()->addItems({"a", "b"});
    gewaehlt = ordner.datei(".local/share/liste");
    e->speichernUnter();
    EXPECT_EQ(datei(".local/share/liste.fxt"), QByteArray("a\r\nb\r\n\r\n"));
    EXPECT_FALSE(QFile::exists(ordner.datei(".local/share/liste")));

    e->combo3()->clear();
    // oeffnen gets the same extensionless path and finds liste.fxt.
    e->oeffnen();
    EXPECT_EQ(e->eintraege(), (QStringList{"a", "b"}));
    EXPECT_TRUE(meldungen.empty());
    // A name with its own extension keeps it.
    gewaehlt = ordner.datei(".local/share/liste.txt");
    e->speichernUnter();
    EXPECT_TRUE(QFile::exists(ordner.datei(".local/share/liste.txt")));
}

TEST_F(TexEditTest, EscapeEntferntDenGewaehltenEintrag)
{
    kx::TexEdit* e = oeffnen();
    e->combo3()->addItems({"a", "b", "c"});
    e->combo3()->setCurrentIndex(1);
    // Index 1 is chosen. Escape removes b from the list, while b stays in the edit field.
    QTest::keyClick(e->combo3()->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(e->eintraege(), (QStringList{"a", "c"}));
    EXPECT_EQ(e->combo3()->currentText(), "b");
    // A typed text is no chosen entry: Escape leaves the list alone.
    e->combo3()->setEditText("neu");
    QTest::keyClick(e->combo3()->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(e->eintraege(), (QStringList{"a", "c"}));
}

TEST_F(TexEditTest, KaputteOderFehlendeListeWirdGemeldetUndAendertNichts)
{
    kx::TexEdit* e = oeffnen();
    e->combo3()->addItems({"a", "b"});
    e->combo3()->setEditText("b");

    // "fehlt" has no file. riesig.fxt holds formellisteMaxEintraege+1 lines, one more than
    // allowed. Each failure gives one message naming its file, and the list and edit text stay as
    // before.
    EXPECT_FALSE(e->listeOeffnen("fehlt"));
    QByteArray gross;
    for (int i = 0; i <= kx::formellisteMaxEintraege; ++i)
        gross += "x\r\n";
    QFile f(ordner.datei("riesig.fxt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(gross);
    f.close();
    EXPECT_FALSE(e->listeOeffnen("riesig.fxt"));
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(meldungen[0].text.contains("fehlt.fxt")) << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8("konnte nicht geöffnet werden")));
    EXPECT_TRUE(meldungen[1].text.contains("riesig.fxt"));
    EXPECT_EQ(e->eintraege(), (QStringList{"a", "b"}));
    EXPECT_EQ(e->combo3()->currentText(), "b");

    // A list that cannot be written says so and names the file.
    EXPECT_FALSE(e->listeSpeichern("keinOrdner/liste"));
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[2].titel, "Fehler beim Speichern");
    EXPECT_TRUE(meldungen[2].text.contains("liste.fxt"));
    // A cancelled dialog does nothing.
    gewaehlt.clear();
    // An empty path from the hook ends both actions without a message, so the count stays at
    // three.
    e->speichernUnter();
    e->oeffnen();
    EXPECT_EQ(meldungen.size(), 3u);
}

TEST_F(TexEditTest, EinstellungenSpeichernUndNachDemNeustartZeigen)
{
    kx::ShellZustand& z = kx::shellZustand();
    // The colours are set before the editor opens, so textfeld(9) shows the background 1, 2, 3 as
    // six hex digits.
    z.farbeFormelHintergrund = {1, 2, 3};
    z.farbeFormelFenster = {4, 5, 6};
    kx::TexEdit* e = oeffnen();
    EXPECT_EQ(e->textfeld(9)->text(), "010203");
    // Blanks between the hex pairs are accepted, while "XYZ" is no colour, so the window colour
    // keeps its value.
    e->textfeld(9)->setText("FF FF E7");
    e->textfeld(8)->setText("XYZ");           // no colour: that colour stays
    e->upDown(2)->setValue(12);
    e->combo(2)->setCurrentText("right");
    e->textfeld(4)->setText("CB");
    // einstellungenSpeichern copies the fields into the shell state and writes the profile.
    ASSERT_TRUE(e->einstellungenSpeichern());
    EXPECT_EQ(z.farbeFormelHintergrund, (kx::Farbe{255, 255, 231}));
    EXPECT_EQ(z.farbeFormelFenster, (kx::Farbe{4, 5, 6}));

    std::vector<std::string> zeilen;
    ASSERT_TRUE(kx::readLines(z.profilPfad, zeilen));
    // The profile has exactly profilAnzahl lines. Numbers are written with a blank on each side,
    // texts as they are. Entries 179 to 181 hold the saved background colour and entry 182 the
    // window colour's first part.
    ASSERT_EQ(zeilen.size(), size_t(kx::profilAnzahl));
    EXPECT_EQ(zeilen[179], " 255 ");
    EXPECT_EQ(zeilen[180], " 255 ");
    EXPECT_EQ(zeilen[181], " 231 ");
    EXPECT_EQ(zeilen[182], " 4 ");
    EXPECT_EQ(zeilen[198], " 12 ");
    EXPECT_EQ(zeilen[203], "right");
    EXPECT_EQ(zeilen[205], "CB");

    // A restart reads the profile; the editor shows what was saved.
    fenster.reset();
    const QString pfad = z.profilPfad;
    kx::shellZustandZuruecksetzen();
    ASSERT_TRUE(kx::ProfilLesen(pfad));
    e = oeffnen();
    // The colour comes back as upper-case hex digits without blanks.
    EXPECT_EQ(e->textfeld(9)->text(), "FFFFE7");
    EXPECT_EQ(e->schriftLabel(2)->text(), "12");
    EXPECT_EQ(e->upDown(2)->value(), 12);
    EXPECT_EQ(e->combo(2)->currentText(), "right");
    // textfeld(6) shows the same alignment text as combo(2).
    EXPECT_EQ(e->textfeld(6)->text(), "right");
    EXPECT_EQ(e->textfeld(4)->text(), "CB");
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(TexEditTest, EinstellungenDieNichtGeschriebenWerdenKoennenWerdenGemeldet)
{
    kx::TexEdit* e = oeffnen();
    // profilPfad points into a missing folder, so the write fails with one message naming the
    // profile file.
    kx::shellZustand().profilPfad = ordner.datei("keinOrdner/Kurvanix.pro");
    EXPECT_FALSE(e->einstellungenSpeichern());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains("Kurvanix.pro"));
    EXPECT_TRUE(meldungen[0].text.contains("Die Einstellungen konnten nicht gespeichert werden."));
}

TEST_F(TexEditTest, SammelnUndFormelInDateiSpeichern)
{
    kx::TexEdit* e = oeffnen();
    e->combo3()->setEditText("x^2");
    ASSERT_TRUE(e->formelInDateiSpeichern());
    // With nothing collected, test.xml holds only the current formula. It is written as a fixed
    // head, the MathML text less its last two bytes, CRLF, and the closing tag.
    const std::string kopf = "<?xml version=\"1.0\" ?>\r\n<?xml-stylesheet href=\"test.css\" type=\"text/css\"?>\r\n"
                             "<Homepage xmlns:html=\"http://www.w3.org/TR/REC-html40\">\r\n";
    std::string x2 = kx::MathMLText("x^2");
    x2.resize(x2.size() - 2);
    EXPECT_EQ(datei("test.xml").toStdString(), kopf + x2 + "\r\n</Homepage>\r\n");

    // sammeln stores the current formula. Once formulas are collected, the file holds those, not
    // the current text y.
    e->sammeln();
    e->combo3()->setEditText("1/2");
    e->sammeln();
    e->combo3()->setEditText("y");
    ASSERT_TRUE(e->formelInDateiSpeichern());
    std::string beide = kx::MathMLText("x^2") + kx::MathMLText("1/2");
    beide.resize(beide.size() - 2);
    EXPECT_EQ(datei("test.xml").toStdString(), kopf + beide + "\r\n</Homepage>\r\n");
}

// test.xml declares neither an encoding nor entities: the blanks and the
// raised dot of the MathML text must not make it unreadable.
TEST_F(TexEditTest, FormelDateiIstLesbaresXml)
{
    kx::TexEdit* e = oeffnen();
    // The dot, the blank and >= must give well-formed XML. The reader then sees U+00B7, a no-break
    // space and U+2267 in the character data.
    e->combo3()->setEditText(QString::fromUtf8("2·x >= 1"));
    ASSERT_TRUE(e->formelInDateiSpeichern());
    const QByteArray xml = datei("test.xml");
    QXmlStreamReader r(xml);
    r.setNamespaceProcessing(false);
    QString inhalt;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isCharacters())
            inhalt += r.text();
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString() << "\n" << xml.constData();
    EXPECT_TRUE(inhalt.contains(QChar(0x00B7)));
    EXPECT_TRUE(inhalt.contains(QChar(0x00A0)));
    EXPECT_TRUE(inhalt.contains(QChar(0x2267)));
}

TEST_F(TexEditTest, AnsichtAktualisierenZeigtDasBearbeiteteScript)
{
    kx::TexEdit* e = oeffnen();
    e->combo3()->setEditText("x");
    std::string wurzel = kx::MathMLText("sqr(x)");
    wurzel.resize(wurzel.size() - 2);
    // The edited script replaces Text10, but the view keeps its page until ansichtAktualisieren.
    // After that it shows the root, and mathml.htm is the page built from the script in one piece.
    e->text10()->setPlainText(kx::fromCp1252(wurzel).replace("\r\n", "\n"));
    EXPECT_FALSE(zeigt(e->webBrowser2(), Art::Wurzel));
    e->ansichtAktualisieren();
    EXPECT_TRUE(zeigt(e->webBrowser2(), Art::Wurzel));
    EXPECT_EQ(datei("Formel/mathml.htm").toStdString(), kx::mathmlSeiteAmStueck(wurzel));
}

TEST_F(TexEditTest, ScriptKopierenUndAutomatischKopieren)
{
    kx::TexEdit* e = oeffnen();
    e->combo3()->setEditText("1/2");
    // HtmlScript copies the text of Text3, and MathMLScript the text of Text10.
    e->scriptKopieren(kx::TexEdit::HtmlScript);
    EXPECT_EQ(QApplication::clipboard()->text(), e->text3()->toPlainText());
    e->scriptKopieren(kx::TexEdit::MathMLScript);
    EXPECT_EQ(QApplication::clipboard()->text(), e->text10()->toPlainText());

    // With "automatisch kopieren", a change copies the script of the shown tab.
    e->check(3)->setChecked(true);
    e->sstab1()->setCurrentIndex(kx::TexEdit::TexAnsicht);
    e->combo3()->setEditText("x^2");
    EXPECT_EQ(QApplication::clipboard()->text(), e->text3()->toPlainText());
    EXPECT_TRUE(QApplication::clipboard()->text().contains("x^2"));
    e->sstab1()->setCurrentIndex(kx::TexEdit::Ansicht);
    e->combo3()->setEditText("x^3");
    EXPECT_EQ(QApplication::clipboard()->text(), e->text10()->toPlainText());
}

TEST_F(TexEditTest, DieAnzeigeGehoertDemOffenenEditor)
{
    kx::TexEdit* e = oeffnen();
    // While an editor is open, a mode 2 call also fills its Text1. Once the editor is gone, the
    // same call still returns a non-empty page.
    kx::TexFormelErzeugen("pi/2", kx::Formelparameter{}, 2);
    EXPECT_EQ(e->text1()->text(), " \\,  \\frac {\\pi} {2}");
    fenster.reset();
    // Without the editor, mode 2 only returns the page.
    EXPECT_FALSE(kx::TexFormelErzeugen("pi/2", kx::Formelparameter{}, 2).empty());
}

TEST(TexEditRegister, DerMenueeintragOeffnetDenEditor)
{
    // Uses its own work folder and a reset register. Activating the TexEdit entry creates the
    // editor, with the entry's title and a child named "Text1(0)".
    kxtest::Arbeitsordner ordner;
    kx::Fensterregister& reg = kx::Fensterregister::instanz();
    reg.zuruecksetzen();
    kx::termFensterEintragen();
    const kx::Fenstereintrag* e = reg.eintrag("TexEdit");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->titelDe, QString::fromUtf8("Formeleditor für TEX und MathML"));
    EXPECT_EQ(e->fokus, "Combo3");
    QWidget* w = reg.aktivieren("TexEdit");
    ASSERT_NE(qobject_cast<kx::TexEdit*>(w), nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Formeleditor für TEX und MathML"));
    EXPECT_NE(w->findChild<QWidget*>("Text1(0)"), nullptr);
    reg.zuruecksetzen();
}

TEST(Formelliste, EinEintragJeZeileOhneDieLeereSchlusszeile)
{
    struct Fall {
        QByteArray datei;
        QStringList eintraege;
    };
    // formellisteLesen replaces the list's contents, so "alt" goes. Lines may end in CRLF or LF,
    // the final empty line is dropped, an empty line inside stays as an entry, and the byte 0xB7
    // reads as the dot.
    const Fall faelle[] = {
        {"a\r\nb\r\nc\r\n\r\n", {"a", "b", "c"}},
        {"f(1,5)\r\n\"x\"\r\n\r\n", {"f(1,5)", "\"x\""}},
        {"a\nb", {"a", "b"}},                       // another writer: LF, no empty line
        {"a\r\n\r\nb\r\n\r\n", {"a", "", "b"}},      // an empty entry inside stays
        {"\r\n", {}},
        {"", {}},
        {"2\xB7x\r\n\r\n", {QString::fromUtf8("2·x")}},
    };
    kxtest::Arbeitsordner ordner;
    const QString pfad = ordner.datei("l.fxt");
    for (const Fall& f : faelle) {
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(f.datei);
        d.close();
        QStringList l{"alt"};
        ASSERT_TRUE(kx::formellisteLesen(pfad, l)) << f.datei.toStdString();
        EXPECT_EQ(l, f.eintraege) << f.datei.toStdString();
    }
    // Written and read again, every entry comes back as it was.
    const QStringList liste{"a", "", QString::fromUtf8("x·y"), "f(1,5)", " blank "};
    // Blanks at either end, an empty entry, the dot and a comma all survive the round trip.
    ASSERT_TRUE(kx::formellisteSchreiben(pfad, liste));
    QStringList l;
    ASSERT_TRUE(kx::formellisteLesen(pfad, l));
    EXPECT_EQ(l, liste);
}

TEST(Formelliste, FarbtexteLesen)
{
    struct Fall {
        const char* text;
        std::optional<kx::Farbe> farbe;
    };
    // farbeAusHexZiffern wants exactly six hex digits in either case, with blanks allowed around
    // and between the pairs. Five or seven digits, non-hex letters, an empty text or the &H form
    // give nullopt.
    const Fall faelle[] = {
        {"FFFFE7", kx::Farbe{255, 255, 231}}, {"08a0ff", kx::Farbe{8, 160, 255}}, {" 00 00 00 ", kx::Farbe{0, 0, 0}},
        {"FFFFE", std::nullopt}, {"FFFFE70", std::nullopt}, {"GGGGGG", std::nullopt}, {"", std::nullopt},
        {"&HFF00", std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(kx::farbeAusHexZiffern(f.text), f.farbe) << f.text;
}

} // namespace
