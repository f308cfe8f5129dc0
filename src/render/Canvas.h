#pragma once
// The drawing surface of the pixel targets. Renderers draw in the user scale
// of the surface (the sheet frame for sheets, the page mapping on the
// printer); each implementation turns that into its device.
//
//   BildCanvas          a picture: a QImage with a background layer beneath
//                       the drawing that survives clearing; lines leave their
//                       end point unpainted; pixels can be read.
//   DruckerCanvas       a printer page (or any paint device) through QPainter;
//                       lines paint their end point.
//   AufzeichnungsCanvas keeps every primitive in user coordinates, for tests.
//
// Each has a file of its own; the picture's pixel painter of lines and curve
// blocks, with its vector paths, is in Pixelmaler.cpp.
//
// Coordinates that are not finite or lie far outside (see pixelGrenze) are
// dropped by the canvas: such a primitive draws nothing.
#include "render/Zeichenziel.h"

#include <QColor>
#include <QImage>
#include <QLine>
#include <QLineF>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>
#include <array>
#include <numbers>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;
class QPrinter;

namespace kx {

// A text font: name, size in points, bold, italic, underline.
struct Schrift {
    QString name = QStringLiteral("Arial");
    double groesse = 10;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;

    bool operator==(const Schrift&) const = default;
};

// A filled box between two corners in one colour, for a row of boxes.
struct Kasten {
    QPointF a;
    QPointF b;
    QRgb farbe;
};

// Cuts the segment a-b to the box (Liang-Barsky). False when nothing of it
// lies inside.
bool schneideZu(QPointF& a, QPointF& b, const QRectF& box);

// A whole turn, in radians.
inline constexpr double vollkreis = 2 * std::numbers::pi;

// The most lines of an arc of ordinary size (one per 8 device pixels of its
// outline): over many turns they fall on one another, and more would show
// nothing more. Only an arc of a turn or less whose radius is so large that
// its chords would lie more than a quarter pixel inside gets more.
inline constexpr double bogenLinienGrenze = 720;

// The widest span of an arc that bogenImKasten cuts to a box: a span wider
// than this many turns covers its ellipse many times over, and finding the
// box's crossings in each turn would cost more than the arc's drawing does.
inline constexpr double bogenKastenSpanne = 64 * vollkreis;

// The stretches of the parameter t between von and bis (in either order) over
// which the elliptic arc (m.x + rx cos t, m.y + ry sin t) lies in the box, in
// increasing t. A span wider than bogenKastenSpanne comes back whole, uncut.
std::vector<std::pair<double, double>> bogenImKasten(QPointF m, double rx, double ry, double von, double bis,
                                                     const QRectF& box);

// The number of equal chords of an arc over the angle spanne whose chords
// stay within abstand of a circle of radius r (the same units); infinite for
// a span without end.
double sehnenFuerAbstand(double r, double spanne, double abstand);

// A block of a curve's samples in the plain mapping of a picture (pixels, unit
// 1, origin 0; see Kurvenabbildung::schlicht): sample k lies at
// x = start + (a0 + k)*h and has the value y[k]; its point is
// (30x + 380, 240 - 30y), not usable where a coordinate is not finite or lies
// beyond pixelGrenze. A point is joined to the one before where
// |dx| < maxSchrittX and |dy| < maxSchrittY (an unusable point never is),
// except the first ohneLinie samples of the block, and the line between them
// is drawn with versatz added to the x of both ends.
struct Zugblock {
    double start = 0;
    double h = 1;
    double a0 = 0;
    std::span<const double> y;
    double maxSchrittX = 3;
    double maxSchrittY = 400;
    double versatz = 0;
    size_t ohneLinie = 0;
};

// A filled quadrilateral with its four edges: corners in outline order,
// the fill (left out when fuellen is false) and then the edges in their colour.
struct Viereckflaeche {
    std::array<QPointF, 4> ecken;
    QRgb flaeche;
    QRgb kante;
    bool fuellen = true;
};

// The calls that draw or set how the drawing goes are all pure: each canvas
// says what it does with each of them, many by the way Canvas has for it
// (Canvas::linien() draws by linie(), Canvas::strichbreiteSetzen() keeps the
// width, ...). A call added here is thus one that every canvas takes up,
// among them the page recorder of printouts (sheets/Druckauftrag.h), which
// keeps the calls of a printout's first page for its copies; the recorder's
// test makes each call once.
class Canvas : public QObject {
    Q_OBJECT
public:
    ~Canvas() override;

