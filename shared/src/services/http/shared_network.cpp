// SPDX-License-Identifier: MIT
#include "shared_network.h"

#include "helpers/application_end.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QPointer>

namespace {

// Keeps nothing and hands out nothing: the manager outlives every session, and a cookie the
// back end or a proxy in front of it sets would go out with the next user's calls.
class NoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl &) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie> &, const QUrl &) override { return false; }
    bool insertCookie(const QNetworkCookie &) override { return false; }
};

} // namespace

QNetworkAccessManager *SharedNetwork::manager()
{
    static QPointer<QNetworkAccessManager> shared;
    // Not a child of the application object: those go after it stopped delivering events, while
    // the manager's own thread still could.
    if (!shared) {
        shared = ApplicationEnd::owned(new QNetworkAccessManager);
        shared->setCookieJar(new NoCookies(shared));
    }
    return shared;
}
