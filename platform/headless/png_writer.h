#pragma once
// Screenshots: 640 x 480 PNG, colour type 3 (indexed), 8 bits, 16 palette entries; index = colour
// number, entry 0 the colour the background value shows. Written to a temporary file and renamed,
// so a failed write leaves no partial file.
#include <string>

namespace tastmod {

class Screen;

// Returns false and sets `error` to one line when the file cannot be written.
bool writeScreenshot(const Screen& screen, const std::string& path, std::string& error);
// Writes text the same way (the tone log).
bool writeTextFile(const std::string& path, const std::string& text, std::string& error);

} // namespace tastmod