    // The user scale: the coordinates of the device's top left and bottom
    // right corners. Until set, user units are device pixels.
    virtual void massstabSetzen(const Massstab& m) = 0;
    const Massstab& massstab() const { return massstab_; }

    // Line width in device pixels (at least 1).
    virtual void strichbreiteSetzen(int breite) = 0;
    int strichbreite() const { return strichbreite_; }

    // Device pixels per user unit along x and y (signed; 1 on a surface
    // without a device). Arcs are cut into pieces by their length in pixels.
    virtual QPointF pixelJeEinheit() const { return {1, 1}; }

    // What a renderer needs of the device beneath, asked here rather than
    // of the canvas's class. The size in device pixels of a picture that the
    // scale spans whole; nothing on a page (its scale holds within the
    // margins) and on a canvas without a device.
    virtual std::optional<QSize> bildpixel() const { return std::nullopt; }
    // The device's resolution in dots per inch; 0 on a canvas without a
    // device.
    virtual double aufloesung() const { return 0; }

    // The colour that clearing fills with.
    virtual void hintergrundfarbeSetzen(const QColor& c) = 0;
    QColor hintergrundfarbe() const { return hintergrundfarbe_; }

    // A straight line. On a picture the end point stays unpainted; on the
    // printer it is painted.
    virtual void linie(QPointF von, QPointF bis, const QColor& c) = 0;
    // Several lines in one colour, drawn in order exactly as by linie() one
    // after another; a picture saves the per-line set-up, the printer draws
    // each run of lines that join end to start as one polyline (joined where
    // single lines would overlap their round ends).
    virtual void linien(std::span<const QLineF> strecken, const QColor& c) = 0;
    // A chain of points: the line from punkte[k-1] to punkte[k] is drawn
    // where verbunden[k] is set (verbunden[0] is not read), the lines in
    // order, exactly as linien() draws them; a picture works out each point
    // once, not once for every line that ends there.
    virtual void streckenzug(std::span<const QPointF> punkte, std::span<const unsigned char> verbunden,
                             const QColor& c) = 0;
    // The lines of a block of curve samples (see Zugblock), exactly as
    // streckenzug() draws the chain of the samples' points after vorher (the
    // point before the block before the shift by versatz, x NaN for none).
    // vorher becomes the block's last point. A picture maps, joins and paints
    // in one pass; other surfaces get the chain.
    virtual void zugblock(const Zugblock& z, QPointF& vorher, const QColor& c) = 0;
    // True where only the finished picture counts, not the calls that made
    // it (a picture): a renderer may then leave out a drawing that a later
    // one paints over exactly. Elsewhere (the printer, a recording) every
    // drawing is handed on.
    virtual bool nurDasBildZaehlt() const { return false; }
    // The device pixels of the two ends of the line from von to bis as
    // linie() paints it now, where every line with the same two end pixels
    // paints exactly the same pixels; nothing where the surface cannot tell
    // (such a line is drawn as it comes).
    virtual std::optional<QLine> linienpixel(QPointF von, QPointF bis) const
    {
        (void)von;
        (void)bis;
        return std::nullopt;
    }
    // One point in the current line width.
    virtual void punkt(QPointF p, const QColor& c) = 0;
    // A rectangle between two corners, outlined or filled.
    virtual void rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt) = 0;
    // Filled boxes in order, each exactly as rechteck(a, b, farbe, true)
    // draws it; a picture writes them straight into its pixels.
    virtual void kastenreihe(std::span<const Kasten> kaesten) = 0;
    // A picture in the box between the corners a and b (user units), its
    // first row at a's side, each pixel a box of the same size with no
    // smoothing; a transparent pixel leaves what lies beneath. The picture's
    // pixels are read during the call only (they may be lent). Canvas::pixelbild()
    // hands its opaque pixels to kastenreihe() a row at a time; the printer
    // puts the picture on the page whole, as far as it shows there.
    virtual void pixelbild(QPointF a, QPointF b, const QImage& bild) = 0;
    // Quadrilaterals in order, each filled as flaeche() fills it and then
    // outlined by four lines; a picture fills and outlines them straight in
    // its pixels.
    virtual void vierecke(std::span<const Viereckflaeche> v) = 0;
    // A circle around m; the radius is in user units along x. With a fill
    // colour the inside is filled with it.
    virtual void kreis(QPointF m, double radius, const QColor& c,
                       std::optional<QColor> fuellung = std::nullopt) = 0;
    // A filled polygon (outline in the same colour).
    virtual void flaeche(const QVector<QPointF>& punkte, const QColor& c) = 0;
    // The arc of the ellipse around m with the semi-axes rx (along x) and ry
    // (along y) from the angle von to bis (radians, counterclockwise on the
    // screen from the positive x direction); von = bis is the whole ellipse.
    // Drawn as a chain of short lines.
    virtual void bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c) = 0;
    // Dotted lines: the lines, chains and arcs drawn until it is set back to
    // 0 as dots punkt user units long with gaps as long, the first dot at the
    // start of each drawing (the lines of one linien() call as one chain).
    // True when the canvas makes the dots itself; false when it draws solid
    // lines and the caller makes the dots.
    virtual bool punktmusterSetzen(double punkt) = 0;
    // Text with its top left corner at pos.
    virtual void text(QPointF pos, const QString& s, const Schrift& f, const QColor& c) = 0;
    // Clears the drawing: fills with the background colour and shows the
    // background layer where there is one.
    virtual void loeschen() = 0;
    // loeschen(), then the box between a and b filled in colour c, exactly
    // as rechteck(a, b, c, true) fills it; a picture leaves out a fill that
    // would change no pixel.
    virtual void loeschenUndFuellen(QPointF a, QPointF b, const QColor& c) = 0;

    // The colour of the pixel at a user point; nothing where the device cannot
    // be read or the point lies outside.
    virtual std::optional<QColor> pixelLesen(QPointF) const { return std::nullopt; }

    // The page size in centimetres of a printer target (an A4 portrait page
    // for surfaces that have no page).
    virtual double seiteBreiteCm() const { return 21; }
    virtual double seiteHoeheCm() const { return 29.7; }

