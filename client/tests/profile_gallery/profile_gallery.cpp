// SPDX-License-Identifier: MIT
// Walks the profile of the running client and writes what it shows.
#include "api_routes.h"
#include "app/scope_root.h"
#include "apps/client/profile/application/profile_form_store.h"
#include "apps/client/profile/data/receipt_store.h"
#include "apps/client/profile/presentation/profile_account_model.h"
#include "await_task.h"
#include "client_harness.h"
#include "components/auth_image_provider.h"
#include "core/router/default_router.h"
#include "core/router/router_state.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "services/locator/locator.h"
#include "test_backend.h"

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cstdio>

// Drives the whole client against the test back end and takes pictures of its window: first a
// sweep of the profile pages in two languages and four widths, then one walk through a new name
// and phone, a photo, a receipt and the logout. Pages change through the router, and typing and
// clicks go to the window as real events. The order matters: the receipts folder is set before the
// client starts, the profile store exists only after the sign-in, and the logout comes last
// because it ends the session. Waits that run out in the walk are only printed, so exit code 1
// means that the setup failed.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_TourPlugin)
Q_IMPORT_QML_PLUGIN(Tasklora_ClientPlugin)

int main(int argc, char **argv)
{
    // Qt asks for this call before the application object is built.
    QtWebEngineQuick::initialize();
    QApplication app(argc, argv);
    e2e::ShotFolder out(argc, argv, QStringLiteral("profile_gallery"));

    e2e::ClientHarness client;
    if (!client.prepare({QStringLiteral("profile-gallery"), {QStringLiteral("cloudFlareSiteKey=test-key")}})) {
        std::fprintf(stderr, "%s\n", qPrintable(client.error()));
        return 1;
    }
    testbackend::TestBackend &backend = client.backend();
    QTemporaryDir documents;
    // Receipts land in a temporary folder that is deleted when main returns, so its content is
    // printed before that.
    ReceiptStore::setDocumentsFolder(documents.path());
    if (!client.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(client.error()));
        return 1;
    }
    QQuickView &view = *client.view();
    QTemporaryDir imageCache;
    RouterState *router = DefaultRouter::routerProvider().state();

    // The token function below holds a copy of this shared pointer and reads the token when it is
    // called, so the provider can be installed before anyone has signed in.
    auto auth = Locator::instance().get<AuthService>();
    // The authenticated pictures (the client's start does not install the provider yet).
    AuthImageProvider::install(
        view.engine(), client.baseUrl() + QLatin1Char('/'), [auth] { return auth->accessToken(); }, imageCache.path());
    (void)client.signIn(QStringLiteral("amina"));
    // The sign-in's result is dropped above, so a refused sign-in shows up here as a null store.
    // The pointer also turns null when the store is destroyed, which is why later reads test it
    // first.
    QPointer<ProfileFormStore> profile = ScopeRoot::current<ProfileFormStore>();
    if (!profile) {
        std::fprintf(stderr, "no profile after the sign-in\n");
        return 1;
    }
    // The store is passed as a parameter because parameters are copied into the coroutine's frame,
    // while a capture would stay in the temporary lambda.
    awaitTask([](ProfileFormStore *p) -> QCoro::Task<bool> {
        co_await p->load();
        co_return true;
    }(profile));
    // The walk changes the photo and logs out through this model instead of through clicks.
    ProfileAccountModel account;

    const auto shoot = [&](const QString &name) { out.shoot(view, name); };
    const auto settle = [&](int ms = 900) { e2e::settle(view, ms); };
    const QList<std::pair<QString, QString>> languages
        = {{QStringLiteral("en"), QStringLiteral("en_US")}, {QStringLiteral("ar"), QStringLiteral("ar_SA")}};
    // One language gives 4 pictures at 1280 and 5 at each of 1000, 800 and 400, so 19; the two
    // languages give 38.
    for (const auto &[tag, locale] : languages) {
        client.switchLanguage(locale);
        for (int width : {1280, 1000, 800, 400}) {
            view.resize(width, width == 400 ? 820 : 800);
            const QString w = QString::number(width);
            // Above 1024 the pages have nested paths such as /profile/ratings, below it flat ones
            // such as /profile_ratings. Of the four widths only 1280 takes this branch.
            if (width > 1024) {
                for (const char *location : {"/profile", "/profile/ratings", "/myWallet", "/payments_history"}) {
                    DefaultRouter::routerProvider().go(QString::fromLatin1(location));
                    // "/profile/ratings" in English at 1280 becomes en_1280_profile_ratings. The
                    // flat path gives the same ending, and the width keeps the two names apart.
                    shoot(tag + QLatin1Char('_') + w
                          + QString::fromLatin1(location).replace(QLatin1Char('/'), QLatin1Char('_')));
                }
            } else {
                for (const char *location : {"/profile", "/profile_details", "/profile_ratings", "/profile_myWallet",
                                             "/profile_paymentsHistory"}) {
                    DefaultRouter::routerProvider().go(QString::fromLatin1(location));
                    shoot(tag + QLatin1Char('_') + w
                          + QString::fromLatin1(location).replace(QLatin1Char('/'), QLatin1Char('_')));
                }
            }
        }
    }

    // The walk: a new name and photo, a receipt, then logout.
    client.switchLanguage(QStringLiteral("en_US"));
    // The sweep ended at 400 wide, so the window goes back to the desktop side of 1024.
    view.resize(1280, 900);
    DefaultRouter::routerProvider().go(QStringLiteral("/profile"));
    settle();
    QQuickItem *fullName = e2e::findVisible(view.contentItem(), QStringLiteral("fullNameField"));
    if (fullName) {
        // The click lands 20 pixels above the field's lower edge, in window coordinates: for a
        // field 60 high that is 40 down, not the middle.
        const QPointF at = fullName->mapToScene(QPointF(fullName->width() / 2, fullName->height() - 20));
        QTest::mouseClick(&view, Qt::LeftButton, {}, at.toPoint());
        // Selecting everything first makes the typed name replace the old one instead of being
        // added to it.
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QStringLiteral("Amina Benali-Saidi"))
            QTest::keyClick(&view, c.toLatin1());
    }
    // The seeded number is international; the desktop form takes ten local digits.
    for (QQuickItem *item = view.contentItem(); item;) {
        // The loop runs at most once: it breaks when there is no such field, and otherwise clears
        // its own variable at the end.
        QQuickItem *phone = e2e::findVisible(view.contentItem(), QStringLiteral("phoneField"));
        if (!phone)
            break;
        const QPointF at = phone->mapToScene(QPointF(phone->width() / 2, phone->height() - 20));
        QTest::mouseClick(&view, Qt::LeftButton, {}, at.toPoint());
        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_Delete);
        for (const QChar c : QStringLiteral("0555123456"))
            QTest::keyClick(&view, c.toLatin1());
        item = nullptr;
    }
    shoot(QStringLiteral("walk_1_name_typed"));
    if (QQuickItem *save = e2e::findVisible(view.contentItem(), QStringLiteral("saveProfileButton")))
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint());
    // Polls for up to ten seconds and goes on either way, so the later pictures are taken even if
    // the save failed.
    if (!QTest::qWaitFor([&] { return profile && profile->state().fullName == QStringLiteral("Amina Benali-Saidi"); },
                         10000))
        std::fprintf(stderr, "the new name did not arrive\n");
    shoot(QStringLiteral("walk_2_saved"));
    std::printf("saved name: %s, updates sent: %d\n", qPrintable(profile ? profile->state().fullName : QString()),
                int(backend.requestsTo(QStringLiteral("/users/1/user")).size()));
    // The path is joined from the source folder at compile time, so the source tree must still be
    // there when this runs.
    account.startUpdatePhotoFromFile(QStringLiteral(TASKLORA_SOURCE_DIR "/client/assets/content/images/go_worker.png"));
    if (!QTest::qWaitFor([&] { return account.hasPhoto(); }, 10000))
        std::fprintf(stderr, "the photo did not arrive\n");
    settle(2500);
    shoot(QStringLiteral("walk_3_photo"));
    // The log reaches back to the start of the run, so downloads made during the sweep are printed
    // too.
    for (const auto &r : backend.requests())
        if (r.request.path.endsWith(QLatin1String("/download")))
            std::printf("picture %s -> %d\n", qPrintable(r.request.path), r.status);
    DefaultRouter::routerProvider().go(QStringLiteral("/payments_history"));
    settle();
    if (QQuickItem *receipt = e2e::findVisible(view.contentItem(), QStringLiteral("receiptButton")))
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          receipt->mapToScene(QPointF(receipt->width() / 2, receipt->height() / 2)).toPoint());
    settle(600);
    shoot(QStringLiteral("walk_4_receipt"));
    // Lists what has been written by now; a receipt that arrives after the short wait above is not
    // in the line.
    std::printf("receipts: %s\n", qPrintable(QDir(documents.path()).entryList(QDir::Files).join(QLatin1Char(' '))));
    // This click only opens the confirmation for the picture. Escape closes it again, and the
    // session is ended through the model.
    if (QQuickItem *logout = e2e::findVisible(view.contentItem(), QStringLiteral("profileLogoutButton")))
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          logout->mapToScene(QPointF(logout->width() / 2, logout->height() / 2)).toPoint());
    shoot(QStringLiteral("walk_5_logout_confirm"));
    QTest::keyClick(&view, Qt::Key_Escape);
    account.startLogout(true);
    if (!QTest::qWaitFor([&] { return !auth->isConnected(); }, 10000))
        std::fprintf(stderr, "the session did not end\n");
    settle(1500);
    shoot(QStringLiteral("walk_6_logged_out"));
    std::printf("after logout: location=%s connected=%d\n", qPrintable(router->location()), int(auth->isConnected()));
    std::fflush(stdout);
    return 0;
}
