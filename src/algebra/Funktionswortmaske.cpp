#include "algebra/Funktionswortmaske.h"

namespace kx {

namespace {

struct Maske {
    const char* wort;
    char16_t zeichen;
};

// The order matters: a word is hidden before any shorter word it contains.
constexpr Maske masken[] = {
    {"SINH", 209}, {"COSH", 210}, {"SIN", 201}, {"COS", 202}, {"TAN", 203}, {"LN", 204},
    {"ABS", 205},  {"EXP", 206},  {"INT", 207}, {"SQR", 208}, {"E", 211},   {"PI", 212},
};

} // namespace

QString funktionswoerterMaskieren(QString gross)
{
    for (const Maske& m : masken)
        gross.replace(QLatin1String(m.wort), QString(QChar(m.zeichen)));
    return gross;
}

QString funktionswoerterZurueck(QString maskiert)
{
    for (const Maske& m : masken)
        maskiert.replace(QChar(m.zeichen), QLatin1String(m.wort));
    return maskiert;
}

} // namespace kx
