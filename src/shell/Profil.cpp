#include "shell/Profil.h"
#include "shell/Rueckfrage.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Dateizugriff.h"
#include "common/Tippabstand.h"
#include "common/Zahlformat.h"
#include "common/Zahlschrift.h"
#include "term/TermAuswerten.h"

#include <QDir>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace kx {

std::string einzeilig(const QString& text)
{
    std::string s = toCp1252(text);
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

namespace {

// How a whole-number item is bounded: the window rectangle (items 1 to 4) may
// hold any int, every other whole-number item a 16-bit value.
enum class Bereich { Wort, Gross };

// Walks the 239 items in file order and hands each to the visitor by its
// form. The reader and the writer are visitors, so the order lives here once.
template <class Z, class V>
void alleEintraege(Z& z, V& v)
{
    v.ganz(z.fensterLinks, Bereich::Gross);                 // 1
    v.ganz(z.fensterOben, Bereich::Gross);                  // 2
    v.ganz(z.fensterBreite, Bereich::Gross);                // 3
    v.ganz(z.fensterHoehe, Bereich::Gross);                 // 4
    v.ganz(z.startModus, Bereich::Wort);                    // 5
    v.gemischt(z.browserEinstellung);                       // 6
    v.reserviert();                                         // 7
    v.flags(z.menueFlags);                                  // 8
    v.gemischt(z.iconLeisteEnde);                           // 9
    v.gemischt(z.blattEchtgroesse);                         // 10
    v.gemischt(z.blattFensterBreitePixel);                  // 11
    v.gemischt(z.blattFensterHoehePixel);                   // 12
    v.ganz(z.iconOptionen, Bereich::Wort);                  // 13
    v.ganz(z.verschiebungGrenzeX, Bereich::Wort);           // 14
    v.ganz(z.verschiebungGrenzeY, Bereich::Wort);           // 15
    v.ganz(z.zoomGrenzeX, Bereich::Wort);                   // 16
    v.ganz(z.zoomGrenzeY, Bereich::Wort);                   // 17
    for (int i = 1; i <= 20; ++i)                           // 18-37
        v.ganz(z.iconPositionen[i], Bereich::Wort);
    v.dezimal(z.druckKorrekturX);                           // 38
    v.dezimal(z.druckKorrekturY);                           // 39
    v.text(z.malBefehl);                                    // 40
    v.ganz(z.rasterArt, Bereich::Wort);                     // 41
    v.farbe(z.farbeParameterManuell);                       // 42-44
    v.farbe(z.farbeParameterMin);                           // 45-47
    v.farbe(z.farbeParameterMax);                           // 48-50
    v.farbe(z.farbeHuelleAlt);                              // 51-53
    v.farbe(z.farbeHuelleNeu);                              // 54-56
    v.farbe(z.farbeUntersumme);                             // 57-59
    v.farbe(z.farbeUmrandung);                              // 60-62
    v.farbe(z.farbeSeite);                                  // 63-65
    v.farbe(z.farbeGraph);                                  // 66-68
    v.farbe(z.farbeKoordinatensystem);                      // 69-71
    v.farbe(z.farbeHintergrund);                            // 72-74
    v.ganz(z.profilReserve1, Bereich::Wort);                // 75-80
    v.ganz(z.profilReserve2, Bereich::Wort);
    v.ganz(z.profilReserve3, Bereich::Wort);
    v.ganz(z.profilReserve4, Bereich::Wort);
    v.ganz(z.profilReserve5, Bereich::Wort);
    v.ganz(z.profilReserve6, Bereich::Wort);
    v.farbe(z.farbeTextfelder);                             // 81-83
    v.farbe(z.farbeRaster);                                 // 84-86
    v.farbe(z.farbeAbleitung1);                             // 87-89
    v.farbe(z.farbeAbleitung2);                             // 90-92
    v.farbe(z.farbeBeschriftung);                           // 93-95
    v.farbe(z.farbeAsymptote);                              // 96-98
    v.farbe(z.farbeTangente);                               // 99-101
    v.farbe(z.farbePolstelle);                              // 102-104
    v.farbe(z.farbeUmkehrfunktion);                         // 105-107
    v.farbe(z.farbeRotation);                               // 108-110
    v.farbe(z.farbeBalken);                                 // 111-113
    v.farbe(z.farbeStab);                                   // 114-116
    v.farbe(z.farbeHoehenlinieMin);                         // 117-119
    v.farbe(z.farbeHoehenlinieMax);                         // 120-122
    v.farbe(z.farbeZahlZ1);                                 // 123-125
    v.farbe(z.farbeZahlZ2);                                 // 126-128
    v.farbe(z.farbeErgebnisZ);                              // 129-131
    v.farbe(z.farbeVektorP);                                // 132-134
    v.farbe(z.farbeVektorQ);                                // 135-137
    v.farbe(z.farbeVektorR);                                // 138-140
    v.farbe(z.farbeVektorAchseX);                           // 141-143
    v.farbe(z.farbeVektorAchseY);                           // 144-146
    v.farbe(z.farbeVektorAchseZ);                           // 147-149
    v.farbe(z.farbeVektorHilfslinien);                      // 150-152
    v.farbe(z.farbeFraktalMin);                             // 153-155
    v.farbe(z.farbeFraktalMax);                             // 156-158
    v.farbe(z.farbeObersumme);                              // 159-161
    v.farbe(z.farbeHintergrundGrafik);                      // 162-164
    v.farbe(z.farbeAnzeigefelder);                          // 165-167
    v.farbe(z.farbeEingabefelder);                          // 168-170
    v.farbe(z.farbeHauptfenster);                           // 171-173
    v.farbeGemischt(z.farbeFunktionseingabe);               // 174-176
    v.farbeGemischt(z.farbeHtmlHintergrund);                // 177-179
    v.farbeGemischt(z.farbeFormelHintergrund);              // 180-182
    v.farbeGemischt(z.farbeFormelFenster);                  // 183-185
    v.farbeGemischt(z.farbeErgebnisse);                     // 186-188
    for (int i = 189; i <= 194; ++i)                        // 189-194
        v.reserviert();
    v.passwort(z.profilPasswort);                           // 195
    v.reserviert();                                         // 196
    v.reserviert();                                         // 197
    v.gemischt(z.formelSchriftgroesse1);                    // 198
    v.gemischt(z.formelSchriftgroesse2);                    // 199
    v.gemischt(z.formelSchriftgroesse3);                    // 200
    v.gemischt(z.formelSchriftgroesse4);                    // 201
    v.gemischt(z.formelBreite);                             // 202
    v.gemischt(z.formelHoehe);                              // 203
    v.gemischt(z.formelAusrichtungH);                       // 204
    v.gemischt(z.formelAusrichtungV);                       // 205
    v.gemischt(z.formelCodebase);                           // 206
    v.gemischt(z.formelArchiv);                             // 207
    v.gemischt(z.formelRand);                               // 208
    v.gemischt(z.svgBildbreite);                            // 209
    v.text(z.strichstaerkeGraph);                           // 210
    v.text(z.strichstaerkeAbleitung1);                      // 211
    v.text(z.strichstaerkeAbleitung2);                      // 212
    v.text(z.strichstaerkeAsymptote);                       // 213
    v.text(z.strichstaerkePol);                             // 214
    for (int i = 1; i <= 10; ++i) {                         // 215-234
        v.text(z.nutzerNamen[i]);
        v.text(z.nutzerDefinitionen[i]);
    }
    for (int i = 0; i <= 4; ++i)                            // 235-239
        v.text(z.festeTerme[i]);
}

// ---- writing ----

// A whole number as the profile writes it: " 5 ", "-1000 ".
std::string ganzText(double v) { return zahlText(v) + ' '; }

// The print scale factor: its single-precision value with a point, a blank
// before a non-negative value and no 0 before the point (" .95", " 1.25").
std::string dezimalText(double v)
{
    const float f = float(v);
    // A value a single-precision number cannot hold would make the profile
    // unreadable; the neutral factor 1 takes its place.
    if (!std::isfinite(f))
        return zahlText(1);
    // Seven significant digits: what a single-precision value carries.
    const double gerundet = QString::number(double(f), 'g', 7).toDouble();
    std::string s = zahlText(gerundet);
    for (char& c : s)
        if (c == ',')
            c = '.';
    return s;
}

std::string gemischtText(const Profilwert& w)
{
    if (w.istZahl())
        return ganzText(w.zahl());
    if (w.istText())
        return einzeilig(w.text());
    return std::string();
}

struct Schreiber {
    std::vector<std::string> zeilen;
    // The characters of the texts that the file has no byte for.
    QString fremd;

    void merken(const QString& s) { fremd += nichtSpeicherbareZeichen(s); }

    // A 16-bit item is kept inside its range, so that a value some window put
    // out of range can never make the whole profile unreadable.
    void ganz(const int& v, Bereich bereich)
    {
        const int w = bereich == Bereich::Wort ? std::clamp(v, -32768, 32767) : v;
        zeilen.push_back(ganzText(w));
    }
    void dezimal(const double& v) { zeilen.push_back(dezimalText(v)); }
    void flags(const QString& s)
    {
        merken(s);
        zeilen.push_back(einzeilig(s));
    }
    void text(const QString& s)
    {
        merken(s);
        zeilen.push_back(einzeilig(s));
    }
    // A plain-text password is never written: it goes out in its safe form.
    void passwort(const QString& s) { zeilen.push_back(einzeilig(passwortEintrag(s))); }
    void gemischt(const Profilwert& w)
    {
        if (w.istText())
            merken(w.text());
        zeilen.push_back(gemischtText(w));
    }
    void reserviert() { zeilen.push_back(ganzText(0)); }
    void farbe(const Farbe& f)
    {
        zeilen.push_back(ganzText(f.r));
        zeilen.push_back(ganzText(f.g));
        zeilen.push_back(ganzText(f.b));
    }
    void farbeGemischt(const Farbe& f) { farbe(f); }
};

// ---- reading ----

// An empty line is no number: a profile of empty lines is damage, never a
// profile of zeros. Only where an older writer left a line empty (leerGibtNull)
// does it give 0.
bool ganzzahlLesen(const QString& zeile, Bereich bereich, int& wert, bool leerGibtNull = false)
{
    const QString t = zeile.trimmed();
    if (t.isEmpty()) {
        wert = 0;
        return leerGibtNull;
    }
    double v = 0;
    if (!Profilwert::alsZahlLesbar(t, &v))
        return false;
    v = std::nearbyint(v);   // a fraction is rounded, a half to the even neighbour
    const double min = bereich == Bereich::Wort ? -32768.0 : double(std::numeric_limits<int>::min());
    const double max = bereich == Bereich::Wort ? 32767.0 : double(std::numeric_limits<int>::max());
    if (v < min || v > max)
        return false;
    wert = int(v);
    return true;
}

QString ohneFuehrendeLeerzeichen(const QString& s)
{
    int i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

// Line 56, the blue of farbeHuelleNeu, was left empty by an older writer;
// such a profile reads with blue 0.
constexpr size_t leereZeileMitNull = 56;

// What a profile can hold: its items and a few blank lines after them.
constexpr Lesegrenze profilGrenze{profilAnzahl, 8, standardLesegrenze};

struct Leser {
    const std::vector<std::string>& zeilen;
    size_t naechste = 0;
    bool fehler = false;

    // The next line, or false (and the failure noted) when the file ends.
    bool zeile(QString& s)
    {
        if (fehler)
            return false;
        if (naechste >= zeilen.size()) {
            fehler = true;
            return false;
        }
        s = fromCp1252(zeilen[naechste++]);
        return true;
    }

    void ganz(int& v, Bereich bereich)
    {
        QString s;
        if (!zeile(s))
            return;
        int w = 0;
        if (!ganzzahlLesen(s, bereich, w, naechste == leereZeileMitNull)) {
            fehler = true;
            return;
        }
        v = w;
    }
    void dezimal(double& v)
    {
        QString s;
        if (!zeile(s))
            return;
        // A decimal comma, as an older writer may have left it, counts as a point.
        const QString t = s.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        double w = 0;
        if (!Profilwert::alsZahlLesbar(t, &w)) {
            fehler = true;
            return;
        }
        v = double(float(w));
    }
    void flags(QString& v)
    {
        QString s;
        if (zeile(s))
            v = s;
    }
    void text(QString& v)
    {
        QString s;
        if (zeile(s))
            v = ohneFuehrendeLeerzeichen(s);
    }
    void passwort(QString& v) { text(v); }
    void gemischt(Profilwert& v)
    {
        QString s;
        if (zeile(s))
            v = Profilwert::ausText(ohneFuehrendeLeerzeichen(s));
    }
    void reserviert()
    {
        QString s;
        zeile(s);
    }
    void farbe(Farbe& f)
    {
        ganz(f.r, Bereich::Wort);
        ganz(f.g, Bereich::Wort);
        ganz(f.b, Bereich::Wort);
    }
    // A channel of a colour that may also hold a text: "&HFF" as the formula
    // editor stores it reads as 255; a text without a number counts as 0.
    void kanalGemischt(int& k)
    {
        QString s;
        if (!zeile(s))
            return;
        const Profilwert w = Profilwert::ausText(ohneFuehrendeLeerzeichen(s));
        k = w.istZahl() ? w.ganzzahl() : 0;
    }
    void farbeGemischt(Farbe& f)
    {
        kanalGemischt(f.r);
        kanalGemischt(f.g);
        kanalGemischt(f.b);
    }
};

} // namespace

QString profilDatei(const QString& pfad)
{
    if (pfad.isEmpty() || QFileInfo(pfad).isAbsolute())
        return pfad;
    const QString ordner = arbeitsordner();
    const QString gefunden = dateiOhneGrossKlein(ordner, pfad);
    return gefunden.isEmpty() ? QDir(ordner).filePath(pfad) : gefunden;
}

bool ProfilLesen(const QString& pfad, ShellZustand& z, Dateigrund* grund)
{
    // A failure sets the shared error flag; success leaves it as it was.
    const auto fehlschlag = [grund](Dateigrund g) {
        termZustand().fehlerFlag = -1;
        if (grund)
            *grund = g;
        return false;
    };
    if (pfad.trimmed().isEmpty())
        return fehlschlag(Dateigrund::DateiFehlt);
    std::vector<std::string> zeilen;
    if (const Dateigrund g = zeilenLesen(profilDatei(pfad), profilGrenze, zeilen); g != Dateigrund::Keiner)
        return fehlschlag(g);
    Leser leser{zeilen};
    alleEintraege(z, leser);
    if (leser.fehler)
        return fehlschlag(Dateigrund::Beschaedigt);
    if (grund)
        *grund = Dateigrund::Keiner;
    return true;
}

std::vector<std::string> profilZeilen(const ShellZustand& z)
{
    Schreiber s;
    s.zeilen.reserve(profilAnzahl);
    alleEintraege(z, s);
    return s.zeilen;
}

bool ProfilSchreiben(const QString& pfad, const ShellZustand& z, QString* fehler)
{
    if (pfad.trimmed().isEmpty()) {
        if (fehler)
            *fehler = englischeOberflaeche() ? QStringLiteral("No file name.") : QStringLiteral("Kein Dateiname.");
        return false;
    }
    Schreiber s;
    s.zeilen.reserve(profilAnzahl);
    alleEintraege(z, s);
    // A text with a character beyond Windows-1252 would come back with "?"
    // in its place: the profile keeps what it holds.
    if (const QString fremd = nichtSpeicherbareZeichen(s.fremd); !fremd.isEmpty()) {
        if (fehler)
            *fehler = englischeOberflaeche()
                ? QStringLiteral("The settings hold the characters %1, which the file cannot store.").arg(fremd)
                : QStringLiteral("Die Einstellungen enthalten die Zeichen %1, die die Datei nicht aufnehmen kann.")
                      .arg(fremd);
        return false;
    }
    // A relative name is written in the work folder under its exact name, or
    // over the file that a case-insensitive lookup finds there.
    return writeLines(profilDatei(pfad), s.zeilen, fehler);
}

QString profilSpeichernMeldung(const QString& pfad, const QString& grund)
{
    const bool englisch = englischeOberflaeche();
    QString t = englisch ? QStringLiteral("The settings could not be saved.")
                         : QStringLiteral("Die Einstellungen konnten nicht gespeichert werden.");
    t += QLatin1Char('\n') + QDir::toNativeSeparators(profilDatei(pfad));
    if (!grund.isEmpty())
        t += QLatin1Char('\n') + grund;
    return t;
}

bool profilSpeichern(QWidget* eltern, const QString& pfad)
{
    const QString ziel = pfad.isEmpty() ? shellZustand().profilPfad : pfad;
    QString grund;
    if (ProfilSchreiben(ziel, shellZustand(), &grund))
        return true;
    warnen(eltern, QStringLiteral("Kurvanix"), profilSpeichernMeldung(ziel, grund));
    return false;
}

void standardProfilSetzen(ShellZustand& z)
{
    z.fensterLinks = 600;
    z.fensterOben = 400;
    z.fensterBreite = 15360;
    z.fensterHoehe = 11520;
    z.startModus = 1;
    z.browserEinstellung = Profilwert(QStringLiteral("Standard"));
    z.menueFlags = QString(100, QLatin1Char('1'));
    // 18 icons of 540 twips side by side; cells 19 and 20 have no button.
    for (int i = 1; i <= 18; ++i)
        z.iconPositionen[i] = (i - 1) * 540;
    z.iconPositionen[19] = -1000;
    z.iconPositionen[20] = -1000;
    z.iconLeisteEnde = 18 * 540;
    z.blattEchtgroesse = 0;
    z.blattFensterBreitePixel = 532;
    z.blattFensterHoehePixel = 450;
    z.iconOptionen = 111;
    z.verschiebungGrenzeX = 100;
    z.verschiebungGrenzeY = 100;
    z.zoomGrenzeX = 200;
    z.zoomGrenzeY = 200;
    z.druckKorrekturX = 1;
    z.druckKorrekturY = 1;
    z.malBefehl.clear();
    z.rasterArt = 2;

    z.farbeParameterManuell = {0, 128, 0};
    z.farbeParameterMin = {0, 0, 255};
    z.farbeParameterMax = {255, 0, 0};
    z.farbeHuelleAlt = {192, 192, 192};
    z.farbeHuelleNeu = {255, 0, 0};
    z.farbeUntersumme = {128, 255, 128};
    z.farbeUmrandung = {0, 0, 0};
    z.farbeSeite = {0, 0, 0};
    z.farbeGraph = {0, 0, 255};
    z.farbeKoordinatensystem = {0, 0, 0};
    z.farbeHintergrund = {255, 255, 255};
    z.profilReserve1 = z.profilReserve2 = z.profilReserve3 = 0;
    z.profilReserve4 = z.profilReserve5 = z.profilReserve6 = 0;
    z.farbeTextfelder = {255, 255, 255};
    z.farbeRaster = {192, 192, 192};
    z.farbeAbleitung1 = {255, 0, 0};
    z.farbeAbleitung2 = {0, 128, 0};
    z.farbeBeschriftung = {0, 0, 0};
    z.farbeAsymptote = {128, 0, 128};
    z.farbeTangente = {255, 128, 0};
    z.farbePolstelle = {255, 0, 255};
    z.farbeUmkehrfunktion = {0, 128, 128};
    z.farbeRotation = {0, 128, 255};
    z.farbeBalken = {0, 0, 255};
    z.farbeStab = {0, 0, 255};
    z.farbeHoehenlinieMin = {0, 0, 255};
    z.farbeHoehenlinieMax = {255, 0, 0};
    z.farbeZahlZ1 = {0, 0, 255};
    z.farbeZahlZ2 = {0, 128, 0};
    z.farbeErgebnisZ = {255, 0, 0};
    z.farbeVektorP = {255, 0, 0};
    z.farbeVektorQ = {0, 128, 0};
    z.farbeVektorR = {0, 0, 255};
    z.farbeVektorAchseX = {128, 0, 0};
    z.farbeVektorAchseY = {0, 128, 0};
    z.farbeVektorAchseZ = {0, 0, 128};
    z.farbeVektorHilfslinien = {160, 160, 160};
    z.farbeFraktalMin = {0, 0, 128};
    z.farbeFraktalMax = {255, 255, 0};
    z.farbeObersumme = {255, 128, 128};
    z.farbeHintergrundGrafik = {255, 255, 255};
    z.farbeAnzeigefelder = {255, 255, 225};
    z.farbeEingabefelder = {255, 255, 255};
    z.farbeHauptfenster = {128, 128, 128};
    z.farbeFunktionseingabe = {255, 255, 255};
    z.farbeHtmlHintergrund = {255, 255, 255};
    z.farbeFormelHintergrund = {255, 255, 231};
    z.farbeFormelFenster = {255, 255, 255};
    z.farbeErgebnisse = {255, 0, 0};

    z.profilPasswort.clear();
    z.formelSchriftgroesse1 = 14;
    z.formelSchriftgroesse2 = 10;
    z.formelSchriftgroesse3 = 8;
    z.formelSchriftgroesse4 = 8;
    z.formelBreite = 300;
    z.formelHoehe = 50;
    z.formelAusrichtungH = Profilwert(QStringLiteral("center"));
    z.formelAusrichtungV = Profilwert(QStringLiteral("middle"));
    z.formelCodebase = Profilwert(QStringLiteral("."));
    z.formelArchiv = Profilwert(QStringLiteral("HotEqn.jar"));
    z.formelRand = 0;
    z.svgBildbreite = 340;
    z.strichstaerkeGraph = QStringLiteral("1.0");
    z.strichstaerkeAbleitung1 = QStringLiteral("1.0");
    z.strichstaerkeAbleitung2 = QStringLiteral("1.0");
    z.strichstaerkeAsymptote = QStringLiteral("1.0");
    z.strichstaerkePol = QStringLiteral("1.0");
    for (int i = 1; i <= 10; ++i) {
        z.nutzerNamen[i].clear();
        z.nutzerDefinitionen[i].clear();
    }
    for (QString& t : z.festeTerme)
        t.clear();
}

namespace {

// Iteration counts a stored form may name: never fewer than this program
// writes, and at most ten times as many, so that checking an entry takes a
// moment, not the seconds of a hand-edited count of millions.
constexpr int passwortIterationenHoechstens = 10 * passwortIterationen;
constexpr int passwortSalzLaenge = 16;
constexpr int passwortSchluesselLaenge = 32;

QByteArray passwortBytes(const QString& passwort) { return passwort.toUpper().toUtf8(); }

// Equal bytes, in a time that depends only on the lengths.
bool gleichInKonstanterZeit(const QByteArray& a, const QByteArray& b)
{
    unsigned char unterschied = a.size() == b.size() ? 0 : 1;
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? uchar(a[i]) : 0;
        const unsigned char y = i < b.size() ? uchar(b[i]) : 0;
        unterschied |= x ^ y;
    }
    return unterschied == 0;
}

QByteArray base64Lesen(const QString& text)
{
    const auto r = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return r ? r.decoded : QByteArray();
}

} // namespace

QByteArray pbkdf2Sha256(const QByteArray& passwort, const QByteArray& salz, int iterationen, int laenge)
{
    // HMAC-SHA-256 on two hashes that are reset for every round, with the
    // round's value in a fixed buffer: the hundred thousand rounds of a key
    // allocate nothing (Qt's derivation allocates a byte array in each).
    constexpr qsizetype block = 64;
    constexpr qsizetype hashLaenge = 32;
    if (iterationen < 1 || laenge < 1)
        return QByteArray();
    QByteArray schluessel = passwort.size() > block
        ? QCryptographicHash::hash(passwort, QCryptographicHash::Sha256)
        : passwort;
    schluessel.resize(block, '\0');
    QByteArray innen(block, '\x36');
    QByteArray aussen(block, '\x5c');
    for (qsizetype i = 0; i < block; ++i) {
        innen[i] = char(innen[i] ^ schluessel[i]);
        aussen[i] = char(aussen[i] ^ schluessel[i]);
    }
    QCryptographicHash inneresHash(QCryptographicHash::Sha256);
    QCryptographicHash aeusseresHash(QCryptographicHash::Sha256);
    std::array<char, hashLaenge> u{};
    std::array<char, hashLaenge> summe{};
    // u = HMAC(schluessel, teil1 || teil2), written into u.
    const auto hmac = [&](QByteArrayView teil1, QByteArrayView teil2) {
        inneresHash.reset();
        inneresHash.addData(innen);
        inneresHash.addData(teil1);
        inneresHash.addData(teil2);
        aeusseresHash.reset();
        aeusseresHash.addData(aussen);
        aeusseresHash.addData(inneresHash.resultView());
        const QByteArrayView r = aeusseresHash.resultView();
        std::copy(r.begin(), r.end(), u.begin());
    };

    QByteArray ergebnis;
    ergebnis.reserve(laenge);
    for (quint32 nummer = 1; ergebnis.size() < laenge; ++nummer) {
        const char index[4] = {char(nummer >> 24), char(nummer >> 16), char(nummer >> 8), char(nummer)};
        hmac(salz, QByteArrayView(index, 4));
        summe = u;
        for (int runde = 1; runde < iterationen; ++runde) {
            hmac(QByteArrayView(u.data(), hashLaenge), QByteArrayView());
            for (qsizetype i = 0; i < hashLaenge; ++i)
                summe[i] = char(summe[i] ^ u[i]);
        }
        ergebnis.append(summe.data(), std::min<qsizetype>(hashLaenge, laenge - ergebnis.size()));
    }
    return ergebnis;
}

QString passwortSchuetzen(const QString& passwort)
{
    if (passwort.isEmpty())
        return QString();
    QByteArray salz(passwortSalzLaenge, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salz.data()),
                                          passwortSalzLaenge / int(sizeof(quint32)));
    const QByteArray schluessel =
        pbkdf2Sha256(passwortBytes(passwort), salz, passwortIterationen, passwortSchluesselLaenge);
    return QString::fromLatin1(passwortPraefix) + QString::number(passwortIterationen) + QLatin1Char('$')
           + QString::fromLatin1(salz.toBase64()) + QLatin1Char('$') + QString::fromLatin1(schluessel.toBase64());
}

