#pragma once
// The viewer's painter: a small z-buffer rasteriser that draws a scene into
// an image of any size with our own code (no OpenGL), the same on screen and
// offscreen.
//
// Faces are lit flat per face by the scene's directional lights (a headlight
// when it has none), lines are unlit, text is filled from its glyph outlines
// in the text's own plane, and transparent faces are blended back to front
// after everything opaque.
#include "VrmlSzene.h"

#include <QImage>
#include <QMatrix4x4>
#include <QQuaternion>
#include <QSize>
#include <QVector3D>

#include <cstdint>
#include <vector>

namespace vrml {

// Where the scene is seen from, as a VRML viewpoint: the eye at `position`
// looks along its own -z, turned by `orientierung`, with its own +y up.
struct Kamera {
    QVector3D position{0, 0, 10};
    QQuaternion orientierung;
    float sichtwinkel = 0.785398f; // the smaller of the two view angles, radians
};

QQuaternion quaternion(const Drehung& d);
Drehung drehungAus(const QQuaternion& q);
Kamera kameraAus(const Blickpunkt& b);

class VrmlMaler {
public:
    explicit VrmlMaler(Szene szene);

    const Szene& szene() const { return szene_; }
    // Sets a group's rotation for the next frames; the shapes stay as they
    // were prepared.
    void setzeDrehung(int gruppe, const Drehung& d);
    void setzeVerschiebung(int gruppe, const QVector3D& v);

    // One frame; an empty size gives a null image.
    QImage malen(const Kamera& k, QSize groesse);

    // A group's placement in world space with the current transforms (the
    // identity for an index out of range or a group not under the root).
    QMatrix4x4 weltMatrix(int gruppe) const;
    // The centre of the scene's geometry in world space as prepared.
    QVector3D mitte() const { return mitte_; }

    struct Dreieck {
        int a, b, c;
        int flaeche;
    };
    struct Flaeche {
        QVector3D normale; // in the group's space
        Farbe farbe;
        float transparenz = 0;
        bool beleuchtet = true;
        bool zweiseitig = false;
    };
    struct Segment {
        int a, b;
        uint32_t farbe;
    };
    // A text's glyph outlines in the group's space (z = 0); the contours
    // together are filled by the even-odd rule.
    struct Schrift {
        std::vector<QVector3D> punkte;
        std::vector<int> konturEnde; // one past the last point of each contour
        uint32_t farbe;
    };
    struct Teil {
        std::vector<QVector3D> punkte;
        std::vector<Dreieck> dreiecke;
        std::vector<Flaeche> flaechen;
        std::vector<Segment> segmente;
        std::vector<Schrift> schriften;
    };

    // A corner on its way to the screen: camera space, and the pixel place
    // with 1 / distance when it lies before the near plane.
    struct Ecke {
        float x, y, z;
        float sx, sy, iz;
        bool vorne;
    };

private:
    void vorbereiten();
    void weltMatrizen();
    void teilMalen(const Teil& t, const QMatrix4x4& mv);
    void dreieckMalen(Ecke e0, Ecke e1, Ecke e2, uint32_t farbe, float deckung);
    void dreieckFuellen(const Ecke& a, const Ecke& b, const Ecke& c, uint32_t farbe, float deckung);
    void linieMalen(Ecke a, Ecke b, uint32_t farbe);
    void schriftMalen(const Schrift& s, const QMatrix4x4& mv);
    Ecke projizieren(float x, float y, float z) const;

    Szene szene_;
    std::vector<Teil> teile_;          // per group
    std::vector<QMatrix4x4> welt_;     // per group, for this frame
    std::vector<char> erreicht_;       // under the root
    QVector3D mitte_;

    struct Licht {
        QVector3D richtung; // towards the light, camera space
        float umgebung, intensitaet;
        Farbe farbe;
    };
    struct Durchsichtig {
        Ecke e[3];
        uint32_t farbe;
        float deckung;
        float tiefe;
    };

    // The frame being drawn.
    int breite_ = 0, hoehe_ = 0;
    float brennweite_ = 1, mx_ = 0, my_ = 0;
    std::vector<uint32_t> farben_;
    std::vector<float> tiefen_;
    std::vector<Ecke> ecken_;
    std::vector<Licht> lichtInKamera_;
    std::vector<Durchsichtig> durchsichtig_;
    bool sammleDurchsichtige_ = false;
    std::vector<float> kanten_, schnitte_; // scratch of the text fill
};

// Draws a scene once.
QImage szeneMalen(const Szene& s, const Kamera& k, QSize groesse);

} // namespace vrml
