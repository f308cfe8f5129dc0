#include "render/Zeichenziel.h"
