#pragma once
// Print jobs for tests: into numbered PDF files of a temporary folder, onto
// recording canvases whose entries are kept per job, or on a system without
// a printer into the PDF file that stands in for one.
#include "render/Canvas.h"
#include "sheets/Druckauftrag.h"
#include "shell/Druckausgabe.h"
#include "testhilfe.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace kxtest {

// Every job a PDF file job1.pdf, job2.pdf, ... on A4 paper.
class PdfDrucker {
public:
    PdfDrucker()
    {
        kx::setzeDruckerpruefung([] { return true; });
        kx::setzeDruckerfabrik([this](const kx::Druckvorgaben& v, QString* grund) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setPageSize(QPageSize(QPageSize::A4));
            const QString pfad = dir.filePath(QStringLiteral("job%1.pdf").arg(dateien.size() + 1));
            p->setOutputFileName(pfad);
            dateien << pfad;
            return kx::druckerCanvas(std::move(p), v, grund);
        });
        kx::setzeDruckmeldung([this](QWidget*, const QString& text) { meldungen << text; });
    }
    ~PdfDrucker()
    {
        kx::druckerZuruecksetzen();
        kx::setzeDruckmeldung({});
    }

    QTemporaryDir dir;
    QStringList dateien;
    QStringList meldungen;
};

// Every job a recording canvas (an A4 page); its entries are kept when the
// job ends.
class Druckprotokoll {
public:
    using Eintraege = std::vector<kx::AufzeichnungsCanvas::Eintrag>;

    Druckprotokoll()
    {
        kx::setzeDruckerpruefung([this] { return vorhanden; });
        kx::setzeDruckerfabrik([this](const kx::Druckvorgaben& v, QString* grund) -> std::unique_ptr<kx::Canvas> {
            vorgaben.push_back(v);
            if (!beginntFehler.isEmpty()) {
                *grund = beginntFehler;
                return nullptr;
            }
            return std::make_unique<Seite>(&jobs);
        });
        kx::setzeDruckmeldung([this](QWidget*, const QString& text) { meldungen << text; });
    }
    ~Druckprotokoll()
    {
        kx::druckerZuruecksetzen();
        kx::setzeDruckmeldung({});
    }

    std::vector<Eintraege> jobs;
    std::vector<kx::Druckvorgaben> vorgaben;
    QStringList meldungen;
    bool vorhanden = true;
    QString beginntFehler;  // when set, no job starts

    // The entries of one kind in job j.
    Eintraege nur(size_t j, kx::AufzeichnungsCanvas::Art art) const
    {
        Eintraege r;
        for (const auto& e : jobs.at(j))
            if (e.art == art)
                r.push_back(e);
        return r;
    }

private:
    class Seite : public kx::AufzeichnungsCanvas {
    public:
        explicit Seite(std::vector<Eintraege>* ziel) : ziel_(ziel) {}
        ~Seite() override { ziel_->push_back(eintraege()); }

    private:
        std::vector<Eintraege>* ziel_;
    };
};

// A system without a printer: the print system is pointed at nothing, and
// the save dialog of the PDF file answers from here (the suggested name
// in the folder it is shown in, another name, or cancel). The work folder is
// a temporary one.
class OhneDrucker {
public:
    OhneDrucker() : cups_(qgetenv("CUPS_SERVER"))
    {
        qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
        kx::druckerZuruecksetzen();
        kx::setzePdfdateiwahl([this](QWidget*, const QString& o, const QString& vorschlag) {
            ordner << o;
            vorschlaege << vorschlag;
            if (abbrechen)
                return QString();
            return QDir(o).filePath(name.isEmpty() ? vorschlag : name);
        });
        kx::setzeDruckmeldung([this](QWidget*, const QString& text) { meldungen << text; });
    }
    ~OhneDrucker()
    {
        kx::setzePdfdateiwahl({});
        kx::setzeDruckmeldung({});
        if (cups_.isEmpty())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", cups_);
    }

    // The PDF files in the work folder.
    QStringList pdfDateien() const
    {
        QStringList l;
        for (const QString& n : QDir(arbeit.pfad()).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            l << arbeit.datei(n);
        return l;
    }

    Arbeitsordner arbeit;
    bool abbrechen = false;
    QString name;            // the name chosen in the dialog; the suggested one when empty
    QStringList ordner;      // the folders the dialog was shown in
    QStringList vorschlaege; // the names it suggested
    QStringList meldungen;

private:
    QByteArray cups_;
};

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

