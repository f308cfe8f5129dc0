/*
 * Keeps a list of model-building windows in the order they were last activated and routes a model
 * order word to one of them. modellfensterAktiviert drops closed windows and any earlier entry for
 * the same window, then appends the caller at the end. modellauftragGeben searches from the end
 * for the latest window that the register still has open under its name and that lists the word,
 * falling back to showing "DreiD". It stores the word in blattZustand().modus and queues the
 * chosen window's serve function, so that function runs after the current event.
 */
#include "analysis/Modellauftrag.h"

#include "sheets/BlattZustand.h"
#include "shell/Fensterregister.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace kx {

namespace {

// The QPointer turns null when its window is destroyed, which is how aufraeumen finds entries to
// drop.
struct Modellfenster {
    QPointer<QWidget> fenster;
    QStringList woerter;
    std::function<void()> bedienen;
};

// In the order of their last activation, the last one at the end.
std::vector<Modellfenster>& modellfenster()
{
    static std::vector<Modellfenster> liste;
    return liste;
}

void aufraeumen()
{
    auto& l = modellfenster();
    std::erase_if(l, [](const Modellfenster& m) { return m.fenster.isNull(); });
}

} // namespace

void modellfensterAktiviert(QWidget* fenster, const QStringList& woerter, std::function<void()> bedienen)
{
    aufraeumen();
    auto& l = modellfenster();
    // Removing the window's earlier entry keeps one entry per window, so a reactivated window
    // moves to the end.
    std::erase_if(l, [fenster](const Modellfenster& m) { return m.fenster == fenster; });
    l.push_back({fenster, woerter, std::move(bedienen)});
}

QWidget* modellauftragGeben(const QString& wort)
{
    aufraeumen();
    Fensterregister& reg = Fensterregister::instanz();
    const auto& l = modellfenster();
    const Modellfenster* gewaehlt = nullptr;
    for (auto it = l.rbegin(); it != l.rend(); ++it) {
        const QString name = reg.nameVon(it->fenster);
        // A window counts only while the register's open window under its name is this very one.
        if (!name.isEmpty() && reg.offen(name) == it->fenster && it->woerter.contains(wort)) {
            gewaehlt = &*it;
            break;
        }
    }
    QWidget* ziel = nullptr;
    std::function<void()> bedienen;
    if (gewaehlt) {
        ziel = reg.zeigen(reg.nameVon(gewaehlt->fenster));
        bedienen = gewaehlt->bedienen;
    } else {
        ziel = reg.zeigen(QStringLiteral("DreiD"));
        // The 3D graph window serves on its next activation; when it has
        // been active before, it serves at once.
        for (const Modellfenster& m : l)
            if (m.fenster == ziel)
                bedienen = m.bedienen;
    }
    // The word is stored even when no window gets a serve call; the queued call runs later and
    // reads it.
    blattZustand().modus = wort;
    if (ziel && bedienen)
        QMetaObject::invokeMethod(ziel, bedienen, Qt::QueuedConnection);
    return ziel;
}

} // namespace kx
