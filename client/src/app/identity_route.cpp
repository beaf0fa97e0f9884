// SPDX-License-Identifier: MIT
#include "identity_route.h"

namespace {

// The sign-in, reset-request and new-password pages share one page: the home map under a
// dimmed layer with the form on top, so moving between them keeps the map.
const QString signInOverlay = QStringLiteral("SignInOverlay");
const QUrl signInOverlayQml(QStringLiteral("qrc:/Tasklora/Authentication/qml/authentication/SignInOverlay.qml"));

} // namespace

const QList<Route> &IdentityRoute::routes()
{
    static const QList<Route> list = [] {
        Route newPassword = Route::plain(QStringLiteral("/newPassword"), QStringLiteral("newPassword"), signInOverlay)
                                .withQml(signInOverlayQml);
        newPassword.withArguments([](const RouteParams &, const RouteParams &query) {
            QVariantMap args;
            for (const auto *key : {"token", "login"}) {
                const QString name = QString::fromLatin1(key);
                if (query.contains(name))
                    args.insert(name, query.value(name));
            }
            return args;
        });
        return QList<Route>{
            Route::plain(QStringLiteral("/login"), QStringLiteral("login"), signInOverlay).withQml(signInOverlayQml),
            Route::plain(QStringLiteral("/resetPassword"), QStringLiteral("resetPassword"), signInOverlay)
                .withQml(signInOverlayQml),
            newPassword,
            Route::plain(QStringLiteral("/notFound"), QStringLiteral("notFound"), QStringLiteral("NotFoundPage"))
                .withQml(QUrl(QStringLiteral("qrc:/Tasklora/Authentication/qml/authentication/NotFoundPage.qml"))),
        };
    }();
    return list;
}
