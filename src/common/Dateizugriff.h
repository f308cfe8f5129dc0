#pragma once
// Whole files in and out: the one safe writer of the program and the bounded
// readers, with the reason of a failure in the language of the interface.
//
// The writer writes everything to a temporary file beside the target,
// flushes it to the disk and checks every step; only then does it replace the
// target. Any failure leaves the old file byte for byte as it was.
//
// The readers count lines while reading and stop as soon as a file holds more
// than its format can, so a huge file is never held in memory.
#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// Why a file could not be written or read.
enum class Dateigrund {
    Keiner,
    // Writing.
    DatentraegerVoll,         // no space left (or the quota is used up)
    OrdnerSchreibgeschuetzt,  // no permission to write into the folder
    DateiSchreibgeschuetzt,   // the file itself is write-protected
    DatentraegerSchreibgeschuetzt, // the medium is read-only (a locked stick, a read-only mount)
    OrdnerFehlt,              // the folder does not exist
    DateiGesperrt,            // another program holds the file
    SchreibfehlerAnderer,
    // Both.
    OrdnerStattDatei,         // a folder has the file's name
    NameZuLang,               // the file's name (or its path) is longer than the system allows
    // Reading.
    DateiFehlt,
    KeineLeseberechtigung,
    KeineGewoehnlicheDatei,   // a pipe, a device or a socket has the file's name
    ZuGross,                  // more than the file's format can hold
    Beschaedigt,              // the content is not of the file's format
    LesefehlerAnderer,
};

// The reason as a sentence, in the interface language or the one asked for.
QString dateigrundText(Dateigrund grund);
QString dateigrundText(Dateigrund grund, bool englisch);

// The reason of a system call that failed while writing (its errno).
Dateigrund schreibgrundAusFehlernummer(int nummer);

// ---------------------------------------------------------------------------
// Writing.

// One file being written, step by step. Each step returns Keiner or why it
// failed. After a failure the writer calls verwerfen() and nothing else.
class Schreibgeraet {
public:
    virtual ~Schreibgeraet() = default;
    virtual Dateigrund oeffnen() = 0;
    virtual Dateigrund schreiben(std::string_view bytes) = 0;
    // Everything written reaches the disk (the point where a full disk shows
    // on many file systems).
    virtual Dateigrund leeren() = 0;
    // Puts the written file in the target's place.
    virtual Dateigrund festschreiben() = 0;
    // Drops what was written; the target stays as it was.
    virtual void verwerfen() = 0;
};

// The device that writes a real file: a temporary file beside pfad.
std::unique_ptr<Schreibgeraet> dateiSchreibgeraet(const QString& pfad);

// The seam for tests: while set, the writer takes its devices from here.
using Schreibgeraetquelle = std::function<std::unique_ptr<Schreibgeraet>(const QString& pfad)>;
void schreibgeraetquelleSetzen(Schreibgeraetquelle quelle);
// The device the writer would take for pfad (the seam's while it is set).
std::unique_ptr<Schreibgeraet> schreibgeraetFuer(const QString& pfad);

// Makes the folder pfad and the folders above it that are missing: Keiner
// when it is a folder afterwards, else why not, the system's error number
// worded as the writer words it (a full disk is a full disk, not a missing
// permission).
Dateigrund ordnerAnlegen(const QString& pfad);
// The making of one folder whose parent is there: 0, or the system's error
// number. The seam for tests: while set, ordnerAnlegen makes each folder
// through it.
using Ordnermacher = std::function<int(const QString& ordner)>;
void ordnermacherSetzen(Ordnermacher macher);

// A file written piece by piece, for a writer that wants a device (the PDF
// writer): every byte goes on as it comes to the device of the one safe
// writer, which keeps the first failure. abschliessen() makes the file
// reach the disk and puts it in its place; a stream that is not closed so,
// or that failed, drops what it wrote and the old file stays as it was.
class Dateistrom final : public QIODevice {
public:
    // The stream for pfad, open; nullptr and grund set when the file cannot
    // be begun.
    static std::unique_ptr<Dateistrom> oeffnen(const QString& pfad, Dateigrund& grund);
    ~Dateistrom() override;
    Dateistrom(const Dateistrom&) = delete;
    Dateistrom& operator=(const Dateistrom&) = delete;

    // Sees each piece before it goes on (a check of the file's format).
    void setzeBeobachter(std::function<void(std::string_view)> beobachter);
    // A failure of the writer that was not a write: the file is dropped.
    void scheitern(Dateigrund g);
    // Keiner when the file is in its place, else why not.
    Dateigrund abschliessen();
    // Whether abschliessen() got as far as putting the file in its place (a
    // failure before that means the file was not written to its end).
    bool festschreibenVersucht() const { return festschreibenVersucht_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 n) override;

private:
    explicit Dateistrom(std::unique_ptr<Schreibgeraet> ziel);

    std::unique_ptr<Schreibgeraet> ziel_;
    std::function<void(std::string_view)> beobachter_;
    Dateigrund grund_ = Dateigrund::Keiner;
    bool festschreibenVersucht_ = false;
    bool festgeschrieben_ = false;
};

// Writes the bytes as the whole file at pfad, or leaves the old file alone.
// Keiner on success.
Dateigrund dateiSchreiben(const QString& pfad, std::string_view bytes);

// Asks the user: title and text; true for Yes.
using Dateifrage = std::function<bool(const QString& titel, const QString& text)>;

// The question before a file is overwritten. True when the file may be
// written: at once when no file of that path exists (or a folder stands
// there, which the write itself then reports); otherwise the overwrite
// question is asked in the interface language, whether or not the file can
// be read. Without a question nothing is overwritten.
bool ueberschreibenErlaubt(const QString& pfad, const QString& name, const Dateifrage& frage);

// Title and text of a message.
struct Dateimeldung {
    QString titel;
    QString text;
};

// The message of a file that could not be saved; grund (may be empty) says
// why.
Dateimeldung speichernFehlerMeldung(const QString& name, const QString& grund, bool englisch);

// ---------------------------------------------------------------------------
// Reading.

// Where none is given, a file may hold this many bytes.
inline constexpr qint64 standardLesegrenze = 1024 * 1024;

// What a format can hold. zeilen 0 means no bound on the lines; beyond the
// bound, up to leerzeilenDanach lines that hold nothing but blanks are
// tolerated (and kept).
struct Lesegrenze {
    qint64 zeilen = 0;
    int leerzeilenDanach = 0;
    qint64 bytes = standardLesegrenze;
};

// Reads the file's lines (CR LF, LF or a lone CR end a line; a final line end
// makes no extra empty line). ZuGross as soon as the file passes the bound.
// Only ordinary files are opened: a folder, a pipe or a device of that name
// is refused unopened (a pipe would wait for a writer for good).
// On any failure lines stays as it was.
Dateigrund zeilenLesen(const QString& pfad, const Lesegrenze& grenze, std::vector<std::string>& zeilen);

// Reads the whole file, at most hoechstens bytes; daten stays as it was on
// failure.
Dateigrund bytesLesen(const QString& pfad, qint64 hoechstens, std::string& daten);

// Splits bytes into lines as they arrive, piece by piece.
class Zeilenteiler {
public:
    // Takes the next piece; complete lines go to the callback, which returns
    // false to stop (then futter returns false too).
    bool futter(std::string_view stueck, const std::function<bool(std::string&&)>& zeile);
    // The last line when it has no line end.
    bool ende(const std::function<bool(std::string&&)>& zeile);

private:
    std::string angefangen_;
    bool nachCr_ = false;  // the piece before ended in CR: a leading LF belongs to it
};

} // namespace kx
