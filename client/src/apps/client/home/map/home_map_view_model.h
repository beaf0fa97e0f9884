// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The signed-in user's id as the home layouts are keyed by it: "null" while nobody is
// signed in. A change of user builds new layouts (new map view, new start position).
class HomeMapViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userId READ userId NOTIFY userIdChanged)
public:
    static inline const QString signedOutId = QStringLiteral("null");

    explicit HomeMapViewModel(QObject *parent = nullptr);

    QString userId() const { return m_userId; }
    // The current user's id from the locator's AuthService, or "null".
    static QString currentUserId();

signals:
    void userIdChanged();

private:
    void refresh();
    QString m_userId;
};
