// SPDX-License-Identifier: MIT
// The user scope and the one way a view binds a store of it: the store of the current scope,
// followed across scopes, its changes and its replacement told apart.
#include "core/links/notification_source.h"
#include "core/scope/scoped_store.h"
#include "core/scope/user_scope.h"
#include "model/user.h"
#include "wire_json.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

namespace {

CurrentUser userOf(const QString &id, const QString &login, int freeCoins)
{
    return CurrentUser::fromJson(
        WireJson::parse(QStringLiteral(R"({"id":"%1","login":"%2","full_name":null,"email":null,"mobile_number":null,
        "photo_id":null,"account_type":"member","account_status":"active","profile":"member",
        "created_at":"2024-01-11T09:00:00.000Z","last_login":null,"account_verification":true,
        "public_name":null,"prefered_language":"fr","work_gallery":[],"rating":null,"free_coins":%3,
        "paid_coins":0})")
                            .arg(id, login)
                            .arg(freeCoins)
                            .toStdString()));
}

// A scope holding one notification source.
UserScope *scopeWith(StubNotificationSource *source)
{
    auto *scope = new UserScope(QStringLiteral("1"));
    scope->add<NotificationSource>(source);
    return scope;
}

} // namespace

class UserScopeTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ScopeHolder::instance().replace(nullptr); }

    // The scope keeps its own user's reloads and never another user's values.
    void theScopeTakesOnlyItsOwnUsersReloads()
    {
        UserScope scope(userOf(QStringLiteral("1"), QStringLiteral("amina"), 10));
        QSignalSpy reloaded(&scope, &UserScope::userReloaded);
        QVERIFY(scope.signedIn());
        QCOMPARE(scope.userId(), QStringLiteral("1"));

        scope.reloadUser(userOf(QStringLiteral("1"), QStringLiteral("amina"), 30));
        QCOMPARE(reloaded.size(), 1);
        QCOMPARE(scope.user()->freeCoins(), 30);

        scope.reloadUser(userOf(QStringLiteral("2"), QStringLiteral("yacine"), 99));
        scope.reloadUser(std::nullopt);
        QCOMPARE(scope.user()->login(), QStringLiteral("amina"));
        QCOMPARE(scope.user()->freeCoins(), 30);

        // Known by id alone: no user values.
        UserScope byId(QStringLiteral("3"));
        QVERIFY(byId.signedIn() && !byId.user());
        QVERIFY(!UserScope(QString()).signedIn());
    }

    // A store followed across scopes: its changes run `changed`, a new scope runs `replaced`
    // once the new store is bound, and the gone store is heard no more. A store handed in stays.
    void aStoreIsFollowedAcrossScopes()
    {
        auto *first = new StubNotificationSource;
        ScopeHolder::instance().replace(scopeWith(first));
        QObject owner;
        int changes = 0;
        QList<NotificationSource *> replacedWith;
        ScopedStore<NotificationSource> followed(
            &owner, {.changed = [&] { ++changes; }, .replaced = [&] { replacedWith << followed.get(); }});
        StubNotificationSource fixedSource;
        int fixedChanges = 0;
        ScopedStore<NotificationSource> fixed(&owner, {.changed = [&] { ++fixedChanges; }}, &fixedSource);
        int bothWays = 0;
        ScopedStore<NotificationSource> combined(&owner, [&] { ++bothWays; });
        QCOMPARE(followed.get(), first);

        first->setState({}, 1);
        QCOMPARE(changes, 1);
        QCOMPARE(bothWays, 1);

        auto *second = new StubNotificationSource;
        const QPointer<StubNotificationSource> gone(first);
        ScopeHolder::instance().replace(scopeWith(second));
        QCOMPARE(replacedWith, (QList<NotificationSource *>{second}));
        QCOMPARE(changes, 1);
        QCOMPARE(bothWays, 2);
        QCOMPARE(fixed.get(), &fixedSource);
        if (gone)
            gone->setState({}, 2);
        QCOMPARE(changes, 1);
        second->setState({}, 3);
        QCOMPARE(changes, 2);
        fixedSource.setState({}, 4);
        QCOMPARE(fixedChanges, 1);

        // Signed out: none.
        ScopeHolder::instance().replace(new UserScope(QString()));
        QVERIFY(!followed);
        QCOMPARE(replacedWith.size(), 2);
        QTRY_VERIFY(!gone);
    }

    // The scope itself, followed: its user's reloads, and the next scope.
    void theScopeItselfIsFollowed()
    {
        auto *amina = new UserScope(userOf(QStringLiteral("1"), QStringLiteral("amina"), 10));
        ScopeHolder::instance().replace(amina);
        QObject owner;
        int reloads = 0;
        int replaced = 0;
        ScopedStore<UserScope, &UserScope::userReloaded> scope(
            &owner, {.changed = [&] { ++reloads; }, .replaced = [&] { ++replaced; }});
        QCOMPARE(scope.get(), amina);
        amina->reloadUser(userOf(QStringLiteral("1"), QStringLiteral("amina"), 11));
        QCOMPARE(reloads, 1);
        auto *next = new UserScope(QStringLiteral("2"));
        ScopeHolder::instance().replace(next);
        QCOMPARE(scope.get(), next);
        QCOMPARE(replaced, 1);
        QCOMPARE(reloads, 1);
    }
};

QTEST_GUILESS_MAIN(UserScopeTest)
#include "user_scope_test.moc"
