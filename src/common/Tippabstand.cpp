/*
 * Counts the edits between a and b, letters' case folded, as an edit-distance table kept to one
 * row that is overwritten row by row; lengths alone too far apart end it early.
 */
#include "common/Tippabstand.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kx {

int tippAbstand(QStringView a, QStringView b, int grenze)
{
    // Each letter of the length difference takes one edit, so the distance is already past grenze.
    if (std::abs(int(a.size()) - int(b.size())) > grenze)
        return grenze + 1;
    std::vector<int> zeile(size_t(b.size()) + 1);
    for (size_t j = 0; j < zeile.size(); ++j)
        zeile[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int links = int(i);
        int diagonal = zeile[0];
        zeile[0] = links;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int oben = zeile[size_t(j)];
            const bool gleich = a[i - 1].toCaseFolded() == b[j - 1].toCaseFolded();
            // The cell for i, j: a letter dropped (above), added (left), or changed or kept
            // (diagonal, the previous row's value saved before it was overwritten).
            links = std::min({oben + 1, links + 1, diagonal + (gleich ? 0 : 1)});
            diagonal = oben;
            zeile[size_t(j)] = links;
        }
    }
    return std::min(zeile.back(), grenze + 1);
}

} // namespace kx
