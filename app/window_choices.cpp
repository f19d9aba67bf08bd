// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_choices.h"

#include "app/saved_picture.h"
#include "app/settings_file.h"

#include <ctime>
#include <new>

namespace tastmod {

WindowChoices::WindowChoices(TextOutput& err) : WindowChoices(settingsPath(), err) {}

WindowChoices::WindowChoices(std::optional<std::string> path, TextOutput& err) : path_(std::move(path)), err_(err) {}

void WindowChoices::read()
{
    if (path_)
        kept_ = readSettingsFile(*path_, err_);
}

Pace WindowChoices::startPace(const CommandLine& cl) const
{
    if (cl.paceGiven)
        return cl.pace;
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
        try {
            saved = saveScreenPicture(screen, *folder, local, error);
        } catch (const std::bad_alloc&) {
            error = "not enough memory for the picture";
        }
    } else {
        error = "no pictures folder and no home folder";
    }
    if (saved)
        return "Gespeichert: " + pathShownShort(*saved);
    err_ << "tastmod: the picture is not saved: " << error << '\n';
    err_.flush();
    return "Nicht gespeichert";
}

void WindowChoices::write()
{
    std::string error;
    if (!path_ || writeSettingsFile(*path_, kept_, error) || writeFailed_)
        return;
    writeFailed_ = true;
    err_ << "tastmod: cannot keep the settings: " << error << '\n';
    err_.flush();
}

} // namespace tastmod
