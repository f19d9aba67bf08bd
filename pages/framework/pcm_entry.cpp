// The entry of the two PCM signals when a page opens. Each bit is asked for by a "?" that blinks
// in its cell while the channel letter blinks in the bottom bar; "0" gives a 0, every other key a 1,
// and Enter leaves the page for the menu at once.
#include "pages/framework/page_framework.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

// The four blanks before the full stop leave room for the blinking channel letter at x 360.
constexpr std::array<KitLine, 2> promptLines{{
    {5, 466, colBarText, 31, 1, "Wählen Sie 8 Bit je 0 oder 1 als PCM-Signal für Kanal    ."_cp},
    {490, 466, colBarText, 31, 1, "<┘=Menü"_cp},
}};

constexpr float channelLetterX = 360;
constexpr float channelLetterY = 466;

} // namespace

void PageFramework::drawEntryPrompt()
{
    s.drawKitLines(promptLines);
    sys.drawLine(485, 464, 485, 478, s.colour(colForeground));
    sys.drawLine(552, 464, 552, 478, s.colour(colForeground));
}

void PageFramework::enterPcmA()
{
    sys.setColours(s.colour(colSignalA), s.colour(colBackground));
    s.drawKitLines(page().entryCaptionA);
    drawEntryPrompt();
    s.channelLetter = page().channelA;
    setRowA();
    for (std::size_t k = 1; k <= signal_area::bitsPerRow; ++k) {
        readBitKey();
        storeAndDrawBit(s.pcmA, k);
    }
}

void PageFramework::enterPcmB()
{
    sys.setColours(s.colour(colSignalB), s.colour(colBackground));
    s.drawKitLines(page().entryCaptionB);
    drawEntryPrompt();
    s.channelLetter = page().channelB;
    setRowB();
    for (std::size_t k = 1; k <= signal_area::bitsPerRow; ++k) {
        readBitKey();
        storeAndDrawBit(s.pcmB, k);
    }
}

void PageFramework::readBitKey()
{
    // The key is read before the blink and acted on after it: one key per cycle, typed-ahead keys
    // in order.
    for (;;) {
        s.bitText = sys.readKey();
        sys.waitSeconds(0.12);
        sys.kitTextAt(s.labelX, s.labelY, s.colPrompt, 35, 1, "?");
        sys.kitTextAt(channelLetterX, channelLetterY, s.colPrompt, 31, 1, s.channelLetter);
        sys.waitSeconds(0.12);
        sys.kitTextAt(s.labelX, s.labelY, s.colour(colBackground), 35, 1, "?");
        sys.kitTextAt(channelLetterX, channelLetterY, s.colour(colBackground), 31, 1, s.channelLetter);
        if (s.bitText.empty())
            continue;
        if (s.bitText == "\x0d")
            goToMenu();
        // Letters, blanks, cursor and function keys: all of them are a 1.
        if (s.bitText != "0")
            s.bitText = "1";
        s.bitValue = static_cast<float>(textToNumber(s.bitText));
        return;
    }
}

} // namespace tastmod
