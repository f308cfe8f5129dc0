#pragma once
// Print jobs for tests: into numbered PDF files of a temporary folder, or
// onto recording canvases whose entries are kept per job.
#include "render/Canvas.h"
#include "sheets/Druckauftrag.h"

#include <QPageSize>
#include <QPrinter>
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

} // namespace kxtest
