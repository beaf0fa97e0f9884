// SPDX-License-Identifier: MIT
#include "apps/client/mission/presentation/my_missions_rules.h"
#include "busy_readers.h"
#include "core/translations/translation_catalog.h"
#include "expected_keys.h"
#include "services/localization/localization_service.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QXmlStreamReader>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Result of reading one .ts file. When the file cannot be opened, all members stay empty, so a
// test that loops over ids has to check first that there are some.
struct TsFile {
    QString language;
    QStringList ids; // in file order, duplicates kept
    QHash<QString, QString> texts; // id -> translation
    QHash<QString, QString> sources; // id -> English source
};

// Code "fr_FR" gives <source dir>/client/i18n/tasklora_fr_FR.ts. arg() binds to the literal alone,
// so a percent sign in the directory's name is left as it is. With the variable unset the path
// starts at /client.
QString tsPath(const QString &code)
{
    return qEnvironmentVariable("TASKLORA_SOURCE_DIR") + QStringLiteral("/client/i18n/tasklora_%1.ts").arg(code);
}

// Walks the XML as a stream and files each source and translation under the id of the message
// opened last. This relies on the id being an attribute of the enclosing message element.
TsFile readTs(const QString &code)
{
    TsFile ts;
    QFile file(tsPath(code));
    if (!file.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&file);
    QString id;
    // atEnd() is also true after a parse error, so a malformed file ends the loop and gives only
    // what was read up to there.
    while (!xml.atEnd()) {
        // False here means an end tag was reached, not the end of the document. Going on climbs
        // out of the closed element to the next message or context.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            // The list keeps a repeated id while the hashes overwrite its earlier text, so only
            // the length of this list shows a duplicate.
            ts.ids.append(id);
        } else if (xml.name() == QLatin1String("source")) {
            ts.sources.insert(id, xml.readElementText());
        } else if (xml.name() == QLatin1String("translation")) {
            // readElementText() accepts plain text only. A child element inside the translation,
            // such as a plural form, raises an error that ends the loop, and the ids after it are
            // not read.
            ts.texts.insert(id, xml.readElementText());
        }
    }
    return ts;
}

// English carries the whole key list. The other locales must lack two of its keys, and
// keyAbsentFromALocaleIsNotTakenFromEnglish uses one of these, report_date, as its example.
QStringList expectedKeys(const QString &code)
{
    QStringList keys;
    for (const char *key : kEnglishKeys)
        keys.append(QString::fromLatin1(key));
    if (code != QLatin1String("en_US")) {
        keys.removeAll(QStringLiteral("report_date"));
        keys.removeAll(QStringLiteral("reported_name"));
    }
    return keys;
}

// Texts that are rightly the same as the English one: the brand, and French
// words spelt as in English.
bool mayEqualEnglish(const QString &code, const QString &key)
{
    // Holds for each locale, while the list below counts for fr_FR alone.
    if (key == QLatin1String("tasklora"))
        return true;
    static const QSet<QString> french = {
        QStringLiteral("ta"), // Tamazight
        QStringLiteral("am"), // Tamazight, the profile's language code
        QStringLiteral("participants"),
        QStringLiteral("generic_messge"),
        QStringLiteral("generic_Notifications"),
        QStringLiteral("generic_Date"),
        QStringLiteral("generic_Latitude"),
        QStringLiteral("generic_Longitude"),
        QStringLiteral("payment_Transaction"),
    };
    return code == QLatin1String("fr_FR") && french.contains(key);
}

// One character of the script is enough, so a translation may still hold Latin abbreviations or
// digits. Digits, spaces and punctuation belong to the common script, so a text made only of these
// gives false, as does an empty one.
bool hasScript(const QString &text, QChar::Script script)
{
    for (const QChar c : text) {
        if (c.script() == script)
            return true;
    }
    return false;
}

} // namespace

// Checks the translations at two levels: the .ts sources, read as XML through readTs, and the
// compiled tables, asked through qtTrId once the catalog has made a locale active. Installed
// translators and the layout direction are shared by the whole application, so a test that looks
// up texts sets its own locale first and does not count on what an earlier one left.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void tableHoldsExactlyTheKeys_data();
    void tableHoldsExactlyTheKeys();
    void textsAreTranslatedNotCopied_data();
    void textsAreTranslatedNotCopied();
    void givenEnglishTextsAreKept();
    void compiledTablesMatchTheSources_data();
    void compiledTablesMatchTheSources();
    void missingKeyShowsTheKeyAndLogsOnce();
    void keyAbsentFromALocaleIsNotTakenFromEnglish();
    void everyMissionStatusHasALabel_data();
    void everyMissionStatusHasALabel();
    void switchingLocaleChangesTextsAndDirection();
    void unsupportedLocaleChangesNothing_data();
    void unsupportedLocaleChangesNothing();
    void switchingRetranslatesRegisteredEngines();
    void qtDialogTextsFollowTheLocale();
    void otherThreadsTranslateWhileTheLocaleSwitches();

