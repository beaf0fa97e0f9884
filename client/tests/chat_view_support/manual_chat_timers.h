// SPDX-License-Identifier: MIT
// A clock the chat tests drive: armed timers fire only when told to.
#pragma once

#include "core/services/chat/chat_timers.h"

#include <QMap>

#include <functional>

namespace chattest {

class ManualChatTimers : public ChatTimers {
public:
    struct Armed {
        int ms;
        std::function<void()> fire;
    };
    int start(int ms, std::function<void()> fire) override
    {
        armed.insert(next, Armed{ms, std::move(fire)});
        return next++;
    }
    void cancel(int id) override { armed.remove(id); }
    // Fires every timer of that length armed now (not those armed while firing); how many.
    int fire(int ms)
    {
        int fired = 0;
        for (const int id : armed.keys()) {
            if (armed.contains(id) && armed[id].ms == ms) {
                auto f = armed.take(id).fire;
                f();
                ++fired;
            }
        }
        return fired;
    }
    int count(int ms) const
    {
        int n = 0;
        for (const auto &a : armed)
            n += a.ms == ms;
        return n;
    }
    QMap<int, Armed> armed;
    int next = 1;
};

} // namespace chattest
