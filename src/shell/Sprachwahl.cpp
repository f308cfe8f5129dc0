/*
 * Builds the two language windows on the shared Sprachwahl base. The base stacks one radio button
 * per caption, puts two push buttons below them and ties the first two options to German and
 * English. Choosing either sets the interface language and then re-applies Qt's own texts.
 * qtTexteZurSprache keeps one German Qt translator, loaded on first need and swapped in or out on
 * each call.
 */
#include "shell/Sprachwahl.h"

#include "shell/Fensterregister.h"
#include "shell/Kleinfenster.h"
#include "shell/Rueckfrage.h"
#include "shell/ShellZustand.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>

namespace kx {

Sprachwahl::Sprachwahl(const QList<const char*>& optionen, const char* schliessenEn, QWidget* parent)
    : QWidget(parent)
{
    // Height grows with the option count: four options give 240 + 4·330 = 1560 for the buttons'
    // top and a window height of 2055; five give 1890 and 2385.
    const int knopfOben = 240 + int(optionen.size()) * 330;
    kleinfensterEinrichten(this, 3390, knopfOben + 495);
    for (int i = 0; i < optionen.size(); ++i) {
        // Names count from 1, so "Option1" is optionen_[0] and matches option(1).
        const QByteArray name = "Option" + QByteArray::number(i + 1);
        optionen_ << steuerelement<QRadioButton>(this, name.constData(), 240, 120 + i * 330, 2910, 285,
                                                 QString::fromUtf8(optionen[i]));
    }
    const bool en = englischeOberflaeche();
    // Slot 0 of commands_ stays null so that command(n) can index with n directly.
    commands_[1] = steuerelement<QPushButton>(this, "Command1", 120, knopfOben, 1500, 375,
                                              en ? QStringLiteral("&Save") : QString::fromUtf8("&Übernehmen"));
    commands_[2] = steuerelement<QPushButton>(this, "Command2", 1770, knopfOben, 1500, 375,
                                              en ? QString::fromUtf8(schliessenEn) : QString::fromUtf8("&Schließen"));
    connect(commands_[2], &QPushButton::clicked, this, [this] { fensterSchliessen(this); });
    // The base needs at least two options, since indexes 0 and 1 are wired unchecked. clicked
    // fires only on a user click, not on the setChecked below.
    connect(optionen_[0], &QRadioButton::clicked, this, [] {
        oberflaechenspracheSetzen(Oberflaechensprache::Deutsch);
        qtTexteZurSprache();
    });
    connect(optionen_[1], &QRadioButton::clicked, this, [] {
        oberflaechenspracheSetzen(Oberflaechensprache::Englisch);
        qtTexteZurSprache();
    });

    // Preselects the current language after the connections. setChecked emits no clicked, so
    // opening the window changes nothing.
    optionen_[englischeOberflaeche() ? 1 : 0]->setChecked(true);
    obenMittigPlatzieren(this, 200);
}

QRadioButton* Sprachwahl::option(int n) const
{
    // 1-based. Out of range, including 0, gives null.
    return n >= 1 && n <= optionen_.size() ? optionen_[n - 1] : nullptr;
}

QPushButton* Sprachwahl::command(int n) const
{
    return n >= 1 && n <= 2 ? commands_[n] : nullptr;
}

Form74::Form74(QWidget* parent)
    : Sprachwahl({"Deutsch/German", "Englisch/English", "Italienisch/Italiano", "Französisch"}, "&Close", parent)
{
}

land::land(QWidget* parent)
    : Sprachwahl({"Deutsch", "English", "Italiano", "Französisch", "Spanisch/Espanol"}, "&Exit", parent)
{
}

void qtTexteZurSprache()
{
    // Kept across calls. QPointer turns null if the application deletes the translator it owns.
    static QPointer<QTranslator> deutsch;
    // Removed first so that a switch to English falls back to Qt's built-in English texts.
    if (deutsch)
        QCoreApplication::removeTranslator(deutsch);
    if (englischeOberflaeche())
        return;
    // Loaded only once. A failed load deletes the translator, leaves Qt in English and lets the
    // next call try again.
    if (!deutsch) {
        auto* t = new QTranslator(QCoreApplication::instance());
        if (!t->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete t;
            return;
        }
        deutsch = t;
    }
    QCoreApplication::installTranslator(deutsch);
}

Fenstereintrag form74Eintrag()
{
    // Form74 has a German and an English caption. land passes one caption holding both words.
    return eintragVon<Form74>("Form74", "Spracheinstellungen", "Languages");
}

Fenstereintrag landEintrag()
{
    return eintragVon<land>("land", " Sprachen  Languages");
}

} // namespace kx
