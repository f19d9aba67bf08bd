// The captions of bit rows A and B in the right panel, level with their rows; the ASK and the FSK
// page both show them.
#include "pages/framework/page_framework.h"

namespace tastmod {
namespace {

constexpr KitLine captionA{460, 236, &ColourScheme::colSignalA, 32, 1, "← PCM-Signal A"_cp};
constexpr KitLine captionB{460, 310, &ColourScheme::colSignalB, 32, 1, "← PCM-Signal B"_cp};

} // namespace

void PageFramework::captionPcmA() { s.drawKitLine(captionA); }
void PageFramework::captionPcmB() { s.drawKitLine(captionB); }

} // namespace tastmod
