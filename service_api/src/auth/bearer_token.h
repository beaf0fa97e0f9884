// SPDX-License-Identifier: MIT
#pragma once

#include <QMutex>
#include <QString>

#include <optional>

// The access token of the signed-in session, one object shared by the one who sets it (the
// authentication service) and everything that sends a secured request. Read from the image
// loader's threads too, hence the lock. Never logged.
class BearerToken {
public:
    // The empty text at sign-out: requests then carry "Bearer " alone.
    void set(const QString &token);
    // True once set, even to the empty text; before that no request carries the header.
    bool isSet() const;
    // The token, or the empty text.
    QString value() const;
    // "Bearer <token>" ("Bearer " alone when empty or unset).
    QString header() const;

private:
    mutable QMutex m_mutex;
    std::optional<QString> m_token;
};
