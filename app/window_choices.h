// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's start from the command line and the settings file, the settings file kept up to
// date with the choices made inside the window, and the pictures Alt+S saves. Only the window uses it: the headless runner,
// figure, sheet and sound never read the settings.
#include "app/command_line.h"
#include "app/settings.h"
#include "app/text_output.h"
#include "platform/window_host.h"

#include <optional>
#include <string>

namespace tastmod {

class WindowChoices final : public WindowHost {
public:
    // The settings file at its place (settings_file.h).
    explicit WindowChoices(TextOutput& err, const Language& language = defaultLanguage);
    // For a settings file elsewhere, or none (nullopt): for tests.
    WindowChoices(std::optional<std::string> path, TextOutput& err, const Language& language = defaultLanguage);

    // Reads the settings file (a problem is said in one line on `err`), once there is a window:
    // a run without a display reads nothing.
    void read();

    // What the run starts with: the command line first, then the settings, then the default.
    Pace startPace(const CommandLine& cl) const;
    std::string startScheme(const CommandLine& cl) const;   // empty: the program's first scheme

    void schemeChosen(std::string_view name) override;
    void paceChosen(const Pace& pace) override;
    std::string saveScreen(const Screen& screen) override;
    std::string paceNotice(const Pace& pace) const override;
    std::string soundNotice(bool playing) const override;

    const Settings& kept() const { return kept_; }

private:
    void write();
    std::string words(TextKey key) const;   // in the run's language, as UTF-8

    std::optional<std::string> path_;
    TextOutput& err_;
    const Language& language_;
    Settings kept_;
    bool writeFailed_ = false;   // said once a run
};

} // namespace tastmod
