// Demonstration page 1: on-off keying of signal A, binary ASK of signal B and the DCF77 time
// signal driven by signal C, which takes its bits alternately from A and B.
#include "shell/program.h"

namespace tastmod {
namespace {

constexpr KitLine title{
    110, 2, &ColourScheme::colForeground, 31, 1,
    ">>>     verschiedene Amplitudentastungen ASK      <<<"};

} // namespace

void Program::showAskPage()
{
    sys.clearScreen();
    sys.setColours(colSignalA, colBackground);
    sys.fillBox(1, 1, 638, 15, colBar);
    drawKitLines({&title, 1});
    drawScreenFrame();
    drawPageFrame();
    drawSectionLabels();
    drawAskCircuits();
    drawAskPhasors();
    drawPcmGrid();

    // The oscillograms come only once all sixteen bits are typed.
    captionPcmA();
    enterPcmA();
    captionPcmB();
    enterPcmB();
    captionPcmC();
    drawPcmC();

    explainOok();
    drawOokOscillogram();
    explainBinaryAsk();
    drawBinaryAskOscillogram();
    explainDcf77();
    drawDcf77Oscillogram();

    sys.keyTrapOn(11);
    pageKeyLoop();
    endPage();
}

void Program::redrawAskSignals()
{
    // Only the signal area changes; circuits, phasors and texts stay as drawn.
    newRandomSignals();
    drawPcmC();
    drawOokOscillogram();
    drawBinaryAskOscillogram();
    drawDcf77Oscillogram();
}

} // namespace tastmod
