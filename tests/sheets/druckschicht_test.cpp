// The rules of the print layer, read from the sources: what a printout may
// have replaced is part of the print system the application owns, never a
// setting of the whole process; and a renderer asks its canvas what it needs
// of the device (its pixels, its resolution), never which class it is.
#include "testhilfe.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

// A source's text without its comments.
QString ohneKommentare(const QString& pfad)
{
    static const QRegularExpression zeile(QStringLiteral("//[^\n]*"));
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return QString::fromUtf8(kxtest::dateiBytes(pfad)).remove(block).remove(zeile);
}

// What the pattern finds in each of the sources (paths below src/), by
// source; a source where it finds nothing is left out.
std::map<QString, QStringList> fundstellen(const QStringList& quellen, const QRegularExpression& muster)
{
    const QString src = kxtest::quelle() + QStringLiteral("/src/");
    std::map<QString, QStringList> funde;
    for (const QString& q : quellen) {
        const QString text = ohneKommentare(src + q);
        for (auto m = muster.globalMatch(text); m.hasNext();)
            funde[q] << m.next().captured(0).simplified();
    }
    return funde;
}

// Every source below src/, by its path below src/.
QStringList alleQuellen()
{
    const QString src = kxtest::quelle() + QStringLiteral("/src/");
    QStringList l;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        l << it.next().mid(src.size());
    l.sort();
    return l;
}

// The sources of the print layer.
const QStringList druckschicht = {
    QStringLiteral("shell/Drucksystem.h"),  QStringLiteral("shell/Drucksystem.cpp"),
    QStringLiteral("shell/Druckausgabe.h"), QStringLiteral("shell/Druckausgabe.cpp"),
    QStringLiteral("sheets/Druckauftrag.h"), QStringLiteral("sheets/Druckauftrag.cpp"),
};

// No function of the print layer replaces a part of it for the whole
// process (setze...), and no state of the process holds such a part: a
// function-static or namespace-scope variable of a replaceable kind (a
// function object, a service, a job maker, a choice, a message). The one
// pointer to the print system that lives (drucksystem()) is the owner's, not
// a part it replaces.
TEST(Druckschicht, KeineProzessweiteErsetzung)
{
    for (const QString& q : druckschicht)
        ASSERT_FALSE(ohneKommentare(kxtest::quelle() + QStringLiteral("/src/") + q).isEmpty()) << q.toStdString();
    const QRegularExpression setzer(QStringLiteral("(?m)^\\s*(?:[\\w:<>&*]+\\s+)+setze\\w*\\s*\\("));
    EXPECT_EQ(fundstellen(druckschicht, setzer), (std::map<QString, QStringList>{}));

    const QRegularExpression statisch(
        QStringLiteral("\\bstatic\\s+(?!constexpr\\b|const\\b)[^;(){}]*"
                       "(std::function|Druckdienst|[Ff]abrik|[Ww]ahl|[Mm]eldung|[Pp]ruefung)"
                       "[^;(){}]*[;={(]"));
    EXPECT_EQ(fundstellen(druckschicht, statisch), (std::map<QString, QStringList>{}));
    const QRegularExpression namensraum(
        QStringLiteral("(?m)^(?:inline\\s+)?(?:std::function<[^;]*>|Druckdienst\\*|std::shared_ptr<\\w+>)"
                       "\\s+\\w+\\s*[;={]"));
    EXPECT_EQ(fundstellen(druckschicht, namensraum), (std::map<QString, QStringList>{}));
}

// Outside the canvases themselves no source asks a canvas or a paint device
// for its class: the canvas answers what a renderer needs (Canvas::bildpixel,
// Canvas::aufloesung, the page's size), and what only a window's picture has
// comes from the picture the window registered (Zielregister::bild).
TEST(Druckschicht, KeineFrageNachDerGeraeteklasse)
{
    const QStringList canvasdateien = {
        QStringLiteral("render/Canvas.h"),       QStringLiteral("render/Canvas.cpp"),
        QStringLiteral("render/Canvasintern.h"), QStringLiteral("render/BildCanvas.cpp"),
        QStringLiteral("render/DruckerCanvas.cpp"), QStringLiteral("render/AufzeichnungsCanvas.cpp"),
    };
    QStringList quellen = alleQuellen();
    ASSERT_GT(quellen.size(), 100);
    for (const QString& c : canvasdateien) {
        ASSERT_TRUE(quellen.contains(c)) << c.toStdString();
        quellen.removeAll(c);
    }
    const QRegularExpression klassenfrage(
        QStringLiteral("\\b(dynamic_cast|qobject_cast)\\s*<\\s*(const\\s+)?"
                       "(BildCanvas|DruckerCanvas|AufzeichnungsCanvas|Seitenrekorder|"
                       "QPrinter|QPdfWriter|QImage|QPagedPaintDevice)\\b|\\bdevType\\s*\\(\\s*\\)"));
    EXPECT_EQ(fundstellen(quellen, klassenfrage), (std::map<QString, QStringList>{}));
}

} // namespace
