#pragma once
// Fault injection for the safe writer: a device that fails at one step with a
// given system error. It wraps the real device, so the temporary file and the
// old file are real and a test can check that the old file stays unchanged.
#include "common/Dateizugriff.h"

#include <memory>
#include <string_view>

namespace kxtest {

enum class Stufe { Oeffnen, Schreiben, Leeren, Festschreiben };

class Fehlergeraet final : public kx::Schreibgeraet {
public:
    Fehlergeraet(const QString& pfad, Stufe stufe, int nummer)
        : echt_(kx::dateiSchreibgeraet(pfad)), stufe_(stufe), nummer_(nummer) {}

    kx::Dateigrund oeffnen() override
    {
        if (stufe_ == Stufe::Oeffnen)
            return fehler();
        return echt_->oeffnen();
    }
    // Half of the bytes reach the temporary file before the failure, as on a
    // disk that fills up during the write.
    kx::Dateigrund schreiben(std::string_view bytes) override
    {
        if (stufe_ != Stufe::Schreiben)
            return echt_->schreiben(bytes);
        echt_->schreiben(bytes.substr(0, bytes.size() / 2));
        return fehler();
    }
    kx::Dateigrund leeren() override
    {
        const kx::Dateigrund g = echt_->leeren();
        return stufe_ == Stufe::Leeren ? fehler() : g;
    }
    kx::Dateigrund festschreiben() override
    {
        if (stufe_ == Stufe::Festschreiben)
            return fehler();
        return echt_->festschreiben();
    }
    void verwerfen() override { echt_->verwerfen(); }

private:
    kx::Dateigrund fehler() const { return kx::schreibgrundAusFehlernummer(nummer_); }

    std::unique_ptr<kx::Schreibgeraet> echt_;
    Stufe stufe_;
    int nummer_;
};

// While the object lives, every write of the program fails at the step.
class Schreibfehler {
public:
    Schreibfehler(Stufe stufe, int nummer)
    {
        kx::schreibgeraetquelleSetzen([stufe, nummer](const QString& pfad) {
            return std::make_unique<Fehlergeraet>(pfad, stufe, nummer);
        });
    }
    ~Schreibfehler() { kx::schreibgeraetquelleSetzen({}); }
    Schreibfehler(const Schreibfehler&) = delete;
    Schreibfehler& operator=(const Schreibfehler&) = delete;
};

} // namespace kxtest