namespace {

// An iteration count, perhaps with a letter for a digit: up to ten signs,
// letters and digits, most of them digits.
bool wieEineAnzahl(const QString& t)
{
    if (t.isEmpty() || t.size() > 10)
        return false;
    int ziffern = 0;
    for (const QChar c : t) {
        if (!c.isLetterOrNumber())
            return false;
        ziffern += c >= QLatin1Char('0') && c <= QLatin1Char('9');
    }
    return 2 * ziffern > t.size();
}

// Base64 of about laenge signs.
bool wieBase64(const QString& t, int laenge)
{
    if (std::abs(int(t.size()) - laenge) > 4)
        return false;
    for (const QChar c : t)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('+') && c != QLatin1Char('/')
            && c != QLatin1Char('='))
            return false;
    return true;
}

} // namespace

bool passwortGeschuetzt(const QString& eintrag)
{
    if (eintrag.startsWith(QLatin1String(passwortPraefix)))
        return true;
    // Judged by the whole shape of the form, "name$count$salt$key": a
    // damaged form keeps most of its four parts (a changed letter in the
    // name, a letter in the count), while a plain password that happens to
    // hold a "$" or some digits has at most one of them. Taken for plain
    // text, a damaged form would be compared with the entry as text, and the
    // next write would make the damaged text the password.
    // A line cut inside the name: as long as its start with the dash, no
    // password a user would choose.
    if (eintrag.size() >= 7 && QLatin1String(passwortPraefix).startsWith(eintrag, Qt::CaseInsensitive))
        return true;
    const QStringList teile = eintrag.split(QLatin1Char('$'));
    const QString name = QString::fromLatin1(passwortPraefix).chopped(1);
    int merkmale = tippAbstand(teile[0], name, 3) <= 3 ? 1 : 0;
    if (teile.size() > 1 && wieEineAnzahl(teile[1]))
        ++merkmale;
    if (teile.size() > 2 && wieBase64(teile[2], (passwortSalzLaenge + 2) / 3 * 4))
        ++merkmale;
    if (teile.size() > 3 && wieBase64(teile[3], (passwortSchluesselLaenge + 2) / 3 * 4))
        ++merkmale;
    return merkmale >= 2;
}

