// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/reported_users_lookup.h"
#include "helpers/state_store.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <memory>
#include <optional>

class StorageService;

// The users the signed-in user has reported from this computer, kept in secure storage under
// "report_abuse.reported_user_ids." + the signed-in user's id, in the order they were added.
// It lives in the user's scope, so it is only ever read from and written under that user's key.
class ReportedUsersProvider : public StateStore<QStringList, ReportedUsersLookup> {
    Q_OBJECT
public:
    static inline const QString keyPrefix = QStringLiteral("report_abuse.reported_user_ids.");

    struct Dependencies {
        std::shared_ptr<StorageService> storage;
        QString userId; // whose list this is; empty: nobody's, nothing is read or written
    };

    // Starts reading the user's list.
    explicit ReportedUsersProvider(Dependencies dependencies, QObject *parent = nullptr);
    ~ReportedUsersProvider() override;

    const QStringList &reportedIds() const { return state(); }
    bool hasReported(const QString &userId) const override { return !userId.isEmpty() && state().contains(userId); }

    // Adds a non-empty id not yet in the set and writes the set; otherwise nothing. The set in
    // memory holds the id before the write; a storage error is raised again.
    QCoro::Task<> markReported(QString userId);

    // The storage key of the user; none for an empty id.
    std::optional<QString> prefsKey() const;

    // Completes when the user's list has been read (at once when it has).
    QCoro::Task<> loaded();

signals:
    void loadFinished();

private:
    QCoro::Task<> loadFrom(QString key);

    Dependencies m_deps;
    bool m_loading = false;
};
