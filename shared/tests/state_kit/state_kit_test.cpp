// SPDX-License-Identifier: MIT
#include "helpers/latest_request.h"
#include "helpers/next_signal.h"
#include "helpers/state_store.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Counter {
    int value = 0;
    QString label;
    bool operator==(const Counter &) const = default;
};

struct Rows {
    QList<int> rows;
    bool operator==(const Rows &) const = default;
};

// A holder whose operations replace its state whole or change a part of it.
class CounterStore : public StateStore<Counter> {
public:
    void reset() { setState(Counter{}); }
    void counted(int value)
    {
        update([&](Counter &c) { c.value = value; });
    }
    void labelled(const QString &label)
    {
        update([&](Counter &c) { c.label = label; });
    }
};

// A holder of a long list that appends in place.
class RowStore : public StateStore<Rows> {
public:
    void append(int row, bool announce)
    {
        changeInPlace([&](Rows &s) {
            s.rows.append(row);
            return announce;
        });
    }
};

// Waits twice in a row at the same place, as a loop that waits for its turn does.
QCoro::Task<> countTwoWakes(QObject *sender, int *wakes)
{
    for (int i = 0; i < 2; ++i) {
        QCoro::Task<> next = nextSignal(sender, &QObject::objectNameChanged);
        co_await std::move(next);
        ++*wakes;
    }
}

} // namespace

class StateKitTest : public QObject {
    Q_OBJECT
private slots:
    void storeSignalsOnlyRealChanges()
    {
        CounterStore store;
        QSignalSpy changed(&store, &StateStoreBase::stateChanged);
        store.reset();
        QCOMPARE(changed.count(), 0);
        store.counted(2);
        store.counted(2);
        QCOMPARE(changed.count(), 1);
        store.labelled(QStringLiteral("x"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(store.state(), (Counter{2, "x"}));
        store.reset();
        QCOMPARE(changed.count(), 3);
        QCOMPARE(store.state(), Counter{});
    }

    void inPlaceChangesSignalOnlyWhenTold()
    {
        RowStore store;
        store.append(1, true);
        QSignalSpy changed(&store, &StateStoreBase::stateChanged);
        store.append(2, false);
        QCOMPARE(changed.count(), 0);
        store.append(3, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store.state().rows, (QList<int>{1, 2, 3}));
    }

    void latestRequestWins()
    {
        LatestRequest requests;
        const LatestRequest::Ticket first = requests.start();
        QVERIFY(requests.isCurrent(first));
        const LatestRequest::Ticket second = requests.start();
        QVERIFY(!requests.isCurrent(first));
        QVERIFY(requests.isCurrent(second));

        // Sharing the running ticket does not cancel; a drop ends them all.
        const LatestRequest::Ticket shared = requests.current();
        QVERIFY(requests.isCurrent(second) && requests.isCurrent(shared));
        requests.drop();
        QVERIFY(!requests.isCurrent(second) && !requests.isCurrent(shared));
    }

    // Two emissions before the waiter runs end the one wait that was set, not the wait after
    // it; the emissions already delivered are spent.
    void nextSignalEndsOneWaitPerEmission()
    {
        QObject sender;
        int wakes = 0;
        QCoro::Task<> waits = countTwoWakes(&sender, &wakes);
        sender.setObjectName(QStringLiteral("a"));
        sender.setObjectName(QStringLiteral("b"));
        QTRY_COMPARE(wakes, 1);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QCOMPARE(wakes, 1);
        QVERIFY(!waits.isReady());
        sender.setObjectName(QStringLiteral("c"));
        QTRY_VERIFY(waits.isReady());
        QCOMPARE(wakes, 2);
    }
};

QTEST_GUILESS_MAIN(StateKitTest)
#include "state_kit_test.moc"
