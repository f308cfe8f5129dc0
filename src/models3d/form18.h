#pragma once
// The window "Drahtmodelle": a wire-frame model built segment by segment,
// turned, shifted and zoomed; a rectangle marked on the picture is copied
// to the clipboard.
#include "models3d/Modelleditor.h"

class QCheckBox;

namespace kx {

class form18 : public Modelleditor {
    Q_OBJECT
public:
    explicit form18(QWidget* parent = nullptr);

    QCheckBox* check2() const { return check2_; }

    // "&Übernehmen": the segment P1->P2 of the boxes; false when the model
    // is full.
    bool streckeUebernehmen();
    // "&Rückgängig": the last segment taken back.
    void rueckgaengig();
    // "Löschen": the model emptied, the picture cleared without axes.
    void modellLoeschen();

    // The marking, in pixels of Picture1, and "&Kopieren".
    QRect markierungsband() const override;
    void mausDruecken(QPoint p) override;
    void mausBewegen(QPoint p, bool nurLinks) override;
    void mausLoslassen(QPoint p) override;
    void kopieren();

    // The file panel's exports and printout.
    void svgKlick();       // "SVG Script": tmp.svg in the viewer
    void vrmlKlick();      // "&VRML": tmp.wrl in the viewer
    void druckenKlick();   // "D&rucken": the wire printout
    // The SVG drawing of the chosen view(s).
    std::string svgZeichnung() override;

protected:
    int ersterIndex() const override { return 10; }
    bool zeilenVonOben() const override { return true; }
    bool meridianeInGraphfarbe() const override { return true; }
    bool texPunkteDurchS() const override { return false; }
    bool svgGewaehlt() const override;

private:
    void exportMelden(const QString& text);

    void markierenUmgeschaltet(bool an);

    QCheckBox* check2_ = nullptr;
    QPoint markierungStart_, markierungAktuell_, markierungEnde_;
};

} // namespace kx
