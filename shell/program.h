#pragma once
// The program: its shared state and its procedures. The procedures take no arguments and share
// the state below, as the pictures rely on (the pen, the bit-row cursor and the oscillogram
// state carry over from one procedure to the next). A test makes a fresh Program on a fresh
// Platform and runs it in-process.
//
// The member functions are defined in the files of their subsystem: shell/, pages/framework/,
// pages/ask/, pages/fsk/, pages/qpsk/.
#include "platform/cp437.h"
#include "platform/platform.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tastmod {

using namespace tastmod::literals;

// The twelve colour roles; one of the five schemes sets them all at once.
struct ColourScheme {
    int colForeground = 0;
    int colBackground = 0;
    int colBar = 0;
    int colSignalA = 0;
    int colHighlight = 0;
    int colSignalB = 0;
    int colSignalC = 0;
    int colBarText = 0;
    int colDcfPulse = 0;
    int colPhase45 = 0;
    int colDiagram = 0;
    int colPhase315 = 0;
    friend bool operator==(const ColourScheme&, const ColourScheme&) = default;
};

// The drawing state of the bit row being drawn. `cellX` is also the left edge of the current cell
// of the oscillograms.
struct BitRowCursor {
    float cellX = 0;
    float highY = 0;
    float lowY = 0;
    float labelX = 0;
    float labelY = 0;
    int colBitZero = 0;
    int colBitOne = 0;
    int colPrompt = 0;
};

// The oscillogram drawing state, shared by the oscillograms of all pages.
struct OscillogramState {
    float carrierAmplitude = 0;
    float carrierPeriod = 0;     // ASK page
    float carrierPhase = 0;
    float fskPeriod = 0;         // FSK page
    float plotX = 0;
    float plotY = 0;
    // DCF77
    float reducedAmplitude = 0;
    float reductionLength = 0;
    float firstPulseBit = 0;
    float slotStartX = 0;
    float reductionEndX = 0;
    float slotEndX = 0;
    // QPSK
    float symbolBitA = 0;
    float symbolBitB = 0;
    std::string phaseText;
    float phaseLabelX = 0;
};

// A PCM signal: bits 1 to 8 (index 0 unused), each 0 or 1.
using PcmSignal = std::array<float, 9>;

// Thrown to continue at the start of the main menu, abandoning whatever was running.
struct MenuJump {};

// A text of a picture: place, colour role (read when drawn), font, spacing, code page 437 bytes.
struct KitLine {
    int x = 0;
    int y = 0;
    int ColourScheme::*colour = nullptr;
    int font = 32;
    int spacing = 1;
    std::string_view text;
};

class Program : public ColourScheme, public BitRowCursor, public OscillogramState {
public:
    explicit Program(Platform& platform) : sys(platform) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // --- Shared state ---------------------------------------------------------------------
    Platform& sys;
    std::array<float, 15> noteTable{};   // indices 1 to 14
    float pi = 0;
    float menuChoice = 0;
    std::string menuKey;
    int colProductLine = 0;
    int colPhase = 0;
    PcmSignal pcmA{};
    PcmSignal pcmB{};
    PcmSignal pcmC{};
    float bitValue = 0;
    std::string bitText;
    std::string channelLetter;

    // --- Shell: start-up and main loop ----------------------------------------------------
    [[noreturn]] void programStart();   // startUp(), then the menu, to the end of the run
    void startUp();                      // everything programStart does before the first enterMenu
    void enterMenu();
    void menuLoop();
    [[noreturn]] void goToMenu() { throw MenuJump{}; }

    // --- Shell: colour schemes and colour menu --------------------------------------------
    void schemeFullColour();
    void schemePrintBlackOnWhite();
    void schemePrintWhiteOnBlack();
    void schemeBlackBackground();
    void schemeWhiteBackground();
    [[noreturn]] void colourMenu();

    // --- Shell: menu screen ---------------------------------------------------------------
    void drawMenuScreen();
    void drawScreenFrame();
    void drawProductLine();

    // --- Shell: information screens -------------------------------------------------------
    void showGeneralNotes();
    void showPrintNotes();
    void onPrintKey();
    void closeNotesScreen();              // closing line, wait for any key, lower box cleared

    // --- Shell: exit and tunes ------------------------------------------------------------
    void fillNoteTable();
    void printTune();
    void exitQuestionTune();
    void farewellTune();
    void playNote(int index, int ticks);
    [[noreturn]] void exitQuestion();

    // --- Page framework -------------------------------------------------------------------
    void randomBit();
    void newRandomSignals();
    void drawPageFrame();
    void drawSectionLabels();
    void pageKeyLoop();
    void onNewSignalsKey();
    [[noreturn]] void endPage();          // the common ending of every page driver
    void drawEntryPrompt();
    void enterPcmA();
    void enterPcmB();
    void readBitKey();
    void drawPcmBit0();
    void drawPcmBit1();
    void drawPcmGrid();
    void drawPcmC();
    void setRowA();
    void setRowB();
    void setRowC();

    // --- ASK page -------------------------------------------------------------------------
    [[noreturn]] void showAskPage();
    void redrawAskSignals();
    void drawAskCircuits();
    void drawAskPhasors();
    void captionPcmA();
    void captionPcmB();
    void captionPcmC();
    void explainOok();
    void explainBinaryAsk();
    void explainDcf77();
    void drawOokOscillogram();
    void drawBinaryAskOscillogram();
    void ookBitSegment();
    void askBitSegment();
    void drawDcf77Oscillogram();
    void dcfPulseSegment();
    void markShortPulse();
    void markLongPulse();

    // --- FSK and QPSK pages ---------------------------------------------------------------
    [[noreturn]] void showFskPage();
    void redrawFskSignals();
    [[noreturn]] void showQpskPage();
    void redrawQpskSignals();

    // --- Helpers shared by the pictures ---------------------------------------------------
    // Draws each line of a table with kitText, colours read from the roles now.
    void drawKitLines(std::span<const KitLine> lines);
    // One cell of an ASK carrier on zero line `zeroY` at cellX, with the current amplitude,
    // period and phase; advances cellX.
    void askCarrierCell(float zeroY);
    // One cycle of the blinking "?" and "¿" at (x, y) of the lower box: reads a key first, then
    // shows each mark for 0.2 s and erases it. Returns the key read (empty if none).
    std::string blinkQuestionMarks(int x, int y, int colFirst, int colSecond);
    // A role's current value, for the "C=" command of the pen.
    std::string colourCommand(const int& role) { return "C=" + colourRef(role); }
};

} // namespace tastmod
