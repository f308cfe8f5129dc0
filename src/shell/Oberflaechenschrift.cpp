/*
 * Chooses the interface font: Liberation Sans 8 pt when installed, otherwise the generic
 * sans-serif scaled so that its alphabet is as wide as Liberation Sans's. Also gives a tab bar its
 * own proxy style with narrow tab padding.
 */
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
// The letters whose width is compared, and their advance in Liberation
// Sans, in em (font units of 1/2048 em).
constexpr const char* kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// About 30.34 em for the 52 letters together.
constexpr double kAlphabetEm = 62138.0 / 2048.0;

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
    // Without a primary screen, 96 dpi is assumed.
    return s ? s->logicalDotsPerInchX() : 96.0;
}
} // namespace

QFont aufMittlereBreite(QFont f)
{
    // Measured at a large size, where rounding does not matter.
    constexpr int kMessgroesse = 100;
    f.setPixelSize(kMessgroesse);
    const double breite = QFontMetricsF(f).horizontalAdvance(QString::fromLatin1(kAlphabet));
    // Example at 96 dpi: pixel8 = 8 × 96 / 72 ≈ 10.67 px, so ziel ≈ 30.34 × 10.67 ≈ 323.6 px; an
    // alphabet measuring 3000 px at 100 px gives round(323.6 × 100 / 3000) = 11 px.
    const double pixel8 = kPunkte * logischeDpi() / 72.0;
    const double ziel = kAlphabetEm * pixel8;
    // A font that measures no width falls back to the plain 8 pt pixel size.
    const int pixel = breite > 0 ? int(std::lround(ziel * kMessgroesse / breite)) : int(std::lround(pixel8));
    f.setPixelSize(std::max(6, pixel));
    return f;
}

QFont oberflaechenschrift()
{
    const QString familie = QString::fromLatin1(kOberflaechenFamilie);
    if (QFontDatabase::families().contains(familie)) {
        QFont f(familie, kPunkte);
        f.setStyleHint(QFont::SansSerif);
        return f;
    }
    QFont f(QStringLiteral("sans-serif"));
    f.setStyleHint(QFont::SansSerif);
    return aufMittlereBreite(f);
}

void oberflaechenschriftSetzen()
{
    QApplication::setFont(oberflaechenschrift());
}

void reiterEngSetzen(QTabBar* leiste)
{
    auto* stil = new EngeReiter;
    // The style is owned by the tab bar and deleted with it.
    stil->setParent(leiste);
    leiste->setStyle(stil);
}

} // namespace kx