protected:
    Massstab massstab_{};
    bool massstabGesetzt_ = false;
    int strichbreite_ = 1;
    QColor hintergrundfarbe_ = Qt::white;
};

// Lines of one colour that a renderer draws one after another with nothing
// else between. Where only the picture counts, a line whose end pixels
// (Canvas::linienpixel) an earlier one of them had paints the same pixels in
// the same colour again and is left out; the others go to linien() a block
// at a time, in order. The picture is the same; what it costs follows the
// distinct lines, not those handed in.
class Einfarblinien {
public:
    Einfarblinien(Canvas& c, const QColor& farbe) : c_(c), farbe_(farbe) {}
    Einfarblinien(const Einfarblinien&) = delete;
    Einfarblinien& operator=(const Einfarblinien&) = delete;

    void linie(const QLineF& l);
    // Draws the lines held back; those held back at the end are drawn only
    // by this.
    void zeichnen();

private:
    struct Endenhash {
        std::size_t operator()(const QLine& l) const noexcept;
    };
    Canvas& c_;
    QColor farbe_;
    std::vector<QLineF> linien_;
    std::unordered_set<QLine, Endenhash> gezeichnet_;
};

// How many samples of a curve block a picture may map at a time: 8, 4 or 2
// (8 by default; it takes as many as the processor can, up to that, always
// with the same result). Returns how many it now takes. For tests of every
// way.
int zugblockSpurenErlauben(int hoechstens);

// ---------------------------------------------------------------------------
class BildCanvas : public Canvas {
    Q_OBJECT
public:
    explicit BildCanvas(QSize groesse = QSize(511, 421));

    // Resizes the picture; the drawing is kept where it fits, new area gets
    // the background.
    void groesseSetzen(QSize groesse);
    QSize groesse() const { return bild_.size(); }

    // The picture as shown (background layer and drawing).
    const QImage& bild() const { return bild_; }
    // The background layer beneath the drawing (a null image for none).
    // Setting it does not repaint; the next loeschen() shows it.
    void hintergrundbildSetzen(const QImage& b) { hintergrund_ = b; }
    const QImage& hintergrundbild() const { return hintergrund_; }

    // Puts a picture drawn before back in place of the shown one (a copy
    // that shares its pixels until the next drawing), as if it had been drawn
    // again; ignored unless it has the picture's size and format.
    void bildWiederherstellen(const QImage& b);

