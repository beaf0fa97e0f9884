// SPDX-License-Identifier: MIT
#include "await_task.h"
#include "busy_readers.h"

#include "services/localization/default_locale_keeper.h"
#include "services/localization/locale_format.h"
#include "services/localization/localization_service.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/logger/logger.h"
#include "services/storage/storage_service.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

// Checks how the app's locale is chosen at start-up, switched, kept between runs and used to write
// dates and numbers. Cases that need a service build one on an INI file in a temporary folder, run
// its tasks to their end with awaitTask(), then compare its state, its signals and the stored
// code. The locator, the log sink and Qt's default locale are shared by the whole process, so
// init() and cleanup() set them back around every case. A language change also needs a current
// context in the registered MessageHostKey, which init() supplies.
class LocalizationServiceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void supportedLocalesInOrder();
    void codesMapExplicitly_data();
    void codesMapExplicitly();
    void systemLocaleMatches_data();
    void systemLocaleMatches();
    void startChoosesStoredThenSystemThenEnglish_data();
    void startChoosesStoredThenSystemThenEnglish();
    void unreadablePreferencesFallBackToSystem();

    void changeIsKeptAndANewStartComesUpInIt();
    void changeToCurrentLocaleRebuildsNothing();
    void changeBeforeTheHostExistsOnlyLogs();
    void changeThatCannotBeKeptStillSwitches();
    void defaultSwitchedWhileOtherThreadsCopyIt();

    void oneDateAndNumberFormPerLocale_data();
    void oneDateAndNumberFormPerLocale();

private:
    QString preferencesFile() const { return m_dir.filePath(QStringLiteral("preferences.ini")); }
    // Opens the file anew at each call, so it shows what the preferences hold and not what a
    // service remembers. A missing key gives an empty text, which the cases read as "nothing was
    // kept".
    QString stored() const { return QSettings(preferencesFile(), QSettings::IniFormat).value("locale").toString(); }

    // One folder serves all the cases, because Qt Test runs them on a single object; init()
    // therefore deletes the preferences file.
    QTemporaryDir m_dir;
    std::shared_ptr<MessageHostKey> m_hostKey;
    // Stands for the live host: as long as the key points to it, a change of language can go
    // through.
    QObject m_root;
    QList<QByteArray> m_lines;
};

// The locator is emptied before the key is registered, so nothing from an earlier case can be
// resolved. Removing the preferences file makes a case start with no stored choice.
void LocalizationServiceTest::init()
{
    Locator::instance().reset();
    m_hostKey = std::make_shared<MessageHostKey>();
    m_hostKey->setCurrentContext(&m_root);
    Locator::instance().registerSingleton<MessageHostKey>(m_hostKey);
    m_lines.clear();
    QFile::remove(preferencesFile());
    logging::setSink([this](const QByteArray &line) { m_lines << line; });
}

// The sink captures `this` and has to go before the object does. The default locale is put back to
// C because a switch replaces it for the whole process, and the next case would otherwise inherit
// it.
void LocalizationServiceTest::cleanup()
{
    logging::resetSink();
    Locator::instance().reset();
    QLocale::setDefault(QLocale::c());
}

// The order is part of the contract: a system locale matched by language alone takes the first
// code of that language, so ar_SA has to stay ahead of ar_DZ.
void LocalizationServiceTest::supportedLocalesInOrder()
{
    QCOMPARE(LocalizationService::supportedLocales(), (QStringList{"en_US", "fr_FR", "ar_SA", "ta_DZ", "ar_DZ"}));
    QCOMPARE(LocalizationService::fallbackLocale(), QStringLiteral("en_US"));
    QVERIFY(!LocalizationService::isSupported(QStringLiteral("ta_IN")));
}

