// SPDX-License-Identifier: GPL-3.0-or-later
// The exit question, drawn into the empty lower box of the menu screen. "j", "J" and Enter end
// the program after the farewell tune; "n" and "N" go back to the menu. Other keys are ignored:
// the question keeps waiting.
#include "shell/shell.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

// The question, with the Enter key symbol (arrowhead, "─", "┘") in the gap after "oder".
constexpr std::array<KitLine, 4> question{{
    {50, 440, colSignalB, KitFont::symbols, 1, TextKey::exitQuestion},
    {425, 443, colSignalB, KitFont::symbols, 1, "\x07"},
    {429, 440, colSignalB, KitFont::symbols, 1, "─"_cp},
    {435, 439, colSignalB, KitFont::symbols, 1, "┘"_cp},
}};

} // namespace

void Shell::exitQuestion()
{
    exitQuestionTune();
    s.drawKitLines(question);
    sys.tellScreenState({ScreenState::Kind::ExitQuestion, {}, 0, 0, {}, {}});
    for (;;) {
        std::string key = blinkQuestionMarks(560, 440, s.colour(colSignalB), s.colour(colSignalB));
        if (key == "\x0d")
            key = "j";
        if (key == "j" || key == "J") {
            farewellTune();
            sys.endProgram();
        }
        if (key == "n" || key == "N")
            goToMenu();
    }
}

} // namespace tastmod
