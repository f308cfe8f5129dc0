/*
 * Reads the term as an exact polynomial quotient, cancels it and returns its text; each reading or
 * calculation failure caught here becomes one of the fixed answer texts.
 */
#include "Vereinfachen.h"

#include "Polynom.h"

namespace termix {

std::string vereinfachen(const std::string& term)
{
    try {
        return polynom::termLesen(term).gekuerzt().text();
    } catch (const polynom::NichtLesbar&) {
        return kNichtLesbar;
    } catch (const polynom::DurchNull&) {
        return kDurchNull;
    } catch (const polynom::ZuLang&) {
        return kZuLang;
    } catch (const polynom::Ueberlauf&) {
        return kZuLang;
    }
}

// Only the first line is the task; no lines at all reads as unreadable.
std::string aufgabeBeantworten(const std::vector<std::string>& zeilen)
{
    return zeilen.empty() ? std::string(kNichtLesbar) : vereinfachen(zeilen.front());
}

} // namespace termix
