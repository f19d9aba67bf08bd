// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the program's texts that differ from language to language, one line each. Every
// language table gives each name its text; the screens draw a text by its name. The first group
// is drawn on the program's screens, the second is written on worksheets, the third is the
// browser page's closing screen and the window's notices over its picture.
#include <cstddef>

// Lists the text names once and expands the lists into an enum, two counts and an array of names.
// Each list takes a one-parameter macro X and applies it to every name, so a new line here reaches
// all the expansions together. The enum and the name array expand the three lists in the same
// order, which is why a key's number is also its index in the array. A name moved within a list
// changes the numbers of the keys around it.
#define TASTMOD_TEXT_KEYS(X) \
    X(menuColourChoice) \
    X(menuGeneralNotes) \
    X(menuPrintNotes) \
    X(menuProgramEnd) \
    X(menuTitle) \
    X(menuSelection) \
    X(coloursFull) \
    X(coloursPrintBlackOnWhite) \
    X(coloursPrintWhiteOnBlack) \
    X(coloursBlackBackground) \
    X(coloursWhiteBackground) \
    X(exitQuestion) \
    X(generalNotes1) \
    X(generalNotes2) \
    X(generalNotes3) \
    X(generalNotes4) \
    X(notesClosingLine) \
    X(printNotes1) \
    X(printNotes2) \
    X(printNotes3) \
    X(printNotes4) \
    X(printNotes5) \
    X(printNotes6) \
    X(printNotes7) \
    X(printNotes8) \
    X(printBatchComment1) \
    X(printBatchComment2) \
    X(printBatchComment3) \
    X(printNotes9) \
    X(printNotes10) \
    X(printNotes11) \
    X(printNotesWarning) \
    X(labelCircuits) \
    X(labelPhasors) \
    X(labelOscillograms) \
    X(labelExplanations) \
    X(hintNewSignals) \
    X(hintPrint) \
    X(entryPrompt) \
    X(entryMenuKey) \
    X(captionPcmA) \
    X(captionPcmB) \
    X(pcmSignalA) \
    X(askOokName) \
    X(askOokNote1) \
    X(askOokNote2) \
    X(pcmSignalB) \
    X(askBinaryName) \
    X(askBinaryNote1) \
    X(askBinaryNote2) \
    X(askPcmC) \
    X(askPulseTrain) \
    X(askDcfName) \
    X(askDcfNote1) \
    X(askDcfNote2) \
    X(askMenu1) \
    X(askMenu2) \
    X(askMenu3) \
    X(askMenu4) \
    X(askTitle) \
    X(askPhasorShortPulse) \
    X(askPhasorLongPulse) \
    X(askRestState1) \
    X(askRestState2) \
    X(askCaptionC1) \
    X(askCaptionC2) \
    X(askOok1) \
    X(askOok2) \
    X(askOok3) \
    X(askOok4) \
    X(askBinary1) \
    X(askBinary2) \
    X(askBinary3) \
    X(askBinary4) \
    X(askDcf1) \
    X(askDcf2) \
    X(askDcf3) \
    X(askDcf4) \
    X(askShortPulse) \
    X(askLongPulse) \
    X(fskForwardChannel) \
    X(fskStation1) \
    X(fskStation2) \
    X(fskLine1) \
    X(fskLine2) \
    X(fskLine3) \
    X(fskBackChannel) \
    X(fskMenu1) \
    X(fskMenu2) \
    X(fskMenu3) \
    X(fskTitle) \
    X(fskNote1) \
    X(fskNote2) \
    X(fskNote3) \
    X(fskNote4) \
    X(fskTableHeading) \
    X(fskTableForward) \
    X(fskTableBack1) \
    X(fskTableBack2) \
    X(fskCaptionA1) \
    X(fskCaptionA2) \
    X(fskCaptionB1) \
    X(fskCaptionB2) \
    X(qpskInputL3) \
    X(qpskInputL1) \
    X(qpskInputL2) \
    X(qpskInputR1) \
    X(qpskInputR2) \
    X(qpskInputR3) \
    X(qpskKeyingI) \
    X(qpskKeyingQ) \
    X(qpskModulation) \
    X(qpskOscillator) \
    X(qpskNicam) \
    X(qpskWlan) \
    X(qpskCaptionA) \
    X(qpskCaptionB) \
    X(qpskCaptionQpsk) \
    X(qpskNote1) \
    X(qpskNote2) \
    X(qpskNote3) \
    X(qpskEntryA1) \
    X(qpskEntryA2) \
    X(qpskEntryB1) \
    X(qpskEntryB2) \
    X(qpskMenu1) \
    X(qpskMenu2) \
    X(qpskMenu3) \
    X(qpskMenu4) \
    X(qpskTitle) \
    X(qpskPhasorName1) \
    X(qpskPhasorName2)

