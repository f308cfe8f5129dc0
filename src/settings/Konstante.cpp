/*
 * Builds the window for the ten name and definition pairs, fills its boxes from the shell state,
 * and wires three buttons to take over, save and close. Taking over first checks every box for
 * characters that cannot be stored. Only then does it copy all twenty texts into nutzerNamen and
 * nutzerDefinitionen, so a rejection leaves the state untouched. Saving runs the take-over first
 * and stops if it fails; otherwise it writes the constants file and then the profile.
 */
#include "settings/Konstante.h"

#include "common/Cp1252.h"
#include "sheets/Dateiabfrage.h"
#include "shell/Kleinfenster.h"
#include "shell/Profil.h"
#include "shell/Rueckfrage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kx {

namespace {

// Inner size in twips.
constexpr int kKonstanteBreite = 8535;
constexpr int kKonstanteHoehe = 4650;

} // namespace

Konstante::Konstante(QWidget* eltern) : QWidget(eltern)
{
    kleinfensterEinrichten(this, kKonstanteBreite, kKonstanteHoehe);
    steuerelement<QLabel>(this, "Label1", 180, 180, 1215, 255, QStringLiteral("Name:"));
    steuerelement<QLabel>(this, "Label2", 1620, 180, 1500, 255, QStringLiteral("Definition:"));
    const ShellZustand& z = shellZustand();
    for (int i = 1; i <= 10; ++i) {
        // Rows are 360 twips apart, starting at 480: slot 1 sits at 480, slot 10 at 3720.
        const int oben = 480 + 360 * (i - 1);
        // Names get the odd control numbers and definitions the even ones, so slot 3 uses Text5
        // and Text6.
        const QByteArray name = "Text" + QByteArray::number(2 * i - 1);
        const QByteArray definition = "Text" + QByteArray::number(2 * i);
        namen_[size_t(i)] = steuerelement<QLineEdit>(this, name.constData(), 60, oben, 1215, 315);
        definitionen_[size_t(i)] = steuerelement<QLineEdit>(this, definition.constData(), 1560, oben, 6915, 315);
        namen_[size_t(i)]->setText(z.nutzerNamen[size_t(i)]);
        definitionen_[size_t(i)]->setText(z.nutzerDefinitionen[size_t(i)]);
    }
    auto* command1 = steuerelement<QPushButton>(this, "Command1", 60, 4200, 1755, 315, QStringLiteral("&Übernehmen"));
    auto* command2 = steuerelement<QPushButton>(this, "Command2", 2040, 4200, 1635, 315, QStringLiteral("S&peichern"));
    auto* command3 = steuerelement<QPushButton>(this, "Command3", 3900, 4200, 1635, 315, QStringLiteral("&Schließen"));
    for (QPushButton* b : {command1, command2, command3})
        b->setAutoDefault(false);
    connect(command1, &QPushButton::clicked, this, [this] { uebernehmen(); });
    connect(command2, &QPushButton::clicked, this, [this] { speichern(); });
    connect(command3, &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
}

bool Konstante::uebernehmen()
{
    const bool englisch = englischeOberflaeche();
    for (int i = 1; i <= 10; ++i) {
        // Each slot is checked name first, then definition, so the message names the first
        // unstorable box in slot order.
        for (const bool name : {true, false}) {
            const QString text = (name ? namen_ : definitionen_)[size_t(i)]->text();
            // The first character that would come back from the file as "?".
            const QString zeichen = nichtSpeicherbareZeichen(text).section(QLatin1Char(' '), 0, 0);
            if (zeichen.isEmpty())
                continue;
            const QString feld = (name ? QStringLiteral("Name %1") : QStringLiteral("Definition %1")).arg(i);
            warnen(this, QStringLiteral("Konstante und Funktionen"),
                   englisch ? QStringLiteral("%1 holds the character '%2', which Kurvanix cannot store. "
                                             "Nothing was taken over.")
                                  .arg(feld, zeichen)
                            : QString::fromUtf8("%1 enthält das Zeichen '%2', das Kurvanix nicht speichern kann. "
                                                "Es wurde nichts übernommen.")
                                  .arg(feld, zeichen));
            // Returns before any box is copied, which also keeps speichern from writing anything.
            return false;
        }
    }
    ShellZustand& z = shellZustand();
    // Only reached when all twenty boxes passed the check, so the copy is all or nothing.
    for (size_t i = 1; i <= 10; ++i) {
        z.nutzerNamen[i] = namen_[i]->text();
        z.nutzerDefinitionen[i] = definitionen_[i]->text();
    }
    return true;
}

bool Konstante::speichern()
{
    if (!uebernehmen())
        return false;
    QString grund;
    // On failure, grund receives the reason text that the message below shows.
    const bool datei = writeLines(konstantenDatei(), konstantenZeilen(), &grund);
    if (!datei) {
        const Dateimeldung m =
            speichernFehlerMeldung(QString::fromLatin1(konstantenDateiName), grund, englischeOberflaeche());
        warnen(this, m.titel, m.text);
    }
    // The start-up reads the constants from the profile alone: without this,
    // the saved pairs would be gone at the next start, and a profile written
    // later by any window keeps the pairs it holds then.
    const bool profil = profilSpeichern(this);
    // The profile is saved even when the file write failed; the result is true only when both
    // writes succeeded.
    return datei && profil;
}

} // namespace kx
