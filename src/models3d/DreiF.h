#pragma once
// The window "3D-Flächengrafik": a surface model built by hand out of
// quadrilaterals, each typed as its four corners and stored as four
// consecutive segments, shown as lines or as shaded faces, turned, shifted
// and zoomed.
#include "models3d/Modelleditor.h"

class QCheckBox;
class QFrame;
class QTabWidget;

namespace kx {

struct Flaecheneinstellung;

class DreiF : public Modelleditor {
    Q_OBJECT
public:
    explicit DreiF(QWidget* parent = nullptr);

    QTabWidget* sstab1() const { return sstab1_; }
    QCheckBox* check2() const { return check2_; }

    // "&OK": the quadrilateral of the corner boxes, P1->P2, P3->P4, P1->P3,
    // P2->P4; false when the model has no room for it.
    bool viereckUebernehmen();
    // "Löschen": the last quadrilateral removed.
    void viereckLoeschen();

    // "Ausmalen" in the chosen view and "Verdeckte Kanten entfernen".
    void ausmalenKlick();
    void verdeckteKantenKlick();
    // Paints the faces over the picture in the view code (1, 2, 3, 4, 6).
    void ausmalen(int ansichtCode);
    // The same on a cleared picture, turned by the pending angle of the view.
    void AusmalenPermanent(int ansichtCode) override;
    // The settings of a fill of the view code.
    Flaecheneinstellung flaecheneinstellung(int ansichtCode, bool permanent);

    // The print panel Picture3 and its printouts on a printer canvas.
    QFrame* picture3() const { return picture3_; }
    void druckenKlick();   // "&Drucken" of the panel
    void ausmalendruck(Canvas& c, int ansichtCode);

protected:
    bool ausmalenMoeglich() const override { return true; }
    bool immerAusmalen() const override;

private:
    void englischeTexte();

    void druckpanelAufbauen();

    QTabWidget* sstab1_ = nullptr;
    QFrame* picture3_ = nullptr;
    QCheckBox* check2_ = nullptr;
};

} // namespace kx
