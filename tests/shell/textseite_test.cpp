// Result texts as a web page: the exact page, the browser setting, and the
// window where the browser is chosen.
#include "hauptfenster_hilfe.h"

#include "shell/Profil.h"
#include "shell/Textseite.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kx;
using kxtest::HauptfensterTest;
using kxtest::Stubordner;

namespace {

// Builds the page expected for the given body lines. The header is fixed, every line ends in CRLF,
// and the background is #FFFFFF, which matches the white set in SetUp. An empty list gives only
// the header and the closing BODY tag followed by a blank line, as the "leer" case expects.
QByteArray seite(std::initializer_list<const char*> koerper)
{
    QByteArray s = "<HTML>\r\n<HEAD>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">\r\n"
                   "</HEAD>\r\n<BODY BGCOLOR = \"#FFFFFF\">\r\n";
    for (const char* z : koerper)
        s += QByteArray(z) + "\r\n";
    return s + "</BODY>\r\n\r\n";
}

class TextseiteTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        // The white background keeps the header of seite() valid for every test that does not set
        // its own colour. "Standard" sends the page to the default opener, whose calls are
        // recorded in geoeffnet_.
        shellZustand().farbeHtmlHintergrund = {255, 255, 255};
        shellZustand().browserEinstellung = Profilwert("Standard");
    }
    // Reads back html.htm from the test folder. Each call of TextAlsHtmlZeigen rewrites this same
    // file, so it always holds the latest page.
    QByteArray geschrieben() const { return kxtest::dateiBytes(ordner_.datei("html.htm")); }
};

TEST_F(TextseiteTest, SeiteGenauWieVerlangt)
{
    // Each channel becomes two uppercase hex digits, so 255, 0, 15 gives #FF000F.
    shellZustand().farbeHtmlHintergrund = {255, 0, 15};
    ASSERT_TRUE(TextAlsHtmlZeigen("a  b\r\n--x\r\n"));
    // Each blank becomes &nbsp;, so two blanks give two. A line that starts with "--" becomes
    // <HR><BR> instead of a TT line.
    EXPECT_EQ(geschrieben(),
              "<HTML>\r\n<HEAD>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">\r\n"
              "</HEAD>\r\n<BODY BGCOLOR = \"#FF000F\">\r\n<TT>a&nbsp;&nbsp;b</TT><BR>\r\n<HR><BR>\r\n</BODY>\r\n\r\n");
    ASSERT_EQ(geoeffnet_.size(), 1);
    EXPECT_EQ(geoeffnet_[0], ordner_.datei("html.htm"));
}

TEST_F(TextseiteTest, ZeilenDerSeite)
{
    QString zweihundertfuenfzig;
    for (int i = 1; i <= 250; ++i)
        zweihundertfuenfzig += QStringLiteral("z%1\r\n").arg(i);
    const struct {
        const char* name;
        QString text;
        QByteArray erwartet;
    } faelle[] = {
        {"leer", "", seite({})},
        {"nur eine zeile ohne umbruch", "x<3", seite({"<TT>x&lt;3</TT><BR>"})},
        {"letzte zeile ohne umbruch", "a\r\nb & c>d", seite({"<TT>a</TT><BR>", "<TT>b&nbsp;&amp;&nbsp;c&gt;d</TT><BR>"})},
        {"blank vor den strichen", " --x\r\n", seite({"<TT>&nbsp;--x</TT><BR>"})},
        {"leere zeilen und LF", "a\n\nb\n", seite({"<TT>a</TT><BR>", "<TT></TT><BR>", "<TT>b</TT><BR>"})},
        {"umlaute in cp1252", "Größe 5·2\r\n", seite({"<TT>Gr\xF6\xDF" "e&nbsp;5\xB7" "2</TT><BR>"})},
        // Characters without a byte of the code page would be "?" on the page.
        {"zeichen ohne byte", "π ≈ √2 €\r\n",
         seite({"<TT>&#960;&nbsp;&#8776;&nbsp;&#8730;2&nbsp;\x80</TT><BR>"})},
        {"ausserhalb der grundebene", "\U0001D465=1\r\n", seite({"<TT>&#119909;=1</TT><BR>"})},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // ASSERT stops the loop at the first case whose page could not be shown, so a stale file
        // from the case before is never compared.
        ASSERT_TRUE(TextAlsHtmlZeigen(f.text));
        EXPECT_EQ(geschrieben(), f.erwartet);
    }
    ASSERT_TRUE(TextAlsHtmlZeigen(zweihundertfuenfzig));
    // Splitting at '\n' only leaves the '\r' on each line. The 250 input lines are cut to 200: 5
    // header lines, 200 body lines, then "</BODY>\r", "\r" and the empty piece after the last
    // newline.
    const QList<QByteArray> zeilen = geschrieben().split('\n');
    EXPECT_EQ(zeilen.count("<TT>z200</TT><BR>\r"), 1);
    EXPECT_EQ(zeilen.count("<TT>z201</TT><BR>\r"), 0);
    EXPECT_EQ(zeilen.size(), 5 + 200 + 3);
}