QString passwortEintrag(const QString& wert)
{
    if (wert.isEmpty() || passwortGeschuetzt(wert))
        return wert;
    return passwortSchuetzen(wert);
}

Passwortbefund passwortPruefung(const QString& eingabe, const QString& eintrag)
{
    const auto befund = [](bool gleich) { return gleich ? Passwortbefund::Passt : Passwortbefund::Falsch; };
    if (!passwortGeschuetzt(eintrag))
        return befund(gleichInKonstanterZeit(passwortBytes(eingabe), passwortBytes(eintrag)));
    if (!eintrag.startsWith(QLatin1String(passwortPraefix)))
        return Passwortbefund::Beschaedigt;
    const QStringList teile = eintrag.mid(int(qstrlen(passwortPraefix))).split(QLatin1Char('$'));
    if (teile.size() != 3)
        return Passwortbefund::Beschaedigt;
    bool zahl = false;
    const int iterationen = teile[0].toInt(&zahl);
    if (!zahl || iterationen < passwortIterationen || iterationen > passwortIterationenHoechstens)
        return Passwortbefund::Beschaedigt;
    const QByteArray salz = base64Lesen(teile[1]);
    const QByteArray schluessel = base64Lesen(teile[2]);
    if (salz.size() != passwortSalzLaenge || schluessel.size() != passwortSchluesselLaenge)
        return Passwortbefund::Beschaedigt;
    return befund(gleichInKonstanterZeit(
        pbkdf2Sha256(passwortBytes(eingabe), salz, iterationen, passwortSchluesselLaenge), schluessel));
}

