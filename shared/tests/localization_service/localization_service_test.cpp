// SPDX-License-Identifier: MIT
#include "await_task.h"
#include "memory_key_provider.h"
#include "memory_storage.h"

#include "services/localization/localization_service.h"
#include "services/locator/locator.h"
#include "services/locator/message_host_key.h"
#include "services/logger/logger.h"
#include "services/storage/secure_storage.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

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
    void unreadableStoreFallsBackToSystem();

    void changeIsKeptAndANewStartComesUpInIt();
    void changeToCurrentLocaleRebuildsNothing();
    void changeBeforeTheHostExistsOnlyLogs();
    void changeThatCannotBeKeptStillSwitches();
    void latestChangeWins();

private:
    std::shared_ptr<MessageHostKey> m_hostKey;
    QObject m_root;
    QList<QByteArray> m_lines;
};

void LocalizationServiceTest::init()
{
    Locator::instance().reset();
    m_hostKey = std::make_shared<MessageHostKey>();
    m_hostKey->setCurrentContext(&m_root);
    Locator::instance().registerSingleton<MessageHostKey>(m_hostKey);
    m_lines.clear();
    logging::setSink([this](const QByteArray &line) { m_lines << line; });
}

void LocalizationServiceTest::cleanup()
{
    logging::resetSink();
    Locator::instance().reset();
    QLocale::setDefault(QLocale::c());
}

void LocalizationServiceTest::supportedLocalesInOrder()
{
    QCOMPARE(LocalizationService::supportedLocales(),
             (QStringList{"en_US", "fr_FR", "ar_SA", "ta_DZ", "ar_DZ"}));
    QCOMPARE(LocalizationService::fallbackLocale(), QStringLiteral("en_US"));
    QVERIFY(!LocalizationService::isSupported(QStringLiteral("ta_IN")));
}

void LocalizationServiceTest::codesMapExplicitly_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("script");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("en_US") << "en_US" << int(QLocale::English) << int(QLocale::LatinScript) << false;
    QTest::newRow("fr_FR") << "fr_FR" << int(QLocale::French) << int(QLocale::LatinScript) << false;
    QTest::newRow("ar_SA") << "ar_SA" << int(QLocale::Arabic) << int(QLocale::ArabicScript) << true;
    // Not Tamil, whatever QLocale("ta_DZ") says.
    QTest::newRow("ta_DZ") << "ta_DZ" << int(QLocale::StandardMoroccanTamazight) << int(QLocale::TifinaghScript) << false;
    QTest::newRow("ar_DZ") << "ar_DZ" << int(QLocale::Arabic) << int(QLocale::ArabicScript) << true;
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

void LocalizationServiceTest::systemLocaleMatches_data()
{
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("code");
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "fr_FR";
    QTest::newRow("ar_DZ") << QLocale(QLocale::Arabic, QLocale::Algeria) << "ar_DZ";
    QTest::newRow("ar_SA") << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "ar_SA";
    QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << "";
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << "";
    QTest::newRow("Tamil") << QLocale(QLocale::Tamil, QLocale::India) << "";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "";
}

void LocalizationServiceTest::systemLocaleMatches()
{
    QFETCH(QLocale, system);
    QFETCH(QString, code);
    QCOMPARE(LocalizationService::matchSystemLocale(system), code);
}

void LocalizationServiceTest::startChoosesStoredThenSystemThenEnglish_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stored wins") << "ta_DZ" << QLocale(QLocale::French, QLocale::France) << "ta_DZ";
    QTest::newRow("system when none stored") << "" << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "ar_SA";
    QTest::newRow("unknown stored text") << "xx_YY" << QLocale(QLocale::French, QLocale::France) << "fr_FR";
    QTest::newRow("unsupported system") << "" << QLocale(QLocale::German, QLocale::Germany) << "en_US";
}

void LocalizationServiceTest::startChoosesStoredThenSystemThenEnglish()
{
    QFETCH(QString, stored);
    QFETCH(QLocale, system);
    QFETCH(QString, expected);
    auto storage = std::make_shared<MemoryStorage>();
    if (!stored.isEmpty())
        storage->values.insert(LocalizationService::storageKey(), stored);
    LocalizationService service(storage);
    QSignalSpy changed(&service, &LocalizationService::localeChanged);
    awaitTask(service.init(system));
    QCOMPARE(service.currentLocale(), expected);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toString(), expected);
    QCOMPARE(service.restartKey(), 0);
    // Only a choice is kept, not what start-up fell back to.
    QCOMPARE(storage->values.value(LocalizationService::storageKey()), stored);
}

void LocalizationServiceTest::unreadableStoreFallsBackToSystem()
{
    auto storage = std::make_shared<MemoryStorage>();
    storage->values.insert(LocalizationService::storageKey(), QStringLiteral("ta_DZ"));
    storage->failReads = true;
    LocalizationService service(storage);
    awaitTask(service.init(QLocale(QLocale::French, QLocale::France)));
    QCOMPARE(service.currentLocale(), QStringLiteral("fr_FR"));
}

