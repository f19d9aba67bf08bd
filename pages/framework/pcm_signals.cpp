// Random PCM signals for the new-signals key: the signal area is wiped and both rows are drawn
// again bit by bit, A before B, from one reseed of the generator.
#include "shell/program.h"

namespace tastmod {

void Program::randomBit()
{
    // A fraction of exactly 0.5 rounds to the even neighbour, 0.
    bitValue = static_cast<float>(roundHalfEven(sys.randomFraction()));
    bitText = numberToText(bitValue);
}

void Program::newRandomSignals()
{
    // Bit rows and curves go; the captions right of x 450 and the time-mark strip below stay.
    sys.fillBox(1, 218, 450, 440, colBackground);
    drawPcmGrid();
    sys.setColours(colSignalA);
    setRowA();
    // One reseed per renewal: the bits of B continue the sequence of A.
    sys.reseedFromClock();
    for (std::size_t k = 1; k <= 8; ++k) {
        randomBit();
        pcmA[k] = bitValue;
        if (pcmA[k] == 0)
            drawPcmBit0();
        else
            drawPcmBit1();
    }
    setRowB();
    for (std::size_t k = 1; k <= 8; ++k) {
        randomBit();
        pcmB[k] = bitValue;
        if (pcmB[k] == 0)
            drawPcmBit0();
        else
            drawPcmBit1();
    }
}

} // namespace tastmod
