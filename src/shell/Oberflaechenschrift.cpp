#include "shell/Oberflaechenschrift.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QProxyStyle>
#include <QScreen>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace kx {

namespace {
constexpr int kPunkte = 8;
// The average character width of Liberation Sans, in em.
constexpr double kMittlereBreiteEm = 904.0 / 2048.0;

class EngeReiter : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        if (m == PM_TabBarTabHSpace)
            return 8;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

double logischeDpi()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}
} // namespace

QFont oberflaechenschrift()
{
    const QString familie = QString::fromLatin1(kOberflaechenFamilie);
    if (QFontDatabase::families().contains(familie)) {
        QFont f(familie, kPunkte);
        f.setStyleHint(QFont::SansSerif);
        return f;
    }
    // The system's sans-serif, sized by its own average width at a large size.
    QFont f(QStringLiteral("sans-serif"));
    f.setStyleHint(QFont::SansSerif);
    constexpr int kMessgroesse = 100;
    f.setPixelSize(kMessgroesse);
    const double breite = QFontMetricsF(f).averageCharWidth();
    const double ziel = kMittlereBreiteEm * kPunkte * logischeDpi() / 72.0;
    const int pixel = breite > 0 ? int(std::lround(ziel * kMessgroesse / breite))
                                 : int(std::lround(kPunkte * logischeDpi() / 72.0));
    f.setPixelSize(std::max(6, pixel));
    return f;
}

void oberflaechenschriftSetzen()
{
    QApplication::setFont(oberflaechenschrift());
}

void reiterEngSetzen(QTabBar* leiste)
{
    auto* stil = new EngeReiter;
    stil->setParent(leiste);
    leiste->setStyle(stil);
}

} // namespace kx
