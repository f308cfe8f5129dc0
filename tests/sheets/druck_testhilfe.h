#pragma once
// Print jobs for tests: into numbered PDF files of a temporary folder, onto
// recording canvases whose entries are kept per job, or on a system without
// a printer into the PDF file that stands in for one. Each helper owns the
// print system the printouts ask while it lives, and catches the warnings
// they show through the program's boxes.
#include "render/Canvas.h"
#include "render/Zeichenziel.h"
#include "sheets/Druckauftrag.h"
#include "shell/Druckausgabe.h"
#include "shell/Drucksystem.h"
#include "common/Oberflaechensprache.h"
#include "shell/Rueckfrage.h"
#include "testhilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QPainterPath>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPolygonF>
#include <QPrintEngine>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include <functional>
#include <memory>
#include <vector>

namespace kxtest {

// The warnings of the program's boxes while it lives: their texts go to
// meldungen, and every box goes on to the replacement there before (one
// with none before is answered with its default button).
class Meldungsfang {
public:
    Meldungsfang()
        : vorher_(kx::setzeNachrichtenersatz([this](QMessageBox& box) {
              if (box.icon() == QMessageBox::Warning)
                  meldungen << box.text();
              if (vorher_)
                  return vorher_(box);
              return box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::Ok;
          }))
    {
    }
    ~Meldungsfang() { kx::setzeNachrichtenersatz(std::move(vorher_)); }
    Meldungsfang(const Meldungsfang&) = delete;
    Meldungsfang& operator=(const Meldungsfang&) = delete;

    QStringList meldungen;

private:
    kx::Nachrichtenersatz vorher_;
};

// What a recording printer drew, job by job, in the device pixels of its
// pages: every line on its own, the polylines, the filled areas, the
// rectangles, ellipses and paths, the texts as text, the pictures, the
// points; each with the pen it was drawn with.
struct Druckeintrag {
    enum class Art { Linie, Zug, Flaeche, Rechteck, Ellipse, Pfad, Text, Bild, Punkt };
    Art art;
    QPolygonF punkte; // a line's two ends, a polyline's or area's points, a rectangle's corners
    QString text;
    QPen stift;
    QFont schrift;    // a text's
    QPointF ecke;     // a text's top left corner (its first point is on the baseline)
};

// Where the point welt of a page mapped by massstab lands on the page seite
// (device pixels), as the printer's canvas maps it.
inline QPointF aufDemPapier(const kx::Massstab& m, const QRectF& seite, QPointF welt)
{
    return {seite.left() + (welt.x() - m.links) * seite.width() / m.breite(),
            seite.top() + (welt.y() - m.oben) * seite.height() / m.hoehe()};
}
// A length on paper in centimetres, in the device pixels of dpi.
inline double cmAlsPixel(double cm, int dpi)
{
    return cm * dpi / 2.54;
}
struct Aufgenommenerjob {
    int aufloesung = 0; // dots per inch
    QPageLayout::Orientation lage = QPageLayout::Portrait;
    QRectF seite;       // the paper in device pixels
    std::vector<Druckeintrag> eintraege;

    // Every straight piece drawn, single lines and the pieces of
    // polylines, in the order drawn; only those of the colour when given.
    std::vector<QLineF> strecken(std::optional<QColor> farbe = std::nullopt) const
    {
        std::vector<QLineF> r;
        for (const Druckeintrag& e : eintraege)
            if ((e.art == Druckeintrag::Art::Linie || e.art == Druckeintrag::Art::Zug)
                && (!farbe || e.stift.color() == *farbe))
                for (qsizetype i = 1; i < e.punkte.size(); ++i)
                    r.emplace_back(e.punkte[i - 1], e.punkte[i]);
        return r;
    }
    // The entries of one kind.
    std::vector<Druckeintrag> nur(Druckeintrag::Art art) const
    {
        std::vector<Druckeintrag> r;
        for (const Druckeintrag& e : eintraege)
            if (e.art == art)
                r.push_back(e);
        return r;
    }
};
// The jobs of the recording printers of a service, in the order they
// ended; a printer that does not take jobs refuses every page.
struct Druckaufnahme {
    std::mutex m;
    std::vector<Aufgenommenerjob> jobs;
    std::atomic<bool> nimmtAn{true};
    QPageSize papier{QPageSize::A4}; // of the printers built from now on
};

// The engines of a recording printer: a paged device of its own, whose
// paper and resolution are set as a printer's are, and whose pages are
// kept as jobs instead of being printed.
class Aufnahmemaschine final : public QPaintEngine, public QPrintEngine {
public:
    explicit Aufnahmemaschine(std::shared_ptr<Druckaufnahme> a)
        : QPaintEngine(AllFeatures), aufnahme_(std::move(a))
    {
        const std::lock_guard<std::mutex> sperre(aufnahme_->m);
        layout_ = QPageLayout(aufnahme_->papier, QPageLayout::Portrait, QMarginsF());
    }