bool passwortPasst(const QString& eingabe, const QString& eintrag)
{
    return passwortPruefung(eingabe, eintrag) == Passwortbefund::Passt;
}

QString profilzeigerLesen()
{
    const QString datei = dateiOhneGrossKlein(arbeitsordner(), QString::fromLatin1(profilzeigerName));
    if (datei.isEmpty())
        return QString();
    // Only the first line counts.
    std::string daten;
    if (bytesLesen(datei, standardLesegrenze, daten) != Dateigrund::Keiner)
        return QString();
    return fromCp1252(std::string_view(daten).substr(0, daten.find_first_of("\r\n")));
}

bool profilzeigerSchreiben(const QString& pfad, QString* fehler)
{
    // The file holds Windows-1252 text. A path beyond it (a home folder
    // named with a letter the code page lacks) would come back with "?" and
    // name no file: a profile in the work folder is named relative to it,
    // which the start-up reads there; any other such path is refused.
    QString zeile = pfad;
    if (!isCp1252(zeile)) {
        const QString relativ = QDir(arbeitsordner()).relativeFilePath(pfad);
        if (isCp1252(relativ) && !QDir::isAbsolutePath(relativ) && !relativ.startsWith(QLatin1String(".."))) {
            zeile = relativ;
        } else {
            if (fehler)
                *fehler = englischeOberflaeche()
                    ? QStringLiteral("The path %1 holds characters that the file cannot store.")
                          .arg(QDir::toNativeSeparators(pfad))
                    : QString::fromUtf8("Der Pfad %1 enthält Zeichen, die die Datei nicht aufnehmen kann.")
                          .arg(QDir::toNativeSeparators(pfad));
            return false;
        }
    }
    return writeLines(imArbeitsordner(QString::fromLatin1(profilzeigerName)), {einzeilig(zeile)}, fehler);
}