    // Device pixel of a user point (rounded), nothing when not usable.
    std::optional<QPoint> geraetepunkt(QPointF p) const;

    void massstabSetzen(const Massstab& m) override;
    void strichbreiteSetzen(int breite) override { Canvas::strichbreiteSetzen(breite); }
    void hintergrundfarbeSetzen(const QColor& c) override { Canvas::hintergrundfarbeSetzen(c); }
    QPointF pixelJeEinheit() const override { return {skalaX_, skalaY_}; }
    std::optional<QSize> bildpixel() const override { return groesse(); }
    double aufloesung() const override;
    void linie(QPointF von, QPointF bis, const QColor& c) override;
    void linien(std::span<const QLineF> strecken, const QColor& c) override;
    void streckenzug(std::span<const QPointF> punkte, std::span<const unsigned char> verbunden,
                     const QColor& c) override;
    void zugblock(const Zugblock& z, QPointF& vorher, const QColor& c) override;
    bool nurDasBildZaehlt() const override { return true; }
    std::optional<QLine> linienpixel(QPointF von, QPointF bis) const override;
    void punkt(QPointF p, const QColor& c) override;
    void rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt) override;
    void kastenreihe(std::span<const Kasten> kaesten) override;
    void pixelbild(QPointF a, QPointF b, const QImage& bild) override { Canvas::pixelbild(a, b, bild); }
    void vierecke(std::span<const Viereckflaeche> v) override;
    void kreis(QPointF m, double radius, const QColor& c, std::optional<QColor> fuellung = std::nullopt) override;
    void flaeche(const QVector<QPointF>& punkte, const QColor& c) override;
    void bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c) override
    {
        Canvas::bogen(m, rx, ry, von, bis, c);
    }
    bool punktmusterSetzen(double punkt) override { return Canvas::punktmusterSetzen(punkt); }
    void text(QPointF pos, const QString& s, const Schrift& f, const QColor& c) override;
    void loeschen() override;
    void loeschenUndFuellen(QPointF a, QPointF b, const QColor& c) override;
    std::optional<QColor> pixelLesen(QPointF p) const override;

signals:
    // Emitted after the picture changed, so a view can repaint. It comes
    // from the event loop of the canvas's thread, once for all changes made
    // since the last emission (drawing a sheet repaints its view once).
    void geaendert();

private:
    void breiteLinien(std::span<const QLineF> strecken, const QColor& c);
    class Zeilenspannen;
    // The pixels a short line of a wide pen paints, or a few such lines
    // joined end to start, about the first one's start pixel, and the
    // columns they reach. A shape whose every row is one run keeps the first
    // and the end column of its rows from the top one down; any other keeps
    // its runs (row, first column, length).
    struct BreiterPunkt {
        int oben = 0;
        std::vector<int> links, rechts;
        int wenigstLinks = 0, hoechstRechts = 0;
        std::vector<std::array<int, 3>> laeufe;
    };
    // By pen width and the steps across and down of up to four lines, each
    // starting where the one before ends. A shape made anew may put out the
    // ones kept before.
    const BreiterPunkt& breiterPunkt(int breite, std::span<const std::array<int, 2>> schritte);
    double skalaX() const { return skalaX_; }
    double skalaY() const { return skalaY_; }
    QPointF nachGeraet(QPointF p) const
    {
        return {(p.x() - ursprungX_) * skalaX_, (p.y() - ursprungY_) * skalaY_};
    }
    // The line on the picture, judged by its device points alone: nothing
    // where one is not usable (not a number, or beyond fernGrenze).
    std::optional<QLineF> geraetStrecke(QPointF von, QPointF bis) const;
    // The same for a wide pen's painter: a line with an end beyond
    // pixelGrenze is cut to the picture grown by the pen's reach.
    std::optional<QLineF> breiteStrecke(QPointF von, QPointF bis) const;
    // Recomputes the user-to-device mapping and the picture's measures after
    // the scale or size changed.
    void abbildungNeu();
    void setzePixel(int x, int y, QRgb farbe);
    // A thin line between two usable device points; bits is fetched
    // (detaching the picture) by the first line that paints.
    bool strichMalen(double ax, double ay, double bx, double by, QRgb rgb, QRgb*& bits);
    // The rest of strichMalen once the ends are rounded pixels.
    bool ganzMalen(int x0, int y0, int x1, int y1, bool endeMalen, QRgb rgb, QRgb*& bits);
    // Notes a change; geaendert() follows once the event loop turns.
    void aenderungMelden();

    QImage bild_;
    std::unordered_map<long long, BreiterPunkt> breitePunkte_;
    std::size_t punkteBytes_ = 0;
    std::array<std::pair<long long, const BreiterPunkt*>, 64> punkteZuletzt_{};
    QImage hintergrund_;
    // Device x = (user x - ursprungX_) * skalaX_, likewise y; without a set
    // scale the origin is 0 and the factors 1, which maps every value to
    // itself exactly.
    double ursprungX_ = 0, ursprungY_ = 0;
    double skalaX_ = 1, skalaY_ = 1;
    // The picture's size and its line length in pixels, kept with the mapping.
    int breite_ = 1, hoehe_ = 1;
    qsizetype zeilenlaenge_ = 1;
    bool meldungAussteht_ = false;
};

