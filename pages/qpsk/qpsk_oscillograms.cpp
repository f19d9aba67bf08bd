// SPDX-License-Identifier: GPL-3.0-or-later
// The three curves of the QPSK page, three carrier periods (18 pixels each) in every 54-pixel
// cell, so a cell ends with the value and slope it started with, and the phase changes abruptly
// at a cell border:
//   PSK of A on y 277: a cell starts at the zero line, rising for 0 and falling for 1;
//   PSK of B on y 352: a quarter period ahead, a cell starts at a peak, the upper for 0, the lower
//     for 1, so a change of bit is a jump of 24 pixels;
//   QPSK on y 392: amplitude 17 (12 times the square root of 2), the sum of the two, each cell in
//     its phase's colour with the phase written under it at y 414.
#include "pages/qpsk/qpsk_page.h"
#include "pages/qpsk/qpsk_phases.h"

#include <array>

namespace tastmod {

using enum ColourRole;

namespace {

using signal_area::cellWidth;

constexpr float pskZeroA = signal_area::curveZeroA;
constexpr float pskZeroB = signal_area::curveZeroB;
constexpr float qpskZero = signal_area::curveZeroQpsk;
constexpr float pskAmplitude = 12;
constexpr float qpskAmplitude = 17;
constexpr float periodPixels = 18;

// Each label stands 13 pixels in from the left edge of its cell.
constexpr float firstPhaseLabelX = 28;
constexpr float phaseLabelY = 414;

constexpr KitLine captionA{460, 273, colSignalA, KitFont::small, 1, TextKey::qpskCaptionA};
constexpr KitLine captionB{460, 348, colSignalB, KitFont::small, 1, TextKey::qpskCaptionB};
constexpr KitLine captionQpsk{460, 388, colHighlight, KitFont::small, 1, TextKey::qpskCaptionQpsk};

constexpr std::array<KitLine, 3> qpskNote{{
    {472, 400, colHighlight, KitFont::small, 1, TextKey::qpskNote1},
    {472, 410, colHighlight, KitFont::small, 1, TextKey::qpskNote2},
    {472, 420, colHighlight, KitFont::small, 1, TextKey::qpskNote3},
}};

} // namespace

void QpskPage::drawPskOscillogramA()
{
    sys.setColours(s.colour(colSignalA));
    s.drawKitLine(captionA);
    frame.forEachCell(s.pcmA, [this](float bit) {
        s.carrierPhase = bit == 1 ? s.pi : 0;
        pskBitSegmentA();
    });
}

void QpskPage::drawPskOscillogramB()
{
    sys.setColours(s.colour(colSignalB));
    s.drawKitLine(captionB);
    frame.forEachCell(s.pcmB, [this](float bit) {
        s.carrierPhase = bit == 0 ? 0 : s.pi;
        pskBitSegmentB();
    });
}

void QpskPage::pskBitSegmentA()
{
    frame.carrierCell(pskZeroA, pskAmplitude, periodPixels, s.carrierPhase);
}

void QpskPage::pskBitSegmentB()
{
    // The Q branch's carrier is the I branch's turned by 90°.
    frame.carrierCell(pskZeroB, pskAmplitude, periodPixels, s.carrierPhase, s.pi / 2);
}

void QpskPage::drawQpskOscillogram()
{
    // The curve gives each point its colour, so the foreground stays as PSK of B left it.
    s.drawKitLine(captionQpsk);
    s.cellX = signal_area::firstCellX;
    float phaseLabelX = firstPhaseLabelX;
    for (std::size_t k = 1; k <= signal_area::bitsPerRow; ++k) {
        const QpskSymbol symbol = selectQpskSymbol(s.pcmA[k], s.pcmB[k]);
        s.carrierPhase = symbol.carrierPhase;
        // The phase is read off the curve and names the bits, so an exercise without the curves
        // or without the bits has no labels either.
        if (s.pictureParts.curves && s.pictureParts.bits)
            sys.kitTextAt(roundHalfEven(phaseLabelX), phaseLabelY, symbol.colPhase, KitFont::small, 1,
                          symbol.phaseText);
        qpskSymbolSegment(symbol);
        phaseLabelX += cellWidth;
    }
    s.drawKitLines(qpskNote);
}

void QpskPage::qpskSymbolSegment(const QpskSymbol& symbol)
{
    frame.carrierCell(qpskZero, qpskAmplitude, periodPixels, symbol.carrierPhase, 0, symbol.colPhase);
}

QpskPage::QpskSymbol QpskPage::selectQpskSymbol(float symbolBitA, float symbolBitB) const
{
    // Every pair of bits has its row; the last row stands for any other pair.
    const qpsk::Phase* chosen = &qpsk::phases.back();
    for (const qpsk::Phase& p : qpsk::phases)
        if (symbolBitA == p.bitA && symbolBitB == p.bitB)
            chosen = &p;
    return {chosen->eighthTurns * s.pi / 4, s.colour(chosen->colour), chosen->curveLabel};
}

} // namespace tastmod
