// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/figure_screen.h"

#include "app/figure_blink.h"
#include "app/program.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

#include <new>

namespace tastmod {
namespace {

std::string bitsOf(const PcmSignal& signal)
{
    std::string bits;
    for (std::size_t k = 1; k < signal.size(); ++k)
        bits += signal[k] == 0 ? '0' : '1';
    return bits;
}

// Runs the program on the headless runner until the script ends; each shot: of the script is
// copied into the next of `moments`.
bool runToFigure(const std::string& text, const FigureShot& shot, Screen& screen, std::string& error,
                 FigureSignals* shown, std::vector<Screen>& moments)
{
    auto script = parseScript(text, error);
    if (!script)
        return false;
    HeadlessBackend backend(screen, std::move(*script), shot.startOfDaySeconds);
    backend.receiveShots([&](std::string_view) { moments.push_back(screen); });
    Platform platform(screen, backend);
    Program program(platform, *shot.language);
    program.pictureParts = shot.parts;
    bool ok = true;
    try {
        program.programStart();
    } catch (const ProgramExit& e) {
        if (e.status != 0)
            error = "the program ended with status " + std::to_string(e.status);
        ok = e.status == 0;
    } catch (const std::bad_alloc&) {
        throw;   // said as such by the command
    } catch (const std::exception& e) {
        error = std::string("internal error: ") + e.what();
        return false;
    }
    if (ok && shown)
        *shown = {bitsOf(program.pcmA), bitsOf(program.pcmB)};
    return ok;
}

} // namespace

bool makeFigureScreen(const FigureShot& shot, Screen& screen, std::string& error, FigureSignals* shown)
{
    std::string script = figureScript(*shot.page, *shot.scheme, shot.signals, shot.prepared);
    // The figure at the end of the script or half a blink later, whichever shows the page's
    // blinking key symbol; one run holds both moments. The menu's prompt shows in either half,
    // and F12 stops the blink.
    const bool blinks = shot.page->demonstration && !shot.prepared;
    if (blinks)
        script += " shot:end wait:" + std::to_string(pageBlinkHalfSeconds);
    std::vector<Screen> moments;
    Screen later;
    if (!runToFigure(script, shot, later, error, shown, moments))
        return false;
    if (!blinks || moments.empty()) {
        screen = later;
        return true;
    }
    screen = moments.front();
    if (showsMoreOfTheBlink(later, screen))
        screen = later;
    return true;
}

} // namespace tastmod
