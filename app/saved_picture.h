// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's Alt+S: the screen saved as `tastmod figure --scale 4` would save it (four times
// 640 x 480, the resolution that prints the screen 16 cm wide), into the pictures folder as
// tastmod-YYYYMMDD-HHMMSS.png. An existing file is never replaced: a second picture in the same
// second is tastmod-YYYYMMDD-HHMMSS-2.png, and so on.
#include "platform/screen.h"

#include <ctime>
#include <optional>
#include <string>

namespace tastmod {

inline constexpr int savedPictureScale = 4;

// The folder `xdg-user-dir PICTURES` names when it is one, else the home folder; nullopt when
// there is neither.
std::optional<std::string> picturesFolder();

// "tastmod-20261226-093005.png" for the first picture of that moment, "…-2.png" for the second.
std::string savedPictureName(const std::tm& local, int number);

// Saves the screen into `folder`; returns the file's path, or nullopt with one line in `error`.
std::optional<std::string> saveScreenPicture(const Screen& screen, const std::string& folder, std::tm local,
                                             std::string& error);

// The path for a notice: the home folder written as "~".
std::string pathShownShort(const std::string& path);

} // namespace tastmod
