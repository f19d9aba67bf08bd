// SPDX-License-Identifier: GPL-3.0-or-later
// The forward-channel curve of signal A and the back-channel curve of signal B. Each bit is one
// 54-pixel cell of a sine of amplitude 12 whose period depends on the bit, and the phase runs on
// across the cell borders (continuous-phase FSK):
//
//   forward channel  zero line 277  bit 1: 10.8 px (5 periods), bit 0: 18 px (3 periods)
//   back channel     zero line 352  bit 1: 21.5 px (2.51 periods), bit 0: 36 px (1.5 periods)
//
// Forward cells hold whole periods, so every bit starts and ends on the zero line rising and the
// phase stays 0. A back-channel 0 ends on the zero line falling, and half a turn added after every
// bit carries the curve on; after a 1 it resumes about 4 degrees off, under a pixel.
#include "pages/fsk/fsk_page.h"

namespace tastmod {

using enum ColourRole;

namespace {

constexpr float amplitude = 12;

struct Channel {
    float zeroY;
    float periodOne;    // bit 1
    float periodZero;   // every other value
};

constexpr Channel forward{signal_area::curveZeroA, 10.8f, 18.0f};
// 21.5, not 21.6: the cell then holds slightly more than two and a half periods.
constexpr Channel back{signal_area::curveZeroB, 21.5f, 36.0f};

float periodFor(const Channel& channel, float bit) { return bit == 1 ? channel.periodOne : channel.periodZero; }

} // namespace

void FskPage::drawFskOscillogramA()
{
    sys.setColours(s.colour(colSignalA));
    s.carrierAmplitude = amplitude;
    // Whatever phase another curve left, the forward channel starts at 0.
    s.carrierPhase = 0;
    frame.forEachCell(s.pcmA, [this](float bit) { fskBitSegmentA(periodFor(forward, bit)); });
}

void FskPage::drawFskOscillogramB()
{
    sys.setColours(s.colour(colSignalB));
    s.carrierAmplitude = amplitude;
    s.carrierPhase = 0;
    frame.forEachCell(s.pcmB, [this](float bit) { fskBitSegmentB(periodFor(back, bit)); });
}

void FskPage::fskBitSegment(float zeroY, float fskPeriod)
{
    frame.carrierCell(zeroY, s.carrierAmplitude, fskPeriod, s.carrierPhase);
}

void FskPage::fskBitSegmentA(float fskPeriod) { fskBitSegment(forward.zeroY, fskPeriod); }

void FskPage::fskBitSegmentB(float fskPeriod)
{
    fskBitSegment(back.zeroY, fskPeriod);
    s.carrierPhase += s.pi;
}

} // namespace tastmod
