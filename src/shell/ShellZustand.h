#pragma once
// The shared variables of the application shell: the language, the help
// topic, and every setting that the settings profile holds.
//
// Arrays keep the numbering the windows use: iconPositionen, nutzerNamen and
// nutzerDefinitionen are used from index 1 (cell 0 stays unused), festeTerme
// from index 0.
#include <QColor>
#include <QString>
#include <array>
#include <variant>

namespace kx {

// A colour setting: red, green and blue, each 0 to 255.
struct Farbe {
    int r = 0;
    int g = 0;
    int b = 0;

    // "#RRGGBB", upper-case digits; channels outside 0..255 are clamped.
    QString hex() const;
    // The six digits without "#".
    QString hexZiffern() const;
    QColor farbe() const;
    static Farbe aus(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

    bool operator==(const Farbe&) const = default;
};

// A setting that holds a number or a text, or nothing (an empty profile line).
// A text that reads as a whole number is kept as that number: "340", " 340 ",
// "-2.5" and the hexadecimal "&HFF" (255) all become numbers; "Standard" or a
// path stays a text.
class Profilwert {
public:
    Profilwert() = default;
    Profilwert(int v) : wert_(double(v)) {}
    Profilwert(double v) : wert_(v) {}
    Profilwert(const QString& text) { *this = ausText(text); }
    Profilwert(const char* text) : Profilwert(QString::fromUtf8(text)) {}

    // The reading rule: empty gives an empty value, a number text a number,
    // anything else the text itself.
    static Profilwert ausText(const QString& text);
    // True when the text is a number by that rule; value gets the number.
    static bool alsZahlLesbar(const QString& text, double* wert = nullptr);

    bool istLeer() const { return std::holds_alternative<std::monostate>(wert_); }
    bool istZahl() const { return std::holds_alternative<double>(wert_); }
    bool istText() const { return std::holds_alternative<QString>(wert_); }

    // The number; a text gives its leading number (0 when it has none), an
    // empty value 0.
    double zahl() const;
    // The number rounded to a whole number.
    int ganzzahl() const;
    // The text; a number gives its plain text without blanks ("340", ".5"),
    // an empty value "".
    QString text() const;

    bool operator==(const Profilwert&) const = default;

private:
    std::variant<std::monostate, double, QString> wert_;
};

struct ShellZustand {
    // ---- start values set by the start-up (never stored) ----
    QString hilfeThema = QStringLiteral("LEER");   // help topic of the active window
    QString versionsText = QStringLiteral("6.2");
    QString profilPfad;                            // path of the profile read at start
    int tooltipsAn = 0;                            // -1 quick-info texts on, 0 off

