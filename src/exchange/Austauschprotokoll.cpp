/*
 * Runs requests to sibling programs one at a time through a single Lauf. anfordern records the
 * request in offen_, sets its wait state and queues it; naechsterLauf starts the front of the
 * queue, and laufStarten writes the task and marks and starts a QProcess. ticken is called by the
 * 25 ms timer and when the process finishes, and it reads the answer files only once the program
 * has ended. ausgangAblegen files the outcome under the requester in ausgaenge_ and signals it
 * from the event loop, and laufBeenden frees the process and starts the next request. abholen
 * takes an outcome out and clears the wait values that austauschZustand holds for the windows.
 */
#include "exchange/Austauschprotokoll.h"

#include "common/Arbeitsordner.h"
#include "common/Cp1252.h"
#include "common/Programmstarter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace kx {

AustauschZustand& austauschZustand()
{
    // One shared instance, built on first call; zuruecksetzen resets it by assignment.
    static AustauschZustand z;
    return z;
}

bool austauschmarkeDa(const std::string& text)
{
    // A text shorter than three characters, the empty one among them, compares unequal and counts
    // as no mark.
    return text.compare(0, 3, "XXX") == 0;
}

QString austauschFehlertext(const Austauschergebnis& e, bool englisch)
{
    // The program by its own name: "gradix6" for "gradix6.exe".
    QString name = e.programm;
    // For example "GRADIX6.EXE" becomes "GRADIX6"; a name without that ending stays whole.
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    switch (e.ausgang) {
    case Austauschausgang::NichtGeschrieben:
        return speichernFehlerMeldung(e.datei, dateigrundText(e.grund, englisch), englisch).text;
    case Austauschausgang::NichtGestartet:
        return englisch ? QStringLiteral("The program %1 could not be started.").arg(name)
                        : QStringLiteral("Das Programm %1 konnte nicht gestartet werden.").arg(name);
    case Austauschausgang::KeineAntwort:
        return englisch ? QStringLiteral("The program %1 gave no answer.").arg(name)
                        : QStringLiteral("Das Programm %1 hat keine Antwort geliefert.").arg(name);
    // An answer needs no message, so it yields the empty string.
    case Austauschausgang::Antwort:
        break;
    }
    return {};
}

Austauschprotokoll& Austauschprotokoll::instanz()
{
    static Austauschprotokoll p;
    return p;
}

Austauschprotokoll::Austauschprotokoll()
{
    // Between ticks the program works; a tick reads files only once it has ended.
    takt_.setInterval(25);
    connect(&takt_, &QTimer::timeout, this, &Austauschprotokoll::ticken);
    // A sibling still working when the program ends is ended with it.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Austauschprotokoll::zuruecksetzen);
}

void Austauschprotokoll::wartezustandSetzen(const Austauschauftrag& a, int wert)
{
    AustauschZustand& z = austauschZustand();
    // Shared requests write the one austauschStatus; the others write their own entry, which
    // operator[] creates on first use.
    if (a.gemeinsamerStatus)
        z.austauschStatus = wert;
    else
        z.ableitungsStatus[a.anforderer] = wert;
}

void Austauschprotokoll::anfordern(const Austauschauftrag& auftrag)
{
    const QString& wer = auftrag.anforderer;
    // The requester's older request is cleared from every place first, so at most one request per
    // requester is queued, running or waiting to be taken.
    std::erase_if(warteschlange_, [&](const Austauschauftrag& a) { return a.anforderer == wer; });
    if (lauf_ && lauf_->auftrag.anforderer == wer)
        lauf_->verworfen = true;
    ausgaenge_.erase(wer);
    // The old wait state is cleared before the new one is set: an old shared wait in
    // austauschStatus would otherwise stay set when the new request waits in ableitungsStatus.
    if (auto alt = offen_.find(wer); alt != offen_.end())
        wartezustandSetzen(alt->second, 0);
    offen_[wer] = auftrag;
    wartezustandSetzen(auftrag, auftrag.status);
    warteschlange_.push_back(auftrag);
    // Starts at once if no program runs; otherwise the request waits until laufBeenden calls
    // naechsterLauf.
    naechsterLauf();
}

std::optional<Austauschergebnis> Austauschprotokoll::abholen(const QString& anforderer)
{
    auto it = ausgaenge_.find(anforderer);
    if (it == ausgaenge_.end())
        return std::nullopt;
    // The outcome is moved out and erased, so each one is delivered once.
    Austauschergebnis e = std::move(it->second);
    ausgaenge_.erase(it);
    if (auto o = offen_.find(anforderer); o != offen_.end()) {
        wartezustandSetzen(o->second, 0);
        offen_.erase(o);
    }
    return e;
}

