// SPDX-License-Identifier: MIT
#include "profile_view_rules.h"

#include "components/enhanced_date_formatter.h"
#include "components/validation.h"
#include "profile_form_model.h"
#include "services/config/environment.h"
#include "services/localization/locale_format.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

// Turns route paths, review figures, pager positions, coins and dates into the flags, numbers and
// texts that the profile views bind to. The functions keep no state, and only the support contacts
// read the app's configuration. pagerLast serves both the pager label and the forward button, so
// the two agree on where a page ends. The birthday functions share one last date and one text
// format, which ties the picker's range to the text that gets validated. Tab visibility is a
// prefix match: "/profile/ratings" passes, "/myWallet" does not.
bool ProfileViewRules::tabBarVisible(const QString &path)
{
    return path.startsWith(QLatin1String("/profile"));
}

int ProfileViewRules::selectedTab(const QString &path)
{
    return path == QLatin1String("/profile/ratings") ? 1 : 0;
}

bool ProfileViewRules::leftEntrySelected(const QString &path, const QString &entry)
{
    // Whole paths are compared, so on "/profile/ratings" neither entry is selected.
    if (entry == QLatin1String("profile"))
        return path == QLatin1String("/profile");
    if (entry == QLatin1String("myWallet"))
        return path == QLatin1String("/myWallet");
    return false;
}

QString ProfileViewRules::averageText(double average)
{
    return localeformat::decimal(average, 1);
}

int ProfileViewRules::summaryFilledStars(double average)
{
    return int(std::lround(average));
}

QString ProfileViewRules::reviewCountText(qint64 total)
{
    // Only a total of exactly 1 takes the singular; 0 takes the plural text.
    return localeformat::number(total) + QLatin1Char(' ') + (total == 1 ? qtTrId("review") : qtTrId("generic_Reviews"));
}

double ProfileViewRules::barFill(int count, qint64 total)
{
    // Guards the division below against a zero total. The clamp then keeps the bar within its
    // track: 3 of 12 gives 0.25, while a count of 7 against a total of 5 gives 1.0.
    if (total < 1)
        return 0.0;
    return std::clamp(double(count) / double(total), 0.0, 1.0);
}

qint64 ProfileViewRules::pagerLast(qint64 i, qint64 s, qint64 t, qint64 n)
{
    // The one-based number of the last item on the page: i=2, s=10, n=3 gives 23. The result never
    // exceeds the total, and a negative total is raised to 0 because std::clamp needs an upper
    // bound no lower than its lower one.
    return std::clamp(i * s + n, qint64(0), std::max(t, qint64(0)));
}

bool ProfileViewRules::narrowShowsForm(RoutePage *child)
{
    // The order matters: the null test comes first, and hasTyped is asked only about the "profile"
    // page.
    return child && child->routeName() == QLatin1String("profile") && ProfileFormModel::hasTyped(*child);
}

QString ProfileViewRules::mobileBackRoute(const QString &routeName)
{
    if (routeName == QLatin1String("profile_paymentsHistory"))
        return QStringLiteral("profile_myWallet");
    return QStringLiteral("profile_settings");
}

// The page index counts from 0 and the label from 1, hence the added one: i=2, s=10, t=23, n=3
// reads "21–23 of 23".
QString ProfileViewRules::pagerLabel(qint64 i, qint64 s, qint64 t, qint64 n)
{
    // The dash and " of " read the same in every language; the figures take the locale's digits.
    return localeformat::number(i * s + 1) + QStringLiteral("–") + localeformat::number(pagerLast(i, s, t, n))
        + QStringLiteral(" of ") + localeformat::number(t);
}

bool ProfileViewRules::pagerCanGoForward(qint64 i, qint64 s, qint64 t, qint64 n)
{
    // With 23 items in pages of 10, page 0 ends at 10 and can go forward; page 2 holds 3 items,
    // ends at 23 and cannot.
    return pagerLast(i, s, t, n) < t;
}

QString ProfileViewRules::balanceText(qint64 freeCoins, qint64 paidCoins)
{
    return localeformat::number(freeCoins + paidCoins) + QLatin1Char(' ') + qtTrId("generic_coins");
}

QString ProfileViewRules::splitText(qint64 freeCoins, qint64 paidCoins)
{
    return qtTrId("generic_free") + QStringLiteral(": ") + localeformat::number(freeCoins) + QStringLiteral(" | ")
        + qtTrId("generic_paid") + QStringLiteral(": ") + localeformat::number(paidCoins);
}

QDate ProfileViewRules::desktopPickerLastDate()
{
    return desktopPickerLastDate(Validation::today());
}

QDate ProfileViewRules::desktopPickerLastDate(const QDate &today)
{
    // Counts days, not calendar years, so leap days move the result: 15 June 2024 gives 20 June
    // 2006.
    return today.addDays(-6570);
}

QDate ProfileViewRules::desktopPickerInitialDate(const QString &fieldText)
{
    const QDate last = desktopPickerLastDate();
    const std::optional<QDateTime> parsed = EnhancedDateFormatter::parseDate(fieldText);
    if (!parsed)
        return last;
    const QDate date = parsed->date();
    // Both ends of the range are accepted. The last date is computed once above, so the comparison
    // and the fallback use the same day.
    return date >= pickerFirstDate() && date <= last ? date : last;
}

QString ProfileViewRules::formatPickedDate(const QDate &date)
{
    // The pattern is fixed, not taken from the locale, because checkPickedBirthday passes this
    // text on to the validator. An invalid date gives an empty string.
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString ProfileViewRules::checkPickedBirthday(const QDate &date)
{
    return Validation::validateBirthday(formatPickedDate(date)).value_or(QString());
}

QString ProfileViewRules::galleryPath(const QString &userId, const QString &fileId)
{
    return QStringLiteral("users/") + userId + QStringLiteral("/work-gallery/") + fileId + QStringLiteral("/download");
}

QString ProfileViewRules::supportEmail() const
{
    // The configuration is read only once it is initialized. A missing value and an empty one both
    // lead to the built-in address.
    const QString configured = Environment::isInitialized()
        ? Environment::value(QStringLiteral("supportEmail")).value_or(QString())
        : QString();
    return configured.isEmpty() ? QStringLiteral("support@tasklora.com") : configured;
}

QString ProfileViewRules::supportChatUrl() const
{
    const QString configured = Environment::isInitialized()
        ? Environment::value(QStringLiteral("supportChatUrl")).value_or(QString())
        : QString();
    return configured.isEmpty() ? QStringLiteral("https://t.me/tasklora_support") : configured;
}

QUrl ProfileViewRules::mailtoUrl(const QString &address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    return url;
}

void ProfileViewRules::copyAndMail(const QString &address)
{
    // Copying comes first, so the address is already on the clipboard if no mail program opens.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(address);
    QDesktopServices::openUrl(mailtoUrl(address));
}
