#pragma once
// The colour elements of the whole program: every colour the user can set,
// with its place in the colour window's tree, its German and English text,
// its variable in the shell state and the profile items of its channels.
#include "shell/ShellZustand.h"

#include <QString>
#include <span>

namespace kx {

// A group node of the colour tree.
struct Farbgruppe {
    const char* schluessel;
    const char* textDe;
    const char* textEn;     // nullptr: the English tree has no such group
    const char* eltern;     // key of the parent group; nullptr for a root
};

struct Farbelement {
    const char* schluessel; // "allgemein1", "z10", "gg"
    const char* gruppe;     // key of the group node it hangs under
    const char* textDe;     // the node's text and the element's name
    const char* textEn;     // nullptr: not in the English tree
    Farbe ShellZustand::*farbe;
    int profilEintrag;      // profile item of the red channel; green and blue follow
    bool variante;          // channels that the profile may also hold as texts
};

// The groups in the order the tree is built.
std::span<const Farbgruppe> farbgruppen();
// All 47 elements in tree order.
std::span<const Farbelement> farbelemente();

// The element whose German or English text is the text, or nullptr.
const Farbelement* farbelementMitText(const QString& text);

} // namespace kx
