// Saving over a file that exists in the windows that draw wire models: the
// shared question comes first; No leaves the old file byte for byte, Yes
// replaces it with the new content.
#include "complex/Berg.h"
#include "graph3d/Drahtmodelldatei.h"
#include "graph3d/DreiD.h"
#include "graph3d/Modellbauer.h"
#include "drahtgitterbau.h"
#include "sheets/Dateilisten.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"
#include "testhilfe.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace kx;

namespace {

// One save the user names the file of: the window, the option of the kind
// and what a good file of that kind holds.
struct Ueberschreibfall {
    const char* fenster;
    int option;
    const char* datei;
    std::function<bool(const QString& pfad)> gut;
};

bool drahtdateiGut(const QString& pfad)
{
    const std::optional<Drahtdatei> d = drahtdateiLesen(pfad);
    return d && !d->strecken.empty();
}

bool bmpGut(const QString& pfad) { return !QImage(pfad, "BMP").isNull(); }

bool svgGut(const QString& pfad)
{
    const QByteArray b = kxtest::dateiBytes(pfad);
    return b.contains("<svg") && b.contains("</svg>\r\n");
}

// The window with a model on view, its file panel on dir.
std::unique_ptr<QWidget> fensterMitModell(const QString& art, const QString& ordner, Drahtsteuerung*& steuerung,
                                          Dateilisten*& liste)
{
    if (art == QLatin1String("Berg")) {
        auto b = std::make_unique<Berg>();
        b->hScroll(8)->setValue(1);
        b->command(13)->click();
        b->dateiZeigen();
        steuerung = b.get();
        liste = b->dateilisten();
        liste->setzeOrdner(ordner);
        return b;
    }
    // A grid built in the window, which its surface exports need.
    auto d = std::make_unique<DreiD>();
    const GitterEingaben sattel{QStringLiteral("z = x*y/8"), -8, 8, -8, 8, 1, -8, 8, 1, {0, 0, 255}, {255, 0, 0}};
    kxtest::dgrafBauen(d->motor().modell(), sattel, d->motor().hoechstzahl());
    d->ModellZeichnen();
    d->dateiZeigen();
    steuerung = d.get();
    liste = d->dateilisten();
    liste->setzeOrdner(ordner);
    return d;
}

} // namespace

TEST(UeberschreibenImDrahtfenster, ErstNachJaWirdDieDateiErsetzt)
{
    shellZustand() = ShellZustand{};
    const std::vector<Ueberschreibfall> faelle{
        {"DreiD", 4, "sattel.drt", drahtdateiGut},
        {"DreiD", 5, "sattel.bmp", bmpGut},
        {"DreiD", 9, "sattel.svg", svgGut},
        {"Berg", 4, "sattel.drt", drahtdateiGut},
        {"Berg", 5, "sattel.bmp", bmpGut},
    };
    QStringList fragen;
    QMessageBox::StandardButton antwort = QMessageBox::No;
    setzeNachrichtenersatz([&](QMessageBox& box) {
        fragen << box.windowTitle() + QStringLiteral(": ") + box.text();
        return antwort;
    });
    for (const Ueberschreibfall& f : faelle) {
        SCOPED_TRACE(std::string(f.fenster) + " " + f.datei);
        QTemporaryDir ordner;
        const QString pfad = QDir(ordner.path()).filePath(QString::fromLatin1(f.datei));
        const QByteArray alt("ein Modell der letzten Stunde\r\n");
        {
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(alt);
        }
        Drahtsteuerung* s = nullptr;
        Dateilisten* liste = nullptr;
        const auto fenster = fensterMitModell(QString::fromLatin1(f.fenster), ordner.path(), s, liste);
        s->option(f.option)->setChecked(true);
        liste->name()->setText(QStringLiteral("sattel"));

        fragen.clear();
        antwort = QMessageBox::No;
        s->command(6)->click();
        ASSERT_EQ(fragen.size(), 1);
        EXPECT_EQ(fragen[0], QString::fromUtf8("Datei überschreiben: Die Datei %1 existiert bereits. Wollen Sie die "
                                               "bestehende Datei überschreiben?")
                                 .arg(QString::fromLatin1(f.datei)));
        EXPECT_EQ(kxtest::dateiBytes(pfad), alt);
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

        fragen.clear();
        antwort = QMessageBox::Yes;
        s->command(6)->click();
        EXPECT_EQ(fragen.size(), 1);
        EXPECT_NE(kxtest::dateiBytes(pfad), alt);
        EXPECT_TRUE(f.gut(pfad)) << kxtest::dateiBytes(pfad).right(80).toStdString();
    }
    setzeNachrichtenersatz({});
}
