// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyboard.h"

namespace tastmod {

// Splits incoming keys in two: a press whose trap is on only sets that trap's pending flag, and
// other keys queue for take(). At step boundaries runPendingHandlersNow() turns the flags into
// handler calls. The trap methods look their entry up with find(); for a trap not in the table
// they do nothing or answer false.
Keyboard::Trap* Keyboard::find(KeyTrap trap)
{
    for (auto& t : traps_)
        if (t.trap == trap)
            return &t;
    return nullptr;
}

const Keyboard::Trap* Keyboard::find(KeyTrap trap) const
{
    for (const auto& t : traps_)
        if (t.trap == trap)
            return &t;
    return nullptr;
}

void Keyboard::press(KeyPress key)
{
    if (key.extended()) {
        for (auto& t : traps_)
            if (t.on && t.scan == key.scan) {
                t.pending = true;
                return;
            }
    }
    if (buffer_.size() < capacity)
        buffer_.push_back(key);
}

std::string Keyboard::take()
{
    if (buffer_.empty())
        return {};
    KeyPress k = buffer_.front();
    buffer_.pop_front();
    if (k.extended())
        return std::string{'\0', static_cast<char>(k.scan)};
    return std::string(1, static_cast<char>(k.character));
}

void Keyboard::trapOn(KeyTrap trap)
{
    if (Trap* t = find(trap))
        t->on = true;
}

void Keyboard::trapOff(KeyTrap trap)
{
    if (Trap* t = find(trap)) {
        t->on = false;
        // Otherwise a press from before the switch-off would run the handler once the trap is on
        // again.
        t->pending = false;
    }
}

void Keyboard::setHandler(KeyTrap trap, std::function<void()> handler)
{
    if (Trap* t = find(trap))
        t->handler = std::move(handler);
}

bool Keyboard::trapIsOn(KeyTrap trap) const
{
    const Trap* t = find(trap);
    return t && t->on;
}

bool Keyboard::pending(KeyTrap trap) const
{
    const Trap* t = find(trap);
    return t && t->pending;
}

bool Keyboard::handlerRunning(KeyTrap trap) const
{
    const Trap* t = find(trap);
    return t && t->running;
}

bool Keyboard::runPendingHandlersNow()
{
    bool ran = false;
    for (auto& t : traps_) {
        // A handler that leads back here is not entered again, though another trap's handler may
        // run inside it.
        if (!t.on || !t.pending || !t.handler || t.running)
            continue;
        // The destructor lowers the flag even when the handler throws, so the trap does not stay
        // blocked.
        struct Running {
            bool& flag;
            explicit Running(bool& f) : flag(f) { flag = true; }
            ~Running() { flag = false; }
        } guard(t.running);
        // A press during the handler runs it once more when it is done.
        do {
            // Cleared before the call, so that a press during the handler survives for the loop
            // condition to see.
            t.pending = false;
            auto handler = t.handler;   // the handler may install a new one while it runs
            handler();
            ran = true;
        } while (t.on && t.pending && t.handler);
    }
    return ran;
}

} // namespace tastmod
