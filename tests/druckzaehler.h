#pragma once
// A page that counts what a painter hands to it: single lines, polylines,
// points and pen changes, for tests of what a printout costs the printer
// (each of these is a path or a pen state in a PDF file).
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>

namespace kxtest {

class Druckzaehler : public QPaintDevice {
public:
    int linien = 0;     // lines drawn one by one
    int zuege = 0;      // polylines
    int zugpunkte = 0;  // the points of all polylines
    int punkte = 0;     // points
    int stifte = 0;     // pen changes
    int sonstige = 0;   // paths, fills, texts and pictures
    long long zeichen = 0; // the characters of the texts laid out

    QPaintEngine* paintEngine() const override { return &maschine_; }
    // An A4 page at 300 dpi.
    QRectF seite() const { return QRectF(0, 0, 2480, 3508); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 2480;
        case PdmHeight: return 3508;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 300;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Maschine : public QPaintEngine {
    public:
        explicit Maschine(Druckzaehler* z) : QPaintEngine(AllFeatures), z_(z) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& s) override
        {
            if (s.state() & DirtyPen)
                ++z_->stifte;
        }
        void drawLines(const QLineF*, int n) override { z_->linien += n; }
        void drawLines(const QLine*, int n) override { z_->linien += n; }
        void drawPoints(const QPointF*, int n) override { z_->punkte += n; }
        void drawPoints(const QPoint*, int n) override { z_->punkte += n; }
        void drawPolygon(const QPointF*, int n, PolygonDrawMode m) override { polygon(n, m); }
        void drawPolygon(const QPoint*, int n, PolygonDrawMode m) override { polygon(n, m); }
        void drawPath(const QPainterPath&) override { ++z_->sonstige; }
        void drawRects(const QRectF*, int n) override { z_->sonstige += n; }
        void drawEllipse(const QRectF&) override { ++z_->sonstige; }
        void drawTextItem(const QPointF&, const QTextItem& t) override
        {
            ++z_->sonstige;
            z_->zeichen += t.text().size();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++z_->sonstige; }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
        {
            ++z_->sonstige;
        }

    private:
        void polygon(int n, PolygonDrawMode m)
        {
            if (m == PolylineMode) {
                ++z_->zuege;
                z_->zugpunkte += n;
            } else {
                ++z_->sonstige;
            }
        }
        Druckzaehler* z_;
    };
    mutable Maschine maschine_{this};
};

} // namespace kxtest