private:
    // Held by pointer so that init() can replace it and qtDialogTextsFollowTheLocale can destroy
    // it halfway to see what goes with it.
    std::unique_ptr<TranslationCatalog> m_catalog;
};

// Qt Test calls this before each test function and again before each data row, so neither a chosen
// locale nor a registered engine carries over from one row to the next.
void TranslationsTest::init()
{
    m_catalog = std::make_unique<TranslationCatalog>();
}

// The rows come from the service's own list, so a newly supported locale is tested without a
// change here. compiledTablesMatchTheSources_data calls this too.
void TranslationsTest::tableHoldsExactlyTheKeys_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : LocalizationService::supportedLocales())
        QTest::newRow(qPrintable(code)) << code;
}

void TranslationsTest::tableHoldsExactlyTheKeys()
{
    QFETCH(QString, code);
    const TsFile ts = readTs(code);
    // The attribute must match the code exactly: "fr" or "fr-FR" would fail for fr_FR. A file that
    // could not be read has an empty language and stops here.
    QCOMPARE(ts.language, code);
    const QStringList expected = expectedKeys(code);
    // The set comparison below cannot see duplicates: ids a, b, b equal the expected a, b as sets,
    // but the sizes 3 and 2 differ.
    QCOMPARE(ts.ids.size(), expected.size());
    QCOMPARE(QSet<QString>(ts.ids.cbegin(), ts.ids.cend()), QSet<QString>(expected.cbegin(), expected.cend()));

    // Matches "%1", "%n", "{}", "{name}" and "@:". A plain percent sign, as in "100%", is let
    // through because neither a digit nor an n follows it.
    static const QRegularExpression placeholder(QStringLiteral("%\\d|%n|\\{\\w*\\}|@:"));
    for (const QString &id : ts.ids) {
        const QString text = ts.texts.value(id);
        // Trimmed first, so a translation of nothing but spaces counts as empty.
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(id));
        QVERIFY2(!placeholder.match(text).hasMatch(), qPrintable(id + QLatin1String(": ") + text));
    }
}

// These rows are written by hand, so a new locale needs its own row with its script. English has
// none, since it would be compared with itself.
void TranslationsTest::textsAreTranslatedNotCopied_data()
{
    QTest::addColumn<QString>("code");
    // The script travels as an int and is cast back to QChar::Script in the test.
    QTest::addColumn<int>("script");
    // clang-format off
    QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << int(QChar::Script_Latin);
    QTest::newRow("ar_SA") << QStringLiteral("ar_SA") << int(QChar::Script_Arabic);
    QTest::newRow("ar_DZ") << QStringLiteral("ar_DZ") << int(QChar::Script_Arabic);
    // Asking for Tifinagh means that Tamazight written wholly in Latin letters fails.
    QTest::newRow("ta_DZ") << QStringLiteral("ta_DZ") << int(QChar::Script_Tifinagh);
    // clang-format on
}

void TranslationsTest::textsAreTranslatedNotCopied()
{
    QFETCH(QString, code);
    QFETCH(int, script);
    const TsFile english = readTs(QStringLiteral("en_US"));
    const TsFile ts = readTs(code);
    // Without this check an unreadable table would make the loop run zero times and the test pass.
    QVERIFY(!ts.ids.isEmpty());
    for (const QString &id : ts.ids) {
        const QString text = ts.texts.value(id);
        if (!mayEqualEnglish(code, id))
            QVERIFY2(text != english.texts.value(id),
                     qPrintable(code + QLatin1Char(' ') + id + QLatin1String(": ") + text));
        // Every text other than the brand is written in the locale's script.
        if (id != QLatin1String("tasklora"))
            QVERIFY2(hasScript(text, QChar::Script(script)),
                     qPrintable(code + QLatin1Char(' ') + id + QLatin1String(": ") + text));
    }
}

