#pragma once
// Whether a text the program shows is German: the tests of the English
// interface fail on the first German word of a message or a box.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <set>

namespace kxtest {

// The signs of German in a text, and the first of them (empty when there is
// none): the German quotes „ and “, a word with an umlaut or ß, or one of
// the words the program's German texts are built from and its English ones
// never hold (articles, verbs, the nouns of its messages). A word counts as
// written or with a capital at the start of a sentence; "Im" alone is the
// imaginary part (Im(z)), not the German "im".
inline QStringList deutscheWoerterIn(const QString& text)
{
    static const std::set<QString> woerter = {
        // articles, pronouns, particles, prepositions
        "der", "die", "das", "den", "dem", "des", "ein", "eine", "einen", "einem", "einer", "kein", "keine",
        "keinen", "keinem", "keiner", "nicht", "und", "oder", "mit", "nach", "zu", "zum", "zur", "für", "von",
        "vom", "im", "bei", "beim", "hier", "durch", "sie", "sich", "nur", "noch", "auch", "ohne", "zwischen",
        "bitte", "wirklich", "ja", "nein", "soll", "sollen", "wollen",
        // verbs
        "ist", "sind", "wird", "werden", "wurde", "wurden", "konnte", "kann", "können", "muss", "müssen", "darf",
        "hat", "haben", "gibt", "liegt", "liegen", "enthält", "fehlt", "fehlen", "verlassen", "gefunden",
        "gelesen", "gespeichert", "gedruckt", "geschrieben", "gestartet", "angezeigt", "angezeigte", "ersetzt",
        "definiert", "abbrechen", "ändern",
        // adjectives
        "voll", "tiefer", "höher", "groß", "unbekannt", "ungültig", "falsch", "leer", "zuviele", "viele",
        // the nouns of the messages
        "Extremum", "Nachbarpunkt", "Schritt", "Schritten", "Abbruch", "Polstelle", "Sprung", "Wert", "Werte",
        "Zahlenbereich", "Formelsammlung", "Sammlung", "Lösung", "Tabelle", "Datei", "Öffnen", "Zahl", "Zahlen",
        "Feld", "Felder", "Wort", "Fehler", "Gleichung", "Gleichungen", "Blatt", "Objekt", "Objekte", "Pfeile",
        "Funktion", "Eingabe", "Seite", "Punkt", "Punkte", "Gerade", "Kreis", "Dreieck", "Winkel", "Nenner",
        "Programm", "Ordner", "Anzahl", "Bereich", "Stelle", "Ende", "Sekunden", "Zeichnung", "Fenster",
    };
    QStringList gefunden;
    for (QChar q : {QChar(0x201E), QChar(0x201C)})
        if (text.contains(q))
            gefunden << QString(q);
    static const QRegularExpression wort(QStringLiteral("\\p{L}+"));
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    for (auto it = wort.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.contains(umlaut) || woerter.count(w)
            || (w != QLatin1String("Im") && w.front().isUpper() && woerter.count(w.front().toLower() + w.mid(1))))
            gefunden << w;
    }
    return gefunden;
}

inline QString deutschesWortIn(const QString& text)
{
    const QStringList w = deutscheWoerterIn(text);
    return w.isEmpty() ? QString() : w.front();
}

} // namespace kxtest
