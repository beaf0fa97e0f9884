// SPDX-License-Identifier: MIT
// The profile stores of the signed-in user's scope over loopback against the seeded test back
// end: filling from the session, saving, photos and gallery, ratings, history and receipts, the
// end of a session, and another user's scope.
#pragma once

#include "../facade_support/client_services.h"
#include "app/scope_root.h"
#include "await_task.h"
#include "memory_storage.h"

#include "apps/client/profile/application/profile_form_store.h"
#include "apps/client/profile/application/profile_gallery_store.h"
#include "apps/client/profile/application/profile_ratings_store.h"
#include "apps/client/profile/application/wallet_store.h"
#include "core/scope/user_scope.h"
#include "core/services/auth/auth_service.h"
#include "services/config/environment.h"
#include "services/locator/message_host_key.h"
#include "test_backend.h"

#include <QObject>
#include <QTest>

#include <memory>

using testbackend::Json;
using testbackend::Response;
using testbackend::TestBackend;

// Gives a task without a result the value true, so a test can wait for it as it does for one that
// returns a value. The task is taken by value and so lives in this coroutine's frame until it
// ends. If it throws, the exception leaves through co_await and true is not returned.
inline QCoro::Task<bool> completes(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}

// The helpers build on one another: wire() reads the address of an existing backend and sets auth,
// and the sign-in helpers call through auth, so they can run only after wire(). The stores are
// looked up again at each call instead of being kept, because they belong to the current scope and
// change with the user.
class ProfileStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBackend> backend;
    std::shared_ptr<MemoryStorage> store;
    std::shared_ptr<AuthService> auth;
    std::shared_ptr<MessageHostKey> hostKey;
    QObject root;

    // The current scope's stores; null while signed out.
    static ProfileFormStore *form() { return ScopeRoot::current<ProfileFormStore>(); }
    static ProfileGalleryStore *gallery() { return ScopeRoot::current<ProfileGalleryStore>(); }
    static ProfileRatingsStore *ratings() { return ScopeRoot::current<ProfileRatingsStore>(); }
    static WalletStore *wallet() { return ScopeRoot::current<WalletStore>(); }

    // The client's registrations over the test back end, without the platform services.
    void wire()
    {
        Environment::loadFromText(QStringLiteral("backendWeb=") + backend->baseUrl());
        // The same storage and host key objects are passed in and kept as members, so a test can
        // look at them or change them while the services are running.
        auth = facadetest::registerClientServices(
            {.store = store, .hostKey = hostKey, .pushToken = std::nullopt, .sessionHolders = true});
    }

    // Signs in without filling the profile.
    void signInOnly(const QString &user, const QString &password)
    {
        QCOMPARE(awaitTask(auth->login(AuthModel{user, password, QStringLiteral("passed")})), AppView::client);
        // All four lookups give null while signed out, so this shows that the login has opened a
        // user scope before a test uses its stores.
        QVERIFY(form() && gallery() && ratings() && wallet());
    }

    void signIn(const QString &user, const QString &password)
    {
        signInOnly(user, password);
        // Waits until the load has finished, so a test that starts from here sees a filled form.
        // Tests of the unfilled state start from signInOnly instead.
        awaitTask(completes(form()->load()));
    }

    void signInAmina() { signIn(QStringLiteral("amina"), QStringLiteral("Amina2024pass")); }
    void signInYacine() { signIn(QStringLiteral("yacine"), QStringLiteral("Yacine2024pass")); }
private slots:
    // Qt Test calls initTestCase once before the first test, then init before and cleanup after
    // each test and each data row.
    void initTestCase();
    void init();
    void cleanup();

    void formatsPhoneNumbers_data();
    void formatsPhoneNumbers();
    void formatsAndParsesBirthdays();
    void readsRatingsTolerantly_data();
    void readsRatingsTolerantly();
    void fillsFromTheSessionAndLoadsRatings();
    void galleryIdsFollowTheUser();
    void signedOutHasNoProfile();
    void signInFillsTheProfile();

    void saveSendsTheUpdateThenTheGalleryThenReloads();
    void saveRefusesBadBirthdays_data();
    void saveRefusesBadBirthdays();
    void unfilledProfileRefusesChanges();
    void saveUploadsPendingPicturesAndKeepsLaterOnes();
    void failedSaveKeepsPendingPictures();
    void localUploadsAddAndRemove();
    void photoChangeAndRemoval();
    void galleryRemovalRunsOncePerId();

    void ratingsFailureEmptiesTheReviews();
    void theLastRatingsLoadStartedIsShown_data();
    void theLastRatingsLoadStartedIsShown();
    void historyPages();
    void theLastHistoryPageAskedIsShown();
    void receiptsAreSavedInsideTheDocumentsFolder();

    void logoutClosesTheSessionThenEndsItForEveryHolder_data();
    void logoutClosesTheSessionThenEndsItForEveryHolder();
    void endingASessionPassesOnOnlyTheClientsFailure_data();
    void endingASessionPassesOnOnlyTheClientsFailure();
    void refusedRefreshEndsTheSessionForEveryHolder();

    void formKeepsWhatIsTyped();
    void anotherUserStartsOverAndLateAnswersAreDropped();
};