TEST_F(TextseiteTest, UnbekannterBrowserGibtDieMeldung)
{
    shellZustand().browserEinstellung = Profilwert("/nonexistent/browser");
    // A browser that cannot be found gives false and exactly one message, and nothing goes to the
    // default opener.
    EXPECT_FALSE(TextAlsHtmlZeigen("a\r\n"));
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0].titel, "Browser nicht gefunden");
    EXPECT_EQ(meldungen_[0].text, "Der Browser '/nonexistent/browser' wurde nicht gefunden. Bitte überprüfen Sie "
                                  "die Einstellungen unter Setup/Browser.");
    EXPECT_TRUE(geoeffnet_.isEmpty());
    // A file that is no program is no browser either.
    shellZustand().browserEinstellung = Profilwert(ordner_.datei("html.htm"));
    EXPECT_FALSE(TextAlsHtmlZeigen("a\r\n"));
    // The count rises to 2, so the second failure adds its own message instead of being silently
    // dropped.
    EXPECT_EQ(meldungen_.size(), 2u);
}

TEST_F(TextseiteTest, BrowserBekommtDieSeiteAlsEinzigesArgument)
{
    // The stub stands for a program named "mein browser". naechsterAufruf returns its next
    // recorded call as fields joined by '|'.
    Stubordner stubs({"mein browser"});
    // A path with a blank and a shell character stays one program and one argument.
    const QString programm = qEnvironmentVariable("PATH") + "/mein browser";
    // The full path and the bare name must both start the stub. In either case the call's fields
    // are the name, the page path as the single argument, and the test folder.
    for (const QString& einstellung : {programm, QStringLiteral("mein browser")}) {
        SCOPED_TRACE(einstellung.toStdString());
        shellZustand().browserEinstellung = Profilwert(einstellung);
        // Shell characters in the text go only into the page and never reach the command line.
        ASSERT_TRUE(TextAlsHtmlZeigen("a; rm x\r\n"));
        EXPECT_EQ(stubs.naechsterAufruf(), "mein browser|" + ordner_.datei("html.htm") + "|" + ordner_.pfad());
    }
    EXPECT_TRUE(meldungen_.empty());
    EXPECT_TRUE(geoeffnet_.isEmpty());
    // An empty setting means the default program.
    shellZustand().browserEinstellung = Profilwert();
    ASSERT_TRUE(TextAlsHtmlZeigen("a\r\n"));
    EXPECT_EQ(geoeffnet_.size(), 1);
}