void Austauschprotokoll::zuruecknehmen(const QString& anforderer)
{
    // The same clearing as in anfordern, without a new request: a running program is not stopped,
    // only its outcome is dropped.
    std::erase_if(warteschlange_, [&](const Austauschauftrag& a) { return a.anforderer == anforderer; });
    if (lauf_ && lauf_->auftrag.anforderer == anforderer)
        lauf_->verworfen = true;
    ausgaenge_.erase(anforderer);
    if (auto o = offen_.find(anforderer); o != offen_.end()) {
        wartezustandSetzen(o->second, 0);
        offen_.erase(o);
    }
}

bool Austauschprotokoll::wartet(const QString& anforderer) const
{
    return offen_.count(anforderer) > 0;
}

const Austauschergebnis* Austauschprotokoll::bereit(const QString& anforderer) const
{
    auto it = ausgaenge_.find(anforderer);
    // The pointer refers to the map entry until that entry is erased by abholen, zuruecknehmen,
    // anfordern or zuruecksetzen.
    return it == ausgaenge_.end() ? nullptr : &it->second;
}

void Austauschprotokoll::naechsterLauf()
{
    // A loop, because laufStarten can settle a request at once (a file not written, no program
    // found) and reset lauf_; the next queued request then starts in the same call.
    while (!lauf_ && !warteschlange_.empty()) {
        Austauschauftrag a = std::move(warteschlange_.front());
        warteschlange_.pop_front();
        laufStarten(std::move(a));
    }
}

void Austauschprotokoll::laufStarten(Austauschauftrag auftrag)
{
    lauf_ = std::make_unique<Lauf>();
    Lauf& lauf = *lauf_;
    lauf.auftrag = std::move(auftrag);
    // The time limit counts from here, so the writing of the files is included.
    lauf.uhr.start();
    const Austauschauftrag& a = lauf.auftrag;

    const QString ordner = arbeitsordner();
    QDir().mkpath(ordner);
    const QString programm = programmFinden(a.programm);
    // The task first, then the marks, as the sibling expects to find them:
    // every answer file is marked, so that one the program fails to write
    // is never an earlier run's answer, and the result file last. A file
    // that cannot be written is reported as such: the program is not started
    // without its task.
    std::vector<std::pair<QString, std::vector<std::string>>> dateien{{a.aufgabendatei, a.aufgabe}};
    const std::vector<std::string> marke{kAustauschmarke};
    // The result file is skipped here and marked after all the others, so it is always written
    // last, even when it is also an answer file, as einfacherAuftrag makes it.
    for (const QString& datei : a.antwortdateien)
        if (datei != a.ergebnisdatei)
            dateien.emplace_back(datei, marke);
    dateien.emplace_back(a.ergebnisdatei, marke);
    for (const auto& [datei, zeilen] : dateien) {
        const Dateigrund g = dateiSchreiben(QDir(ordner).filePath(datei), joinLinesCrLf(zeilen));
        if (g != Dateigrund::Keiner) {
            Austauschergebnis e{Austauschausgang::NichtGeschrieben, a.programm, {}};
            e.datei = datei;
            e.grund = g;
            ausgangAblegen(lauf, std::move(e));
            // No process and no timer exist yet, so resetting lauf_ ends the run, and the caller's
            // loop takes the next request.
            lauf_.reset();
            return;
        }
    }
    if (programm.isEmpty()) {
        ausgangAblegen(lauf, {Austauschausgang::NichtGestartet, a.programm, {}});
        lauf_.reset();
        return;
    }

    auto* p = new QProcess(this);
    lauf.prozess = p;
    p->setProgram(programm);
    p->setArguments({});
    p->setWorkingDirectory(ordner);
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    // dieser identifies this run: a signal from the process of a run that lauf_ no longer holds is
    // ignored.
    Lauf* dieser = lauf_.get();
    connect(p, &QProcess::finished, this, [this, dieser](int code, QProcess::ExitStatus status) {
        if (lauf_.get() != dieser)
            return;
        dieser->beendet = true;
        // A program that fails or crashes may have left some of its answers
        // unwritten: what it wrote is no answer.
        dieser->gescheitert = status != QProcess::NormalExit || code != 0;
        // erledigt means ticken has already filed "no answer" after the time ran out and killed
        // the program, so the run just ends; otherwise ticken reads the answer now instead of at
        // the next tick.
        if (dieser->erledigt)
            laufBeenden();
        else
            ticken();
    });
    connect(p, &QProcess::errorOccurred, this, [this, dieser](QProcess::ProcessError fehler) {
        // Only a failure to start settles the run here; crashes and non-zero exits are handled
        // through finished.
        if (lauf_.get() != dieser || fehler != QProcess::FailedToStart)
            return;
        if (!dieser->erledigt)
            ausgangAblegen(*dieser, {Austauschausgang::NichtGestartet, dieser->auftrag.programm, {}});
        laufBeenden();
    });
    takt_.start();
    p->start();
}

