#pragma once
// Result texts as a web page: the page "html.htm" in the work folder, shown
// by the browser the user chose under Setup/Browser (or the system's default
// program), and the window "HTML - Ansicht" where that choice is made.
#include "shell/ShellZustand.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

class QLineEdit;
class QRadioButton;

namespace kx {

struct Fenstereintrag;

inline constexpr const char* textseiteName = "html.htm";
inline constexpr int textseiteZeilenMax = 200;

// A text as page text: "&", "<" and ">" as entities.
QString seitentextMaskiert(QString text);

// The first lines of every generated page: the head (iso-8859-1 declared)
// and the body tag in the background colour.
std::vector<std::string> seitenkopfZeilen(const Farbe& hintergrund);

// The lines of a text as a page shows them: split at CR LF or LF, without
// the empty line after a final line end, at most textseiteZeilenMax.
QStringList seitenTextzeilen(const QString& text);

// The lines (cp1252, without line ends) of the page for a text: the head,
// the body in the background colour, one line per text line (at most 200;
// lines end at CR LF or LF), each in typewriter type with &, < and >
// escaped and blanks kept as "&nbsp;", a line that begins with "--" as a
// rule, then the end of the body and one empty line.
std::vector<std::string> textseiteZeilen(const QString& text, const Farbe& hintergrund);

// Opens a page with the browser setting: "Standard" or an empty setting
// opens it with the system's default program; any other setting names a
// browser program, which is started with the page as its one argument.
// A setting that is no executable program is reported ("Browser nicht
// gefunden") and false returned; so is a page that the default program
// cannot open.
bool seiteImBrowserZeigen(const QString& pfad, QWidget* eltern = nullptr);

// Writes the page lines as "html.htm" in the work folder and shows it with
// seiteImBrowserZeigen. A page that cannot be written is reported with the
// file name and its reason, and no browser is started. False when nothing
// was shown.
bool seiteSchreibenUndZeigen(const std::vector<std::string>& zeilen, QWidget* eltern = nullptr);

// Tells the user that a generated file could not be written: the text in
// the interface language, the file's path and the reason.
void schreibfehlerMelden(QWidget* eltern, const QString& deutsch, const QString& englisch, const QString& pfad,
                         const QString& grund);

// Writes the text as "html.htm" in the work folder and shows it. A page
// that cannot be written is reported with the file name and its reason, and
// no browser is started. False when nothing was shown.
bool TextAlsHtmlZeigen(const QString& text, QWidget* eltern = nullptr);

// The window "HTML - Ansicht": the browser choice.
class Form83 : public QWidget {
    Q_OBJECT
public:
    explicit Form83(QWidget* parent = nullptr);

    QRadioButton* option1() const { return option1_; } // "Standard - Browser"
    QRadioButton* option2() const { return option2_; } // "benutzerdefiniert"
    QLineEdit* text1() const { return text1_; }        // the browser program
    // "S&peichern": stores the choice and writes the profile.
    void speichern();

private:
    QRadioButton* option1_;
    QRadioButton* option2_;
    QLineEdit* text1_;
};

Fenstereintrag form83Eintrag();

} // namespace kx
