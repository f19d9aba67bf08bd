// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command's options as a table. Each row names an option, says what it takes, what reading it
// does with its value, and gives its lines of --help; one reader reads the arguments of any
// command by its table, and one writer makes the option lines of its --help.
//
// Reading goes from left to right and stops at the first fault. A value follows its option as
// the next word, whatever that word is, or after "=" in the same word (--scale=2, for the long
// names only). A value given twice is a fault; so is a switch given twice, where its row says so.
#include "platform/headless/quoting.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tastmod {

enum class OptionTakes {
    Nothing,    // a switch: --mute
    Value,      // one value, given once: --scale N, --scale=N
    Values,     // a value each time it is given: --signals A,B --signals C,D
    Operand,    // the command's one word that is no option: PAGE
    Help,       // --help: the reading stops there and the command shows its help
    HelpText,   // no option: lines of --help between the options' lines, as they stand
};

template <typename Into>
struct OptionRow {
    std::string_view name;    // "--scale"; for the operand what the help calls it, "PAGE"
    std::string_view alias;   // "-o", "-h", or empty
    OptionTakes takes;
    bool once;                // a switch: given twice is a fault
    // What reading does with the value ("" for a switch): false, with `error` set, for a bad one.
    bool (*read)(Into& into, const std::string& value, std::string& error);
    // Its lines of --help, one per "\n": "--scale N\topen the window ..." starts a line with the
    // option's column, a line without a tab goes on in the text's column.
    std::string_view help;
};

// How a command speaks of the faults in its arguments.
struct OptionStyle {
    std::string_view prefix;     // before every message: "figure: ", or empty
    std::string_view helpCall;   // where to look: "tastmod figure --help"
    std::string_view unknown;    // "unknown option " or "unexpected argument "
    bool switchTakesNoValue;     // --mute=1 is "option --mute takes no value", not an unknown word
    bool dashIsOperand;          // "-" (standard input or output) may be the operand
};

enum class OptionsRead { Done, Help, Fault };

// What a value does when a row only keeps it for the command to check later: a bool is set, an
// optional takes the value, a list has it added.
template <auto slot, typename Into>
bool keepOption(Into& into, const std::string& value, std::string&)
{
    auto& kept = into.*slot;
    using Kept = std::remove_reference_t<decltype(kept)>;
    if constexpr (std::is_same_v<Kept, bool>)
        kept = true;
    else if constexpr (std::is_same_v<Kept, std::vector<std::string>>)
        kept.push_back(value);
    else
        kept = value;
    return true;
}

// One word of the command line: "--scale=2" is the name "--scale" with the value "2".
struct OptionWord {
    std::string name;
    std::optional<std::string> value;
};
OptionWord splitOptionWord(const std::string& word);

// The option lines of --help that `help` (as in OptionRow::help) stands for, added to `out`;
// `asIs` for a row of HelpText.
void appendOptionHelp(std::string& out, std::string_view help, bool asIs);

template <typename Into>
std::string optionHelp(std::span<const OptionRow<Into>> rows)
{
    std::string out;
    for (const OptionRow<Into>& row : rows)
        appendOptionHelp(out, row.help, row.takes == OptionTakes::HelpText);
    return out;
}

// Reads `args` by `rows` into `into`. On a fault `error` holds one line.
template <typename Into>
OptionsRead readOptions(std::span<const OptionRow<Into>> rows, const OptionStyle& style,
                        const std::vector<std::string>& args, Into& into, std::string& error)
{
    std::vector<bool> seen(rows.size());
    auto fault = [&](const std::string& text) {
        error = std::string(style.prefix) + text;
        return OptionsRead::Fault;
    };
    auto readRow = [&](std::size_t r, const std::string& value) {
        seen[r] = true;
        if (rows[r].read(into, value, error))
            return true;
        error = std::string(style.prefix) + error;
        return false;
    };
    auto unknown = [&](const std::string& word) {
        return fault(std::string(style.unknown) + quotedText(word) + " (see " + std::string(style.helpCall) + ")");
    };
    std::size_t operand = rows.size();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].takes == OptionTakes::Operand)
            operand = r;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionWord word = splitOptionWord(args[i]);
        std::size_t r = 0;
        while (r < rows.size() &&
               (rows[r].takes == OptionTakes::Operand || rows[r].takes == OptionTakes::HelpText ||
                (word.name != rows[r].name && (rows[r].alias.empty() || word.name != rows[r].alias))))
            ++r;
        if (r == rows.size()) {
            bool option = word.name.starts_with("-") && !(style.dashIsOperand && word.name == "-");
            if (option || operand == rows.size() || seen[operand])
                return unknown(args[i]);
            if (!readRow(operand, word.name))
                return OptionsRead::Fault;
            continue;
        }
        const OptionRow<Into>& row = rows[r];
        switch (row.takes) {
        case OptionTakes::Help:
            return OptionsRead::Help;
        case OptionTakes::Nothing:
            if (word.value) {
                if (!style.switchTakesNoValue)
                    return unknown(args[i]);
                return fault("option " + word.name + " takes no value");
            }
            if (row.once && seen[r])
                return fault("option " + word.name + " given twice");
            if (!readRow(r, ""))
                return OptionsRead::Fault;
            break;
        default: {
            if (row.takes == OptionTakes::Value && seen[r])
                return fault("option " + word.name + " given twice");
            std::string value;
            if (word.value)
                value = *word.value;
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return fault("option " + word.name + " needs a value (see " + std::string(style.helpCall) + ")");
            if (!readRow(r, value))
                return OptionsRead::Fault;
            break;
        }
        }
    }
    return OptionsRead::Done;
}

// readOptions for a command with a --help of its own: true when all are read; false with `help`
// set for --help, or with `error` set for a fault.
template <typename Into>
bool readCommandOptions(std::span<const OptionRow<Into>> rows, const OptionStyle& style,
                        const std::vector<std::string>& args, Into& into, bool& help, std::string& error)
{
    OptionsRead read = readOptions(rows, style, args, into, error);
    help = read == OptionsRead::Help;
    return read == OptionsRead::Done;
}

} // namespace tastmod