// Language and script are both listed because the code alone does not settle them: ta_DZ has to
// give Tamazight in Tifinagh script, written left to right.
void LocalizationServiceTest::codesMapExplicitly_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("script");
    QTest::addColumn<bool>("rightToLeft");
    // clang-format off
    QTest::newRow("en_US") << "en_US" << int(QLocale::English) << int(QLocale::LatinScript) << false;
    QTest::newRow("fr_FR") << "fr_FR" << int(QLocale::French) << int(QLocale::LatinScript) << false;
    QTest::newRow("ar_SA") << "ar_SA" << int(QLocale::Arabic) << int(QLocale::ArabicScript) << true;
    // Not Tamil, whatever QLocale("ta_DZ") says.
    QTest::newRow("ta_DZ") << "ta_DZ" << int(QLocale::StandardMoroccanTamazight) << int(QLocale::TifinaghScript) << false;
    QTest::newRow("ar_DZ") << "ar_DZ" << int(QLocale::Arabic) << int(QLocale::ArabicScript) << true;
    // clang-format on
}

void LocalizationServiceTest::codesMapExplicitly()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QFETCH(int, script);
    QFETCH(bool, rightToLeft);
    const QLocale locale = LocalizationService::qLocale(code);
    QCOMPARE(int(locale.language()), language);
    QCOMPARE(int(locale.script()), script);
    QCOMPARE(LocalizationService::layoutDirectionOf(code), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// An empty code means that no supported locale matches. An exact language and country wins first:
// Arabic for Algeria gives ar_DZ although ar_SA comes earlier in the list.
void LocalizationServiceTest::systemLocaleMatches_data()
{
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("code");
    // clang-format off
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "fr_FR";
    QTest::newRow("ar_DZ") << QLocale(QLocale::Arabic, QLocale::Algeria) << "ar_DZ";
    QTest::newRow("ar_SA") << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "ar_SA";
    // Language alone: the first supported code of that language.
    QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << "fr_FR";
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << "ar_SA";
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en_US";
    QTest::newRow("Tamil") << QLocale(QLocale::Tamil, QLocale::India) << "";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "";
    // clang-format on
}

void LocalizationServiceTest::systemLocaleMatches()
{
    QFETCH(QLocale, system);
    QFETCH(QString, code);
    QCOMPARE(LocalizationService::matchSystemLocale(system), code);
}

// An empty `stored` means that nothing is written before the start. The order tried is the stored
// code, then the system's match, then en_US: xx_YY is not supported, so a French system gives
// fr_FR, while a German system with nothing stored ends at en_US.
void LocalizationServiceTest::startChoosesStoredThenSystemThenEnglish_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("stored wins") << "ta_DZ" << QLocale(QLocale::French, QLocale::France) << "ta_DZ";
    QTest::newRow("system when none stored") << "" << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "ar_SA";
    QTest::newRow("unknown stored text") << "xx_YY" << QLocale(QLocale::French, QLocale::France) << "fr_FR";
    QTest::newRow("unsupported system") << "" << QLocale(QLocale::German, QLocale::Germany) << "en_US";
    QTest::newRow("system by language") << "" << QLocale(QLocale::Arabic, QLocale::Egypt) << "ar_SA";
    // clang-format on
}

void LocalizationServiceTest::startChoosesStoredThenSystemThenEnglish()
{
    QFETCH(QString, stored);
    QFETCH(QLocale, system);
    QFETCH(QString, expected);
    if (!stored.isEmpty())
        QSettings(preferencesFile(), QSettings::IniFormat).setValue(LocalizationService::storageKey(), stored);
    // Built after the stored code is written: the temporary QSettings above is destroyed at the
    // end of its statement, which writes its change out.
    LocalizationService service(preferencesFile());
    // The spy has to be attached before init(), since the signal it counts is sent during that
    // call.
    QSignalSpy changed(&service, &LocalizationService::localeChanged);
    awaitTask(service.init(system));
    QCOMPARE(service.currentLocale(), expected);
    // Start-up announces its locale once, even when it is the fallback, but leaves the restart key
    // at 0 because there is no earlier tree to rebuild.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toString(), expected);
    QCOMPARE(service.restartKey(), 0);
    // Only a choice is kept, not what start-up fell back to.
    QCOMPARE(this->stored(), stored);
}

