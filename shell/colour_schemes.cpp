// The five colour schemes. Each sets all twelve roles at once; nothing is drawn until the next
// screen is entered. colBackground is also the background value handed to setColours (0 black,
// 7 light grey, 63 white), which is why a role holding 63 draws in colour 15.
#include "shell/shell.h"

namespace tastmod {
namespace {

// Columns: foreground, background, bar, signal A, highlight, signal B, signal C, bar text,
// DCF77 pulse, phase 45°, diagram, phase 315°.
constexpr ColourScheme fullColour{15, 7, 1, 1, 14, 4, 10, 14, 2, 5, 8, 11};
constexpr ColourScheme printBlackOnWhite{8, 63, 63, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr ColourScheme printWhiteOnBlack{15, 0, 0, 15, 15, 15, 15, 14, 15, 15, 15, 15};
constexpr ColourScheme blackBackground{15, 0, 0, 9, 14, 12, 10, 14, 10, 5, 15, 11};
constexpr ColourScheme whiteBackground{8, 63, 63, 1, 6, 12, 2, 4, 2, 5, 8, 3};

} // namespace

void Shell::schemeFullColour() { static_cast<ColourScheme&>(s) = fullColour; }
void Shell::schemePrintBlackOnWhite() { static_cast<ColourScheme&>(s) = printBlackOnWhite; }
void Shell::schemePrintWhiteOnBlack() { static_cast<ColourScheme&>(s) = printWhiteOnBlack; }
void Shell::schemeBlackBackground() { static_cast<ColourScheme&>(s) = blackBackground; }
void Shell::schemeWhiteBackground() { static_cast<ColourScheme&>(s) = whiteBackground; }

} // namespace tastmod
