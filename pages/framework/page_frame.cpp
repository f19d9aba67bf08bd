// What the three pages share around their pictures: the dividers, the section labels, the key
// loop of a finished page and its ending.
//
//   circuits (upper left) | phasors or table (upper right)      divider x 457, y 17..462
//   ----------------------+--------------------------------     divider y 205
//   bit rows and curves   | explanations
//   bottom bar: key hints (1..484) | "<┘=Menü" field
#include "shell/program.h"

#include <array>

namespace tastmod {
namespace {

constexpr auto fg = &ColourScheme::colForeground;

constexpr KitLine circuitsLabel{5, 18, fg, 35, 1, "Schaltungen:"};
constexpr KitLine phasorsLabel{462, 18, fg, 35, 1, "Zeigerbilder:"};
constexpr KitLine oscillogramsLabel{5, 207, fg, 35, 1, "Oszillogramme:"};
constexpr KitLine explanationsLabel{462, 207, fg, 35, 1, "Erläuterungen:"_cp};

constexpr auto barText = &ColourScheme::colBarText;

constexpr std::array<KitLine, 2> keyHints{{
    {5, 466, barText, 31, 1, "Neue PCM-Signale mit"},
    {200, 466, barText, 31, 1, "Drucken = F12 + »PRINT SCREEN«"_cp},
}};

// The cursor-up key symbol: the arrow inside the key-cap outline.
constexpr std::string_view upArrow = "\x15";
constexpr std::string_view keyCap = "\x12";

} // namespace

void Program::drawPageFrame()
{
    sys.drawLine(457, 17, 457, 462, colForeground);
    sys.drawLine(1, 205, 638, 205, colForeground);
}

void Program::drawSectionLabels()
{
    drawKitLines({&circuitsLabel, 1});
    // Page 2 has its V.23 table up there instead of phasor diagrams.
    if (menuChoice == 1 || menuChoice == 3)
        drawKitLines({&phasorsLabel, 1});
    drawKitLines({&oscillogramsLabel, 1});
    drawKitLines({&explanationsLabel, 1});
}

void Program::pageKeyLoop()
{
    // The entry prompt gives way to the key hints; the "<┘=Menü" field stays.
    sys.fillBox(1, 464, 484, 478, colBackground);
    drawKitLines(keyHints);
    sys.drawLine(180, 464, 180, 478, colForeground);
    // The symbol is hidden whenever the loop looks for a key, so a key ends the page within a second.
    for (;;) {
        if (sys.keyWaiting())
            return;
        sys.waitSeconds(0.5);
        sys.kitText(468, 158, colBarText, 31, 1, upArrow);
        sys.kitText(466, 156, colBarText, 31, 1, keyCap);
        sys.waitSeconds(0.5);
        sys.kitText(468, 158, colBackground, 31, 1, upArrow);
        sys.kitText(466, 156, colBackground, 31, 1, keyCap);
        // A press that came before the first page's handlers were installed runs now.
        sys.setKeyTrapHandler(11, [this] { onNewSignalsKey(); });
        sys.setKeyTrapHandler(31, [this] { onPrintKey(); });
    }
}

void Program::onNewSignalsKey()
{
    if (menuChoice == 1)
        redrawAskSignals();
    else if (menuChoice == 2)
        redrawFskSignals();
    else if (menuChoice == 3)
        redrawQpskSignals();
}

void Program::endPage()
{
    // The key that ended the loop and everything typed ahead with it are thrown away, so none of
    // them acts in the menu.
    while (!sys.keyWaiting()) {
    }
    while (!sys.readKey().empty()) {
    }
    sys.keyTrapOff(11);
    goToMenu();
}

} // namespace tastmod
