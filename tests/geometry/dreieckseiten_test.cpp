// The shipped animation pages of the triangle windows: HTML pages whose SVG
// drawing any browser or drawing program reads.
#include "geometry/Dreiecke.h"
#include "testhilfe.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace kx;

namespace {

// Reads a page under the source tree's data folder as UTF-8; a file that cannot be opened gives an
// empty string, which the caller's ASSERT_FALSE reports with the path.
QString seite(const QString& relativ)
{
    QFile f(kxtest::quelle() + QStringLiteral("/data/") + relativ);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(Dreieckseiten, SvgIstWohlgeformtUndOhneSkript)
{
    for (const QString& pfad : {animationRechtwinklig(), animationBeliebig()}) {
        const QString html = seite(pfad);
        ASSERT_FALSE(html.isEmpty()) << pfad.toStdString();
        EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << pfad.toStdString();

        // Every "&" of the page starts an entity.
        static const QRegularExpression loseUnd(QStringLiteral("&(?!(amp|lt|gt|quot|#\\d+);)"));
        EXPECT_FALSE(html.contains(loseUnd)) << pfad.toStdString();

        const qsizetype von = html.indexOf(QStringLiteral("<svg"));
        const qsizetype bis = html.indexOf(QStringLiteral("</svg>"));
        ASSERT_GE(von, 0) << pfad.toStdString();
        ASSERT_GT(bis, von) << pfad.toStdString();
        // Only the text from the first "<svg" through the first "</svg>" is parsed, so the HTML
        // around it need not be XML; 6 is the length of "</svg>", so von 100 and bis 900 give 806
        // characters.
        QXmlStreamReader xml(html.mid(von, bis + 6 - von));
        int elemente = 0, animationen = 0, punktlisten = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The post-increment compares the old count, so only the first start element, the
            // root, is checked here.
            if (elemente++ == 0) {
                EXPECT_EQ(xml.name().toString(), "svg");
                EXPECT_EQ(xml.namespaceUri().toString(), "http://www.w3.org/2000/svg");
            }
            if (xml.name() == QLatin1String("animate") || xml.name() == QLatin1String("set"))
                ++animationen;
            if (xml.attributes().hasAttribute(QStringLiteral("points"))) {
                ++punktlisten;
                const QString punkte = xml.attributes().value(QStringLiteral("points")).toString().trimmed();
                // The value is trimmed first, so a comma or space still at its end is a separator
                // after the last coordinate.
                EXPECT_FALSE(punkte.endsWith(QLatin1Char(',')) || punkte.endsWith(QLatin1Char(' ')))
                    << punkte.toStdString();
            }
        }
        // The loop also stops at a parse error, because atEnd then holds, so the error is checked
        // after it.
        EXPECT_FALSE(xml.hasError()) << pfad.toStdString() << ": " << xml.errorString().toStdString();
        EXPECT_GT(animationen, 5) << pfad.toStdString();
        EXPECT_GT(punktlisten, 0) << pfad.toStdString();
    }
}
