#pragma once
// Print jobs of the sheets: the print dialog and the page designer start one
// job per copy; while a job runs its canvas is the printer target that the
// redraw and TextblockDrucken draw on, and ending the job ends the page.
//
// Where jobs go is replaceable: tests print into PDF files or onto a
// recording canvas, and tell the dialogs whether a printer is there.
#include "render/Canvas.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace kx {

// Print quality as the dialogs choose it: -1 draft, -2 low, -3 medium,
// -4 high.
struct Druckvorgaben {
    int qualitaet = -2;
    bool querformat = false;
};

// The printer resolution (dots per inch) of a quality step; an unknown step
// prints at the low resolution.
int druckAufloesung(int qualitaet);

// Puts the quality and the orientation on a printer.
void druckerEinrichten(QPrinter& drucker, const Druckvorgaben& v);

// A canvas on the printer that owns it: the painter is begun on the set-up
// printer; nullptr, and grund set, when it cannot begin.
std::unique_ptr<Canvas> druckerCanvas(std::unique_ptr<QPrinter> drucker, const Druckvorgaben& v,
                                      QString* grund = nullptr);

// What makes the canvas of a new job (by default the system's default
// printer through druckerCanvas), and what tells whether there is a printer
// at all (by default: the system knows at least one).
using Druckerfabrik = std::function<std::unique_ptr<Canvas>(const Druckvorgaben&, QString* grund)>;
using Druckerpruefung = std::function<bool()>;
void setzeDruckerfabrik(Druckerfabrik fabrik);
void setzeDruckerpruefung(Druckerpruefung pruefung);
// Back to the system's printer.
void druckerZuruecksetzen();

bool druckerVorhanden();

// One print job, one page: while it lives its canvas is the printer target.
class Druckjob {
public:
    // Starts a job; nullptr, and grund set, when it cannot start.
    static std::unique_ptr<Druckjob> beginnen(const Druckvorgaben& v, QString* grund = nullptr);
    ~Druckjob();
    Druckjob(const Druckjob&) = delete;
    Druckjob& operator=(const Druckjob&) = delete;

    Canvas& canvas() { return *canvas_; }

private:
    explicit Druckjob(std::unique_ptr<Canvas> c);
    std::unique_ptr<Canvas> canvas_;
};

// The texts of the failures, in the language of the user interface.
QString keinDruckerText();
QString druckFehlerText(const QString& grund);
QString zuVieleKopienText();

// The largest number of copies one print may ask for.
inline constexpr int maxKopien = 99;

// Tells the user why a print did not happen (a warning box over eltern by
// default; tests catch the text).
using Druckmeldung = std::function<void(QWidget* eltern, const QString& text)>;
void setzeDruckmeldung(Druckmeldung meldung);
void druckMelden(QWidget* eltern, const QString& text);

// Starts one job on the default printer; nullptr after telling the user why
// when there is no printer or the job does not start.
std::unique_ptr<Druckjob> druckjobOderMeldung(QWidget* eltern, const Druckvorgaben& v = {});

// Prints the copies, each a job and a page of its own, drawing each page
// with seite (counting 1, 2, ... while the counter does not exceed kopien,
// so 2.5 prints two). Returns false after telling the user when nothing
// could be printed: no printer, a job that does not start, more copies
// than maxKopien. Fewer than one copy prints nothing and returns true.
bool kopienDrucken(QWidget* eltern, double kopien, const Druckvorgaben& v, const std::function<void()>& seite);

// A print correction factor as the dialogs use it: kept within 0.5 to 1.5;
// 0 or a value that is no number counts as 1.
double druckKorrektur(double faktor);

} // namespace kx
