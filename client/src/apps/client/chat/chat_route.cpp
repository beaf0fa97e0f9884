// SPDX-License-Identifier: MIT
#include "chat_route.h"

QUrl ChatRoute::conversationView()
{
    return QUrl(QStringLiteral("qrc:/Tasklora/Chat/qml/chat/conversation/ChatMessagesWidget.qml"));
}

const QList<Route> &ChatRoute::routes()
{
    static const QList<Route> list = [] {
        const QString page = QStringLiteral("ChatPage");
        const QUrl qml(QStringLiteral("qrc:/Tasklora/Chat/qml/chat/ChatPage.qml"));
        Route view = Route::plain(QStringLiteral("/chatView"), QStringLiteral("chatView"), page).withQml(qml);
        view.withArguments([](const RouteParams &, const RouteParams &query) {
            QVariantMap args;
            if (query.contains(QStringLiteral("chatId")))
                args.insert(QStringLiteral("chatId"), query.value(QStringLiteral("chatId")));
            return args;
        });
        return QList<Route>{
            Route::plain(QStringLiteral("/chat"), QStringLiteral("chatList"), page).withQml(qml),
            view,
        };
    }();
    return list;
}
