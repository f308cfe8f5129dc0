#pragma once
// One fuzz input as a task file (".geo") of the window "Punkte, Geraden und
// Ebenen im Raum", driven as the user does: named in the name box and
// loaded with "L&aden", drawn with "&Zeichnen" (a box that holds no number
// named in one message), saved with "S&peichern" under
// another name and loaded again. The rules: a refused file gives the
// window's load message and changes no box; an accepted one saves without a
// message, and the saved task loads back to the same case and the same
// boxes. The work is counted: the bytes written, the input and the saved
// task, stay within the input twice and the task file's own lines (the
// drawing computes one case of fixed size), so that the harness's time limit
// only catches a hang. Used by the fuzz harness and by the test that replays
// the kept inputs.
#include "common/Dateizugriff.h"
#include "geometry/Geomet.h"
#include "sheets/Dateiabfrage.h"
#include "sheets/Dateilisten.h"
#include "shell/Rueckfrage.h"
#include "schreibzaehler.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kxfuzz {

namespace geo {

// What a saved task writes besides the texts of its boxes: the case and the
// line ends of its nineteen lines.
inline constexpr std::size_t aufgabeOhneTexte = 64;

// The boxes a task file fills, in the file's order.
inline constexpr std::array<int, 18> aufgabenboxen{1, 2, 3, 8, 7, 6, 4, 5, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};

inline std::array<QString, 18> boxen(const kx::Geomet& f)
{
    std::array<QString, 18> t;
    for (size_t i = 0; i < t.size(); ++i)
        t[i] = f.text(aufgabenboxen[i])->text();
    return t;
}

// Loads the named task; the messages it gave.
inline QStringList laden(kx::Geomet& f, const QString& name)
{
    QStringList meldungen;
    kx::setzeNachrichtenersatz([&meldungen](QMessageBox& box) {
        meldungen << box.text();
        return QMessageBox::Yes;
    });
    f.text(39)->setText(name);
    f.command(10)->click();
    kx::setzeNachrichtenersatz({});
    return meldungen;
}

// Whether text is the window's message on a file it could not load, for
// one of the reasons a file gives.
inline bool ladeMeldung(const QString& text, const QString& name)
{
    const bool englisch = kx::englischeOberflaeche();
    for (const kx::Dateigrund g : {kx::Dateigrund::DateiFehlt, kx::Dateigrund::KeineLeseberechtigung,
                                   kx::Dateigrund::KeineGewoehnlicheDatei, kx::Dateigrund::ZuGross,
                                   kx::Dateigrund::Beschaedigt, kx::Dateigrund::LesefehlerAnderer,
                                   kx::Dateigrund::OrdnerStattDatei})
        if (text == kx::ladenFehlerMeldung(name, kx::dateigrundText(g, englisch), englisch).text)
            return true;
    return false;
}

} // namespace geo

// f is a window whose file panel lists ordner.
inline bool geoEingabePruefen(const std::uint8_t* daten, std::size_t groesse, kx::Geomet& f, const QString& ordner)
{
    const Schreibzaehler geschrieben;
    if (kx::dateiSchreiben(ordner + QStringLiteral("/fuzz.geo"),
                           std::string_view(reinterpret_cast<const char*>(daten), groesse))
        != kx::Dateigrund::Keiner)
        return false;

    // The window before: a task of its own in every box.
    f.fallWaehlen(kx::Raumfall::GeradeGerade);
    for (size_t i = 0; i < geo::aufgabenboxen.size(); ++i)
        f.text(geo::aufgabenboxen[i])->setText(QString::number(i + 1));
    const std::array<QString, 18> vorher = geo::boxen(f);

    const QStringList meldungen = geo::laden(f, QStringLiteral("fuzz"));
    if (!meldungen.isEmpty())
        return meldungen.size() == 1 && geo::ladeMeldung(meldungen[0], QStringLiteral("fuzz.geo"))
               && geo::boxen(f) == vorher && f.fall() == kx::Raumfall::GeradeGerade;

    // Drawing reads the boxes whole: a box that holds no number is named in
    // one message, and nothing is drawn.
    QStringList gezeichnet;
    kx::setzeNachrichtenersatz([&gezeichnet](QMessageBox& box) {
        gezeichnet << box.text();
        return QMessageBox::Ok;
    });
    f.command(16)->click();
    kx::setzeNachrichtenersatz({});
    if (gezeichnet.size() > 1
        || (gezeichnet.size() == 1 && !gezeichnet[0].endsWith(QString::fromUtf8(" ist keine Zahl."))
            && !gezeichnet[0].endsWith(QStringLiteral(" is not a number."))))
        return false;
    const kx::Raumfall fall = f.fall();
    const std::array<QString, 18> geladen = geo::boxen(f);

    // Saved under a new name and loaded into a window that shows another task
    // meanwhile.
    QFile::remove(ordner + QStringLiteral("/zurueck.geo"));
    QStringList gespeichert;
    kx::setzeNachrichtenersatz([&gespeichert](QMessageBox& box) {
        gespeichert << box.text();
        return QMessageBox::Yes;
    });
    f.text(39)->setText(QStringLiteral("zurueck"));
    f.command(7)->click();
    kx::setzeNachrichtenersatz({});
    if (!gespeichert.isEmpty())
        return false;
    f.fallWaehlen(fall == kx::Raumfall::PunktPunkt ? kx::Raumfall::EbeneEbene : kx::Raumfall::PunktPunkt);
    for (size_t i = 0; i < geo::aufgabenboxen.size(); ++i)
        f.text(geo::aufgabenboxen[i])->clear();
    return geo::laden(f, QStringLiteral("zurueck")).isEmpty() && f.fall() == fall && geo::boxen(f) == geladen
           && geschrieben.bytes() <= 2 * groesse + geo::aufgabeOhneTexte;
}

} // namespace kxfuzz