// Pins English texts character for character, odd quotes and trailing spaces included, so that
// tidying up the .ts file shows as a failure.
void TranslationsTest::givenEnglishTextsAreKept()
{
    const TsFile en = readTs(QStringLiteral("en_US"));
    QCOMPARE(en.texts.value(QStringLiteral("generic_Map")), QStringLiteral("Map"));
    QCOMPARE(en.texts.value(QStringLiteral("report_date")), QStringLiteral("Report date"));
    QCOMPARE(en.texts.value(QStringLiteral("mission_not_found")), QStringLiteral("Tasklora not found "));
    QVERIFY(en.texts.value(QStringLiteral("Join_Tasklora")).endsWith(QLatin1Char(' ')));
    QCOMPARE(en.texts.value(QStringLiteral("username_allowed_characters")),
             QStringLiteral("Only letters, numbers, \" and .\" are allowed (max 16 chars)\""));
    // XML needs the ampersand escaped, and the reader hands it back decoded, so the plain
    // character is expected here.
    QCOMPARE(en.texts.value(QStringLiteral("category_transportDelivery")), QStringLiteral("Transport & Delivery"));
    // Only those two English texts end in a space.
    for (const QString &id : en.ids) {
        // Compared in both directions: the test fails when one of the two texts loses its space
        // and also when another text gains one.
        const bool trailing = en.texts.value(id).endsWith(QLatin1Char(' '));
        QCOMPARE(trailing, id == QLatin1String("mission_not_found") || id == QLatin1String("Join_Tasklora"));
    }
}

void TranslationsTest::compiledTablesMatchTheSources_data()
{
    tableHoldsExactlyTheKeys_data();
}

// Guards against a compiled table that is stale or was left out of the resources: each id in the
// .ts source must give the same text through the running catalog.
void TranslationsTest::compiledTablesMatchTheSources()
{
    QFETCH(QString, code);
    QVERIFY(QFile::exists(TranslationCatalog::resourcePath(code)));
    QVERIFY(m_catalog->setActiveLocale(code));
    const TsFile ts = readTs(code);
    QVERIFY(!ts.ids.isEmpty());
    // A key absent from the compiled table comes back as the key itself. The warning makes that
    // fail even where the translation happens to equal its id.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Missing translation key")));
    for (const QString &id : ts.ids)
        QCOMPARE(qtTrId(id.toUtf8().constData()), ts.texts.value(id));
}

void TranslationsTest::missingKeyShowsTheKeyAndLogsOnce()
{
    const char *key = "Failure_Invalid_AccessToken_token";
    for (const QString &code : LocalizationService::supportedLocales()) {
        QVERIFY(m_catalog->setActiveLocale(code));
        // An expected message that does not come fails the test. As the same key is looked up for
        // each locale, the catalog has to warn afresh after each switch, not once in its lifetime.
        QTest::ignoreMessage(QtWarningMsg, "Missing translation key: Failure_Invalid_AccessToken_token");
        QCOMPARE(qtTrId(key), QString::fromLatin1(key));
        // Drawn again: the same key, no second log line.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Missing translation key")));
        // The pattern set above stays in force for the rest of the function, later locales
        // included. There the message announced by ignoreMessage is taken out first, so only an
        // additional one fails.
        QCOMPARE(qtTrId(key), QString::fromLatin1(key));
        // An empty id is no text, and no missing key.
        QCOMPARE(qtTrId(""), QString());
    }
}

// English is made active first and shown to have the key, so its table has been loaded when French
// is asked. The French lookup must still give the bare key.
void TranslationsTest::keyAbsentFromALocaleIsNotTakenFromEnglish()
{
    QVERIFY(m_catalog->setActiveLocale(QStringLiteral("en_US")));
    QCOMPARE(qtTrId("report_date"), QStringLiteral("Report date"));
    QVERIFY(m_catalog->setActiveLocale(QStringLiteral("fr_FR")));
    QTest::ignoreMessage(QtWarningMsg, "Missing translation key: report_date");
    QCOMPARE(qtTrId("report_date"), QStringLiteral("report_date"));
    // Qt's own context-based texts are not ours to report.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Missing translation key")));
    // This lookup passes through the same installed translators as qtTrId, so the catalog has to
    // tell a context-based miss from an unknown id and stay silent.
    QCOMPARE(QCoreApplication::translate("QQuickTest", "No such text"), QStringLiteral("No such text"));
}

void TranslationsTest::everyMissionStatusHasALabel_data()
{
    QTest::addColumn<QString>("status");
    for (const char *wire :
         {"published", "draft", "pending_validation", "in_progress", "done", "cancelled", "archived"})
        QTest::newRow(wire) << QString::fromLatin1(wire);
}

