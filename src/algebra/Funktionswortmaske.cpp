#include "algebra/Funktionswortmaske.h"

#include "term/Termwoerter.h"

#include <algorithm>
#include <vector>

namespace kx {

namespace {

struct Maske {
    QString wort;
    QChar zeichen;
};

// The hidden words, longest first, each with its character from U+E000 on.
// They are taken from the language's table, so that a word the language
// gains is hidden too.
const std::vector<Maske>& masken()
{
    static const std::vector<Maske> m = [] {
        std::vector<QString> woerter;
        for (const Termwort& w : termwoerter())
            if (w.gilt(false) && (w.funktion() || w.wort == "PI"))
                woerter.push_back(QString::fromLatin1(w.wort.data(), qsizetype(w.wort.size())));
        woerter.push_back(QStringLiteral("E"));
        std::stable_sort(woerter.begin(), woerter.end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
        std::vector<Maske> liste;
        char16_t zeichen = 0xE000;
        for (const QString& w : woerter)
            liste.push_back({w, QChar(zeichen++)});
        return liste;
    }();
    return m;
}

} // namespace

QString funktionswoerterMaskieren(QString gross)
{
    for (const Maske& m : masken())
        gross.replace(m.wort, QString(m.zeichen));
    return gross;
}

QString funktionswoerterZurueck(QString maskiert)
{
    for (const Maske& m : masken())
        maskiert.replace(m.zeichen, m.wort);
    return maskiert;
}

} // namespace kx