    bool begin(QPaintDevice*) override
    {
        if (!aufnahme_->nimmtAn)
            return false;
        job_ = Aufgenommenerjob{};
        job_.aufloesung = aufloesung_;
        job_.lage = layout_.orientation();
        // Exact, not rounded to whole pixels.
        job_.seite = QRectF(QPointF(0, 0), layout_.fullRect(QPageLayout::Millimeter).size() * aufloesung_ / 25.4);
        return true;
    }
    bool end() override
    {
        const std::lock_guard<std::mutex> sperre(aufnahme_->m);
        aufnahme_->jobs.push_back(std::move(job_));
        return true;
    }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & DirtyPen)
            stift_ = s.pen();
    }
    void drawLines(const QLineF* l, int n) override
    {
        for (int i = 0; i < n; ++i)
            neu(Druckeintrag::Art::Linie, QPolygonF{l[i].p1(), l[i].p2()});
    }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode modus) override
    {
        neu(modus == PolylineMode ? Druckeintrag::Art::Zug : Druckeintrag::Art::Flaeche,
            QPolygonF(QList<QPointF>(p, p + n)));
    }
    void drawRects(const QRectF* r, int n) override
    {
        for (int i = 0; i < n; ++i)
            neu(Druckeintrag::Art::Rechteck, QPolygonF(r[i]));
    }
    void drawEllipse(const QRectF& r) override { neu(Druckeintrag::Art::Ellipse, QPolygonF(r)); }
    void drawPath(const QPainterPath& pfad) override { neu(Druckeintrag::Art::Pfad, pfad.toFillPolygon()); }
    void drawPoints(const QPointF* p, int n) override
    {
        for (int i = 0; i < n; ++i)
            neu(Druckeintrag::Art::Punkt, QPolygonF{p[i]});
    }
    void drawTextItem(const QPointF& p, const QTextItem& t) override
    {
        neu(Druckeintrag::Art::Text, QPolygonF{p});
        job_.eintraege.back().text = t.text();
        job_.eintraege.back().schrift = t.font();
        job_.eintraege.back().ecke = QPointF(p.x(), p.y() - t.ascent());
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { neu(Druckeintrag::Art::Bild, QPolygonF(r)); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        neu(Druckeintrag::Art::Bild, QPolygonF(r));
    }

    void setProperty(PrintEnginePropertyKey k, const QVariant& v) override
    {
        switch (k) {
        case PPK_Resolution: aufloesung_ = v.toInt(); break;
        case PPK_FullPage: layout_.setMode(v.toBool() ? QPageLayout::FullPageMode : QPageLayout::StandardMode); break;
        case PPK_Orientation: layout_.setOrientation(QPageLayout::Orientation(v.toInt())); break;
        case PPK_QPageSize: layout_.setPageSize(v.value<QPageSize>()); break;
        case PPK_QPageMargins: {
            const auto r = v.value<QPair<QMarginsF, QPageLayout::Unit>>();
            layout_.setUnits(r.second);
            layout_.setMargins(r.first);
            break;
        }
        case PPK_QPageLayout: layout_ = v.value<QPageLayout>(); break;
        default: sonstige_[k] = v; break;
        }
    }
    QVariant property(PrintEnginePropertyKey k) const override
    {
        switch (k) {
        case PPK_Resolution: return aufloesung_;
        case PPK_FullPage: return layout_.mode() == QPageLayout::FullPageMode;
        case PPK_Orientation: return int(layout_.orientation());
        case PPK_QPageSize: return QVariant::fromValue(layout_.pageSize());
        case PPK_QPageMargins:
            return QVariant::fromValue(qMakePair(layout_.margins(), layout_.units()));
        case PPK_QPageLayout: return QVariant::fromValue(layout_);
        case PPK_PageRect: return layout_.paintRectPixels(aufloesung_);
        case PPK_PaperRect: return layout_.fullRectPixels(aufloesung_);
        default: return sonstige_.value(k);
        }
    }
    bool newPage() override { return true; }
    bool abort() override { return false; }
    int metric(QPaintDevice::PaintDeviceMetric m) const override
    {
        const QRect r = layout_.paintRectPixels(aufloesung_);
        switch (m) {
        case QPaintDevice::PdmWidth: return r.width();
        case QPaintDevice::PdmHeight: return r.height();
        case QPaintDevice::PdmWidthMM: return qRound(r.width() * 25.4 / aufloesung_);
        case QPaintDevice::PdmHeightMM: return qRound(r.height() * 25.4 / aufloesung_);
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY: return aufloesung_;
        case QPaintDevice::PdmNumColors: return 0x7fffffff;
        case QPaintDevice::PdmDepth: return 32;
        case QPaintDevice::PdmDevicePixelRatio: return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
    QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }

private:
    void neu(Druckeintrag::Art art, QPolygonF punkte)
    {
        job_.eintraege.push_back({art, std::move(punkte), {}, stift_, {}, {}});
    }

    std::shared_ptr<Druckaufnahme> aufnahme_;
    QPageLayout layout_;
    int aufloesung_ = 1200;
    QHash<int, QVariant> sonstige_;
    Aufgenommenerjob job_;
    QPen stift_;
};

// A print service for tests. Its list names the printers set here (none at
// first); its save dialog of the PDF file answers by dateiwahl (cancels
// while there is none); the printer it builds writes its first job into the
// PDF file drucker1.pdf, drucker2.pdf, ... in a folder of its own and every
// job into a file of its own, or records its jobs (aufnehmen); it sends a
// job by ending the painter. A question of a kind made silent waits until the test lets the
// questions open go on (at most a minute), far beyond any deadline. It
// counts the questions, the answers, and the printers built on the
// interface's thread.
class Testdienst final : public kx::Druckdienst {
public:
    kx::Druckerliste liste() override
    {
        std::unique_lock<std::mutex> sperre(m_);
        const int nummer = ++fragen_[0];
        warten(sperre, 0, nummer);
        ++listenAntworten_;
        return liste_;
    }
    std::unique_ptr<QPrinter> drucker() override
    {
        std::unique_lock<std::mutex> sperre(m_);
        const int nummer = ++fragen_[1];
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++aufDerOberflaeche_;
        warten(sperre, 1, nummer);
        if (!baut_)
            return nullptr;
        auto p = std::make_unique<Testdrucker>(abwurf_, aufnahme_);
        p->setOutputFileName(ordner_.filePath(QStringLiteral("drucker%1.pdf").arg(nummer)));
        return p;
    }
    bool senden(QPainter& maler) override
    {
        {
            std::unique_lock<std::mutex> sperre(m_);
            const int nummer = ++fragen_[2];
            warten(sperre, 2, nummer);
        }
        auto* drucker = dynamic_cast<QPrinter*>(maler.device());
        const bool gesendet = maler.end();
        // The next job of a PDF printer goes into a file of its own.
        if (drucker && !aufnahme_) {
            const std::lock_guard<std::mutex> sperre(m_);
            auftragsdateien_ << drucker->outputFileName();
            drucker->setOutputFileName(ordner_.filePath(QStringLiteral("auftrag%1.pdf").arg(auftragsdateien_.size() + 1)));
        }
        return gesendet;
    }
    QString pdfdatei(QWidget* eltern, const QString& ordner, const QString& vorschlag) override
    {
        return dateiwahl ? dateiwahl(eltern, ordner, vorschlag) : QString();
    }

    // What the save dialog of the PDF file answers: cancel while empty.
    std::function<QString(QWidget*, const QString& ordner, const QString& vorschlag)> dateiwahl;

    // The list from now on.
    void setzeListe(const kx::Druckerliste& l)
    {
        const std::lock_guard<std::mutex> sperre(m_);
        liste_ = l;
    }
    // A printer named "Laser" on A4, or none.
    void mitDrucker(bool ja)
    {
        setzeListe(ja ? kx::Druckerliste{{QStringLiteral("Laser")}, QPageSize(QPageSize::A4)} : kx::Druckerliste{});
    }
    // Questions of the kind wait from now on, or are answered at once
    // (those open too).
    void stumm(kx::Druckfrage frage, bool ja = true)
    {
        {
            const std::lock_guard<std::mutex> sperre(m_);
            stumm_[size_t(frage)] = ja;
            stummAb_[size_t(frage)] = 0;
        }
        cv_.notify_all();
    }
    // Questions of the kind wait from the n-th on (counting every question
    // of the kind the service was asked); those before are answered.
    void stummAb(kx::Druckfrage frage, int n)
    {
        {
            const std::lock_guard<std::mutex> sperre(m_);
            stumm_[size_t(frage)] = true;
            stummAb_[size_t(frage)] = n;
        }
        cv_.notify_all();
    }
    // The questions open now go on.
    void loslassen()
    {
        {
            const std::lock_guard<std::mutex> sperre(m_);
            for (size_t i = 0; i < 3; ++i)
                losBis_[i] = fragen_[i];
        }
        cv_.notify_all();
    }
    int fragen(kx::Druckfrage frage) const
    {
        const std::lock_guard<std::mutex> sperre(m_);
        return fragen_[size_t(frage)];
    }
    int gebautAufDerOberflaeche() const
    {
        const std::lock_guard<std::mutex> sperre(m_);
        return aufDerOberflaeche_;
    }
    // Waits a bounded while until n lists are answered, and a moment for
    // the answer to reach the program.
    bool listenBeantwortet(int n) const
    {
        for (int i = 0; i < 1000; ++i) {
            {
                const std::lock_guard<std::mutex> sperre(m_);
                if (listenAntworten_ >= n)
                    break;
            }
            QThread::msleep(10);
        }
        QThread::msleep(100);
        const std::lock_guard<std::mutex> sperre(m_);
        return listenAntworten_ >= n;
    }
    // Waits a bounded while until n printers are dropped: true when they
    // are, none of them on the interface's thread.
    bool druckerFallengelassen(int n) const
    {
        for (int i = 0; i < 1000; ++i) {
            {
                const std::lock_guard<std::mutex> sperre(abwurf_->m);
                if (abwurf_->fallengelassen >= n)
                    break;
            }
            QThread::msleep(10);
        }
        const std::lock_guard<std::mutex> sperre(abwurf_->m);
        return abwurf_->fallengelassen >= n && !abwurf_->aufDerOberflaeche;
    }
    // The file of the first job on the n-th printer built.
    QString druckerdatei(int n) const { return ordner_.filePath(QStringLiteral("drucker%1.pdf").arg(n)); }
    // The PDF files of the jobs sent, one a job, in the order they went.
    QStringList auftragsdateien() const
    {
        const std::lock_guard<std::mutex> sperre(m_);
        return auftragsdateien_;
    }
    // From now on the printers built record their jobs in aufnahme instead
    // of writing PDF files.
    void aufnehmen(std::shared_ptr<Druckaufnahme> aufnahme)
    {
        const std::lock_guard<std::mutex> sperre(m_);
        aufnahme_ = std::move(aufnahme);
    }
    // Whether the service builds the default printer it names (else it
    // builds none).
    void druckerBauen(bool ja)
    {
        const std::lock_guard<std::mutex> sperre(m_);
        baut_ = ja;
    }

private:
    // The printers dropped, and whether one was dropped on the interface's
    // thread; shared with the printers, which may outlive the service.
    struct Abwurf {
        std::mutex m;
        int fallengelassen = 0;
        bool aufDerOberflaeche = false;
    };
    // The engines of a recording printer, made before the printer and
    // gone after it.
    struct Maschinenhalter {
        std::unique_ptr<Aufnahmemaschine> maschine;
    };
    struct Testdrucker final : Maschinenhalter, QPrinter {
        Testdrucker(std::shared_ptr<Abwurf> a, std::shared_ptr<Druckaufnahme> aufnahme)
            : QPrinter(QPrinter::HighResolution), a_(std::move(a))
        {
            setOutputFormat(QPrinter::PdfFormat);
            setPageSize(QPageSize(QPageSize::A4));
            if (aufnahme) {
                maschine = std::make_unique<Aufnahmemaschine>(std::move(aufnahme));
                setEngines(maschine.get(), maschine.get());
            }
        }
        ~Testdrucker() override
        {
            const std::lock_guard<std::mutex> sperre(a_->m);
            ++a_->fallengelassen;
            if (QThread::currentThread() == QCoreApplication::instance()->thread())
                a_->aufDerOberflaeche = true;
        }
        std::shared_ptr<Abwurf> a_;
    };

    void warten(std::unique_lock<std::mutex>& sperre, size_t art, int nummer)
    {
        cv_.wait_for(sperre, std::chrono::minutes(1),
                     [&] { return !stumm_[art] || nummer < stummAb_[art] || nummer <= losBis_[art]; });
    }

    mutable std::mutex m_;
    std::condition_variable cv_;
    kx::Druckerliste liste_;
    std::array<bool, 3> stumm_{};
    std::array<int, 3> fragen_{};
    std::array<int, 3> losBis_{};
    std::array<int, 3> stummAb_{};
    int listenAntworten_ = 0;
    int aufDerOberflaeche_ = 0;
    std::shared_ptr<Abwurf> abwurf_ = std::make_shared<Abwurf>();
    std::shared_ptr<Druckaufnahme> aufnahme_;
    bool baut_ = true;
    QStringList auftragsdateien_;
    QTemporaryDir ordner_;
};

// The print system of a test on its own service, for as long as it lives:
// the windows' printouts ask it. The questions held by the service go on
// when it ends.
class Testdrucksystem {
public:
    explicit Testdrucksystem(std::chrono::milliseconds frist = kx::druckerFrist)
        : dienst(std::make_shared<Testdienst>()), system(dienst, frist)
    {
    }
    ~Testdrucksystem()
    {
        for (kx::Druckfrage f : {kx::Druckfrage::Liste, kx::Druckfrage::Drucker, kx::Druckfrage::Auftrag})
            dienst->stumm(f, false);
    }

    std::shared_ptr<Testdienst> dienst;
    kx::Drucksystem system;
};

// A system without a printer: the print system's service names none, and
// the save dialog of the PDF file answers from here (the suggested name in
// the folder it is shown in, another name, or cancel). The work folder is a
// temporary one.
class OhneDrucker : public Meldungsfang {
public:
    explicit OhneDrucker(std::chrono::milliseconds frist = kx::druckerFrist) : drucksystem(frist)
    {
        dienst().dateiwahl = [this](QWidget*, const QString& o, const QString& vorschlag) {
            ordner << o;
            vorschlaege << vorschlag;
            if (abbrechen)
                return QString();
            return QDir(o).filePath(name.isEmpty() ? vorschlag : name);
        };
    }
    ~OhneDrucker() { dienst().dateiwahl = {}; }

    // The PDF files in the work folder.
    QStringList pdfDateien() const
    {
        QStringList l;
        for (const QString& n : QDir(arbeit.pfad()).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            l << arbeit.datei(n);
        return l;
    }
    Testdienst& dienst() { return *drucksystem.dienst; }

    Arbeitsordner arbeit;
    Testdrucksystem drucksystem;
    bool abbrechen = false;
    QString name;            // the name chosen in the dialog; the suggested one when empty
    QStringList ordner;      // the folders the dialog was shown in
    QStringList vorschlaege; // the names it suggested
};

// A system with the default printer "Laser", whose every job is a PDF
// file of its own (dateien(), in the order the jobs went), printed the way
// the program prints: the print system asked for its printers and the
// printer, each page a job sent to the service.
class PdfDrucker : public Meldungsfang {
public:
    PdfDrucker() { drucksystem.dienst->mitDrucker(true); }
    QStringList dateien() const { return drucksystem.dienst->auftragsdateien(); }

    Testdrucksystem drucksystem;
};

// A system with the default printer "Laser" that records every job (jobs),
// printed the way the program prints. While vorhanden is false the service
// names the printer but builds none; while nimmtAn is false the printer
// takes no page.
class Druckprotokoll : public Meldungsfang {
public:
    Druckprotokoll()
    {
        drucksystem.dienst->mitDrucker(true);
        drucksystem.dienst->aufnehmen(aufnahme_);
    }

    // The jobs recorded so far.
    std::vector<Aufgenommenerjob> jobs() const
    {
        const std::lock_guard<std::mutex> sperre(aufnahme_->m);
        return aufnahme_->jobs;
    }
    // The entries of one kind in job j.
    std::vector<Druckeintrag> nur(size_t j, Druckeintrag::Art art) const { return jobs().at(j).nur(art); }
    void vergessen()
    {
        const std::lock_guard<std::mutex> sperre(aufnahme_->m);
        aufnahme_->jobs.clear();
    }
    void vorhanden(bool ja) { drucksystem.dienst->druckerBauen(ja); }
    // The paper of the printers built from now on (A4 at first).
    void papierSetzen(const QPageSize& papier)
    {
        const std::lock_guard<std::mutex> sperre(aufnahme_->m);
        aufnahme_->papier = papier;
    }
    void nimmtAn(bool ja) { aufnahme_->nimmtAn = ja; }

    Testdrucksystem drucksystem;

private:
    std::shared_ptr<Druckaufnahme> aufnahme_ = std::make_shared<Druckaufnahme>();
};

// The text of a job that the printer did not take.
inline QString nimmtNichtAnMeldung()
{
    return kx::druckFehlerText(kx::englischeOberflaeche() ? QStringLiteral("the printer does not accept the job")
                                                          : QStringLiteral("der Drucker nimmt den Auftrag nicht an"));
}

// The pages of a PDF written by Qt.
inline int pdfSeiten(const QByteArray& pdf)
{
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(seite));
}

// The contents of the pages of a PDF written by Qt, inflated, one after the
// other.
inline QByteArray pdfInhalt(const QByteArray& d)
{
    static const QRegularExpression seiteninhalt(QStringLiteral("/Contents (\\d+) 0 R"));
    QByteArray text;
    for (const auto& m : seiteninhalt.globalMatch(QString::fromLatin1(d))) {
        const qsizetype obj = d.indexOf("\n" + m.captured(1).toLatin1() + " 0 obj");
        const qsizetype von = obj < 0 ? -1 : d.indexOf("stream\n", obj);
        const qsizetype bis = von < 0 ? -1 : d.indexOf("endstream", von);
        if (bis < 0)
            continue;
        QByteArray kopf(4, 0);
        const quint32 n = 1u << 24;
        kopf[0] = char(n >> 24), kopf[1] = char(n >> 16), kopf[2] = char(n >> 8), kopf[3] = char(n);
        text += qUncompress(kopf + d.mid(von + 7, bis - von - 7));
    }
    return text;
}

// How many line segments ("x y l") the page contents draw.
inline int pdfStrecken(const QByteArray& inhalt)
{
    static const QRegularExpression strecke(QStringLiteral("[-\\d.]+ [-\\d.]+ l\\b"));
    return int(QString::fromLatin1(inhalt).count(strecke));
}

} // namespace kxtest

