// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard buffer and the key traps.
//
// A key whose trap is on bypasses the buffer: it is marked pending and its handler runs at the next
// step boundary; a press while the handler runs reruns it once; without a handler the press stays
// pending until one is installed; switching the trap off drops it. Other keys go to the buffer,
// which holds 32 keys; a key beyond that is dropped, as on a full keyboard buffer.
#include "platform/backend.h"

#include <array>
#include <deque>
#include <functional>
#include <string>

namespace tastmod {

// The four key traps, by the numbers the program has always used for them.
enum class KeyTrap : int { F1 = 1, F2 = 2, NewSignals = 11, F12 = 31 };

class Keyboard final : public KeySink {
public:
    static constexpr std::size_t capacity = 32;
    static constexpr std::array<KeyTrap, 4> traps = {KeyTrap::F1, KeyTrap::F2, KeyTrap::NewSignals, KeyTrap::F12};

    void press(KeyPress key);
    void keyPressed(KeyPress key) override { press(key); }
    bool waiting() const { return !buffer_.empty(); }
    // The next key as text: a character, or NUL + scan code; empty if none.
    std::string take();
    void clear() { buffer_.clear(); }

    void trapOn(KeyTrap trap);
    void trapOff(KeyTrap trap);
    void setHandler(KeyTrap trap, std::function<void()> handler);
    bool trapIsOn(KeyTrap trap) const;
    bool pending(KeyTrap trap) const;
    bool handlerRunning(KeyTrap trap) const;

    // Runs the handlers of pending traps (a handler is never re-entered); returns true if any ran.
    // Called at every step boundary, so the usual case, nothing pending, is decided here.
    bool runPendingHandlers()
    {
        for (const Trap& t : traps_)
            if (t.pending)
                return runPendingHandlersNow();
        return false;
    }

private:
    struct Trap {
        KeyTrap trap = KeyTrap::F1;
        std::uint8_t scan = 0;
        bool on = false;
        bool pending = false;
        bool running = false;
        std::function<void()> handler;
    };
    bool runPendingHandlersNow();
    Trap* find(KeyTrap trap);
    const Trap* find(KeyTrap trap) const;

    std::deque<KeyPress> buffer_;
    std::array<Trap, 4> traps_{{{KeyTrap::F1, scan::F1, false, false, false, {}},
                                 {KeyTrap::F2, scan::F2, false, false, false, {}},
                                 {KeyTrap::NewSignals, scan::Up, false, false, false, {}},
                                 {KeyTrap::F12, scan::F12, false, false, false, {}}}};
};

} // namespace tastmod