// A preferences file that is no valid INI text has to count as holding no choice, and must not
// stop the start.
void LocalizationServiceTest::unreadablePreferencesFallBackToSystem()
{
    QFile garbage(preferencesFile());
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("\x01\x02[[[locale\n\xff\xfe");
    // Closing writes the buffered bytes out, so the service meets the damaged content and not an
    // empty file.
    garbage.close();
    LocalizationService service(preferencesFile());
    awaitTask(service.init(QLocale(QLocale::French, QLocale::France)));
    QCOMPARE(service.currentLocale(), QStringLiteral("fr_FR"));
}

// Kept in the preferences, with no encrypted store at all (no keyring needed).
void LocalizationServiceTest::changeIsKeptAndANewStartComesUpInIt()
{
    QVERIFY(!Locator::instance().isRegistered<StorageService>());
    LocalizationService service(preferencesFile());
    awaitTask(service.init(QLocale(QLocale::English, QLocale::UnitedStates)));
    QCOMPARE(service.currentLocale(), QStringLiteral("en_US"));
    QVERIFY(!service.isRightToLeft());

    // Both signals write to one list because their relative order matters; two separate spies
    // would give the counts but not which came first.
    QList<QString> order;
    connect(&service, &LocalizationService::localeChanged, this, [&](const QString &code) { order << code; });
    connect(&service, &LocalizationService::restartKeyChanged, this, [&] { order << QStringLiteral("restart"); });
    awaitTask(service.changeLanguage(QStringLiteral("ar_DZ")));
    // The new texts are in place before the whole tree is rebuilt, once.
    QCOMPARE(order, (QList<QString>{"ar_DZ", "restart"}));
    QCOMPARE(service.restartKey(), 1);
    QCOMPARE(service.currentLocale(), QStringLiteral("ar_DZ"));
    QCOMPARE(service.layoutDirection(), Qt::RightToLeft);
    // A default-constructed QLocale copies the process default, so this shows that the switch
    // reached Qt itself and not just the service.
    QCOMPARE(QLocale().language(), QLocale::Arabic);
    QCOMPARE(stored(), QStringLiteral("ar_DZ"));

    // The next run: a new service on the same preferences.
    LocalizationService next(preferencesFile());
    // The system is French here on purpose: ar_DZ can then come from nowhere but the stored
    // choice.
    awaitTask(next.init(QLocale(QLocale::French, QLocale::France)));
    QCOMPARE(next.currentLocale(), QStringLiteral("ar_DZ"));
    QVERIFY(next.isRightToLeft());
    // Read by name, as QML would. An undeclared property would give an invalid value, which
    // converts to false and fails here.
    QVERIFY(next.property("rightToLeft").toBool());
}

// The service is already in ar_SA through the system match, so choosing it again ends early: no
// signal, no rebuild, and nothing written. The stored text stays empty, so the locale still
// follows the system at the next start.
void LocalizationServiceTest::changeToCurrentLocaleRebuildsNothing()
{
    LocalizationService service(preferencesFile());
    awaitTask(service.init(QLocale(QLocale::Arabic, QLocale::SaudiArabia)));
    // The spies are made after init(), so its own announcement is not counted.
    QSignalSpy restarts(&service, &LocalizationService::restartKeyChanged);
    QSignalSpy changed(&service, &LocalizationService::localeChanged);
    awaitTask(service.changeLanguage(QStringLiteral("ar_SA")));
    QCOMPARE(restarts.size(), 0);
    QCOMPARE(changed.size(), 0);
    QVERIFY(stored().isEmpty());
    QCOMPARE(service.layoutDirection(), Qt::RightToLeft);
}

