// SPDX-License-Identifier: MIT
#include "services/locator/locator.h"
#include "services/logger/logger.h"

#include <QCoro/QCoroTimer>
#include <QTimer>
#include <QtTest>

// Checks the log lines the two loggers write and how the locator registers and resolves its
// singletons. Logging cases send text through tasklora::Logger or vexworks::Logger and compare the
// exact bytes that the sink installed by init() collected in m_lines. Locator cases register
// objects directly, lazily or through a task and then resolve them. The sink, the application
// logger's name and level, and the locator are shared by the whole process, so init() and
// cleanup() put them back to a known state around every case.
class LoggerLocatorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lineFormat_data();
    void lineFormat();
    void applicationLoggerNameChangesAtInit();
    void stackTraceWritesThreeLines();
    void controlCharactersAreEscaped_data();
    void controlCharactersAreEscaped();
    void linesBelowTheLevelAreDropped();
    void locatorResolvesByTypeAndName();
    void lazySingletonIsCreatedOnce();
    void asyncSingletonIsReadyAfterEnsureAllReady();

private:
    QList<QByteArray> m_lines;
};

void LoggerLocatorTest::init()
{
    m_lines.clear();
    logging::setSink([this](const QByteArray &line) { m_lines << line; });
    Locator::instance().reset();
}

// The name and level given to the application logger outlive a case. Without the second call, a
// case that renames it or raises its level would break later ones that expect the "vexworks" name
// and debug lines.
void LoggerLocatorTest::cleanup()
{
    logging::resetSink();
    tasklora::Logger::init(QStringLiteral("vexworks"), logging::Level::Debug);
}

void LoggerLocatorTest::lineFormat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("expected");
    // clang-format off
    QTest::newRow("debug") << int(logging::Level::Debug) << QByteArray("\x1b[90m[vexworks] [DEBUG] hello\x1b[0m");
    QTest::newRow("info") << int(logging::Level::Info) << QByteArray("\x1b[32m[vexworks] [INFO] hello\x1b[0m");
    QTest::newRow("warning") << int(logging::Level::Warning) << QByteArray("\x1b[34m[vexworks] [WARNING] hello\x1b[0m");
    QTest::newRow("error") << int(logging::Level::Error) << QByteArray("\x1b[31m[vexworks] [ERROR] hello\x1b[0m");
    // clang-format on
}

// The whole list is compared, so a second line or a missing one fails as well as a wrong colour or
// label.
void LoggerLocatorTest::lineFormat()
{
    QFETCH(int, level);
    QFETCH(QByteArray, expected);
    switch (logging::Level(level)) {
    case logging::Level::Debug:
        vexworks::Logger::debug(QStringLiteral("hello"));
        break;
    case logging::Level::Info:
        vexworks::Logger::info(QStringLiteral("hello"));
        break;
    case logging::Level::Warning:
        vexworks::Logger::warning(QStringLiteral("hello"));
        break;
    case logging::Level::Error:
        vexworks::Logger::error(QStringLiteral("hello"));
        break;
    }
    QCOMPARE(m_lines, QList<QByteArray>{expected});
}

void LoggerLocatorTest::applicationLoggerNameChangesAtInit()
{
    // Before it is given its own name, the application logger writes under "vexworks".
    tasklora::Logger::debug(QStringLiteral("a"));
    tasklora::Logger::init(QStringLiteral("tasklora-client"), logging::Level::Debug);
    tasklora::Logger::debug(QStringLiteral("b"));
    // An empty optional is written as the word null instead of being skipped.
    tasklora::Logger::info(std::optional<QString>());
    // The other logger keeps its name whatever the application logger was told, and it takes a
    // plain number as its message.
    vexworks::Logger::info(401);
    QCOMPARE(m_lines,
             (QList<QByteArray>{
                 "\x1b[90m[vexworks] [DEBUG] a\x1b[0m",
                 "\x1b[90m[tasklora-client] [DEBUG] b\x1b[0m",
                 "\x1b[32m[tasklora-client] [INFO] null\x1b[0m",
                 "\x1b[32m[vexworks] [INFO] 401\x1b[0m",
             }));
}

// A trace adds two lines to the message: a separator and the trace itself. Both have the colour of
// the level but no name or label in front.
void LoggerLocatorTest::stackTraceWritesThreeLines()
{
    tasklora::Logger::error(QStringLiteral("boom"), QStringLiteral("#0 main"));
    QCOMPARE(m_lines.size(), 3);
    QCOMPARE(m_lines[1], QByteArray("\x1b[31m__________________________________\x1b[0m"));
    QCOMPARE(m_lines[2], QByteArray("\x1b[31m#0 main\x1b[0m"));
}

