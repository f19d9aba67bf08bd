// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screenshots: 640 x 480 PNG, colour type 3 (indexed), 4 bits, 16 palette entries; index = colour
// number, entry 0 the colour the background value shows. Written as output_file.h says: a failed
// write leaves no partial file.
#include "platform/headless/output_file.h"

#include <string>

namespace tastmod {

class Screen;

// Returns false and sets `error` to one line when the file cannot be written.
bool writeScreenshot(const Screen& screen, const std::string& path, std::string& error);

} // namespace tastmod
