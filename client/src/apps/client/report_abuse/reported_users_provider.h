// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SignedInUser;
class StorageService;

// The users the signed-in user has reported from this computer, kept in secure storage under
// "report_abuse.reported_user_ids." + the signed-in user's id, in the order they were added.
// The set follows the signed-in user: it is read again from the new user's key when another
// user signs in, is empty while nobody is, and is never written under another user's key.
class ReportedUsersProvider : public QObject {
    Q_OBJECT
public:
    static inline const QString keyPrefix = QStringLiteral("report_abuse.reported_user_ids.");

    using StorageReader = std::function<std::shared_ptr<StorageService>()>;

    // Starts reading the signed-in user's list. Takes ownership of `user` (null: the
    // locator's signed-in user).
    ReportedUsersProvider(StorageReader storage, SignedInUser *user, QObject *parent = nullptr);
    ~ReportedUsersProvider() override;

    static std::shared_ptr<ReportedUsersProvider> fromLocator();

    const QStringList &reportedIds() const { return m_ids; }
    bool hasReported(const QString &userId) const { return !userId.isEmpty() && m_ids.contains(userId); }

    // Adds a non-empty id not yet in the set and writes the set; otherwise nothing. The set in
    // memory holds the id before the write; a storage error is raised again.
    QCoro::Task<> markReported(QString userId);

    // The storage key of the signed-in user; none while nobody (or an empty id) is signed in.
    std::optional<QString> prefsKey() const;

    // Completes when the list of the signed-in user has been read (at once when it has).
    QCoro::Task<> loaded();

signals:
    void reportedChanged();
    void loadFinished();

private:
    void load();
    QCoro::Task<> loadFrom(QString key, quint64 epoch);
    void setIds(QStringList ids);

    StorageReader m_storage;
    SignedInUser *m_user;
    QStringList m_ids;
    // Bumped at every change of user: a read for an older user is dropped.
    quint64 m_epoch = 0;
    bool m_loading = false;
};