// The status chip of the missions list shows a text for every status the back end sends, in
// every language, never the key it is looked up by.
void TranslationsTest::everyMissionStatusHasALabel()
{
    QFETCH(QString, status);
    // The byte array is kept in a variable because constData() points into it. Taken from a
    // temporary, the pointer would be dangling by the time of the loop.
    const QByteArray key = mymissions::statusLabelKey(status).toUtf8();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Missing translation key")));
    for (const QString &code : LocalizationService::supportedLocales()) {
        QVERIFY(m_catalog->setActiveLocale(code));
        const QString text = qtTrId(key.constData());
        // An unknown key is shown as itself, so a text equal to the key means that no label was
        // found.
        QVERIFY2(!text.isEmpty() && text != QString::fromLatin1(key), qPrintable(code + QLatin1Char(' ') + text));
    }
}

// Neighbouring cases differ in locale, so each step must emit exactly one signal. The first must
// do so too, although the catalog is new and English is asked for.
void TranslationsTest::switchingLocaleChangesTextsAndDirection()
{
    QSignalSpy changed(m_catalog.get(), &TranslationCatalog::localeChanged);
    struct Case {
        const char *code;
        QString map;
        bool rtl;
    };
    // The order turns the direction both ways: ta_DZ after ar_SA and en_US after ar_DZ show that
    // right-to-left is taken back, not only set.
    const Case cases[] = {
        {"en_US", QStringLiteral("Map"), false},    {"fr_FR", QStringLiteral("Carte"), false},
        {"ar_SA", QStringLiteral("الخريطة"), true}, {"ta_DZ", QStringLiteral("ⵜⴰⴽⴰⵔⴹⴰ"), false},
        {"ar_DZ", QStringLiteral("الكارطة"), true}, {"en_US", QStringLiteral("Map"), false},
    };
    int expectedSignals = 0;
    for (const Case &c : cases) {
        QVERIFY(m_catalog->setActiveLocale(QString::fromLatin1(c.code)));
        QCOMPARE(changed.size(), ++expectedSignals);
        QCOMPARE(m_catalog->localeCode(), QString::fromLatin1(c.code));
        QCOMPARE(qtTrId("generic_Map"), c.map);
        QCOMPARE(m_catalog->isRightToLeft(), c.rtl);
        QCOMPARE(QGuiApplication::layoutDirection(), c.rtl ? Qt::RightToLeft : Qt::LeftToRight);
    }
    // The same locale again is no change.
    QVERIFY(m_catalog->setActiveLocale(QStringLiteral("en_US")));
    // The repeated call still returns true, but the count stays at 6, one for each case above.
    QCOMPARE(changed.size(), expectedSignals);
}

void TranslationsTest::unsupportedLocaleChangesNothing_data()
{
    QTest::addColumn<QString>("code");
    // clang-format off
    QTest::newRow("en_GB") << QStringLiteral("en_GB");
    // A bare language must not be resolved to one of its regions, here ar_SA or ar_DZ.
    QTest::newRow("language only") << QStringLiteral("ar");
    QTest::newRow("empty") << QString();
    // A code with path separators must be refused like any other unknown code, even though its end
    // names an existing table.
    QTest::newRow("path") << QStringLiteral("../i18n/tasklora_fr_FR");
    // clang-format on
}

void TranslationsTest::unsupportedLocaleChangesNothing()
{
    QFETCH(QString, code);
    QVERIFY(m_catalog->setActiveLocale(QStringLiteral("fr_FR")));
    // Created after the switch to French, so that switch is not counted and 0 is the right number
    // below.
    QSignalSpy changed(m_catalog.get(), &TranslationCatalog::localeChanged);
    QVERIFY(!m_catalog->setActiveLocale(code));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(m_catalog->localeCode(), QStringLiteral("fr_FR"));
    QCOMPARE(qtTrId("generic_Map"), QStringLiteral("Carte"));
}