    // ---- the settings profile, in file order ----
    int fensterLinks = 0;                          // 1: main window left, twips
    int fensterOben = 0;                           // 2: top, twips
    int fensterBreite = 0;                         // 3: width, twips
    int fensterHoehe = 0;                          // 4: height, twips
    int startModus = 0;                            // 5: placement at start, 1 to 4
    Profilwert browserEinstellung;                 // 6: "Standard", empty, or a browser program
                                                   // 7: reserved
    QString menueFlags;                            // 8: 100 characters "0"/"1"
    Profilwert iconLeisteEnde;                     // 9: x where the icon row ends, twips
    Profilwert blattEchtgroesse;                   // 10: 1 or 0, draw sheets at real size
    Profilwert blattFensterBreitePixel;            // 11: width of new sheet windows, pixels
    Profilwert blattFensterHoehePixel;             // 12: height of new sheet windows, pixels
    int iconOptionen = 0;                          // 13: 100·icon bar + 10·quick-info + clock
    int verschiebungGrenzeX = 0;                   // 14: range of the panel's shift bars
    int verschiebungGrenzeY = 0;                   // 15
    int zoomGrenzeX = 0;                           // 16: maximum of the panel's zoom bars
    int zoomGrenzeY = 0;                           // 17
    std::array<int, 21> iconPositionen{};          // 18-37: cells 1..20, x in twips; -1000 hidden
    double druckKorrekturX = 0;                    // 38: print scale correction (single precision)
    double druckKorrekturY = 0;                    // 39
    QString malBefehl;                             // 40: command line of a paint program
    int rasterArt = 0;                             // 41: grid type 1 to 6
    Farbe farbeParameterManuell;                   // 42-44
    Farbe farbeParameterMin;                       // 45-47
    Farbe farbeParameterMax;                       // 48-50
    Farbe farbeHuelleAlt;                          // 51-53
    Farbe farbeHuelleNeu;                          // 54-56
    Farbe farbeUntersumme;                         // 57-59
    Farbe farbeUmrandung;                          // 60-62
    Farbe farbeSeite;                              // 63-65
    Farbe farbeGraph;                              // 66-68
    Farbe farbeKoordinatensystem;                  // 69-71
    Farbe farbeHintergrund;                        // 72-74
    int profilReserve1 = 0;                        // 75-80: kept unchanged
    int profilReserve2 = 0;
    int profilReserve3 = 0;
    int profilReserve4 = 0;
    int profilReserve5 = 0;
    int profilReserve6 = 0;
    Farbe farbeTextfelder;                         // 81-83
    Farbe farbeRaster;                             // 84-86
    Farbe farbeAbleitung1;                         // 87-89
    Farbe farbeAbleitung2;                         // 90-92
    Farbe farbeBeschriftung;                       // 93-95
    Farbe farbeAsymptote;                          // 96-98
    Farbe farbeTangente;                           // 99-101
    Farbe farbePolstelle;                          // 102-104
    Farbe farbeUmkehrfunktion;                     // 105-107
    Farbe farbeRotation;                           // 108-110
    Farbe farbeBalken;                             // 111-113
    Farbe farbeStab;                               // 114-116
    Farbe farbeHoehenlinieMin;                     // 117-119
    Farbe farbeHoehenlinieMax;                     // 120-122
    Farbe farbeZahlZ1;                             // 123-125
    Farbe farbeZahlZ2;                             // 126-128
    Farbe farbeErgebnisZ;                          // 129-131
    Farbe farbeVektorP;                            // 132-134
    Farbe farbeVektorQ;                            // 135-137
    Farbe farbeVektorR;                            // 138-140
    Farbe farbeVektorAchseX;                       // 141-143
    Farbe farbeVektorAchseY;                       // 144-146
    Farbe farbeVektorAchseZ;                       // 147-149
    Farbe farbeVektorHilfslinien;                  // 150-152
    Farbe farbeFraktalMin;                         // 153-155
    Farbe farbeFraktalMax;                         // 156-158
    Farbe farbeObersumme;                          // 159-161
    Farbe farbeHintergrundGrafik;                  // 162-164
    Farbe farbeAnzeigefelder;                      // 165-167
    Farbe farbeEingabefelder;                      // 168-170
    Farbe farbeHauptfenster;                       // 171-173
    Farbe farbeFunktionseingabe;                   // 174-176
    Farbe farbeHtmlHintergrund;                    // 177-179
    Farbe farbeFormelHintergrund;                  // 180-182
    Farbe farbeFormelFenster;                      // 183-185
    Farbe farbeErgebnisse;                         // 186-188
                                                   // 189-194: reserved
    QString profilPasswort;                        // 195: password of the profile editor
                                                   // 196-197: reserved
    Profilwert formelSchriftgroesse1;              // 198-201: formula editor font sizes
    Profilwert formelSchriftgroesse2;
    Profilwert formelSchriftgroesse3;
    Profilwert formelSchriftgroesse4;
    Profilwert formelBreite;                       // 202
    Profilwert formelHoehe;                        // 203
    Profilwert formelAusrichtungH;                 // 204
    Profilwert formelAusrichtungV;                 // 205
    Profilwert formelCodebase;                     // 206
    Profilwert formelArchiv;                       // 207
    Profilwert formelRand;                         // 208
    Profilwert svgBildbreite;                      // 209: SVG picture width
    QString strichstaerkeGraph;                    // 210-214: SVG stroke widths as texts
    QString strichstaerkeAbleitung1;
    QString strichstaerkeAbleitung2;
    QString strichstaerkeAsymptote;
    QString strichstaerkePol;
    std::array<QString, 11> nutzerNamen;           // 215-234: slots 1..10, name then definition
    std::array<QString, 11> nutzerDefinitionen;
    std::array<QString, 5> festeTerme;             // 235-239: the algebra window's fixed terms 0..4

    bool operator==(const ShellZustand&) const = default;
};

// The one shell state of the program.
ShellZustand& shellZustand();
// Back to the start values (every setting 0 or empty), for tests.
void shellZustandZuruecksetzen();

} // namespace kx