TEST_F(TextseiteTest, StandardprogrammDasNichtOeffnetGibtDieMeldung)
{
    // No program on the system opens web pages: the page is written, and the
    // user is told that it was not shown and where to choose a browser.
    setzeSeitenOeffner([](const QString&) { return false; });
    for (const char* einstellung : {"Standard", ""}) {
        SCOPED_TRACE(einstellung);
        // Clearing here makes the size check count only the message of this round.
        meldungen_.clear();
        shellZustand().browserEinstellung = Profilwert(einstellung);
        EXPECT_FALSE(TextAlsHtmlZeigen("a\r\n"));
        EXPECT_EQ(geschrieben(), seite({"<TT>a</TT><BR>"}));
        ASSERT_EQ(meldungen_.size(), 1u);
        // The message shows the page path with native separators.
        EXPECT_EQ(meldungen_[0].text, "Die Seite '" + QDir::toNativeSeparators(ordner_.datei("html.htm"))
                                          + "' konnte nicht geöffnet werden. Bitte überprüfen Sie die "
                                            "Einstellungen unter Setup/Browser.");
    }
}

TEST_F(TextseiteTest, NichtSchreibbareSeiteStartetKeinenBrowser)
{
    // A folder named html.htm makes the write fail. The message must name that path, and no
    // browser is started.
    ASSERT_TRUE(QDir(ordner_.pfad()).mkdir("html.htm")); // a folder where the page should go
    EXPECT_FALSE(TextAlsHtmlZeigen("a\r\n"));
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_TRUE(meldungen_[0].text.contains(QDir::toNativeSeparators(ordner_.datei("html.htm"))));
    EXPECT_TRUE(geoeffnet_.isEmpty());
}

TEST_F(TextseiteTest, BrowserwahlSpeichern)
{
    // Pointing the profile at the test folder lets the saved setting be read back from test.pro.
    shellZustand().profilPfad = ordner_.datei("test.pro");
    struct Fall {
        Profilwert vorher;
        bool standardGewaehlt;
        QString feld;
    };
    // Only "Standard" checks option1. A path and an empty setting both check option2, and the
    // field shows the path or stays empty.
    const Fall faelle[] = {
        {Profilwert("Standard"), true, ""},
        {Profilwert("/usr/bin/mein browser"), false, "/usr/bin/mein browser"},
        {Profilwert(), false, ""},
    };
    auto& reg = Fensterregister::instanz();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorher.text().toStdString());
        shellZustand().browserEinstellung = f.vorher;
        auto* w = qobject_cast<Form83*>(reg.zeigen("Form83"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->option1()->isChecked(), f.standardGewaehlt);
        EXPECT_EQ(w->option2()->isChecked(), !f.standardGewaehlt);
        EXPECT_EQ(w->text1()->text(), f.feld);
        reg.schliessen("Form83");
        // Flushing the deferred deletes removes the closed window, so the next zeigen builds a new
        // one that reads the setting just set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    auto* w = qobject_cast<Form83*>(reg.zeigen("Form83"));
    w->option2()->setChecked(true);
    w->text1()->setText("");
    w->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(shellZustand().browserEinstellung.istLeer());
    // The sixth line of test.pro (index 5) holds the browser setting. An empty setting is written
    // as a bare CRLF line.
    EXPECT_EQ(kxtest::dateiBytes(ordner_.datei("test.pro")).split('\n').value(5), "\r");
    w->option1()->setChecked(true);
    w->findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(kxtest::dateiBytes(ordner_.datei("test.pro")).split('\n').value(5), "Standard\r");
    EXPECT_NE(reg.offen("Form83"), nullptr); // the window stays open

    // A path the profile cannot hold (it would come back with "?") is not
    // taken: the setting and the profile stay, and the user is told why.
    const QByteArray profilVorher = kxtest::dateiBytes(ordner_.datei("test.pro"));
    meldungen_.clear();
    w->option2()->setChecked(true);
    w->text1()->setText(QString::fromUtf8("/home/łukasz/bin/browser"));
    w->findChild<QPushButton*>("Command1")->click();
    ASSERT_EQ(meldungen_.size(), 1u);
    // The message quotes the character the profile cannot hold.
    EXPECT_TRUE(meldungen_[0].text.contains(QString::fromUtf8("ł"))) << meldungen_[0].text.toStdString();
    EXPECT_EQ(shellZustand().browserEinstellung.text(), "Standard");
    EXPECT_EQ(kxtest::dateiBytes(ordner_.datei("test.pro")), profilVorher);
}

} // namespace
