#pragma once
// Print jobs of the sheets and the picture windows: the print dialog and the
// page designer start one job per copy; while a job runs its canvas is the
// printer target that the redraw and TextblockDrucken draw on, and ending
// the job ends the page.
//
// The jobs go to the default printer of shell/Druckausgabe.h: a system
// printer, or the PDF file that is asked for once per printout and holds the
// copies as its pages. The copies of a printout repeat the first
// copy's page, which alone is drawn: the page recorder keeps its calls.
//
// Where jobs go is the application's print system's (shell/Drucksystem.h):
// tests own one whose service's printer writes PDF files or records its
// pages.
#include "render/Canvas.h"
#include "shell/Druckausgabe.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace kx {

// The printer resolution (dots per inch) of a quality step; an unknown step
// prints at the low resolution.
int druckAufloesung(int qualitaet);

// Puts the quality and the orientation on a printer, or on the pages of a
// printout to come.
void druckerEinrichten(QPrinter& drucker, const Druckvorgaben& v);
void druckerEinrichten(Druckausgabe& ausgabe, const Druckvorgaben& v);

// A canvas on the printer that owns it: the painter is begun on the set-up
// printer; nullptr, and grund set, when it cannot begin.
std::unique_ptr<Canvas> druckerCanvas(std::unique_ptr<QPrinter> drucker, const Druckvorgaben& v,
                                      QString* grund = nullptr);

// What was drawn on a page, call by call, to be drawn again on another.
using Seitenaufnahme = std::vector<std::function<void(Canvas&)>>;

// The page recorder: a canvas that hands every call on to the page beneath
// it, as it comes, and keeps each call that draws or sets how the drawing
// goes in the aufnahme, with copies of what the call lends, so that the
// aufnahme played on another page makes the same calls there. What a
// renderer asks of a canvas the page answers, and the scale, the line width
// and the background colour are the page's. The page goes with the
// recorder.
class Seitenrekorder final : public Canvas {
public:
    Seitenrekorder(std::unique_ptr<Canvas> seite, Seitenaufnahme& aufnahme);
    ~Seitenrekorder() override;

    void massstabSetzen(const Massstab& m) override;
    void strichbreiteSetzen(int breite) override;
    void hintergrundfarbeSetzen(const QColor& c) override;
    void linie(QPointF von, QPointF bis, const QColor& c) override;
    void linien(std::span<const QLineF> strecken, const QColor& c) override;
    void streckenzug(std::span<const QPointF> punkte, std::span<const unsigned char> verbunden,
                     const QColor& c) override;
    void zugblock(const Zugblock& z, QPointF& vorher, const QColor& c) override;
    void punkt(QPointF p, const QColor& c) override;
    void rechteck(QPointF a, QPointF b, const QColor& c, bool gefuellt) override;
    void kastenreihe(std::span<const Kasten> kaesten) override;
    void pixelbild(QPointF a, QPointF b, const QImage& bild) override;
    void vierecke(std::span<const Viereckflaeche> v) override;
    void kreis(QPointF m, double radius, const QColor& c, std::optional<QColor> fuellung = std::nullopt) override;
    void flaeche(const QVector<QPointF>& punkte, const QColor& c) override;
    void bogen(QPointF m, double rx, double ry, double von, double bis, const QColor& c) override;
    bool punktmusterSetzen(double punkt) override;
    void text(QPointF pos, const QString& s, const Schrift& f, const QColor& c) override;
    void loeschen() override;
    void loeschenUndFuellen(QPointF a, QPointF b, const QColor& c) override;

    QPointF pixelJeEinheit() const override;
    std::optional<QSize> bildpixel() const override;
    double aufloesung() const override;
    bool nurDasBildZaehlt() const override;
    std::optional<QLine> linienpixel(QPointF von, QPointF bis) const override;
    std::optional<QColor> pixelLesen(QPointF p) const override;
    double seiteBreiteCm() const override;
    double seiteHoeheCm() const override;

private:
    // The page's scale, line width and background colour as this canvas's.
    void zustandUebernehmen();

    std::unique_ptr<Canvas> seite_;
    Seitenaufnahme& aufnahme_;
};

class Druckziel;

// One print job, one page: while it lives its canvas is the printer target.
// The job of a single printout ends the printout with it (the PDF file is
// written to its place then, and the user told when it cannot be).
class Druckjob {
public:
    // Made by druckjobOderMeldung and kopienDrucken, which know the target.
    Druckjob(std::shared_ptr<Druckziel> ziel, std::unique_ptr<Canvas> c, QWidget* eltern, bool schliesstAb);
    ~Druckjob();
    Druckjob(const Druckjob&) = delete;
    Druckjob& operator=(const Druckjob&) = delete;

    Canvas& canvas() { return *canvas_; }

private:
    std::shared_ptr<Druckziel> ziel_;
    std::unique_ptr<Canvas> canvas_;
    QPointer<QWidget> eltern_;
    bool schliesstAb_ = false;
};

// The texts of the failures, in the language of the user interface (and
// keinDruckerText of the default printer).
QString druckFehlerText(const QString& grund);
QString zuVieleKopienText();

// The largest number of copies one print may ask for.
inline constexpr int maxKopien = 99;

// Tells the user why a print did not happen: a warning box over eltern,
// asked through the program's boxes (shell/Rueckfrage.h).
void druckMelden(QWidget* eltern, const QString& text);

// Starts one job on the default printer, for a printout titled titel (the
// caption of the window that eltern belongs to when empty: the PDF file's
// dialog suggests it as the file name). nullptr after telling the user why when there is no printer or
// the job does not start; nullptr and no word when the user cancels the PDF
// file.
std::unique_ptr<Druckjob> druckjobOderMeldung(QWidget* eltern, const Druckvorgaben& v = {},
                                              const QString& titel = {});

// Prints the copies, each a job and a page of its own (counting 1, 2, ...
// while the counter does not exceed kopien, so 2.5 prints two); titel as
// above. seite draws a page on the printer target's canvas: it draws the
// first copy's page only, which every further copy repeats call by call.
// Returns false after telling the user when not every copy could be
// printed: no printer, a job that does not start, more copies than
// maxKopien, a PDF file that cannot be written, a job the print service did
// not confirm in time (the printout ends there, and the message says how
// many copies went to the service); false and no word when the user cancels
// the PDF file. Fewer than one copy prints nothing and returns true.
bool kopienDrucken(QWidget* eltern, double kopien, const Druckvorgaben& v, const std::function<void()>& seite,
                   const QString& titel = {});

// A print correction factor as the dialogs use it: kept within 0.5 to 1.5;
// 0 or a value that is no number counts as 1.
double druckKorrektur(double faktor);

} // namespace kx
