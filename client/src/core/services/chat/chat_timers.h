// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>

// One-shot timers the chat arms (socket deadlines and pings, re-registration, send
// confirmation); tests put a clock they drive in its place.
class ChatTimers {
public:
    virtual ~ChatTimers() = default;
    // Calls `fire` once after `ms`; returns an id for cancel().
    virtual int start(int ms, std::function<void()> fire) = 0;
    virtual void cancel(int id) = 0;
};

class QtChatTimers : public QObject, public ChatTimers {
public:
    using QObject::QObject;

    int start(int ms, std::function<void()> fire) override
    {
        const int id = m_next++;
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, this, [this, id, fire = std::move(fire)] {
            if (QTimer *t = m_timers.take(id))
                t->deleteLater();
            fire();
        });
        m_timers.insert(id, timer);
        timer->start(ms);
        return id;
    }

    void cancel(int id) override
    {
        if (QTimer *t = m_timers.take(id)) {
            t->stop();
            t->deleteLater();
        }
    }

private:
    QHash<int, QTimer *> m_timers;
    int m_next = 1;
};
