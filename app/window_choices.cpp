// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_choices.h"

#include "app/saved_picture.h"
#include "app/settings_file.h"
#include "platform/cp437.h"

#include <ctime>
#include <new>
#include <string_view>
#include <utility>

namespace tastmod {

// Keeps the scheme and pace chosen in the window, and words the notices the window shows. read()
// has to come before startPace and startScheme for the settings file to count. Each later choice
// changes `kept_` and writes all of it, so a setting that was read and not changed is handed on
// again. Without a path nothing is read or written, and the choices last only for the run.
WindowChoices::WindowChoices(TextOutput& err, const Language& language) : WindowChoices(settingsPath(), err, language) {}

WindowChoices::WindowChoices(std::optional<std::string> path, TextOutput& err, const Language& language)
    : path_(std::move(path)), err_(err), language_(language)
{
}

std::string WindowChoices::words(TextKey key) const
{
    return cp437ToUtf8(Text(key).in(*language_.texts));
}

std::string WindowChoices::paceNotice(const Pace& pace) const
{
    // The named paces by their words, any other by its steps a second.
    static constexpr std::pair<std::string_view, TextKey> named[] = {
        {"instant", TextKey::noticePaceInstant},
        {"fast", TextKey::noticePaceFast},
        {"class", TextKey::noticePaceClass},
        {"slow", TextKey::noticePaceSlow},
    };
    const std::string name = pace.name();
    for (const auto& [paceName, key] : named)
        if (name == paceName)
            return words(TextKey::noticePace) + words(key);
    return words(TextKey::noticePace) + name + words(TextKey::noticeStepsPerSecond);
}

std::string WindowChoices::soundNotice(bool playing) const
{
    return words(playing ? TextKey::noticeSoundOn : TextKey::noticeSoundOff);
}

void WindowChoices::read()
{
    if (path_)
        kept_ = readSettingsFile(*path_, err_);
}

Pace WindowChoices::startPace(const CommandLine& cl) const
{
    // cl.pace holds a value even when no pace was given, so the flag decides.
    if (cl.paceGiven)
        return cl.pace;
    // A kept pace that does not parse is passed over without a message, and the default applies.
    if (kept_.pace)
        if (auto pace = Pace::parse(*kept_.pace))
            return *pace;
    return Pace();
}

std::string WindowChoices::startScheme(const CommandLine& cl) const
{
    return cl.scheme ? *cl.scheme : kept_.scheme.value_or("");
}

void WindowChoices::schemeChosen(std::string_view name)
{
    kept_.scheme = std::string(name);
    write();
}

void WindowChoices::paceChosen(const Pace& pace)
{
    kept_.pace = pace.name();
    write();
}

std::string WindowChoices::saveScreen(const Screen& screen)
{
    std::string error;
    std::optional<std::string> saved;
    if (auto folder = picturesFolder()) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // Running out of memory costs only this picture: it becomes an ordinary error text and the
        // window goes on.
        try {
            saved = saveScreenPicture(screen, *folder, local, error);
        } catch (const std::bad_alloc&) {
            error = "not enough memory for the picture";
        }
    } else {
        error = "no pictures folder and no home folder";
    }
    if (saved)
        return words(TextKey::noticeSaved) + pathShownShort(*saved);
    err_ << "tastmod: the picture is not saved: " << error << '\n';
    err_.flush();
    return words(TextKey::noticeNotSaved);
}

void WindowChoices::write()
{
    std::string error;
    // The order matters: without a path no write is tried, and writeFailed_ comes last so that
    // each choice still tries to write after a failure. The flag silences only the repeated
    // message, and a later write can succeed.
    if (!path_ || writeSettingsFile(*path_, kept_, error) || writeFailed_)
        return;
    writeFailed_ = true;
    err_ << "tastmod: cannot keep the settings: " << error << '\n';
    err_.flush();
}

} // namespace tastmod