// Without a current context the change is dropped as a whole: the locale, the restart key and the
// preferences stay as they were, and one debug line tells why.
void LocalizationServiceTest::changeBeforeTheHostExistsOnlyLogs()
{
    LocalizationService service(preferencesFile());
    awaitTask(service.init(QLocale(QLocale::English, QLocale::UnitedStates)));
    m_hostKey->setCurrentContext(nullptr);
    QSignalSpy restarts(&service, &LocalizationService::restartKeyChanged);
    // Forgets what start-up logged, so the count below covers the change alone.
    m_lines.clear();
    awaitTask(service.changeLanguage(QStringLiteral("fr_FR")));
    QCOMPARE(m_lines.size(), 1);
    QVERIFY(m_lines[0].startsWith("\x1b[90m[vexworks] [DEBUG] "));
    QVERIFY(m_lines[0].contains("current context is missing"));
    QCOMPARE(service.currentLocale(), QStringLiteral("en_US"));
    QCOMPARE(restarts.size(), 0);
    QVERIFY(stored().isEmpty());

    // A host that went away counts as missing too.
    {
        // The host dies at the closing brace while the key was last told to point to it. The key
        // has to notice this by itself, since nobody sets it back to null.
        QObject host;
        m_hostKey->setCurrentContext(&host);
    }
    awaitTask(service.changeLanguage(QStringLiteral("fr_FR")));
    QCOMPARE(service.currentLocale(), QStringLiteral("en_US"));
}

void LocalizationServiceTest::changeThatCannotBeKeptStillSwitches()
{
    // A preferences path that cannot be written (its folder is a file).
    QFile blocker(m_dir.filePath(QStringLiteral("blocked")));
    // Creates a plain file named "blocked". The path used below needs a folder of that name, so
    // neither the folder nor the preferences file can be made.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LocalizationService service(m_dir.filePath(QStringLiteral("blocked/preferences.ini")));
    awaitTask(service.init(QLocale(QLocale::English, QLocale::UnitedStates)));
    awaitTask(service.changeLanguage(QStringLiteral("fr_FR")));
    // Failing to store is no reason to refuse the change: the session runs in the new locale and
    // the loss is reported as a warning.
    QCOMPARE(service.currentLocale(), QStringLiteral("fr_FR"));
    QCOMPARE(service.restartKey(), 1);
    QVERIFY(m_lines.last().contains("[WARNING] The chosen locale could not be kept"));

    // An unsupported code changes nothing.
    awaitTask(service.changeLanguage(QStringLiteral("ta_IN")));
    QCOMPARE(service.currentLocale(), QStringLiteral("fr_FR"));
    QCOMPARE(service.restartKey(), 1);
}

// Qt's loading threads (the QML type loader, the picture reader) copy the default locale on every
// file or resource they open, while a sign-in switches the language. A replaced default freed
// under such a copy corrupts the heap: the process dies within a few hundred thousand switches.
void LocalizationServiceTest::defaultSwitchedWhileOtherThreadsCopyIt()
{
    // Made first, gone last: the threads stop before what it holds is let go.
    DefaultLocaleKeeper keeper;
    // Declared before the readers, so it is destroyed after them and the threads never count into
    // a dead variable.
    std::atomic<qint64> copies{0};
    const BusyReaders readers(3, [&copies] {
        const QLocale copy;
        if (copy.language() != QLocale::AnyLanguage)
            copies.fetch_add(1, std::memory_order_relaxed);
    });
    // Waits until a reader has made a copy, so the switches below overlap with running threads
    // instead of finishing before they start.
    QTRY_VERIFY(copies.load() > 0);
    // A new locale each time, as each change of language makes one.
    for (int i = 0; i < 1000000; ++i)
        keeper.set(LocalizationService::qLocale(i % 2 ? QStringLiteral("ar_SA") : QStringLiteral("fr_FR")));
    // The last round has i = 999999, which is odd, so the default ends at ar_SA.
    QCOMPARE(QLocale().language(), QLocale::Arabic);
}

