/*
 * Writes wire models as a flat list of text fields and reads them back. The list holds seven
 * header numbers (offset, centre, zoom), then the segment count, then nine numbers for each
 * segment (both built ends and the red, green and blue values) followed by an "X". On reading,
 * every line splits at commas, so fields may stand one per line or side by side. Each field must
 * match a strict number pattern, and bounds on the field count, the segment count, the offset and
 * the zoom limit what is accepted. drahtOrdner supplies the folder of these files.
 */
#include "graph3d/Drahtmodelldatei.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <regex>

namespace kx {

namespace {

// A field that holds one number with a point and nothing else but blanks.
std::optional<double> zahlfeld(const std::string& feld)
{
    // Accepts for example " -1.5E+03 ", ".5" or "3." with surrounding blanks. A decimal comma or
    // an inner blank is refused, and fields over 64 characters are refused before the regex runs.
    static const std::regex muster(R"(^ *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([Ee][+-]?[0-9]+)? *$)");
    if (feld.size() > 64 || !std::regex_match(feld, muster))
        return std::nullopt;
    const double v = zahlLesenPunkt(std::string_view(feld));
    // The pattern admits exponents such as 1E400, which read as infinity and are refused here.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

int farbkanal(double v)
{
    // Rounds half to even and clamps, so 127.5 gives 128, 300 gives 255 and -2 gives 0.
    return int(std::clamp(std::nearbyint(v), 0.0, 255.0));
}

} // namespace

std::vector<std::string> drahtdateiZeilen(const std::vector<Strecke>& strecken, const Punkt3& versatz,
                                          const Punkt3& zentrum, double zoom)
{
    std::vector<std::string> z;
    // 7 header fields and the count make 8, and each segment adds nine numbers and its "X".
    z.reserve(8 + 10 * strecken.size());
    // A centre typed beyond the range of a number is the origin in the file,
    // so that the file can be loaded again.
    for (double v : {versatz.x, versatz.y, versatz.z, zentrum.x, zentrum.y, zentrum.z, zoom})
        z.push_back(zahlText(std::isfinite(v) ? v : 0.0));
    z.push_back(" " + std::to_string(strecken.size()) + " ");
    for (const Strecke& s : strecken) {
        // The built ends are written, not the current ones; a segment with a non-finite end is
        // written with both ends at the origin but keeps its colour.
        const bool gut = s.aAusgang.endlich() && s.bAusgang.endlich();
        const Punkt3 a = gut ? s.aAusgang : Punkt3{}, b = gut ? s.bAusgang : Punkt3{};
        for (double v : {a.x, a.y, a.z, b.x, b.y, b.z, double(s.rot), double(s.gruen), double(s.blau)})
            z.push_back(zahlText(v));
        // The tenth field of a segment, which the reader skips without checking it.
        z.push_back("X");
    }
    return z;
}

bool drahtdateiSchreiben(const QString& pfad, const std::vector<Strecke>& strecken, const Punkt3& versatz,
                         const Punkt3& zentrum, double zoom, QString* fehler)
{
    return writeLines(pfad, drahtdateiZeilen(strecken, versatz, zentrum, zoom), fehler);
}

std::optional<Drahtdatei> drahtdateiAusZeilen(const std::vector<std::string>& zeilen)
{
    // Fields end at a comma or at the end of a line.
    std::vector<std::string> felder;
    // Every line yields at least one field, so an empty line is an empty field; it fails only if
    // it falls where a number is read.
    for (const std::string& zeile : zeilen) {
        size_t start = 0;
        for (;;) {
            const size_t komma = zeile.find(',', start);
            felder.push_back(zeile.substr(start, komma == std::string::npos ? std::string::npos : komma - start));
            // Stops as soon as the fields exceed the most a full file has plus four, before all
            // lines are split.
            if (felder.size() > size_t(8 + 10 * drahtdateiHoechstzahl) + 4)
                return std::nullopt;
            if (komma == std::string::npos)
                break;
            start = komma + 1;
        }
    }
    if (felder.size() < 8)
        return std::nullopt;
    std::array<double, 7> kopf{};
    for (size_t i = 0; i < 7; ++i) {
        const auto v = zahlfeld(felder[i]);
        if (!v)
            return std::nullopt;
        kopf[i] = *v;
    }
    const auto anzahl = zahlfeld(felder[7]);
    // The count must be whole and between 0 and drahtdateiHoechstzahl: "3.0" passes, "2.5" is
    // refused.
    if (!anzahl || *anzahl != std::floor(*anzahl) || *anzahl < 0 || *anzahl > drahtdateiHoechstzahl)
        return std::nullopt;
    const size_t n = size_t(*anzahl);
    // Needs 8 + 10n fields; any beyond that are ignored.
    if (felder.size() < 8 + 10 * n)
        return std::nullopt;
    Drahtdatei d;
    d.versatz = {kopf[0], kopf[1], kopf[2]};
    d.zentrum = {kopf[3], kopf[4], kopf[5]};
    d.zoom = kopf[6];
    // With v = 25, floor(200.1) = 200 passes; with v = 25.2, floor(201.7) = 201 is refused.
    for (double v : {kopf[0], kopf[1], kopf[2]})
        if (std::floor(8 * v + 0.1) < -200 || std::floor(8 * v + 0.1) > 200)
            return std::nullopt;
    // The zoom is judged rounded: 0.4 gives 0 and is refused, while 500.4 gives 500 and passes.
    if (std::nearbyint(d.zoom) < 1 || std::nearbyint(d.zoom) > 500)
        return std::nullopt;
    d.strecken.resize(n);
    for (size_t i = 0; i < n; ++i) {
        std::array<double, 9> w{};
        for (size_t k = 0; k < 9; ++k) {
            const auto v = zahlfeld(felder[8 + 10 * i + k]);
            if (!v)
                return std::nullopt;
            w[k] = *v;
        }
        Strecke& s = d.strecken[i];
        // A loaded segment starts with its current ends equal to its built ends.
        s.a = s.aAusgang = {w[0], w[1], w[2]};
        s.b = s.bAusgang = {w[3], w[4], w[5]};
        s.rot = farbkanal(w[6]);
        s.gruen = farbkanal(w[7]);
        s.blau = farbkanal(w[8]);
    }
    return d;
}

std::optional<Drahtdatei> drahtdateiLesen(const QString& pfad, QString* grund)
{
    auto fehler = [grund](Dateigrund g) -> std::optional<Drahtdatei> {
        if (grund)
            *grund = dateigrundText(g);
        return std::nullopt;
    };
    Lesegrenze grenze;
    // The same line bound as the field bound, with 64 bytes for each line to match the field
    // length cap.
    grenze.zeilen = 8 + 10 * qint64(drahtdateiHoechstzahl);
    grenze.leerzeilenDanach = 4;
    grenze.bytes = grenze.zeilen * 64;
    std::vector<std::string> zeilen;
    if (const Dateigrund g = zeilenLesen(pfad, grenze, zeilen); g != Dateigrund::Keiner)
        return fehler(g);
    std::optional<Drahtdatei> d = drahtdateiAusZeilen(zeilen);
    // Any parse failure is reported as a damaged file.
    if (!d)
        return fehler(Dateigrund::Beschaedigt);
    return d;
}

// The folder of the wire-model files in the work folder, made when missing.
QString drahtOrdner()
{
    QDir arbeit(arbeitsordner());
    if (!arbeit.exists(QStringLiteral("Draht")))
        arbeit.mkpath(QStringLiteral("Draht"));
    const QString pfad = arbeit.filePath(QStringLiteral("Draht"));
    // When Draht is not a folder after the attempt to make it, the work folder itself is returned.
    return QFileInfo(pfad).isDir() ? pfad : arbeit.path();
}

} // namespace kx
