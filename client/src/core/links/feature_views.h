// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The views one feature shows inside another's page, by URL: a page loads them
// (`Loader { source: FeatureViews.missionChat }`) and never names another feature's type.
// The feature that owns a view names its URL; the root hands them over before any page is built.
struct FeatureViewUrls {
    // The chat of one request beside its mission (mission): chatId, backRoute.
    QUrl missionChat;
    // One posted mission as a worker sees it (mission): missionId, openSource, mobile.
    QUrl missionPanel;
    // The conversation of one chat (chat): chatId.
    QUrl chatConversation;
    // A requester's profile over the poster's missions (community): routePage, missionId.
    QUrl missionUserProfile;
    // The report form over the poster's missions (community): routePage.
    QUrl missionReportAbuse;
};

class FeatureViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl missionChat READ missionChat CONSTANT)
    Q_PROPERTY(QUrl missionPanel READ missionPanel CONSTANT)
    Q_PROPERTY(QUrl chatConversation READ chatConversation CONSTANT)
    Q_PROPERTY(QUrl missionUserProfile READ missionUserProfile CONSTANT)
    Q_PROPERTY(QUrl missionReportAbuse READ missionReportAbuse CONSTANT)
public:
    using QObject::QObject;

    // Called by the root before QML reads the views; a later call does not reach views
    // already read.
    static void install(const FeatureViewUrls &urls);
    static const FeatureViewUrls &urls();

    QUrl missionChat() const { return urls().missionChat; }
    QUrl missionPanel() const { return urls().missionPanel; }
    QUrl chatConversation() const { return urls().chatConversation; }
    QUrl missionUserProfile() const { return urls().missionUserProfile; }
    QUrl missionReportAbuse() const { return urls().missionReportAbuse; }
};
