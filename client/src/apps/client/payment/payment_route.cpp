// SPDX-License-Identifier: MIT
#include "payment_route.h"

namespace {

// The named query values that are present; a missing one stays absent.
RouteArguments queryArguments(QStringList keys)
{
    // The list is moved into the lambda because the lambda outlives this call. Path parameters are
    // ignored; only the query is read.
    return [keys = std::move(keys)](const RouteParams &, const RouteParams &query) {
        QVariantMap args;
        for (const QString &key : keys) {
            // For "/payment/failure?orderId=7" the map holds orderId alone: message and errorCode
            // get no entry, which the page can tell apart from an empty text.
            if (query.contains(key))
                args.insert(key, query.value(key));
        }
        return args;
    };
}

QUrl paymentPageQml(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tasklora/Payment/qml/payment/") + QLatin1String(file));
}

} // namespace

const QList<Route> &PaymentRoute::routes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The child paths continue the parent's: "/success" becomes "/payment/success", the
    // path PaymentLinks::returnLocation() lets through. The names "payment" and "success" are also
    // used by the failure page to navigate, so a rename has to reach both places.
    static const QList<Route> list = {
        Route::plain(QStringLiteral("/payment"), QStringLiteral("payment"), QStringLiteral("PaymentPage"),
                     {
                         Route::plain(QStringLiteral("/success"), QStringLiteral("success"),
                                      QStringLiteral("PaymentSuccessViewPage"))
                             .withArguments(queryArguments({QStringLiteral("orderId")}))
                             .withQml(paymentPageQml("PaymentSuccessViewPage.qml")),
                         Route::plain(QStringLiteral("/failure"), QStringLiteral("failure"),
                                      QStringLiteral("PaymentFailueViewPage"))
                             .withArguments(queryArguments(
                                 {QStringLiteral("orderId"), QStringLiteral("message"), QStringLiteral("errorCode")}))
                             .withQml(paymentPageQml("PaymentFailueViewPage.qml")),
                     })
            .withQml(paymentPageQml("PaymentPage.qml")),
    };
    return list;
}