QString profilBeimStartLaden(ShellZustand& z)
{
    const QString standard = QString::fromLatin1(standardProfilName);
    QString genannt = profilzeigerLesen();
    // A blank-only line names no file.
    if (genannt.trimmed().isEmpty())
        genannt = standard;
    z.profilPfad = genannt;
    Dateigrund grundGenannt = Dateigrund::Keiner;
    if (ProfilLesen(genannt, z, &grundGenannt))
        return QString();
    z.profilPfad = standard;
    Dateigrund grundStandard = Dateigrund::Keiner;
    const bool standardGelesen = ProfilLesen(standard, z, &grundStandard);
    termZustand().fehlerFlag = 0;
    if (standardGelesen) {
        if (profilDatei(genannt) == profilDatei(standard))
            return QString();
        // The profile that the pointer names (a teacher's, say) is missing or
        // damaged: the default settings are in use, and the user learns why.
        const bool englisch = englischeOberflaeche();
        const QString datei = QDir::toNativeSeparators(profilDatei(genannt)) + QLatin1Char('\n')
                              + dateigrundText(grundGenannt, englisch);
        return englisch
            ? QStringLiteral("The user profile could not be read:\n%1\nKurvanix starts with the default profile %2.")
                  .arg(datei, standard)
            : QStringLiteral("Das Nutzerprofil konnte nicht gelesen werden:\n%1\nKurvanix startet mit dem Standardprofil %2.")
                  .arg(datei, standard);
    }

    // Neither could be read: start with the built-in defaults, so that every
    // menu and the icon bar are there, and say which file was unreadable and why.
    standardProfilSetzen(z);
    const bool englisch = englischeOberflaeche();
    QStringList dateien;
    if (profilDatei(genannt) != profilDatei(standard))
        dateien << QDir::toNativeSeparators(profilDatei(genannt)) + QLatin1Char('\n')
                       + dateigrundText(grundGenannt, englisch);
    dateien << QDir::toNativeSeparators(profilDatei(standard)) + QLatin1Char('\n')
                   + dateigrundText(grundStandard, englisch);
    const QString liste = dateien.join(QLatin1Char('\n'));
    return englisch
        ? QStringLiteral("The settings file could not be read:\n%1\nKurvanix starts with the default settings.").arg(liste)
        : QStringLiteral("Die Einstellungsdatei konnte nicht gelesen werden:\n%1\nKurvanix startet mit den Standardeinstellungen.").arg(liste);
}

} // namespace kx
