// SPDX-License-Identifier: GPL-3.0-or-later
// A file that breaks the rule on purpose: the boundary check must refuse this tree.
#include <SDL2/SDL.h>
