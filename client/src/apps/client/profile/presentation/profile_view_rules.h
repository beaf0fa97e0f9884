// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/coin_purchase.h"
#include "core/router/route_page.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Every decision the profile views make, for QML as the singleton ProfileViewRules.
class ProfileViewRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(QString supportChatUrl READ supportChatUrl CONSTANT)
public:
    using QObject::QObject;

    // Shell: the desktop frame above 1024, the mobile settings list up to it.
    Q_INVOKABLE static bool desktopFrame(qreal width) { return width > 1024; }
    // Up to 1024, the page under the frame (the desktop form's "/profile") shows the account form
    // instead of the settings list while that page keeps text typed in the form: the typing goes
    // on in the narrow layout, and the wide frame shows it again.
    Q_INVOKABLE static bool narrowShowsForm(RoutePage *child);
    Q_INVOKABLE static bool tabBarVisible(const QString &path);
    // Where a narrow page's back button leads: the payments history back to the wallet it was
    // opened from, the other pages to the settings list.
    Q_INVOKABLE static QString mobileBackRoute(const QString &routeName);
    // 1 on "/profile/ratings", else 0.
    Q_INVOKABLE static int selectedTab(const QString &path);
    // `entry` is "profile" or "myWallet".
    Q_INVOKABLE static bool leftEntrySelected(const QString &path, const QString &entry);

    // Ratings summary.
    Q_INVOKABLE static QString averageText(double average);
    // Filled stars of the summary: the average rounded half away from zero.
    Q_INVOKABLE static int summaryFilledStars(double average);
    Q_INVOKABLE static QString reviewCountText(qint64 total);
    Q_INVOKABLE static double barFill(int count, qint64 total);

    // History pager (i page index, s page size, t total, n items on the page).
    Q_INVOKABLE static QString pagerLabel(qint64 i, qint64 s, qint64 t, qint64 n);
    Q_INVOKABLE static bool pagerCanGoBack(qint64 i) { return i >= 1; }
    Q_INVOKABLE static bool pagerCanGoForward(qint64 i, qint64 s, qint64 t, qint64 n);
    static qint64 pagerLast(qint64 i, qint64 s, qint64 t, qint64 n);

    // Wallet.
    Q_INVOKABLE static QString balanceText(qint64 freeCoins, qint64 paidCoins);
    Q_INVOKABLE static QString splitText(qint64 freeCoins, qint64 paidCoins);
    // Where "buy_more_coins" leads, from the wallet and from the not-enough-coins dialog.
    Q_INVOKABLE static QString coinPurchaseRoute() { return CoinPurchase::route(); }

    // Birthday pickers.
    Q_INVOKABLE static QDate pickerFirstDate() { return QDate(1900, 1, 1); }
    // Now minus 6570 days.
    Q_INVOKABLE static QDate desktopPickerLastDate();
    static QDate desktopPickerLastDate(const QDate &today);
    // The field's date when it lies in range, otherwise the last date.
    Q_INVOKABLE static QDate desktopPickerInitialDate(const QString &fieldText);
    Q_INVOKABLE static QString formatPickedDate(const QDate &date);
    // "" when the picked date is accepted, else the message.
    Q_INVOKABLE static QString checkPickedBirthday(const QDate &date);

    // Where a gallery popup starts: gallery tile i at i, local tile k after the gallery.
    Q_INVOKABLE static int galleryStartIndex(bool local, int index, int galleryCount)
    {
        return local ? galleryCount + index : index;
    }

    // Photo of a user: the back-end path of its photo, or empty (the default picture).
    Q_INVOKABLE static QString galleryPath(const QString &userId, const QString &fileId);

    // Copies the address to the clipboard, then opens a new mail to it; neither result is shown.
    Q_INVOKABLE static void copyAndMail(const QString &address);
    static QUrl mailtoUrl(const QString &address);

    QString supportEmail() const;
    QString supportChatUrl() const;
};
