#pragma once
// The settings profile: 239 lines, one setting per line in a fixed order,
// read into the shell state at start and written back by every "save" button
// of the settings windows.
#include "common/Dateizugriff.h"
#include "shell/ShellZustand.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace kx {

// Number of items (lines) of a profile.
inline constexpr int profilAnzahl = 239;
// The default profile in the work folder.
inline constexpr const char* standardProfilName = "Kurvanix.pro";
// The file in the work folder whose first line names the profile to read.
inline constexpr const char* profilzeigerName = "kurvanixsetup.txt";

// Where a profile path points: a relative path lies in the work folder (a
// shipped file is found whatever the case of its name), an absolute one
// stays as it is.
QString profilDatei(const QString& pfad);

// A text as one line of a settings file, in cp1252: a line break inside it
// would shift every following item, so CR and LF become blanks.
std::string einzeilig(const QString& text);

// Reads the profile at pfad into the state. False, and fehlerFlag -1, when
// the file cannot be opened, has fewer than 239 lines or more than 239 and a
// few blank ones, or a line cannot be taken as its item's number (an empty
// line where a number belongs included); the items read before the failure
// keep their new values, the others their old ones. Success leaves fehlerFlag
// alone. grund, when given, tells why it failed.
bool ProfilLesen(const QString& pfad, ShellZustand& z = shellZustand(), Dateigrund* grund = nullptr);

// The 239 lines (cp1252, without line ends) of the state's profile.
std::vector<std::string> profilZeilen(const ShellZustand& z = shellZustand());

// Writes the whole profile to pfad, replacing the file only when every byte
// could be written (a failed write keeps the old file). On failure, fehler
// gets the reason.
bool ProfilSchreiben(const QString& pfad, const ShellZustand& z = shellZustand(),
                     QString* fehler = nullptr);

// Writes the profile to pfad (empty: profilPfad) and tells the user in a
// message box when that fails. For the "save" buttons of the settings windows.
bool profilSpeichern(QWidget* eltern = nullptr, const QString& pfad = QString());

// The text of the failure message of profilSpeichern, in the current language.
QString profilSpeichernMeldung(const QString& pfad, const QString& grund);

// Puts the built-in default settings (the content of the shipped
// Kurvanix.pro) into the 239 items of the state; the start values
// (language, help topic, profile path, ...) are not touched.
void standardProfilSetzen(ShellZustand& z = shellZustand());

// ---- the profile password (item 195) ----
//
// The profile keeps the password of the profile editor only in a safe form:
// "pbkdf2-sha256$", the iteration count, "$", a random 16-byte salt, "$" and
// the 32-byte key derived with PBKDF2-HMAC-SHA-256 from the UTF-8 of the
// upper-cased password (so the check ignores case), salt and key in Base64.
// A non-empty item that does not look like that form is a plain-text
// password of an older profile: it still unlocks, and the next write stores
// it in the safe form.
// An empty item stays empty and is matched by an empty entry.
inline constexpr const char* passwortPraefix = "pbkdf2-sha256$";
inline constexpr int passwortIterationen = 100000;

// PBKDF2-HMAC-SHA-256 of the bytes; "" for no rounds or no length.
QByteArray pbkdf2Sha256(const QByteArray& passwort, const QByteArray& salz, int iterationen, int laenge);
// The safe form of a password typed by the user, with a fresh salt; "" for "".
QString passwortSchuetzen(const QString& passwort);
// True when the item holds the safe form or what a damaged one looks like,
// judged by the form's whole shape "name$count$salt$key": at least two of
// its parts still look like theirs (the name a few letters off in any case,
// a count with a letter in it, salt and key as Base64 of about their
// length), or it is the form cut inside its name after at least
// "pbkdf2-". A plain password with a "$" or a number in it has at most one
// of these parts.
bool passwortGeschuetzt(const QString& eintrag);
// What item 195 holds for the value: "" and a safe form as they are, a
// plain-text password in the safe form.
QString passwortEintrag(const QString& wert);
// What the check of an entry against item 195 found: the entry unlocks, it
// does not, or the item has the prefix of the safe form but is damaged (a
// part missing, an iteration count out of range, a salt or key of the wrong
// size), so that no entry can unlock it.
enum class Passwortbefund { Passt, Falsch, Beschaedigt };
// The entry checked against the item (safe form or plain text), compared
// without regard to case and in constant time.
Passwortbefund passwortPruefung(const QString& eingabe, const QString& eintrag);
// True when the entry unlocks the item. A damaged safe form matches nothing.
bool passwortPasst(const QString& eingabe, const QString& eintrag);

// The first line of the profile pointer file, or "" when it is missing,
// unreadable or empty.
QString profilzeigerLesen();
// Makes the profile pointer file name pfad (one line). A path that the
// file's code page cannot hold is written relative to the work folder when
// it lies there, and refused (with the reason in fehler) otherwise.
bool profilzeigerSchreiben(const QString& pfad, QString* fehler = nullptr);

// The loading step of the start-up: reads the profile named by the pointer
// file (or the default profile when there is none) and sets profilPfad to it;
// when that fails, reads the default profile "Kurvanix.pro" over it and sets
// profilPfad to "Kurvanix.pro" and fehlerFlag to 0. When that fails too, the
// state gets the built-in defaults. Returns what to tell the user: ""
// normally, the message naming the unreadable file and why when the named
// profile gave way to the default one, or naming both when the built-in
// defaults had to be taken.
QString profilBeimStartLaden(ShellZustand& z = shellZustand());

} // namespace kx
