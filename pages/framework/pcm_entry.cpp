// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the two PCM signals when a page opens. Each bit is asked for by a "?" that blinks
// in its cell while the channel letter blinks in the bottom bar; "0" gives a 0, every other key a 1,
// and Enter leaves the page for the menu at once.
#include "pages/framework/page_framework.h"
#include "shell/screen_layout.h"

#include <array>
#include <utility>

namespace tastmod {

using enum ColourRole;

namespace {

// The four blanks before the full stop leave room for the blinking channel letter at x 360.
constexpr std::array<KitLine, 2> promptLines{{
    {5, layout::bottomBarTextY, colBarText, KitFont::symbols, 1, TextKey::entryPrompt},
    {490, layout::bottomBarTextY, colBarText, KitFont::symbols, 1, TextKey::entryMenuKey},
}};

constexpr float channelLetterX = 360;
constexpr float channelLetterY = layout::bottomBarTextY;

} // namespace

void PageFramework::drawEntryPrompt()
{
    s.drawKitLines(promptLines);
    layout::drawBottomBarDivider(sys, 485, s.colour(colForeground));
    layout::drawBottomBarDivider(sys, 552, s.colour(colForeground));
}

void PageFramework::enterPcmA()
{
    enterPcm(s.pcmA, colSignalA, page().entryCaptionA, page().channelA, &PageFramework::setRowA, 'A');
}

void PageFramework::enterPcmB()
{
    // A page of one signal asks for A alone.
    if (page().signals != 2)
        return;
    enterPcm(s.pcmB, colSignalB, page().entryCaptionB, page().channelB, &PageFramework::setRowB, 'B');
}

void PageFramework::enterPcm(PcmSignal& signal, ColourRole colour, std::span<const KitLine> caption,
                             std::string_view channel, void (PageFramework::*setRow)(), char asked)
{
    sys.setColours(s.colour(colour), s.colour(colBackground));
    s.drawKitLines(caption);
    drawEntryPrompt();
    (this->*setRow)();
    storeRow(signal, asked, channel);
}

PcmBit PageFramework::readBitKey(std::string_view channelLetter)
{
    // The key is read before the blink and acted on after it: one key per cycle, typed-ahead keys
    // in order.
    for (;;) {
        std::string bitText = sys.readKey();
        sys.waitSeconds(0.12);
        sys.kitTextAt(s.labelX, s.labelY, s.colRow, KitFont::letters, 1, "?");
        sys.kitTextAt(channelLetterX, channelLetterY, s.colRow, KitFont::symbols, 1, channelLetter);
        sys.waitSeconds(0.12);
        sys.kitTextAt(s.labelX, s.labelY, s.colour(colBackground), KitFont::letters, 1, "?");
        sys.kitTextAt(channelLetterX, channelLetterY, s.colour(colBackground), KitFont::symbols, 1, channelLetter);
        if (bitText.empty())
            continue;
        if (bitText == "\x0d")
            goToMenu();
        // Letters, blanks, cursor and function keys: all of them are a 1.
        if (bitText != "0")
            bitText = "1";
        const auto bitValue = static_cast<float>(textToNumber(bitText));
        return {bitValue, std::move(bitText)};
    }
}

} // namespace tastmod
