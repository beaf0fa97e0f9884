// SPDX-License-Identifier: MIT
// What the window says at its start about the store of the sign-in and the settings: a
// signed-out user on a data folder that cannot be written is not told that they stay signed in,
// and lost settings blame the folder only while it cannot be written.
#include "app/store_notice.h"

#include <QtTest>

using Kind = StoreNotice::AtStart::Kind;
Q_DECLARE_METATYPE(Kind)

class StoreNoticeTest : public QObject {
    Q_OBJECT
private slots:
    void atStart_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("unwritable");
        QTest::addColumn<bool>("valuesLost");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("details"); // a translation id
        // clang-format off
        QTest::newRow("a usable store") << true << false << false << Kind::none << QString();
        QTest::newRow("signed in, unwritable") << true << true << false << Kind::unwritable << "sign_In_Not_Kept_Details";
        QTest::newRow("signed out, unwritable") << false << true << false << Kind::unwritable << "sign_In_Not_Kept_Signed_Out_Details";
        // After a sign-out on a read-only folder, a start on a good one names no disk fault.
        QTest::newRow("moved aside") << false << false << true << Kind::valuesLost << "signed_Out_Settings_Reset_Details";
        QTest::newRow("moved aside, unwritable") << false << true << true << Kind::valuesLost << "signed_Out_Settings_Lost_Details";
        // clang-format on
    }
    void atStart()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, unwritable);
        QFETCH(bool, valuesLost);
        QFETCH(Kind, kind);
        QFETCH(QString, details);
        const StoreNotice::AtStart notice = StoreNotice::atStart(signedIn, unwritable, valuesLost);
        QCOMPARE(notice.kind, kind);
        if (kind == Kind::none)
            return;
        QCOMPARE(notice.title, qtTrId(kind == Kind::unwritable ? "sign_In_Not_Kept" : "signed_Out_Settings_Lost"));
        QCOMPARE(notice.details, qtTrId(details.toLatin1().constData()));
    }
};

QTEST_GUILESS_MAIN(StoreNoticeTest)
#include "store_notice_test.moc"
