// SPDX-License-Identifier: MIT
#pragma once

#include "core/scope/scoped_store.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

class ReportAbuseProvider;

// What one report popup shows and does, over the signed-in user's report form: the reason
// buttons, the confirm and cancel states, the messages. The popup itself is layout only.
class ReportAbuseForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString reportedUserId READ reportedUserId WRITE setReportedUserId NOTIFY reportedUserIdChanged)
    Q_PROPERTY(QStringList reasonKeys READ reasonKeys CONSTANT)
    Q_PROPERTY(QString selectedReason READ selectedReason NOTIFY changed)
    // The description held for this popup's user; the field shows it.
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(bool reported READ reported NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY changed)
    Q_PROPERTY(bool cancelEnabled READ cancelEnabled NOTIFY changed)
    // The line under the form; the request for a reason goes once a reason is chosen.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
public:
    // Over the current scope's provider (none while signed out) unless one is given.
    explicit ReportAbuseForm(QObject *parent = nullptr);
    ReportAbuseForm(ReportAbuseProvider *provider, QObject *parent);

    QString reportedUserId() const { return m_reportedUserId; }
    void setReportedUserId(const QString &id);

    // In the order the popup offers them.
    static QStringList reasonKeys();
    // The translation key of a reason's label.
    Q_INVOKABLE static QString reasonLabelKey(const QString &reasonKey);

    QString selectedReason() const;
    QString description() const;
    bool reported() const;
    bool loading() const;
    bool confirmEnabled() const { return !loading() && !reported(); }
    bool cancelEnabled() const { return !loading(); }
    QString errorMessage() const;

    // Tapping the chosen reason clears the choice; tapping another chooses it.
    Q_INVOKABLE void toggleReason(const QString &reasonKey);
    Q_INVOKABLE void setDescription(const QString &text);
    // Cancel, Escape or a tap beside the popup: the reason and the text are dropped.
    Q_INVOKABLE void discard();
    // Sends the report; `sent()` follows when the back end took it.
    Q_INVOKABLE void confirm();
    QCoro::Task<bool> confirmAsync();

signals:
    void reportedUserIdChanged();
    void changed();
    // The report was sent: the page closes the popup and shows the confirmation.
    void sent();

private:
    void keepOnUser();
    // The shared state is about this popup's user.
    bool stateOnUser() const;

    void bindProvider();

    // The scope's form, followed: signed out there is none, and the popup shows and sends nothing.
    ScopedStore<ReportAbuseProvider> m_provider;
    QMetaObject::Connection m_reportedConnection;
    QString m_reportedUserId;
    bool m_syncQueued = false;
};
