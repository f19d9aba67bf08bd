// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 80 x 30 text grid in the 8 x 16 screen font; row r, column c has its top left corner at
// pixel (8(c - 1), 16(r - 1)).
#include <string_view>

namespace tastmod {

class Screen;

class TextGrid {
public:
    static constexpr int rows = 30;
    static constexpr int columns = 80;

    void locate(int row, int column);
    // Writes the characters from the cursor on; a character past column 80 wraps to the next row.
    void print(Screen& screen, std::string_view text, int foreground, bool lineEnd);
    int row() const { return row_; }
    int column() const { return column_; }

private:
    void newLine();
    int row_ = 1;
    int column_ = 1;
};

} // namespace tastmod
