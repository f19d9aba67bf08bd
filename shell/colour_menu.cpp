// The colour menu in the lower box of the menu screen: five schemes, one key each. Only the
// lower-case letters (and Enter) select; any other key leaves the scheme as it is. Either way
// the menu is drawn anew.
#include "shell/screen_layout.h"
#include "shell/shell.h"

#include <array>

namespace tastmod {
namespace {

constexpr auto fg = &ColourScheme::colForeground;

constexpr std::array<KitLine, 13> colourMenuLines{{
    {30, 360, fg, 31, 1, "* Farbdarstellung in vollen Farben                        "},
    {30, 375, fg, 31, 1, "* Druckfarben Schwarz auf Weiß -  einfarbig               "_cp},
    {30, 390, fg, 31, 1, "* Druckfarben Weiß auf schwarz -  einfarbig               "_cp},
    {30, 405, fg, 31, 1, "* Hintergrund schwarz, sonst farbig  "},
    {30, 420, fg, 31, 1, "* Hintergrund weiß,    sonst farbig für Windows-Farbdruck "_cp},
    // The key column; arrowhead, "─" and "┘" make the Enter key symbol.
    {470, 360, fg, 31, 1, "=  RETURN = "},
    {558, 363, fg, 31, 1, "\x07"},
    {562, 360, fg, 31, 1, "─"_cp},
    {568, 359, fg, 31, 1, "┘"_cp},
    {470, 375, fg, 31, 1, "=  s "},
    {470, 390, fg, 31, 1, "=  w "},
    {470, 405, fg, 31, 1, "=  f "},
    {470, 420, fg, 31, 1, "=  c "},
}};

struct SchemeKey {
    std::string_view key;
    void (Shell::*select)();
};

constexpr std::array<SchemeKey, 5> schemeKeys{{
    {"\x0d", &Shell::schemeFullColour},
    {"s", &Shell::schemePrintBlackOnWhite},
    {"w", &Shell::schemePrintWhiteOnBlack},
    {"f", &Shell::schemeBlackBackground},
    {"c", &Shell::schemeWhiteBackground},
}};

} // namespace

void Shell::colourMenu()
{
    layout::fill(sys, layout::lowerBox, s.colBackground);
    s.drawKitLines(colourMenuLines);
    sys.drawLine(0, 463, 639, 463, s.colForeground);

    std::string key;
    while (key.empty())
        key = blinkQuestionMarks(560, 390, s.colSignalB, s.colSignalC);

    // The key is echoed in the text foreground the menu screen left behind (the highlight colour).
    sys.locateText(27, 73);
    sys.printText(key);
    for (const SchemeKey& choice : schemeKeys)
        if (key == choice.key)
            (this->*choice.select)();
    layout::fill(sys, layout::lowerBox, s.colBackground);
    goToMenu();
}

} // namespace tastmod
