// The driver of the FSK page. Not built yet: choosing it goes straight back to the menu.
#include "pages/fsk/fsk_page.h"

namespace tastmod {
namespace {

// Page 2 shows its V.23 table where the other pages have "Zeigerbilder:".
constexpr PageRecord fskRecord{
    .menuChoice = 2,
    .title = {25, 2, &ColourScheme::colForeground, 31, 1,
              ">>>       Frequenzumtastung FSK am Beispiel des Modems V.23 nach CCITT-Norm      <<<"},
    .phasorsLabel = false,
    .extraGridLines = {},
    .channelA = "A",
    .channelB = "B",
    .entryCaptionA = {},
    .entryCaptionB = {},
};

} // namespace

const PageRecord& FskPage::record() const { return fskRecord; }

void FskPage::showFskPage() { goToMenu(); }
void FskPage::redrawFskSignals() {}

} // namespace tastmod
