/*
 * Reads and writes the notebook files as cp1252 byte strings, converts between a text box's "\n"
 * lines and the files' CR LF lines, and splits a notebook text into the lines a copy takes.
 * ordnerLesen and ordnerSchreiben form a pair: the one CR LF that writing adds after the text is
 * the one line end that reading strips, so a text round-trips unchanged.
 */
#include "termui/Ordnerdatei.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"

#include <QDir>

namespace kx {

const Ordnerdatei& ordnerdatei(int i)
{
    // The table's order is the tab order; i must lie in 0 to ordnerAnzahl - 1, as the array is
    // indexed without a check.
    static const Ordnerdatei dateien[ordnerAnzahl] = {
        {QStringLiteral("Funktionen"), QStringLiteral("Text1"), QStringLiteral("ORDNERF.txt"), QStringLiteral("Form15")},
        {QStringLiteral("Gleichungen"), QStringLiteral("Text2"), QStringLiteral("ORDNERG.txt"), QStringLiteral("Form3")},
        {QStringLiteral("Algebra"), QStringLiteral("Text3"), QStringLiteral("ORDNERA.txt"), QStringLiteral("form51")},
    };
    return dateien[i];
}

Leseergebnis ordnerLesen(const QString& ordner, const QString& datei, std::string& text)
{
    text.clear();
    // The lookup ignores the case of the name; an empty path means there is no such file, and text
    // is already empty then.
    const QString pfad = dateiOhneGrossKlein(ordner, datei);
    if (pfad.isEmpty())
        return Leseergebnis::Fehlt;
    // A notebook has no bound of its own; a larger file is not read.
    if (bytesLesen(pfad, standardLesegrenze, text) != Dateigrund::Keiner)
        return Leseergebnis::Unlesbar;
    // The one final line end: CR LF, or LF in a file written with LF alone.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    else if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return Leseergebnis::Gelesen;
}

bool ordnerSchreiben(const QString& ordner, const QString& datei, const std::string& text, QString* fehler)
{
    return writeBytes(QDir(ordner).filePath(datei), text + "\r\n", fehler);
}

std::string notizbuchAusAnzeige(const QString& anzeige)
{
    std::string bytes = toCp1252(anzeige);
    std::string out;
    // One eighth is reserved on top for the CR that each "\n" gains, enough without regrowth for a
    // line every eight bytes.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

QString notizbuchZurAnzeige(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // A CR followed by LF counts as one line end: "a\r\nb" and "a\rb" both give "a\nb".
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += '\n';
        } else {
            out += c;
        }
    }
    return fromCp1252(out);
}

QString nichtSpeicherbarGrund(const QString& fremd, bool englisch)
{
    return englisch ? QStringLiteral("It cannot hold the characters %1.").arg(fremd)
                    : QStringLiteral("Sie kann die Zeichen %1 nicht aufnehmen.").arg(fremd);
}

// Example: "a\r\nb\r\nxyz" gives the lines a, b, xyz with ersteAlsText true; "abc" alone gives
// just "abc" with ersteAlsText false; "ab" gives no line at all.
Kopierzeilen kopierZeilen(const QString& text)
{
    static const QString zeilenende = QStringLiteral("\r\n");
    Kopierzeilen k;
    qsizetype pos = 0;
    int gezaehlt = 0;
    for (;;) {
        const qsizetype ende = text.indexOf(zeilenende, pos);
        if (ende < 0)
            break;
        ++gezaehlt;
        k.zeilen << text.mid(pos, ende - pos);
        if (gezaehlt == 1)
            k.ersteAlsText = true;
        pos = ende + 2;
        // After the hundredth line the rest is dropped, however long it is.
        if (gezaehlt == kopierHoechstzahl)
            return k;
    }
    // The rest after the last line end counts only when it is longer than
    // two characters.
    if (text.size() - pos > 2)
        k.zeilen << text.mid(pos);
    return k;
}

} // namespace kx
