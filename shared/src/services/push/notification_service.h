// SPDX-License-Identifier: MIT
#pragma once

#include <QCoro/QCoroTask>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

namespace push {

// A push message as shown to the user (not the back end's notification record).
struct Notification {
    std::optional<QString> title;
    std::optional<QString> body;
    bool operator==(const Notification &) const = default;
};

} // namespace push

Q_DECLARE_METATYPE(push::Notification)

// The push-messaging service: permission, the device token and the incoming messages,
// delivered as signals (the streams).
class NotificationService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~NotificationService() override = default;

    virtual QCoro::Task<> initialize() = 0;
    virtual QCoro::Task<> requestPermissions() = 0;
    // The device's messaging token, none when there is none.
    virtual QCoro::Task<std::optional<QString>> getRegisterationToken() = 0;

signals:
    // A message received while the application is in the foreground.
    void onForegroundNotification(const push::Notification &notification);
    // A message whose notification the user opened while the application was in the background.
    void onBackgroundNotificationOpenedApp(const push::Notification &notification);
};