// ---------------------------------------------------------------------------
class DruckerCanvas : public Canvas {
    Q_OBJECT
public:
    // Draws through an active painter on a page; seite is the whole page in
    // the painter's device coordinates (for a QPrinter that is not full-page,
    // the paper rectangle moved by the printable area's offset).
    DruckerCanvas(QPainter* maler, const QRectF& seite);
    // Starts a painter on the printer, with the page as above.
    explicit DruckerCanvas(QPrinter* drucker);
    // The page of a printer or a PDF writer as above.
    static QRectF druckerSeite(const QPagedPaintDevice& geraet);
    ~DruckerCanvas() override;

    // The page size in centimetres (twips / 567 on the original device).
    double seiteBreiteCm() const override { return breiteCm_; }
    double seiteHoeheCm() const override { return hoeheCm_; }

    QPainter* maler() const { return maler_; }
    // Starts a new page (printer only).
    void neueSeite();
    // Ends the print job.
    void beenden();

    void massstabSetzen(const Massstab& m) override;
    void strichbreiteSetzen(int breite) override { Canvas::strichbreiteSetzen(breite); }
    void hintergrundfarbeSetzen(const QColor& c) override { Canvas::hintergrundfarbeSetzen(c); }
    QPointF pixelJeEinheit() const override { return {skalaX(), skalaY()}; }
    std::optional<QSize> bildpixel() const override { return std::nullopt; }
    double aufloesung() const override;
    void linie(QPointF von, QPointF bis, const QColor& c) override;
    // The same lines, each run that joins end to start as one polyline.
    void linien(std::span<const QLineF> strecken, const QColor& c) override;
    void streckenzug(std::span<const QPointF> punkte, std::span<const unsigned char> verbunden,
                     const QColor& c) override
    {
        Canvas::streckenzug(punkte, verbunden, c);
    }
    void zugblock(const Zugblock& z, QPointF& vorher, const QColor& c) override { Canvas::zugblock(z, vorher, c); }
    void bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c) override;
    void punkt(QPointF p, const QColor& c) override;
    void rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt) override;
    void kastenreihe(std::span<const Kasten> kaesten) override { Canvas::kastenreihe(kaesten); }
    void pixelbild(QPointF a, QPointF b, const QImage& bild) override;
    void vierecke(std::span<const Viereckflaeche> v) override { Canvas::vierecke(v); }
    void kreis(QPointF m, double radius, const QColor& c, std::optional<QColor> fuellung = std::nullopt) override;
    void flaeche(const QVector<QPointF>& punkte, const QColor& c) override;
    void text(QPointF pos, const QString& s, const Schrift& f, const QColor& c) override;
    void loeschen() override {}
    void loeschenUndFuellen(QPointF a, QPointF b, const QColor& c) override { Canvas::loeschenUndFuellen(a, b, c); }
    // The dots become a dash pattern of the pen on the one outline, so a
    // dotted figure costs the page what the solid one does.
    bool punktmusterSetzen(double punkt) override;

