// The entry of the two PCM signals when a page opens. Each bit is asked for by a "?" that blinks
// in its cell while the channel letter blinks in the bottom bar; "0" gives a 0, every other key a 1,
// and Enter leaves the page for the menu at once.
#include "shell/program.h"

#include <array>

namespace tastmod {
namespace {

constexpr auto barText = &ColourScheme::colBarText;

// The four blanks before the full stop leave room for the blinking channel letter at x 360.
constexpr std::array<KitLine, 2> promptLines{{
    {5, 466, barText, 31, 1, "Wählen Sie 8 Bit je 0 oder 1 als PCM-Signal für Kanal    ."_cp},
    {490, 466, barText, 31, 1, "<┘=Menü"_cp},
}};

constexpr float channelLetterX = 360;
constexpr float channelLetterY = 466;

// Page 3 names the channels of its two signals beside the rows.
constexpr auto sigA = &ColourScheme::colSignalA;
constexpr auto sigB = &ColourScheme::colSignalB;

constexpr std::array<KitLine, 2> qpskCaptionA{{
    {460, 225, sigA, 32, 1, "← ADR/DAB/NICAM Kanal L bzw."_cp},
    {460, 237, sigA, 32, 1, "← WLAN 2MBit/s Teilsignal 1 "_cp},
}};

constexpr std::array<KitLine, 2> qpskCaptionB{{
    {460, 300, sigB, 32, 1, "← ADR/DAB/NICAM Kanal R bzw."_cp},
    {460, 312, sigB, 32, 1, "← WLAN 2MBit/s Teilsignal 2 "_cp},
}};

} // namespace

void Program::drawEntryPrompt()
{
    drawKitLines(promptLines);
    sys.drawLine(485, 464, 485, 478, colForeground);
    sys.drawLine(552, 464, 552, 478, colForeground);
}

void Program::enterPcmA()
{
    sys.setColours(colSignalA, colBackground);
    if (menuChoice == 3)
        drawKitLines(qpskCaptionA);
    drawEntryPrompt();
    channelLetter = menuChoice == 3 ? "L" : "A";
    setRowA();
    for (std::size_t k = 1; k <= 8; ++k) {
        readBitKey();
        pcmA[k] = bitValue;
        if (pcmA[k] == 0)
            drawPcmBit0();
        else
            drawPcmBit1();
    }
}

void Program::enterPcmB()
{
    sys.setColours(colSignalB, colBackground);
    if (menuChoice == 3)
        drawKitLines(qpskCaptionB);
    drawEntryPrompt();
    channelLetter = menuChoice == 3 ? "R" : "B";
    setRowB();
    for (std::size_t k = 1; k <= 8; ++k) {
        readBitKey();
        pcmB[k] = bitValue;
        if (pcmB[k] == 0)
            drawPcmBit0();
        else
            drawPcmBit1();
    }
}

void Program::readBitKey()
{
    // The key is read before the blink and acted on after it: one key per cycle, typed-ahead keys
    // in order.
    for (;;) {
        bitText = sys.readKey();
        sys.waitSeconds(0.12);
        sys.kitText(labelY, labelX, colPrompt, 35, 1, "?");
        sys.kitText(channelLetterY, channelLetterX, colPrompt, 31, 1, channelLetter);
        sys.waitSeconds(0.12);
        sys.kitText(labelY, labelX, colBackground, 35, 1, "?");
        sys.kitText(channelLetterY, channelLetterX, colBackground, 31, 1, channelLetter);
        if (bitText.empty())
            continue;
        if (bitText == "\x0d")
            goToMenu();
        // Letters, blanks, cursor and function keys: all of them are a 1.
        if (bitText != "0")
            bitText = "1";
        bitValue = static_cast<float>(textToNumber(bitText));
        return;
    }
}

} // namespace tastmod
