// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>

namespace testbackend {

class TestBackend;

// Routes under "/test/" for the HTTP layer's own tests: a refresh route that can refuse,
// secured and open echo routes (they answer with what they received) and an upload route.
class TestSupportRoutes {
public:
    explicit TestSupportRoutes(TestBackend &backend);

    struct Tokens {
        QString access;
        QString refresh;
    };
    // A fresh token pair for `user`, as a sign-in would give.
    Tokens signIn(const QString &user);
    // Access tokens stop working; refresh tokens still do.
    void expireAccessTokens();
    // Every refresh is refused with 401 while set.
    void setRefuseRefresh(bool refuse) { m_refuseRefresh = refuse; }
    int refreshCount() const { return m_refreshCount; }

private:
    TestBackend &m_backend;
    QHash<QString, QString> m_refreshTokens; // refresh token -> user
    bool m_refuseRefresh = false;
    int m_refreshCount = 0;
    int m_counter = 0;
};

} // namespace testbackend
