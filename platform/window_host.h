// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window tells the program around it: the choices made inside it, which that program keeps
// for the next start, and the pictures to save. No SDL here: the program around knows nothing of
// the window.
#include "platform/pace.h"

#include <string>
#include <string_view>

namespace tastmod {

class WindowHost {
public:
    // The colour menu chose the scheme `name`.
    virtual void schemeChosen(std::string_view name) = 0;
    // Alt+P moved on to `pace`.
    virtual void paceChosen(const Pace& pace) = 0;
    // Alt+S: saves the screen as a picture; returns the notice to show (UTF-8), which says where
    // it went, or that it could not be saved.
    virtual std::string saveScreen(const class Screen& screen) = 0;
    // The notices (UTF-8) of Alt+P's new pace and of Alt+T's sound starting or stopping, in the
    // run's language.
    virtual std::string paceNotice(const Pace& pace) const = 0;
    virtual std::string soundNotice(bool playing) const = 0;

protected:
    ~WindowHost() = default;
};

} // namespace tastmod
