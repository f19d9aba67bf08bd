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

class Keyboard final : public KeySink {
public:
    static constexpr std::size_t capacity = 32;
    static constexpr std::array<int, 4> trapNumbers = {1, 2, 11, 31};

    void press(KeyPress key);
    void keyPressed(KeyPress key) override { press(key); }
    bool waiting() const { return !buffer_.empty(); }
    // The next key as text: a character, or NUL + scan code; empty if none.
    std::string take();
    void clear() { buffer_.clear(); }

    void trapOn(int trap);
    void trapOff(int trap);
    void setHandler(int trap, std::function<void()> handler);
    bool trapIsOn(int trap) const;
    bool pending(int trap) const;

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
        int number = 0;
        std::uint8_t scan = 0;
        bool on = false;
        bool pending = false;
        bool running = false;
        std::function<void()> handler;
    };
    bool runPendingHandlersNow();
    Trap* find(int trap);
    const Trap* find(int trap) const;

    std::deque<KeyPress> buffer_;
    std::array<Trap, 4> traps_{{{1, scan::F1, false, false, false, {}},
                                 {2, scan::F2, false, false, false, {}},
                                 {11, scan::Up, false, false, false, {}},
                                 {31, scan::F12, false, false, false, {}}}};
};

} // namespace tastmod