void LoggerLocatorTest::controlCharactersAreEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    // clang-format off
    QTest::newRow("plain") << QStringLiteral("chat c-1 id 5") << QByteArray("chat c-1 id 5");
    QTest::newRow("forged line") << QStringLiteral("a\n[tasklora-client] [ERROR] b") << QByteArray("a\\n[tasklora-client] [ERROR] b");
    QTest::newRow("return and tab") << QStringLiteral("a\r\tb") << QByteArray("a\\r\\tb");
    QTest::newRow("terminal escape") << QStringLiteral("a\x1b[2Jb") << QByteArray("a\\x1b[2Jb");
    QTest::newRow("nul and del") << (QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(0x7f)) << QByteArray("a\\x00b\\x7f");
    QTest::newRow("c1 control") << QString::fromUtf16(u"a\u009bb") << QByteArray("a\\x9bb");
    QTest::newRow("line separator") << QString::fromUtf16(u"a\u2028b") << QByteArray("a\\u2028b");
    QTest::newRow("bidi override") << QString::fromUtf16(u"a\u202eb") << QByteArray("a\\u202eb");
    QTest::newRow("arabic stays") << QString::fromUtf16(u"\u0645\u0631\u062d\u0628\u0627") << QByteArray("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7");
    // clang-format on
}

void LoggerLocatorTest::controlCharactersAreEscaped()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    // The same text goes in as message and as trace, so both paths are checked at once. An
    // unescaped control character would show up in the first or the third line.
    tasklora::Logger::warning(text, text);
    QCOMPARE(m_lines.size(), 3);
    QCOMPARE(m_lines[0], QByteArray("\x1b[34m[vexworks] [WARNING] ") + written + "\x1b[0m");
    QCOMPARE(m_lines[2], QByteArray("\x1b[34m") + written + "\x1b[0m");
}

// The level is a lower limit that includes itself: at Info the debug line is dropped, while the
// info and error lines are written.
void LoggerLocatorTest::linesBelowTheLevelAreDropped()
{
    tasklora::Logger::init(QStringLiteral("tasklora-client"), logging::Level::Info);
    tasklora::Logger::debug(QStringLiteral("hidden"));
    tasklora::Logger::info(QStringLiteral("shown"));
    tasklora::Logger::error(QStringLiteral("also shown"));
    QCOMPARE(m_lines.size(), 2);
    QVERIFY(m_lines[0].contains("[INFO] shown"));
}

namespace {
// Two unrelated types, so that a lookup by type can be told apart from a lookup by name.
struct Service {
    int value = 0;
};
struct Other {
    QString text;
};
} // namespace

void LoggerLocatorTest::locatorResolvesByTypeAndName()
{
    Locator &l = Locator::instance();
    QVERIFY(!l.isRegistered<Service>());
    l.registerSingleton(std::make_shared<Service>(Service{1}));
    // A name makes a separate entry: this second Service neither replaces the unnamed one nor
    // clashes with it.
    l.registerSingleton(std::make_shared<Service>(Service{2}), QStringLiteral("second"));
    l.registerSingleton(std::make_shared<Other>(Other{QStringLiteral("x")}));
    QCOMPARE(l.call<Service>().value, 1);
    QCOMPARE(l.call<Service>(QStringLiteral("second")).value, 2);
    QCOMPARE(l.call<Other>().text, QStringLiteral("x"));
    // An unknown name throws and does not fall back to the unnamed Service registered above.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, l.call<Service>(QStringLiteral("missing")));
}

void LoggerLocatorTest::lazySingletonIsCreatedOnce()
{
    int created = 0;
    Locator::instance().registerLazySingleton<Service>([&created] {
        ++created;
        return std::make_shared<Service>(Service{7});
    });
    // Registering alone must not run the factory; it waits for the first lookup.
    QCOMPARE(created, 0);
    QCOMPARE(Locator::instance().call<Service>().value, 7);
    // Both lookups have to give the same object. With the call above that makes three lookups, and
    // the count stays at 1.
    QCOMPARE(Locator::instance().get<Service>(), Locator::instance().get<Service>());
    QCOMPARE(created, 1);
}

void LoggerLocatorTest::asyncSingletonIsReadyAfterEnsureAllReady()
{
    Locator &l = Locator::instance();
    l.registerSingletonAsync<Service>([]() -> QCoro::Task<std::shared_ptr<Service>> {
        QTimer timer;
        timer.setSingleShot(true);
        // The wait of 10 ms makes the factory suspend, so the object cannot be ready when
        // registration returns.
        timer.start(10);
        co_await timer;
        co_return std::make_shared<Service>(Service{9});
    });
    // Resolving too early throws instead of waiting or giving a null object.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, l.call<Service>());
    bool done = false;
    // Parameters, not captures: the lambda object is gone before the task ends.
    auto waiter = [](Locator &locator, bool &finished) -> QCoro::Task<> {
        co_await locator.ensureAllReady();
        finished = true;
    }(l, done);
    // Keeps the event loop turning, which the timer needs in order to fire and resume the factory;
    // the waiting task then sets the flag.
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    QCOMPARE(l.call<Service>().value, 9);
}

QTEST_GUILESS_MAIN(LoggerLocatorTest)
#include "logger_locator_test.moc"