void Austauschprotokoll::ausgangAblegen(Lauf& lauf, Austauschergebnis e)
{
    // erledigt is set even for a dropped run, so that run still ends and the queue goes on; only
    // its outcome goes nowhere.
    lauf.erledigt = true;
    if (lauf.verworfen)
        return;
    const QString wer = lauf.auftrag.anforderer;
    e.vermerk = lauf.auftrag.vermerk;
    ausgaenge_[wer] = std::move(e);
    // Told from the event loop, so that a receiver (which may show a message
    // or ask anew) never runs inside a step of the engine.
    QMetaObject::invokeMethod(this, [this, wer] { emit ausgangBereit(wer); }, Qt::QueuedConnection);
}

void Austauschprotokoll::laufBeenden()
{
    // deleteLater is used because this can run inside the process's own finished or errorOccurred
    // handler; the QPointer turns null once the object is gone.
    if (lauf_ && lauf_->prozess)
        lauf_->prozess->deleteLater();
    lauf_.reset();
    takt_.stop();
    naechsterLauf();
}

bool antwortdateiLesen(const QString& pfad, std::string& text, bool& zuGross)
{
    zuGross = false;
    // The size is checked before reading: the limit 1 << 20 is 1048576 bytes, so a file of 1048577
    // bytes counts as too large.
    if (QFileInfo(pfad).size() > Austauschprotokoll::kHoechsteAntwort) {
        zuGross = true;
        return false;
    }
    std::vector<std::string> zeilen;
    if (!readLines(pfad, zeilen))
        return false;
    text = joinLinesCrLf(zeilen);
    return true;
}

void Austauschprotokoll::ticken()
{
    // There is nothing to poll without a run, or for a settled run that only waits for its killed
    // program to end.
    if (!lauf_ || lauf_->erledigt)
        return;
    Lauf& lauf = *lauf_;
    const bool zuSpaet = lauf.uhr.elapsed() > zeitlimit_;
    const Austauschergebnis keineAntwort{Austauschausgang::KeineAntwort, lauf.auftrag.programm, {}};
    // While the program runs, its files are not read at all; only the time is watched.
    if (!lauf.beendet) {
        if (zuSpaet) {
            // The run ends when the program is gone; the next one waits for that.
            ausgangAblegen(lauf, keineAntwort);
            if (lauf.prozess)
                lauf.prozess->kill();
        }
        return;
    }

    // A non-zero exit code or a crash discards the answer files, even ones that were fully
    // written.
    if (lauf.gescheitert) {
        ausgangAblegen(lauf, keineAntwort);
        laufBeenden();
        return;
    }
    bool zuGross = false;
    std::string ergebnis;
    // With the default limit of 30000 ms, a result file still unreadable after the program ended
    // is tried again at each tick until 30 s have passed since the start.
    if (!antwortdateiLesen(QDir(arbeitsordner()).filePath(lauf.auftrag.ergebnisdatei), ergebnis, zuGross)) {
        if (zuGross || zuSpaet) {
            ausgangAblegen(lauf, keineAntwort);
            laufBeenden();
        }
        return; // not readable yet: the next tick tries again
    }
    // The result file still begins with "XXX": the program ended without replacing the mark.
    if (austauschmarkeDa(ergebnis)) {
        ausgangAblegen(lauf, keineAntwort);
        laufBeenden();
        return;
    }
    Austauschergebnis e{Austauschausgang::Antwort, lauf.auftrag.programm, {}};
    // Every listed answer file, the result file too when listed, must be readable, within the size
    // limit and free of the mark; the answers keep the order of antwortdateien.
    for (const QString& datei : lauf.auftrag.antwortdateien) {
        std::string text;
        if (!antwortdateiLesen(QDir(arbeitsordner()).filePath(datei), text, zuGross)) {
            if (zuGross || zuSpaet) {
                ausgangAblegen(lauf, keineAntwort);
                laufBeenden();
            }
            return;
        }
        if (austauschmarkeDa(text)) {
            ausgangAblegen(lauf, keineAntwort);
            laufBeenden();
            return;
        }
        e.antworten.push_back(std::move(text));
    }
    ausgangAblegen(lauf, std::move(e));
    laufBeenden();
}

void Austauschprotokoll::zuruecksetzen()
{
    warteschlange_.clear();
    ausgaenge_.clear();
    offen_.clear();
    if (lauf_ && lauf_->prozess) {
        QProcess* p = lauf_->prozess;
        // Disconnected first, so that the kill below does not run the finished or errorOccurred
        // handlers on the run being cleared.
        p->disconnect(this);
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            // Waits up to 2000 ms for the killed program to end before the QProcess is deleted.
            p->waitForFinished(2000);
        }
        delete p;
    }
    lauf_.reset();
    takt_.stop();
    // The wait values of all windows go back to idle: austauschStatus 0 and no ableitungsStatus
    // entries.
    austauschZustand() = AustauschZustand{};
}

} // namespace kx