// These keys follow the screen texts directly, so sheetTitleAsk has the number screenTextCount.
// Every line but the last needs its trailing backslash, or the list ends early.
#define TASTMOD_SHEET_TEXT_KEYS(X) \
    X(sheetTitleAsk) \
    X(sheetTitleFsk) \
    X(sheetTitleQpsk) \
    X(sheetRuleAsk) \
    X(sheetRuleFsk) \
    X(sheetRuleQpsk) \
    X(sheetPanelPhasors) \
    X(sheetPanelV23Table) \
    X(sheetPanelCircuit) \
    X(sheetPanelOscillograms) \
    X(sheetPanelNotes) \
    X(sheetTaskCurves) \
    X(sheetTaskBits) \
    X(sheetExercise) \
    X(sheetSolution) \
    X(sheetFigure) \
    X(sheetNameLine) \
    X(sheetSignalsWanted) \
    X(sheetSignalA) \
    X(sheetSignalB) \
    X(sheetSolutions) \
    X(sheetDefaultTitle) \
    X(sheetPage) \
    X(sheetPageOf)

// These names count towards textKeyCount but not towards screenTextCount, so a loop that stops at
// screenTextCount reaches neither them nor the worksheet texts.
#define TASTMOD_WEB_TEXT_KEYS(X) \
    X(webProgramEnded) \
    X(webStartAgain) \
    X(noticePace) \
    X(noticeStepsPerSecond) \
    X(noticePaceInstant) \
    X(noticePaceFast) \
    X(noticePaceClass) \
    X(noticePaceSlow) \
    X(noticeSaved) \
    X(noticeNotSaved) \
    X(noticeSoundOn) \
    X(noticeSoundOff)

namespace tastmod {

// No key has an explicit value, so the numbers run from 0 without gaps: menuColourChoice is 0,
// menuGeneralNotes is 1. The counts and the indexing depend on this.
enum class TextKey {
// Turns each name into an enumerator with its comma. The comma after the last name is allowed in
// an enum.
#define TASTMOD_TEXT_KEY_ENUM(name) name,
    TASTMOD_TEXT_KEYS(TASTMOD_TEXT_KEY_ENUM)
    TASTMOD_SHEET_TEXT_KEYS(TASTMOD_TEXT_KEY_ENUM)
    TASTMOD_WEB_TEXT_KEYS(TASTMOD_TEXT_KEY_ENUM)
#undef TASTMOD_TEXT_KEY_ENUM
};

// Each name becomes +1, so a list of three names after a 0 reads 0 +1 +1 +1 and gives 3 at compile
// time. The leading 0 also keeps the expression valid for an empty list.
#define TASTMOD_TEXT_KEY_COUNT(name) +1
// The texts of the screens come first, those of worksheets after them.
inline constexpr std::size_t screenTextCount = 0 TASTMOD_TEXT_KEYS(TASTMOD_TEXT_KEY_COUNT);
// Adds the 24 worksheet names and the 12 of the last list to the screen count. This is one more
// than the number of the last key, so it is the size an array indexed by key needs.
inline constexpr std::size_t textKeyCount =
    screenTextCount + 0 TASTMOD_SHEET_TEXT_KEYS(TASTMOD_TEXT_KEY_COUNT) TASTMOD_WEB_TEXT_KEYS(TASTMOD_TEXT_KEY_COUNT);
#undef TASTMOD_TEXT_KEY_COUNT

// The name of a key as written in the source, for test messages.
inline constexpr const char* textKeyNames[] = {
#define TASTMOD_TEXT_KEY_NAME(name) #name,
    TASTMOD_TEXT_KEYS(TASTMOD_TEXT_KEY_NAME)
    TASTMOD_SHEET_TEXT_KEYS(TASTMOD_TEXT_KEY_NAME)
    TASTMOD_WEB_TEXT_KEYS(TASTMOD_TEXT_KEY_NAME)
#undef TASTMOD_TEXT_KEY_NAME
};

// A scoped enum does not convert to a number by itself, so array accesses need this cast.
// textIndex(TextKey::menuGeneralNotes) is 1, and textKeyNames[1] is "menuGeneralNotes".
constexpr std::size_t textIndex(TextKey key) { return static_cast<std::size_t>(key); }

} // namespace tastmod
