/*
 * Finds a topic's address in the table, or the first entry's address when none matches.
 */
#include "common/Formelsammlung.h"

namespace kx {

QString formeladresse(Formelthema thema)
{
    for (const Formeladresse& a : formeladressen)
        if (a.thema == thema)
            return QString::fromLatin1(a.adresse);
    return QString::fromLatin1(formeladressen.front().adresse);
}

} // namespace kx
