// A file that breaks the rule on purpose: the boundary check must refuse this tree.
#include <SDL2/SDL.h>
