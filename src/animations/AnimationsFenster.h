#pragma once
namespace kx {
// Enters the windows of the animations, the antiderivative and the exercise tools into the window
// registry, in place of their placeholders.
void animationsFensterEintragen();
}
