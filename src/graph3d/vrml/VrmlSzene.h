#pragma once
// A VRML 2.0 scene as the viewer understands it: the nodes the program's own
// scene writers use (background, viewpoints, directional lights, transforms,
// shapes with faces, lines, text and cones, and a sphere sensor routed to a
// transform). Everything else in a file is skipped by the reader.
//
// This library depends on Qt alone, so that the stand-alone viewer links it
// without the rest of the program.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector3D>

#include <vector>

namespace vrml {

struct Farbe {
    float r = 0, g = 0, b = 0;
};

// An SFRotation: a turn by `winkel` radians about `achse` (not necessarily
// of unit length; a zero axis means no turn).
struct Drehung {
    QVector3D achse{0, 0, 1};
    float winkel = 0;
};

struct Blickpunkt {
    QVector3D position{0, 0, 10};
    Drehung orientierung;
    QString beschreibung;
};

struct Licht {
    QVector3D richtung{0, 0, -1};
    float umgebung = 0;    // ambientIntensity
    float intensitaet = 1; // intensity
    Farbe farbe{1, 1, 1};
};

enum class Geometrieart { Flaechen, Linien, Text, Kegel };

struct Geometrie {
    Geometrieart art = Geometrieart::Flaechen;

    // IndexedFaceSet and IndexedLineSet.
    bool solid = true;                // faces: back faces are culled when true
    std::vector<QVector3D> punkte;    // coord Coordinate point
    std::vector<int> koordIndex;      // -1 ends a face or polyline; the last -1 may be missing
    bool farbeJeEcke = true;          // colorPerVertex
    std::vector<Farbe> farben;        // color Color color
    std::vector<int> farbIndex;       // colorIndex; may be shorter than the faces

    // Text: lines from top to bottom, in the local x-y plane, `groesse` units high.
    QStringList zeilen;
    float groesse = 1; // fontStyle FontStyle size

    // Cone: the axis along local y, centred on the origin.
    float radius = 1; // bottomRadius
    float hoehe = 2;  // height
};

struct Form {
    bool hatAppearance = false;  // without an appearance a shape is unlit and white
    bool hatMaterial = false;
    Farbe diffus{0.8f, 0.8f, 0.8f};
    float transparenz = 0;
    Geometrie geometrie;
};

// A grouping node: the scene root or a Transform. A point p of a shape in
// the group is placed in the parent's space at verschiebung + drehung(skalierung * p).
struct Gruppe {
    QString name;       // the DEF name, "" when it has none
    int eltern = -1;    // index of the enclosing group in Szene::gruppen, -1 for the root
    QVector3D verschiebung;
    Drehung drehung;
    QVector3D skalierung{1, 1, 1};
    std::vector<Form> formen;
    std::vector<int> kinder; // indices in Szene::gruppen
};

struct Szene {
    bool hatHintergrund = false;
    Farbe himmel{0, 0, 0}; // the first skyColor
    std::vector<Blickpunkt> blickpunkte;  // in file order; the first is the active one
    std::vector<Licht> lichter;           // none: the viewer lights with a headlight
    std::vector<Gruppe> gruppen;          // [0] is the root and always present
    // Groups a SphereSensor turns through "ROUTE S.rotation_changed TO G.set_rotation".
    std::vector<int> drehziele;
};

struct Lesefehler {
    int zeile = 0;   // 1-based line of the file where reading stopped; when the
                     // file breaks off, the line of its last token, and the reason
                     // names the line of the bracket or string left open
    QString grund;   // what went wrong, in plain words (English)
};

struct Leseergebnis {
    bool ok = false;   // false: the text is no VRML 2.0 scene or breaks off
    Szene szene;       // what was understood, also when !ok
    Lesefehler fehler; // meaningful when !ok
};

// The bounds of the reader: deeper nesting and longer lists stop it with an error.
inline constexpr int maxTiefe = 256;
inline constexpr int maxListe = 4'000'000;
// The most bytes of a scene file that is read: far above the largest scene
// the program writes.
inline constexpr qint64 groessteSzene = 256LL * 1024 * 1024;

// Reads a scene from its text ("#VRML V2.0 utf8" header).
Leseergebnis szeneLesen(const QByteArray& text);

// The size of a scene: its shapes, their points and their coordIndex entries
// (the -1 ends included).
struct Umfang {
    size_t formen = 0, punkte = 0, indizes = 0;
};
Umfang umfang(const Szene& s);

} // namespace vrml