// The QML object is created once and its label read again after each switch, so a new text can
// only come from the engine evaluating the binding anew.
void TranslationsTest::switchingRetranslatesRegisteredEngines()
{
    QQmlEngine engine;
    m_catalog->registerEngine(&engine);
    QVERIFY(m_catalog->setActiveLocale(QStringLiteral("en_US")));
    QQmlComponent component(&engine);
    component.setData("import QtQml\nQtObject { property string label: qsTrId(\"generic_Profile\") }", QUrl());
    // create() hands ownership to the caller. Declared after the engine and the component, the
    // object is destroyed before them.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("label").toString(), QStringLiteral("Profile"));

    QVERIFY(m_catalog->setActiveLocale(QStringLiteral("ar_DZ")));
    QCOMPARE(object->property("label").toString(), QStringLiteral("البروفيل"));
    QVERIFY(m_catalog->setActiveLocale(QStringLiteral("ta_DZ")));
    QCOMPARE(object->property("label").toString(), QStringLiteral("ⴰⵎⴰⵖⵏⵓ"));

    // A destroyed engine is dropped, not touched.
    {
        QQmlEngine shortLived;
        // This engine dies at the closing brace while still registered, so the next switch meets a
        // catalog that once knew it. The outer engine must still be retranslated then.
        m_catalog->registerEngine(&shortLived);
    }
    QVERIFY(m_catalog->setActiveLocale(QStringLiteral("fr_FR")));
    QCOMPARE(object->property("label").toString(), QStringLiteral("Profil"));
}

// Qt's file dialog: its buttons from Qt's own translations of the locale, what those lack
// (every text in Tamazight, the filter and file name labels everywhere) from our table.
void TranslationsTest::qtDialogTextsFollowTheLocale()
{
    struct Case {
        const char *code;
        const char *context;
        const char *source;
        QString shown;
    };
    // clang-format off
    const Case cases[] = {
        {"fr_FR", "QPlatformTheme", "Open", QStringLiteral("Ouvrir")},
        {"fr_FR", "QPlatformTheme", "Cancel", QStringLiteral("Annuler")},
        {"fr_FR", "FileDialog", "Filter", QStringLiteral("Filtre")},
        {"ar_SA", "QPlatformTheme", "Open", QStringLiteral("افتح")},
        {"ar_DZ", "FileDialog", "File name", QStringLiteral("اسم الفيشي")},
        {"ta_DZ", "QPlatformTheme", "Cancel", QStringLiteral("ⵙⴻⴼⵙⴻⵅ")},
        // Switching back to English drops the other language's tables.
        {"en_US", "QPlatformTheme", "Open", QStringLiteral("Open")},
        {"en_US", "FileDialog", "Filter", QStringLiteral("Filter")},
    };
    // clang-format on
    for (const Case &c : cases) {
        QVERIFY(m_catalog->setActiveLocale(QString::fromLatin1(c.code)));
        QCOMPARE(QCoreApplication::translate(c.context, c.source), c.shown);
    }
    // Once gone, the catalog takes Qt's tables with it.
    QVERIFY(m_catalog->setActiveLocale(QStringLiteral("fr_FR")));
    // French is active just before, so "Ouvrir" would come back if its translators were still
    // installed. The source text "Open" shows that they are gone. init() builds a new catalog
    // before the next test.
    m_catalog.reset();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Open"), QStringLiteral("Open"));
}

// Creates a GUI application object before the tests run, which the checks of the layout direction
// need.
QTEST_MAIN(TranslationsTest)
// Qt's network, QML loading and key service threads translate their own texts through the
// installed translators at any moment; a sign-in switches the table meanwhile. Each reads the
// table before or after the switch, never a table half replaced or freed.
void TranslationsTest::otherThreadsTranslateWhileTheLocaleSwitches()
{
    // Must come before the readers start: they accept only the French and the ar_SA text, so a
    // read with no locale active would count as wrong.
    QVERIFY(m_catalog->setActiveLocale(QStringLiteral("fr_FR")));
    // Both counters are declared before the readers and so destroyed after them, as the lambda
    // holds references to them.
    std::atomic<int> reads{0};
    std::atomic<int> wrong{0};
    const BusyReaders readers(3, [&reads, &wrong] {
        const QString text = qtTrId("generic_Map");
        // Mismatches are only counted here and judged on the test's own thread, since QCOMPARE
        // reports by returning from the function it stands in.
        if (text != QStringLiteral("Carte") && text != QStringLiteral("الخريطة"))
            wrong.fetch_add(1, std::memory_order_relaxed);
        reads.fetch_add(1, std::memory_order_relaxed);
    });
    // Waits until at least one read has happened. Otherwise the 200 switches could be over before
    // a reader ran, and the test would prove nothing.
    QTRY_VERIFY(reads.load() > 0);
    // Starting from French, i = 0 asks for ar_SA and i = 1 for fr_FR, so each of the 200 calls is
    // a real change. With the two swapped, the first call would ask for the locale already active.
    for (int i = 0; i < 200; ++i)
        QVERIFY(m_catalog->setActiveLocale(i % 2 ? QStringLiteral("fr_FR") : QStringLiteral("ar_SA")));
    QCOMPARE(wrong.load(), 0);
}

#include "translations_test.moc"