void LocalizationServiceTest::changeIsKeptAndANewStartComesUpInIt()
{
    QTemporaryDir dir;
    auto keys = std::make_shared<MemoryKeyProvider>();
    const QString path = dir.filePath(QStringLiteral("secure_store.bin"));
    auto storage = std::make_shared<SecureStorage>(keys, path);
    Locator::instance().registerSingleton<StorageService>(storage);

    LocalizationService service; // resolves the store from the locator
    awaitTask(service.init(QLocale(QLocale::English, QLocale::UnitedStates)));
    QCOMPARE(service.currentLocale(), QStringLiteral("en_US"));
    QVERIFY(!service.isRightToLeft());

    QList<QString> order;
    connect(&service, &LocalizationService::localeChanged, this, [&](const QString &code) { order << code; });
    connect(&service, &LocalizationService::restartKeyChanged, this, [&] { order << QStringLiteral("restart"); });
    awaitTask(service.changeLanguage(QStringLiteral("ar_DZ")));
    // The new texts are in place before the whole tree is rebuilt, once.
    QCOMPARE(order, (QList<QString>{"ar_DZ", "restart"}));
    QCOMPARE(service.restartKey(), 1);
    QCOMPARE(service.currentLocale(), QStringLiteral("ar_DZ"));
    QCOMPARE(service.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(QLocale().language(), QLocale::Arabic);

    // The next run: a new store object and a new service on the same file.
    Locator::instance().reset();
    auto nextStorage = std::make_shared<SecureStorage>(keys, path);
    LocalizationService next(nextStorage);
    awaitTask(next.init(QLocale(QLocale::French, QLocale::France)));
    QCOMPARE(next.currentLocale(), QStringLiteral("ar_DZ"));
    QVERIFY(next.isRightToLeft());
    QVERIFY(next.property("rightToLeft").toBool());
}

void LocalizationServiceTest::changeToCurrentLocaleRebuildsNothing()
{
    auto storage = std::make_shared<MemoryStorage>();
    LocalizationService service(storage);
    awaitTask(service.init(QLocale(QLocale::Arabic, QLocale::SaudiArabia)));
    QSignalSpy restarts(&service, &LocalizationService::restartKeyChanged);
    QSignalSpy changed(&service, &LocalizationService::localeChanged);
    awaitTask(service.changeLanguage(QStringLiteral("ar_SA")));
    QCOMPARE(restarts.size(), 0);
    QCOMPARE(changed.size(), 0);
    QVERIFY(storage->values.isEmpty());
    QCOMPARE(service.layoutDirection(), Qt::RightToLeft);
}

void LocalizationServiceTest::changeBeforeTheHostExistsOnlyLogs()
{
    auto storage = std::make_shared<MemoryStorage>();
    LocalizationService service(storage);
    awaitTask(service.init(QLocale(QLocale::English, QLocale::UnitedStates)));
    m_hostKey->setCurrentContext(nullptr);
    QSignalSpy restarts(&service, &LocalizationService::restartKeyChanged);
    m_lines.clear();
    awaitTask(service.changeLanguage(QStringLiteral("fr_FR")));
    QCOMPARE(m_lines.size(), 1);
    QVERIFY(m_lines[0].startsWith("\x1b[90m[vexworks] [DEBUG] "));
    QVERIFY(m_lines[0].contains("current context is missing"));
    QCOMPARE(service.currentLocale(), QStringLiteral("en_US"));
    QCOMPARE(restarts.size(), 0);
    QVERIFY(storage->values.isEmpty());

    // A host that went away counts as missing too.
    {
        QObject host;
        m_hostKey->setCurrentContext(&host);
    }
    awaitTask(service.changeLanguage(QStringLiteral("fr_FR")));
    QCOMPARE(service.currentLocale(), QStringLiteral("en_US"));
}

void LocalizationServiceTest::changeThatCannotBeKeptStillSwitches()
{
    auto storage = std::make_shared<MemoryStorage>();
    storage->failWrites = true;
    LocalizationService service(storage);
    awaitTask(service.init(QLocale(QLocale::English, QLocale::UnitedStates)));
    awaitTask(service.changeLanguage(QStringLiteral("fr_FR")));
    QCOMPARE(service.currentLocale(), QStringLiteral("fr_FR"));
    QCOMPARE(service.restartKey(), 1);
    QVERIFY(m_lines.last().contains("[WARNING] The chosen locale could not be kept"));

    // An unsupported code changes nothing.
    awaitTask(service.changeLanguage(QStringLiteral("ta_IN")));
    QCOMPARE(service.currentLocale(), QStringLiteral("fr_FR"));
    QCOMPARE(service.restartKey(), 1);
}

void LocalizationServiceTest::latestChangeWins()
{
    QTemporaryDir dir;
    auto keys = std::make_shared<MemoryKeyProvider>();
    keys->slow = true;
    auto storage = std::make_shared<SecureStorage>(keys, dir.filePath(QStringLiteral("secure_store.bin")));
    LocalizationService service(storage);
    QSignalSpy restarts(&service, &LocalizationService::restartKeyChanged);
    awaitTask(service.init(QLocale(QLocale::English, QLocale::UnitedStates)));
    // Both start before the first store write has finished (the first creates the key).
    QCoro::Task<> first = service.changeLanguage(QStringLiteral("fr_FR"));
    QCoro::Task<> second = service.changeLanguage(QStringLiteral("ta_DZ"));
    awaitTask(std::move(first));
    awaitTask(std::move(second));
    QCOMPARE(service.currentLocale(), QStringLiteral("ta_DZ"));
    QCOMPARE(restarts.size(), 1);
    QCOMPARE(awaitTask(storage->getString(LocalizationService::storageKey())), std::optional<QString>(QStringLiteral("ta_DZ")));
}

QTEST_GUILESS_MAIN(LocalizationServiceTest)
#include "localization_service_test.moc"