void LocalizationServiceTest::oneDateAndNumberFormPerLocale_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("number");
    // `price` is the result of digits() on a finished text: the digits are replaced but the point
    // stays, so fr_FR keeps "500.5 DZD" here while its amount reads "500,5 DZD".
    QTest::addColumn<QString>("price");
    // An amount of 500.5 dinars (kept left to right as one piece) and an average of 3.66 with
    // one decimal: the locale's digits and decimal sign.
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("average");
    // clang-format off
    QTest::newRow("en_US") << "en_US" << "08/05/2024" << "08/05/2024 14:03:09" << "35" << "500.5 DZD" << "500.5 DZD" << "3.7";
    QTest::newRow("fr_FR") << "fr_FR" << "08/05/2024" << "08/05/2024 14:03:09" << "35" << "500.5 DZD" << "500,5 DZD" << "3,7";
    QTest::newRow("ar_SA") << "ar_SA" << QString::fromUtf8("٠٨/٠٥/٢٠٢٤") << QString::fromUtf8("٠٨/٠٥/٢٠٢٤ ١٤:٠٣:٠٩")
                           << QString::fromUtf8("٣٥") << QString::fromUtf8("٥٠٠.٥ DZD")
                           << QString::fromUtf8("٥٠٠٫٥ DZD") << QString::fromUtf8("٣٫٧");
    QTest::newRow("ar_DZ") << "ar_DZ" << "08/05/2024" << "08/05/2024 14:03:09" << "35" << "500.5 DZD" << "500,5 DZD" << "3,7";
    QTest::newRow("ta_DZ") << "ta_DZ" << "08/05/2024" << "08/05/2024 14:03:09" << "35" << "500.5 DZD" << "500,5 DZD" << "3,7";
    // clang-format on
}

void LocalizationServiceTest::oneDateAndNumberFormPerLocale()
{
    QFETCH(QString, code);
    QFETCH(QString, date);
    QFETCH(QString, moment);
    QFETCH(QString, number);
    QFETCH(QString, price);
    QFETCH(QString, amount);
    QFETCH(QString, average);
    const QLocale locale = LocalizationService::qLocale(code);
    QCOMPARE(localeformat::date(QDate(2024, 5, 8), locale), date);
    // A moment late in the evening has to keep its own day: 23:59 on 8 May still gives the 8th.
    QCOMPARE(localeformat::date(QDateTime(QDate(2024, 5, 8), QTime(23, 59)), locale), date);
    QCOMPARE(localeformat::dateTime(QDateTime(QDate(2024, 5, 8), QTime(14, 3, 9)), locale), moment);
    QCOMPARE(localeformat::number(35, locale), number);
    QCOMPARE(localeformat::digits(QStringLiteral("500.5 DZD"), locale), price);
    // amount() wraps its text in the Unicode marks U+2066 (left-to-right isolate) and U+2069 (end
    // of isolate), so the number and the currency keep their order inside right-to-left text.
    const QString isolated = QChar(0x2066) + amount + QChar(0x2069);
    QCOMPARE(localeformat::amount(QStringLiteral("500.5"), locale), isolated);
    QCOMPARE(localeformat::amount(500, locale), localeformat::amount(QStringLiteral("500"), locale));
    // One decimal is reached by rounding, not by cutting: 3.66 gives 3.7 in the locale's own
    // digits and sign.
    QCOMPARE(localeformat::decimal(3.66, 1, locale), average);
    QCOMPARE(localeformat::decimal(4, 1, locale).size(), 3); // 4 shows with its one decimal
    // An invalid date gives an empty text, so callers can show a missing date without testing for
    // it.
    QCOMPARE(localeformat::date(QDate(), locale), QString());

    // Without a locale, the app's current one (the default set at each switch).
    const QLocale before;
    // Replaces the default for the whole process, so it is put back below. A failing comparison
    // returns before that line, and cleanup() then resets the default.
    QLocale::setDefault(locale);
    QCOMPARE(localeformat::date(QDate(2024, 5, 8)), date);
    QLocale::setDefault(before);
}

QTEST_GUILESS_MAIN(LocalizationServiceTest)
#include "localization_service_test.moc"