private:
    QPointF nachGeraet(QPointF p) const;
    double skalaX() const;
    double skalaY() const;
    // The pen of the lines; with a dot pattern, its dots start the length
    // schon (device pixels) along it.
    void stift(const QColor& c, double schon = 0);
    // The page grown by what a line's pen can reach beyond it.
    QRectF tintenbereich() const;
    // The line on the page, judged by its device points alone
    // (tintenStrecke): nothing where one is not usable (not a number, or
    // beyond fernGrenze) or it passes wholly outside tintenbereich(); a line
    // with an end outside tintenbereich() cut to it.
    std::optional<QLineF> seitenStrecke(QPointF von, QPointF bis) const;
    // True where the box (device pixels) meets tintenbereich().
    bool aufDerSeite(const QRectF& r) const;
    // A device point within pixelGrenze, or nothing.
    std::optional<QPointF> seitenPunkt(QPointF p) const;
    // The dotted lines of a chain from its point p0 on, each cut to the page
    // and its dots going on from where the one before ended.
    void gepunkteteLinien(std::span<const QLineF> strecken, const QColor& c);

    double punktmuster_ = 0; // the dot length in user units, 0: solid

    QPrinter* drucker_ = nullptr;
    QPainter* maler_ = nullptr;
    std::unique_ptr<QPainter> eigenerMaler_;
    QRectF seite_;
    double breiteCm_ = 21;
    double hoeheCm_ = 29.7;
};

// ---------------------------------------------------------------------------
class AufzeichnungsCanvas : public Canvas {
    Q_OBJECT
public:
    enum class Art { Linie, Punkt, Rechteck, Kreis, Flaeche, Text, Loeschen, Massstab, Bogen, Bild };

    struct Eintrag {
        Art art;
        QPointF a{};            // Linie: start; Punkt, Kreis, Bogen: centre; Rechteck, Bild: corner; Text: position
        QPointF b{};            // Linie: end; Rechteck, Bild: other corner; Bogen: the semi-axes (rx, ry)
        QColor farbe{};
        int strichbreite = 1;
        double radius = 0;
        bool gefuellt = false;  // Rechteck filled, Kreis with fill
        QColor fuellung{};
        QVector<QPointF> punkte{};
        QString text{};
        Schrift schrift{};
        Massstab massstab{};
        double von = 0;         // Bogen: the angles
        double bis = 0;
        QImage bild{};          // Bild: the picture
    };

    void massstabSetzen(const Massstab& m) override;
    void strichbreiteSetzen(int breite) override { Canvas::strichbreiteSetzen(breite); }
    void hintergrundfarbeSetzen(const QColor& c) override { Canvas::hintergrundfarbeSetzen(c); }
    void linie(QPointF von, QPointF bis, const QColor& c) override;
    void linien(std::span<const QLineF> strecken, const QColor& c) override { Canvas::linien(strecken, c); }
    void streckenzug(std::span<const QPointF> punkte, std::span<const unsigned char> verbunden,
                     const QColor& c) override
    {
        Canvas::streckenzug(punkte, verbunden, c);
    }
    void zugblock(const Zugblock& z, QPointF& vorher, const QColor& c) override { Canvas::zugblock(z, vorher, c); }
    void punkt(QPointF p, const QColor& c) override;
    void rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt) override;
    void kastenreihe(std::span<const Kasten> kaesten) override { Canvas::kastenreihe(kaesten); }
    void vierecke(std::span<const Viereckflaeche> v) override { Canvas::vierecke(v); }
    void kreis(QPointF m, double radius, const QColor& c, std::optional<QColor> fuellung = std::nullopt) override;
    void flaeche(const QVector<QPointF>& punkte, const QColor& c) override;
    void bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c) override;
    void pixelbild(QPointF a, QPointF b, const QImage& bild) override;
    bool punktmusterSetzen(double punkt) override { return Canvas::punktmusterSetzen(punkt); }
    void text(QPointF pos, const QString& s, const Schrift& f, const QColor& c) override;
    void loeschen() override;
    void loeschenUndFuellen(QPointF a, QPointF b, const QColor& c) override { Canvas::loeschenUndFuellen(a, b, c); }
    // What it records has no device: no pixels, no resolution.
    std::optional<QSize> bildpixel() const override { return std::nullopt; }
    double aufloesung() const override { return 0; }

    const std::vector<Eintrag>& eintraege() const { return eintraege_; }
    // The entries of one kind, in drawing order.
    std::vector<Eintrag> nur(Art art) const;
    void leeren() { eintraege_.clear(); }

private:
    std::vector<Eintrag> eintraege_;
};

} // namespace kx
