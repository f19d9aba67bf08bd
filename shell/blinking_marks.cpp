// SPDX-License-Identifier: GPL-3.0-or-later
// The blinking "?" and "¿" with which the colour menu and the exit question wait for their key.
#include "shell/shell.h"

namespace tastmod {

using enum ColourRole;

std::string Shell::blinkQuestionMarks(int x, int y, int colFirst, int colSecond)
{
    // The key is read before the blink and acted on after it, as in every wait of the program.
    std::string key = sys.readKey();
    sys.kitTextAt(x, y, colFirst, KitFont::symbols, 0, "?");
    sys.waitSeconds(0.2);
    sys.kitTextAt(x, y, s.colour(colBackground), KitFont::symbols, 0, "?");
    sys.kitTextAt(x, y, colSecond, KitFont::symbols, 0, "¿"_cp);
    sys.waitSeconds(0.2);
    sys.kitTextAt(x, y, s.colour(colBackground), KitFont::symbols, 0, "¿"_cp);
    return key;
}

} // namespace tastmod
