// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's settings file, $XDG_CONFIG_HOME/tastmod/settings (else ~/.config/tastmod/settings):
// read once at the start, written whole (a new file renamed over the old) each time a choice is
// made inside the window. A file that is missing is no settings; one that is damaged or cannot be
// read is ignored with one line, and never stops the program.
#include "app/settings.h"
#include "app/text_output.h"

#include <optional>
#include <string>

namespace tastmod {

// Where the settings file is; nullopt when neither XDG_CONFIG_HOME nor HOME names an absolute folder.
std::optional<std::string> settingsPath();

// The settings kept in `path`; a problem is said in one line on `err`.
Settings readSettingsFile(const std::string& path, TextOutput& err);

// Writes `settings` to `path`, making its folder when needed. False with one line in `error`.
bool writeSettingsFile(const std::string& path, const Settings& settings, std::string& error);

} // namespace tastmod
