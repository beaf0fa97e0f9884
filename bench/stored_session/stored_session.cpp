// SPDX-License-Identifier: MIT
// Signs a seeded user of the test back end in and writes the session into the secure store the
// client reads at start (same application name, same file, same key service), so that the
// client's next start in this environment is signed in. Needs a key service (a session bus with
// a keyring: scripts/with-keyring.sh).
//
//   build/bin/bench/stored_session --backend http://127.0.0.1:5000 [--login amina] [--password P]
#include "await_task.h"
#include "services/session/authentication_token.h"
#include "services/session/session.h"
#include "services/storage/secure_storage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Keeps a signed-in session for the client's next start."));
    parser.addHelpOption();
    QCommandLineOption backendOption(QStringLiteral("backend"), QStringLiteral("The back end's address."),
                                     QStringLiteral("url"), QStringLiteral("http://127.0.0.1:5000"));
    QCommandLineOption loginOption(QStringLiteral("login"), QStringLiteral("A seeded user."), QStringLiteral("login"),
                                   QStringLiteral("amina"));
    QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Her password."),
                                      QStringLiteral("password"), QStringLiteral("Amina2024pass"));
    parser.addOption(backendOption);
    parser.addOption(loginOption);
    parser.addOption(passwordOption);
    parser.process(app);
    // The client's name: its key service entry and its data folder follow it.
    QCoreApplication::setApplicationName(QStringLiteral("tasklora"));

    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("password"));
    form.addQueryItem(QStringLiteral("username"), parser.value(loginOption));
    form.addQueryItem(QStringLiteral("password"), parser.value(passwordOption));
    QNetworkRequest request(QUrl(parser.value(backendOption) + QStringLiteral("/token/login_member")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("X-Turnstile-Token", "passed");
    QNetworkAccessManager network;
    QNetworkReply *reply = network.post(request, form.toString(QUrl::FullyEncoded).toUtf8());
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec();
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError) {
        std::fprintf(stderr, "stored_session: the sign-in failed: %s\n", qPrintable(reply->errorString()));
        return 1;
    }
    try {
        const AuthenticationToken token = AuthenticationToken::fromJson(body);
        SecureStorage storage;
        awaitTask(storage.writeKey(Session::storageKey(), QString::fromUtf8(token.toJson())));
        if (storage.isMemoryOnly() || storage.isUnwritable()) {
            std::fprintf(stderr, "stored_session: no key service, or the store cannot be written\n");
            return 1;
        }
        std::printf("stored_session: %s signed in, kept in %s\n", qPrintable(parser.value(loginOption)),
                    qPrintable(storage.filePath()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "stored_session: %s\n", e.what());
        return 1;
    }
    return 0;
}
