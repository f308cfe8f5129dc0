#pragma once
// Counts the bytes that every file write of one check puts on the disk: while
// it lives, the writer takes its devices from here, each a real file device
// that adds what it is given to the count. A check holds the count against
// what its input can make the program write, so that a write that runs away
// fails the input however fast the machine is. Used by the fuzz checks.
#include "common/Dateizugriff.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace kxfuzz {

class Schreibzaehler {
public:
    Schreibzaehler()
    {
        kx::schreibgeraetquelleSetzen([this](const QString& pfad) -> std::unique_ptr<kx::Schreibgeraet> {
            return std::make_unique<Zaehlgeraet>(kx::dateiSchreibgeraet(pfad), bytes_);
        });
    }
    ~Schreibzaehler() { kx::schreibgeraetquelleSetzen({}); }
    Schreibzaehler(const Schreibzaehler&) = delete;
    Schreibzaehler& operator=(const Schreibzaehler&) = delete;

    // Bytes handed to the files so far.
    std::size_t bytes() const { return bytes_; }

private:
    class Zaehlgeraet : public kx::Schreibgeraet {
    public:
        Zaehlgeraet(std::unique_ptr<kx::Schreibgeraet> geraet, std::size_t& bytes)
            : geraet_(std::move(geraet)), bytes_(bytes)
        {
        }
        kx::Dateigrund oeffnen() override { return geraet_->oeffnen(); }
        kx::Dateigrund schreiben(std::string_view bytes) override
        {
            bytes_ += bytes.size();
            return geraet_->schreiben(bytes);
        }
        kx::Dateigrund leeren() override { return geraet_->leeren(); }
        kx::Dateigrund festschreiben() override { return geraet_->festschreiben(); }
        void verwerfen() override { geraet_->verwerfen(); }

    private:
        std::unique_ptr<kx::Schreibgeraet> geraet_;
        std::size_t& bytes_;
    };

    std::size_t bytes_ = 0;
};

} // namespace kxfuzz
