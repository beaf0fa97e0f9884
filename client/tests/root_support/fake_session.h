// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/current_user_source.h"

// The session as the root frames see it: signed in or out, with one fixed user.
class FakeSession : public CurrentUserSource {
public:
    explicit FakeSession(bool connected, CurrentUserSummary user = {QStringLiteral("u1"), std::nullopt, 2, 3})
        : m_connected(connected), m_user(std::move(user))
    {
    }

    bool isConnected() const override { return m_connected; }
    std::optional<CurrentUserSummary> currentUser() const override
    {
        if (!m_connected)
            return std::nullopt;
        return m_user;
    }
    // Announces the state even when it did not change, as a token refresh does.
    void setConnected(bool connected)
    {
        m_connected = connected;
        emit authStateChanged();
    }

private:
    bool m_connected;
    CurrentUserSummary m_user;
};
