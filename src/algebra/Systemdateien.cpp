#include "algebra/Systemdateien.h"

#include "common/Dateizugriff.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"

#include <charconv>
#include <cmath>

namespace kx {

namespace {

constexpr int gleichungssystemZellen = gaussZeilen * gaussSpalten;  // 110
constexpr int matrixZellen = 3 * 100;                               // 300
// Empty lines tolerated after the last value, and the bytes a file may have
// (a value line of the plain number text is at most 23 bytes and its end).
constexpr int leerzeilenErlaubt = 1000;
constexpr qint64 groessteDatei = 64 * 1024;
// The largest number a cell shows: its plain number text has 15 significant
// digits, and a larger double (up to 1.7976931348623157E+308) would show as
// 1.79769313486232E+308, beyond the range, so that the window could neither
// compute with the cell nor read back the file it writes.
constexpr double groessteZahl = 1.79769313486231e308;

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

bool nurLeer(const std::string& zeile)
{
    for (char c : zeile)
        if (!blank(c))
            return false;
    return true;
}

std::optional<int> anzahlLesen(const std::string& zeile)
{
    const std::optional<double> n = zahlzeileLesen(zeile);
    if (!n || *n < 2 || *n > gaussZeilen || std::floor(*n) != *n)
        return std::nullopt;
    return int(*n);
}

// Checks the count line, the values and the empty tail; the values go to ziel.
template <class Ziel>
std::optional<int> werteLesen(const std::vector<std::string>& zeilen, int werte, Ziel ziel)
{
    if (zeilen.size() < size_t(werte) + 1)
        return std::nullopt;
    const std::optional<int> n = anzahlLesen(zeilen[0]);
    if (!n)
        return std::nullopt;
    for (int k = 0; k < werte; ++k) {
        const std::optional<double> w = zahlzeileLesen(zeilen[size_t(k) + 1]);
        if (!w || std::fabs(*w) > groessteZahl)
            return std::nullopt;
        ziel(k, *w);
    }
    for (size_t z = size_t(werte) + 1; z < zeilen.size(); ++z)
        if (!nurLeer(zeilen[z]))
            return std::nullopt;
    return n;
}

std::optional<std::vector<std::string>> zeilenHolen(const QString& pfad, int werte, Dateigrund* grund)
{
    std::vector<std::string> zeilen;
    const Lesegrenze grenze{werte + 1, leerzeilenErlaubt, groessteDatei};
    const Dateigrund g = zeilenLesen(pfad, grenze, zeilen);
    if (grund)
        *grund = g;
    if (g != Dateigrund::Keiner)
        return std::nullopt;
    return zeilen;
}

// A file that was read but is not of its format is damaged.
template <class Datei>
std::optional<Datei> gelesen(std::optional<Datei> d, Dateigrund* grund)
{
    if (!d && grund)
        *grund = Dateigrund::Beschaedigt;
    return d;
}

} // namespace

std::optional<double> zahlzeileLesen(const std::string& zeile)
{
    size_t a = 0, e = zeile.size();
    while (a < e && blank(zeile[a]))
        ++a;
    while (e > a && blank(zeile[e - 1]))
        --e;
    if (a == e)
        return std::nullopt;
    const char* anfang = zeile.data() + a;
    const char* ende = zeile.data() + e;
    // from_chars takes no "+" and no number without a digit before "." in
    // every library, so the sign is read here and ".5" gets its 0.
    bool negativ = false;
    if (*anfang == '+' || *anfang == '-') {
        negativ = *anfang == '-';
        ++anfang;
    }
    if (anfang == ende || *anfang == '+' || *anfang == '-')
        return std::nullopt;
    for (const char* p = anfang; p != ende; ++p) {
        const char c = *p;
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'E' || c == 'e' || c == '+' || c == '-'))
            return std::nullopt;
    }
    std::string text(anfang, ende);
    if (text[0] == '.')
        text.insert(0, 1, '0');
    double w = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), w, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(w))
        return std::nullopt;
    return negativ ? -w : w;
}

std::vector<std::string> gleichungssystemZeilen(const Gleichungssystemdatei& d)
{
    std::vector<std::string> zeilen;
    zeilen.reserve(gleichungssystemZellen + 1);
    zeilen.push_back(zahlText(d.n) + " ");
    for (int r = 1; r <= gaussZeilen; ++r)
        for (int c = 1; c <= gaussSpalten; ++c)
            zeilen.push_back(zahlText(d.a[size_t(r)][size_t(c)]) + " ");
    return zeilen;
}

std::vector<std::string> matrixdateiZeilen(const Matrixdatei& d)
{
    std::vector<std::string> zeilen;
    zeilen.reserve(matrixZellen + 1);
    zeilen.push_back(zahlText(d.n) + " ");
    for (const Matrixtabelle& m : d.m)
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                zeilen.push_back(zahlText(m[size_t(r)][size_t(c)]));
    return zeilen;
}

std::optional<Gleichungssystemdatei> gleichungssystemAusZeilen(const std::vector<std::string>& zeilen)
{
    Gleichungssystemdatei d;
    const std::optional<int> n = werteLesen(zeilen, gleichungssystemZellen, [&d](int k, double w) {
        d.a[size_t(k / gaussSpalten + 1)][size_t(k % gaussSpalten + 1)] = w;
    });
    if (!n)
        return std::nullopt;
    d.n = *n;
    return d;
}

std::optional<Matrixdatei> matrixdateiAusZeilen(const std::vector<std::string>& zeilen)
{
    Matrixdatei d;
    const std::optional<int> n = werteLesen(zeilen, matrixZellen, [&d](int k, double w) {
        d.m[size_t(k / 100)][size_t(k % 100 / 10 + 1)][size_t(k % 10 + 1)] = w;
    });
    if (!n)
        return std::nullopt;
    d.n = *n;
    return d;
}

std::optional<Gleichungssystemdatei> gleichungssystemLesen(const QString& pfad, Dateigrund* grund)
{
    const auto zeilen = zeilenHolen(pfad, gleichungssystemZellen, grund);
    return zeilen ? gelesen(gleichungssystemAusZeilen(*zeilen), grund) : std::nullopt;
}

std::optional<Matrixdatei> matrixdateiLesen(const QString& pfad, Dateigrund* grund)
{
    const auto zeilen = zeilenHolen(pfad, matrixZellen, grund);
    return zeilen ? gelesen(matrixdateiAusZeilen(*zeilen), grund) : std::nullopt;
}

QString systemdateiName(const QString& namensfeld, const QString& endung)
{
    const qsizetype punkt = namensfeld.indexOf(QLatin1Char('.'));
    return (punkt >= 0 ? namensfeld.left(punkt) : namensfeld) + endung;
}

} // namespace kx
