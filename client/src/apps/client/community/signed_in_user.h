// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class AuthStateSource;

// The id of the signed-in user as the community holders follow it: every session
// notification is compared with the last id seen, and only a real change is announced
// (a token refresh or a reload of the same user is not).
class SignedInUser : public QObject {
    Q_OBJECT
public:
    using IdReader = std::function<QString()>;

    // `source` may be null (nobody ever signs in); `readId` gives the empty text while
    // nobody is signed in.
    SignedInUser(AuthStateSource *source, IdReader readId, QObject *parent = nullptr);

    // Over the locator's authentication service; nobody signed in without one.
    static SignedInUser *fromLocator(QObject *parent);

    QString id() const { return m_id; }

signals:
    // The signed-in user is another one now (or nobody); `id()` already holds the new id.
    void changed(const QString &previousId);

private:
    void check();

    QPointer<AuthStateSource> m_source;
    IdReader m_readId;
    QString m_id;
};
