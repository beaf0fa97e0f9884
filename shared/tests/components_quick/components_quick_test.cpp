// SPDX-License-Identifier: MIT
// Interaction with the QML components: typing into the numeric field, a
// self-closing dialog, the drop-down's starting value, the cards of the paged grid, and the
// loader of bound components measured against Qt's Loader, the spinner's drawing, a long button
// label kept inside its button, a phone number kept left to right, the keyboard given back
// by a closed popup.
#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextOption>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <QScreen>

#include <algorithm>
#include <functional>

// Runs the shared QML components in an offscreen-capable window and checks how they behave and
// what they paint. init() makes a new engine and window for each test function or data row. A test
// then passes a QML snippet to load(), drives the returned root with key clicks, property writes
// and method calls, and reads properties or grabbed pixels back. Only the bound loader test builds
// its pages itself, with no window, since it needs three at once. Much of the behaviour settles in
// the event loop, so results are polled or awaited by signal. The import macro links in the static
// QML module that the snippets import.
Q_IMPORT_QML_PLUGIN(Tasklora_SharedPlugin)

class ComponentsQuickTest : public QObject {
    Q_OBJECT
private slots:
    // The renderer the client picks without a GPU (offscreen would fall back to it anyway).
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    void init();
    void cleanup();
    void labeledFieldDropsOnlyTheRefusedKeystroke();
    void selfClosingDialogClosesOnlyItself();
    void dialogTakesEnterAndEscape();
    void dropdownReportsStartingValueOnce();
    void dropdownFollowsTheLayoutDirection_data();
    void dropdownFollowsTheLayoutDirection();
    void cardsGetTheirItemWhetherOrNotTheyDeclareIt();
    void boundLoaderSizesAndDropsItsItemAsLoaderDoes_data();
    void boundLoaderSizesAndDropsItsItemAsLoaderDoes();
    void spinnerDrawsItsArcFromTheTopClockwise();
    void layoutBuilderBuildsOnlyTheVariantOfItsWindow();
    void layoutBuilderReadsOnlyTheShownVariantsFile();
    void aLazyPopupIsMadeWhenFirstOpened();
    void aLazyPopupReadsItsFileWhenFirstMade();
    void softShadowIsOnePictureUnderTheSoftwareRenderer();
    void buttonLabelStaysInsideItsButton_data();
    void buttonLabelStaysInsideItsButton();
    void shapesStayInsideAScrolledList();
    void shapesLookAsQtDrawsThem_data();
    void shapesLookAsQtDrawsThem();
    void dividerStaysWholeWhileWhatLiesUnderItsCardChanges();
    void phoneNumberReadsLeftToRight();
    void aClosedPopupGivesTheKeyboardBack_data();
    void aClosedPopupGivesTheKeyboardBack();

private:
    // Returns a root that m_root owns, good until cleanup() or the next load(). Null means that
    // the snippet did not compile or the window was not exposed in time, so callers verify it
    // before use.
    QObject *load(const QByteArray &qml);
    // The three members are declared in the order they depend on each other: if they were
    // destroyed as members, the root would still go first and the engine last, as in cleanup().
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_root;
};

// Qt Test calls this before every test function and, in data-driven tests, before every row, so no
// focus, window size or loaded type carries over from one row to the next.
void ComponentsQuickTest::init()
{
    m_engine = std::make_unique<QQmlEngine>();
    // Lets the engine look for modules from the root of the resources, so a dotted module name
    // becomes a directory path below qrc:/.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_window = std::make_unique<QQuickWindow>();
    // A default size only. Tests that depend on the window's width resize it again before they
    // call load().
    m_window->resize(600, 500);
}

// Takes things down in the reverse order of their making. The root goes first because its items
// sit in the window and its bindings run in the engine; with the engine gone earlier, they would
// be left without the context they evaluate in.
void ComponentsQuickTest::cleanup()
{
    m_root.reset();
    m_window.reset();
    m_engine.reset();
}

QObject *ComponentsQuickTest::load(const QByteArray &qml)
{
    QQmlComponent component(m_engine.get());
    // The URL names no real file. It is the base for relative addresses in the snippet and the
    // name that appears in error messages.
    component.setData(qml, QUrl(QStringLiteral("qrc:/quick_test.qml")));
    // create() finishes the whole object, Component.onCompleted handlers included, before the root
    // has a window. The layout builder test relies on that order.
    m_root.reset(component.create());
    if (!m_root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    // The snippet's outermost object must be an Item, as the cast's result is used directly.
    // Parenting it to the content item is what puts it into the window's scene.
    qobject_cast<QQuickItem *>(m_root.get())->setParentItem(m_window->contentItem());
    m_window->show();
    // Key clicks and frame grabs need a window that is really on show. On a timeout the caller
    // gets null, though m_root keeps the object until cleanup().
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_root.get();
}

// Types into the field key by key and records each reported value in `seen`, so both the text that
// stays and the values told to the outside can be checked.
void ComponentsQuickTest::labeledFieldDropsOnlyTheRefusedKeystroke()
{
    QObject *root = load(R"(
        import QtQuick
        import Tasklora.Shared
        LabeledField { width: 300; label: "Price"; property var seen: []
                       onValueChanged: t => seen.push(t) })");
    QVERIFY(root);
    // The component exposes its inner input as `field`. That item must have the active focus, or
    // the key clicks would go to whatever else holds it.
    auto *input = root->property("field").value<QQuickItem *>();
    input->forceActiveFocus();
    QTRY_VERIFY(input->hasActiveFocus());
    // Sends one key per character, so the unfinished forms "-", "-1", "-12" and "-12." must be let
    // through as well, or the final text would come out different.
    for (const char c : QByteArrayLiteral("-12.5"))
        QTest::keyClick(m_window.get(), c);
    QCOMPARE(root->property("text").toString(), QStringLiteral("-12.5"));
    QTest::keyClick(m_window.get(), Qt::Key_A);
    QCOMPARE(root->property("text").toString(), QStringLiteral("-12.5"));
    // A period is a legal character but a second one makes no number: "-12.5." has to be refused
    // while "-12.5" stays as it was.
    QTest::keyClick(m_window.get(), Qt::Key_Period);
    QCOMPARE(root->property("text").toString(), QStringLiteral("-12.5"));
    // A good key after two refused ones shows that the field still takes input and appends at the
    // end, giving "-12.57".
    QTest::keyClick(m_window.get(), Qt::Key_7);
    QCOMPARE(root->property("text").toString(), QStringLiteral("-12.57"));
    const QStringList seen = root->property("seen").toStringList();
    QCOMPARE(seen.last(), QStringLiteral("-12.57"));
    // It is not enough that the refused letter vanishes from the text: a field that took it and
    // then put the old text back could still have reported "-12.5a" in between.
    QVERIFY(!seen.contains(QStringLiteral("-12.5a")));
}

void ComponentsQuickTest::selfClosingDialogClosesOnlyItself()
{
    // `closeDelay` is 150 ms. The plain Popup is the bystander that a leftover timer could hit if
    // it closed whatever is on top instead of its own dialog.
    QObject *root = load(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import Tasklora.Shared
        Item {
            width: 600; height: 500
            property alias first: first
            property alias second: second
            CustomPopupDialog { id: first; title: "Saved"; closeDelay: 150 }
            Popup { id: second; width: 100; height: 100 }
        })");
    QVERIFY(root);
    auto *first = root->property("first").value<QObject *>();
    auto *second = root->property("second").value<QObject *>();
    QMetaObject::invokeMethod(first, "open");
    // `opened` turns true after any enter transition has finished, so the early close below acts
    // on a fully open dialog.
    QTRY_VERIFY(first->property("opened").toBool());
    // The user closes it early and something else opens on top.
    QMetaObject::invokeMethod(first, "close");
    QMetaObject::invokeMethod(second, "open");
    QTRY_VERIFY(second->property("opened").toBool());
    QSignalSpy secondClosed(second, SIGNAL(closed()));
    // wait() returns false when the time runs out, so passing costs the full 500 ms, more than
    // three times the dialog's 150 ms delay: enough for a timer that survived the early close to
    // fire.
    QVERIFY(!secondClosed.wait(500));
    QVERIFY(second->property("visible").toBool());

    // Left alone, it closes itself after its delay.
    QMetaObject::invokeMethod(first, "open");
    // The spy can be set up after open() because the close comes from a delay, which needs the
    // event loop, and the loop runs again only inside wait().
    QSignalSpy firstClosed(first, SIGNAL(closed()));
    QVERIFY(firstClosed.wait(5000));
    QVERIFY(second->property("visible").toBool());
}

// Enter takes the last enabled action, or the one reached with Tab (a plain button too, which
// has no Enter of its own); Escape closes a dialog that a tap outside may not; a busy dialog
// keeps both keys from acting.
void ComponentsQuickTest::dialogTakesEnterAndEscape()
{
    // Three actions in order: a plain Button, an enabled ActionButton and a disabled one. Each
    // pushes its own word to `taps`, so the list tells which of them acted and in what order.
    QObject *root = load(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import Tasklora.Shared
        Item {
            width: 600; height: 500
            property alias dialog: dialog
            property var taps: []
            CustomPopupDialog {
                id: dialog; title: "Accept?"; dismissOnTapOutside: false
                Button { text: "Keep"; onClicked: taps.push("keep") }
                ActionButton { label: "Yes"; onTapped: taps.push("yes") }
                ActionButton { label: "Off"; enabled: false; onTapped: taps.push("off") }
            }
        })");
    QVERIFY(root);
    auto *dialog = root->property("dialog").value<QObject *>();
    QMetaObject::invokeMethod(dialog, "open");
    QTRY_VERIFY(dialog->property("opened").toBool());
    // "Off" is last but disabled, so Enter must pass over it and take "Yes".
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(root->property("taps").toStringList(), QStringList{QStringLiteral("yes")});
    // Tab moves the focus to the first action, "Keep". Enter must now follow the focus, and since
    // the whole list is compared, a second "yes" beside the "keep" would fail too.
    QTest::keyClick(m_window.get(), Qt::Key_Tab);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(root->property("taps").toStringList(), (QStringList{QStringLiteral("yes"), QStringLiteral("keep")}));
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // The same dialog is opened again while busy. `taps` is not cleared, so the later comparison
    // with the same two words means that nothing was added.
    dialog->setProperty("loading", true);
    QMetaObject::invokeMethod(dialog, "open");
    QTRY_VERIFY(dialog->property("opened").toBool());
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    // `opened` is already false once an exit transition starts, so this also catches a dialog that
    // has begun to close but is still visible.
    QVERIFY(dialog->property("opened").toBool());
    QCOMPARE(root->property("taps").toStringList(), (QStringList{QStringLiteral("yes"), QStringLiteral("keep")}));
    dialog->setProperty("loading", false);
    // With `loading` off again the same key works, which shows that the busy state held the dialog
    // open and not a lost focus.
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

// Three drop-downs share one `reports` list: one with a starting value, one without and a
// read-only one with a value. Only the first may report, so a stray "x" or "y" would show up
// beside the "b".
void ComponentsQuickTest::dropdownReportsStartingValueOnce()
{
    QObject *root = load(R"(
        import QtQuick
        import Tasklora.Shared
        Column {
            property var reports: []
            property alias withValue: withValue
            StyledDropdown { id: withValue; width: 200; label: "Category"; items: ["a", "b"]; value: "b"
                             onValueChosen: item => reports.push(item) }
            StyledDropdown { width: 200; label: "Other"; items: ["a"]; onValueChosen: item => reports.push("x") }
            StyledDropdown { width: 200; label: "Read"; items: ["a"]; value: "a"; readOnly: true
                             onValueChosen: item => reports.push("y") }
        })");
    QVERIFY(root);
    // Polled, because load() promises an exposed window and not that the starting value has been
    // reported by then.
    QTRY_COMPARE(root->property("reports").toStringList(), QStringList{"b"});
    // Further frames must not report again.
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    // Asks for one more frame and waits until it is shown, so anything that reports on a frame or
    // a layout pass gets its chance to do so twice.
    m_window->update();
    QVERIFY(frames.wait(5000));
    QCOMPARE(root->property("reports").toStringList(), QStringList{"b"});
}

void ComponentsQuickTest::dropdownFollowsTheLayoutDirection_data()
{
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

// The label and the value sit on the start side, the arrow on the end side.
void ComponentsQuickTest::dropdownFollowsTheLayoutDirection()
{
    QFETCH(bool, mirrored);
    // The raw string is cut in two so that the row's flag lands in the QML text as the word true
    // or false. childrenInherit carries the mirroring down into the drop-down.
    QObject *root = load(QByteArray(R"(
        import QtQuick
        import Tasklora.Shared
        Item {
            width: 400; height: 200
            LayoutMirroring.enabled: )")
                         + (mirrored ? "true" : "false") + R"(
            LayoutMirroring.childrenInherit: true
            StyledDropdown { x: 50; width: 300; label: "Category"; items: ["Garden", "Moving"]; value: "Garden" }
        })");
    QVERIFY(root);
    auto *top = qobject_cast<QQuickItem *>(root);
    // Finds an item by object name in the visual tree, parents before their children. The first
    // match is kept, and null comes back when there is none.
    const auto named = [top](const QString &name) {
        QQuickItem *found = nullptr;
        // A std::function, because a lambda has no name with which to call itself. The rest of the
        // tree is still walked after a match, but `found` is not overwritten.
        std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!found && child->objectName() == name)
                    found = child;
                look(child);
            }
        };
        look(top);
        return found;
    };
    QQuickItem *box = named(QStringLiteral("dropdownField"));
    QVERIFY(box);
    // All centres are compared in scene coordinates, since the label, the text and the arrow may
    // have different parents inside the component.
    const qreal boxCentre = box->mapToScene(QPointF(box->width() / 2, 0)).x();
    // Where the glyphs of a text are drawn, from its width, its content and its alignment.
    const auto drawnCentre = [](QQuickItem *text) {
        const qreal content = text->property("contentWidth").toReal();
        // The effective alignment is the one after mirroring. The plain horizontalAlignment keeps
        // the value as written and would hide the flip.
        const int align = text->property("effectiveHorizontalAlignment").toInt();
        // Example: a text item 200 wide with 60 of content starts at 140 when aligned right, at 70
        // when centred and at 0 otherwise, so its drawn centre is at 170, 100 or 30. The item's
        // own centre would be 100 in all three cases and tell nothing.
        const qreal left = align == Qt::AlignRight ? text->width() - content
            : align == Qt::AlignHCenter            ? (text->width() - content) / 2
                                                   : 0;
        return text->mapToScene(QPointF(left + content / 2, 0)).x();
    };
    for (const QString &name : {QStringLiteral("dropdownLabel"), QStringLiteral("dropdownText")}) {
        QQuickItem *text = named(name);
        QVERIFY2(text, qPrintable(name));
        // One comparison covers both rows: the drawn centre must lie in the right half exactly
        // when the layout is mirrored.
        QVERIFY2((drawnCentre(text) > boxCentre) == mirrored, qPrintable(name));
    }
    QQuickItem *arrow = named(QStringLiteral("dropdownArrow"));
    QVERIFY(arrow);
    // The arrow is on the opposite side from the text, hence the reversed comparison with the same
    // flag.
    QCOMPARE(arrow->mapToScene(QPointF(arrow->width() / 2, 0)).x() < boxCentre, mirrored);
}

void ComponentsQuickTest::cardsGetTheirItemWhetherOrNotTheyDeclareIt()
{
    // One card reads the loader's `modelData`; the other declares its own, as a card that
    // must also load alone does.
    QObject *root = load(R"(
        import QtQuick
        import Tasklora.Shared
        Row {
            SearchablePaginatedListViewCardView {
                width: 300; height: 400; crossAxisCount: 1; items: ["first", "second"]; totalCount: 2
                cardDelegate: Text { objectName: "scopeCard"; text: modelData }
            }
            SearchablePaginatedListViewCardView {
                width: 300; height: 400; crossAxisCount: 1; items: [{ title: "first" }]; totalCount: 1
                cardDelegate: Text {
                    property var modelData: ({})
                    property color hoverColor: "red"
                    objectName: "ownCard"
                    text: (modelData.title || "") + " " + hoverColor.a
                }
            }
        })");
    QVERIFY(root);
    // Delegates live in the visual tree, not always among the root's QObject children.
    std::function<void(QQuickItem *, const QString &, QStringList &)> collect
        = [&collect](QQuickItem *item, const QString &name, QStringList &found) {
              // Gathers the texts of all items with the given name, at any depth. The function
              // captures itself by reference, so it must outlive `texts`, which calls it.
              for (QQuickItem *child : item->childItems()) {
                  if (child->objectName() == name)
                      found << child->property("text").toString();
                  collect(child, name, found);
              }
          };
    auto texts = [&collect, root](const QString &name) {
        QStringList found;
        collect(qobject_cast<QQuickItem *>(root), name, found);
        // The order of child items need not be the order of the rows, so the texts are sorted
        // before they are compared.
        found.sort();
        return found;
    };
    QTRY_COMPARE(texts(QStringLiteral("scopeCard")), (QStringList{"first", "second"}));
    // The card declares its hover colour as red, whose alpha is 1, yet "0" is expected after the
    // title. So the view must have written its own, fully transparent colour over the card's,
    // besides handing over the item.
    QTRY_COMPARE(texts(QStringLiteral("ownCard")), QStringList{"first 0"});
}

// The columns are pieces of QML pasted into the loader and into its item; an empty one leaves the
// size to the implicit values. No expected sizes are given, because Qt's Loader supplies them at
// run time.
void ComponentsQuickTest::boundLoaderSizesAndDropsItsItemAsLoaderDoes_data()
{
    QTest::addColumn<QString>("loaderSize");
    QTest::addColumn<QString>("itemSize");
    QTest::newRow("loader sized, item implicit") << "width: 100; height: 50"
                                                 << "";
    QTest::newRow("loader free, item implicit") << ""
                                                << "";
    QTest::newRow("loader free, item sized") << ""
                                             << "width: 40; height: 10";
    QTest::newRow("loader sized, item sized") << "width: 100; height: 50"
                                              << "width: 40; height: 10";
    // Each side fixes a different dimension, which shows whether width and height are settled
    // independently of each other.
    QTest::newRow("loader width only, item height only") << "width: 100"
                                                         << "height: 10";
    QTest::newRow("loader anchored") << "anchors.fill: parent"
                                     << "";
}

void ComponentsQuickTest::boundLoaderSizesAndDropsItsItemAsLoaderDoes()
{
    QFETCH(QString, loaderSize);
    QFETCH(QString, itemSize);
    // The same page three times: with Qt's Loader and a free component, with ours and a free
    // component (which, as from Loader, sees the loader's properties by name), and with ours in
    // a file that binds its components.
    auto page = [&](bool bound, const QString &loaderType) {
        return QStringLiteral("%1import QtQuick\nimport Tasklora.Shared\n"
                              "Item {\n id: page; width: 300; height: 200\n"
                              " property string word: \"first\"\n property real wide: 30\n"
                              " property alias loader: loader\n"
                              " %2 { id: loader; %3\n"
                              "  readonly property string byName: \"loader's\"\n"
                              "  sourceComponent: Rectangle { implicitWidth: page.wide; implicitHeight: 20; %4\n"
                              "   property string word: page.word\n"
                              "   property string seen: typeof byName === \"undefined\" ? \"\" : byName } }\n"
                              " property Component other: Rectangle { implicitWidth: 70; implicitHeight: 7\n"
                              "   property string word: \"other\" }\n}\n")
            .arg(bound ? QStringLiteral("pragma ComponentBehavior: Bound\n") : QString(), loaderType, loaderSize,
                 itemSize)
            .toUtf8();
    };
    // Writes a page's visible state as one line, so a failed comparison prints every size at once.
    // With a 100x50 loader around an item of implicit size 30x20, the item is stretched and reads
    // "item 100x50".
    auto snapshot = [](QObject *root, bool withNames) {
        auto *loader = root->property("loader").value<QQuickItem *>();
        auto *item = loader->property("item").value<QQuickItem *>();
        QString text = QStringLiteral("loader %1x%2 (%3x%4)")
                           .arg(loader->width())
                           .arg(loader->height())
                           .arg(loader->implicitWidth())
                           .arg(loader->implicitHeight());
        // Covers the steps that switch the loader off or clear its component: each page must lose
        // its item at the same step, and the loader's own size is still compared.
        if (!item)
            return text + QStringLiteral(" no item");
        text += QStringLiteral(" item %1x%2 at %3,%4 '%5' child %6")
                    .arg(item->width())
                    .arg(item->height())
                    .arg(item->x())
                    .arg(item->y())
                    .arg(item->property("word").toString())
                    .arg(item->parentItem() == loader);
        // Asked for only when comparing the two unbound pages. In the bound page `seen` is empty
        // by design and would differ from the reference.
        if (withNames)
            text += QStringLiteral(" sees '%1'").arg(item->property("seen").toString());
        return text;
    };
    // Each step is applied to every page; their states must read the same after every one.
    const QList<std::function<void(QObject *)>> steps{
        [](QObject *) {},
        [](QObject *root) { root->setProperty("wide", 55); },
        [](QObject *root) { root->setProperty("word", "second"); },
        [](QObject *root) { root->setProperty("width", 260); },
        [](QObject *root) { root->property("loader").value<QObject *>()->setProperty("active", false); },
        [](QObject *root) { root->property("loader").value<QObject *>()->setProperty("active", true); },
        [](QObject *root) {
            // Replaces the component while an item is alive. The new one has an implicit size of
            // 70x7 and its own word, so a leftover of the first item would show in the snapshot.
            root->property("loader").value<QObject *>()->setProperty("sourceComponent", root->property("other"));
        },
        [](QObject *root) { root->property("loader").value<QObject *>()->setProperty("sourceComponent", QVariant()); },
    };
    // Used in place of load(), which holds one root at a time. The caller owns the object, so the
    // pages are gone before cleanup() drops the engine. Each page has its own URL to keep the
    // three documents apart.
    auto create = [this](const QByteArray &qml, const QString &name) {
        QQmlComponent component(m_engine.get());
        component.setData(qml, QUrl(QStringLiteral("qrc:/%1.qml").arg(name)));
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning().noquote() << component.errorString();
        return object;
    };
    // The page with Qt's own Loader is the yardstick; after every step the other two are compared
    // with it and not with fixed numbers.
    std::unique_ptr<QObject> reference = create(page(false, QStringLiteral("Loader")), QStringLiteral("plain"));
    std::unique_ptr<QObject> free = create(page(false, QStringLiteral("BoundLoader")), QStringLiteral("free"));
    std::unique_ptr<QObject> subject = create(page(true, QStringLiteral("BoundLoader")), QStringLiteral("bound"));
    QVERIFY(reference && free && subject);
    // Watches the bound page's very first item without owning it; the pointer turns null by itself
    // when the item is deleted.
    QPointer<QObject> first = subject->property("loader").value<QObject *>()->property("item").value<QObject *>();
    QVERIFY(first);
    QCOMPARE(first->property("word").toString(), QStringLiteral("first"));
    // Makes the later comparison of names meaningful: if neither page saw `byName`, two empty
    // strings would be equal as well.
    QCOMPARE(free->property("loader").value<QObject *>()->property("item").value<QObject *>()->property("seen"),
             QVariant(QStringLiteral("loader's")));
    // The steps build on each other. When the loader is switched on again, `wide` is 55 and `word`
    // is "second", so the item made anew must start from the changed values. The page's width of
    // 260 matters to the anchored row, where the loader shrinks from 300 with its parent.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        steps[i](reference.get());
        steps[i](free.get());
        steps[i](subject.get());
        QCOMPARE(snapshot(free.get(), true), snapshot(reference.get(), true));
        QCOMPARE(snapshot(subject.get(), false), snapshot(reference.get(), false));
    }
    // Dropped items go, later, as Loader's do.
    QTRY_VERIFY(first.isNull());
}

// The test functions defined below still run: Qt Test finds them through the meta-object, which
// lists the slots from the class declaration, and calls them in that order.
QTEST_MAIN(ComponentsQuickTest)
#include "components_quick_test.moc"

void ComponentsQuickTest::spinnerDrawsItsArcFromTheTopClockwise()
{
    // Stopped, so the picture stays where it starts: the arc from twelve to past three
    // o'clock, the faint ring elsewhere, nothing inside.
    QObject *root = load(R"(
        import QtQuick
        import Tasklora.Shared
        Rectangle {
            width: 40; height: 40; color: "white"
            Spinner { objectName: "spinner"; size: 40; color: "#ff0000"; running: false }
        })");
    QVERIFY(root);
    // The checks below use item coordinates as pixel positions, which holds at a device pixel
    // ratio of 1.
    const QImage frame = m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!frame.isNull());
    // The stroke (4 px) runs 16 px from the centre.
    auto isArc = [&frame](int x, int y) {
        // Near to full red; the slack leaves room for edge pixels blended with what lies beneath.
        const QColor c = frame.pixelColor(x, y);
        return c.red() > 200 && c.green() < 90 && c.blue() < 90;
    };
    auto isTrack = [&frame](int x, int y) {
        // A faint red on white: red stays high while green and blue drop equally. A fifth of red
        // over white, for instance, gives 255, 204, 204, which passes. Plain white fails on green
        // below 245, and the arc fails on green above 180.
        const QColor c = frame.pixelColor(x, y);
        return c.red() > 240 && c.green() > 180 && c.green() < 245 && qAbs(c.green() - c.blue()) < 12;
    };
    // The four points lie 16 px from the centre at 20, 20, that is at 20 - 16 = 4 and 20 + 16 =
    // 36, in the middle of the stroke.
    QVERIFY2(isArc(20, 4), "twelve o'clock");
    QVERIFY2(isArc(36, 20), "three o'clock");
    QVERIFY2(isTrack(20, 36), "six o'clock");
    QVERIFY2(isTrack(4, 20), "nine o'clock");
    QCOMPARE(frame.pixelColor(20, 20), QColor(Qt::white));
}

void ComponentsQuickTest::layoutBuilderBuildsOnlyTheVariantOfItsWindow()
{
    // Built before it joins the window, as the view's root is: no variant until then, and then
    // only the window's, never the phone's on the way.
    m_window->resize(1280, 500);
    QObject *root = load(R"(
        import QtQuick
        import Tasklora.Shared
        ResponsiveLayoutBuilder {
            id: builder
            property var built: []
            property int variantAtCompletion: -1
            width: 300; height: 300
            mobile: Component { Item { Component.onCompleted: builder.built.push("mobile") } }
            tablet: Component { Item { Component.onCompleted: builder.built.push("tablet") } }
            desktop: Component { Item { Component.onCompleted: builder.built.push("desktop") } }
            Component.onCompleted: variantAtCompletion = variant
        })");
    // The builder is 300 wide in a window of 1280. Since "desktop" is expected, the choice has to
    // come from the window's width and not from the builder's.
    QVERIFY(root);
    QCOMPARE(root->property("variantAtCompletion").toInt(), 0); // none
    QTRY_VERIFY(root->property("item").value<QQuickItem *>());
    // The complete list is compared, so a variant that was built and thrown away again on the way
    // would be noticed too.
    QCOMPARE(root->property("built").toStringList(), QStringList{QStringLiteral("desktop")});

    // Goes from 1280 to 400 in one resize. A "tablet" entry between the two would mean that a
    // variant was built which the window never called for.
    m_window->resize(400, 500);
    QTRY_COMPARE(root->property("built").toStringList(),
                 (QStringList{QStringLiteral("desktop"), QStringLiteral("mobile")}));
}

// Variants given as files: only the shown variant's file is read. The phone's file does not exist
// while the desktop variant shows; written afterwards, it is the one shown at a phone's width.
void ComponentsQuickTest::layoutBuilderReadsOnlyTheShownVariantsFile()
{
    // Must stay alive to the end of the test: its destructor deletes the directory, and the
    // builder reads files from it late.
    QTemporaryDir dir;
    // Writes a one-item QML file whose object name tells the variants apart. The file is flushed
    // and closed when `file` goes out of scope, before any window resize can lead to its being
    // read.
    const auto write = [&dir](const QString &name, const QByteArray &objectName) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly)
            && file.write("import QtQuick\nItem { objectName: \"" + objectName + "\" }\n") > 0;
    };
    QVERIFY(write(QStringLiteral("Desktop.qml"), "desktopVariant"));
    m_window->resize(1280, 500);
    // Both paths are passed as file URLs, though Mobile.qml does not exist yet. No tablet source
    // is given, which the last step makes use of.
    QObject *root = load(QStringLiteral(R"(
        import QtQuick
        import Tasklora.Shared
        ResponsiveLayoutBuilder {
            width: 300; height: 300
            mobileSource: "%1"
            desktopSource: "%2"
        })")
                             .arg(QUrl::fromLocalFile(dir.filePath(QStringLiteral("Mobile.qml"))).toString(),
                                  QUrl::fromLocalFile(dir.filePath(QStringLiteral("Desktop.qml"))).toString())
                             .toUtf8());
    QVERIFY(root);
    // Returns an empty name while no item is there, so the polls can run through the gap between
    // two variants.
    const auto shown = [root] {
        auto *item = root->property("item").value<QQuickItem *>();
        return item ? item->objectName() : QString();
    };
    QTRY_COMPARE(shown(), QStringLiteral("desktopVariant"));

    // Created just before the switch. A builder that had tried the file at start-up would have met
    // a missing one.
    QVERIFY(write(QStringLiteral("Mobile.qml"), "mobileVariant"));
    m_window->resize(400, 500);
    QTRY_COMPARE(shown(), QStringLiteral("mobileVariant"));
    // A tablet's width without a tablet variant: the desktop one, made again from its file.
    m_window->resize(800, 500);
    QTRY_COMPARE(shown(), QStringLiteral("desktopVariant"));
}

// A lazy popup is made the first time it is opened, in its host, and is the same popup after.
void ComponentsQuickTest::aLazyPopupIsMadeWhenFirstOpened()
{
    // `made` on the page counts how many popups were completed; the lazy popup's own made() is a
    // separate function that returns the popup.
    QObject *root = load(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import Tasklora.Shared
        Item {
            id: page
            width: 300; height: 300
            property int made: 0
            property alias lazy: lazy
            LazyPopup {
                id: lazy
                host: page
                popup: Component { Popup { width: 50; height: 50; Component.onCompleted: page.made++ } }
            }
        })");
    QVERIFY(root);
    auto *lazy = root->property("lazy").value<QObject *>();
    QVERIFY(lazy);
    QCOMPARE(root->property("made").toInt(), 0);
    QVERIFY(!lazy->property("shown").toBool());

    // Made to be set up, not opened.
    QVariant made;
    // The return type given here must match the function's own, and QML functions without a
    // declared type return a QVariant; the object is taken out of it afterwards.
    QVERIFY(QMetaObject::invokeMethod(lazy, "made", Q_RETURN_ARG(QVariant, made)));
    auto *popup = made.value<QObject *>();
    QVERIFY(popup);
    QCOMPARE(root->property("made").toInt(), 1);
    QCOMPARE(lazy->property("item").value<QObject *>(), popup);
    // The popup exists by now but is not on show: making it and opening it are separate steps, so
    // a caller can set it up in between.
    QVERIFY(!lazy->property("shown").toBool());

    QMetaObject::invokeMethod(lazy, "open");
    // open() has to take the popup that made() already built. A count of 2 would mean that the
    // prepared one was passed over.
    QCOMPARE(root->property("made").toInt(), 1);
    QTRY_VERIFY(lazy->property("shown").toBool());
    QCOMPARE(lazy->property("item").value<QObject *>(), popup);
    // The host becomes the popup's QObject parent, so the popup is destroyed together with the
    // page.
    QCOMPARE(popup->parent(), root);
    QMetaObject::invokeMethod(lazy, "close");
    QTRY_VERIFY(!lazy->property("shown").toBool());
    QMetaObject::invokeMethod(lazy, "open");
    // Closing does not discard the popup: the count stays at 1 and the same object comes back,
    // along with whatever state it holds.
    QCOMPARE(root->property("made").toInt(), 1);
    QCOMPARE(lazy->property("item").value<QObject *>(), popup);
}

// A lazy popup of its own file reads it only when first made: with its values from the start,
// its bindings and signals set up as it is made. A file that does not load leaves no popup, and
// opening it is harmless.
void ComponentsQuickTest::aLazyPopupReadsItsFileWhenFirstMade()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Panel.qml"));
    // `properties` holds values to be present from creation, while the `created` handler adds a
    // binding and a signal connection that a plain value map cannot express. The second lazy popup
    // points at a file that is not written at all.
    QObject *root = load(QStringLiteral(R"(
        import QtQuick
        import Tasklora.Shared
        Item {
            id: page
            width: 300; height: 300
            property real side: 40
            property int pokes: 0
            property alias lazy: lazy
            property alias broken: broken
            LazyPopup {
                id: lazy
                host: page
                source: "%1"
                properties: ({ objectName: "panel", widthAtStart: 70 })
                onCreated: popup => {
                    popup.height = Qt.binding(() => page.side)
                    popup.poked.connect(() => page.pokes++)
                }
            }
            LazyPopup {
                id: broken
                host: page
                source: "%2"
            }
        })")
                             .arg(QUrl::fromLocalFile(file).toString(),
                                  QUrl::fromLocalFile(dir.filePath(QStringLiteral("Missing.qml"))).toString())
                             .toUtf8());
    QVERIFY(root);
    // Written only now: the page did not need it.
    QFile panel(file);
    QVERIFY(panel.open(QIODevice::WriteOnly));
    // `startWidth` records what `widthAtStart` was at completion. It ends as 70 if the values were
    // there from the start, as 0 if they were assigned after creation, and stays at -1 if the
    // completion handler did not run.
    panel.write("import QtQuick\nimport QtQuick.Controls.Basic\n"
                "Popup { property real widthAtStart: 0; property real startWidth: -1; signal poked()\n"
                "        width: widthAtStart; Component.onCompleted: startWidth = widthAtStart }\n");
    panel.close();

    auto *lazy = root->property("lazy").value<QObject *>();
    QMetaObject::invokeMethod(lazy, "open");
    QTRY_VERIFY(lazy->property("shown").toBool());
    auto *popup = lazy->property("item").value<QObject *>();
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), QStringLiteral("panel"));
    QCOMPARE(popup->property("startWidth").toReal(), 70.0);
    QCOMPARE(popup->property("height").toReal(), 40.0);
    // The height has to follow from 40 to 90, which shows that the handler left a live binding and
    // not a copied number.
    root->setProperty("side", 90);
    QCOMPARE(popup->property("height").toReal(), 90.0);
    // Invoking a signal by name emits it, so the connection made in the handler should add exactly
    // one poke.
    QMetaObject::invokeMethod(popup, "poked");
    QCOMPARE(root->property("pokes").toInt(), 1);

    auto *broken = root->property("broken").value<QObject *>();
    // Has to be set up before the open() that triggers the warning. It also demands the warning:
    // the test fails if no message matches.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("LazyPopup:.*Missing\\.qml")));
    // From here to the end of the test, a warning containing "Error", such as a script's
    // TypeError, fails it. This is how opening a popup that could not be made is held to raise no
    // script error.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Error")));
    QMetaObject::invokeMethod(broken, "open");
    QVERIFY(!broken->property("item").value<QObject *>());
    QVERIFY(!broken->property("shown").toBool());
}

void ComponentsQuickTest::softShadowIsOnePictureUnderTheSoftwareRenderer()
{
    // The shadow beside the rectangles it draws with the other renderers, on one background; a
    // square moves under both.
    QObject *root = load(R"(
        import QtQuick
        import Tasklora.Shared
        Rectangle {
            width: 360; height: 160; color: "#F2EFE9"
            property alias shadow: shadow
            property alias mover: mover
            Rectangle { id: mover; y: 20; width: 60; height: 120; color: "#2E7D32" }
            Item {
                x: 30; y: 40; width: 120; height: 80
                SoftShadow {
                    id: shadow
                    anchors.fill: parent
                    glowRadius: 14; cornerRadius: 18; spread: 0.2; color: "#66000000"
                }
            }
            Item {
                x: 210; y: 40; width: 120; height: 80
                Repeater {
                    model: 4
                    Rectangle {
                        required property int index
                        readonly property real grow: 14 * (0.2 + 0.8 * (index + 1) / 4)
                        x: -grow; y: -grow; width: 120 + 2 * grow; height: 80 + 2 * grow
                        radius: Math.max(0, 18 - 14 + grow)
                        color: Qt.rgba(0, 0, 0, 0.4 / 4)
                    }
                }
            }
        })");
    QVERIFY(root);
    auto *shadow = root->property("shadow").value<QQuickItem *>();
    QVERIFY(shadow->property("asPicture").toBool());
    QCOMPARE(shadow->childItems().size(), 2); // the repeater, no layer, and the picture
    auto *mover = root->property("mover").value<QQuickItem *>();
    // The square is 60 wide. At -100 it is out of sight, which gives the clean picture for the
    // comparison of halves. At 10 and 70 it passes under the shadow on the left, at 190 and 250
    // under the rectangles on the right.
    for (const qreal x : {-100.0, 10.0, 70.0, 190.0, 250.0}) {
        mover->setX(x);
        // The spy exists before the frame is asked for, so the swap cannot slip by unnoticed.
        QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
        m_window->update();
        QVERIFY(swapped.wait());
        // The window's own picture, repainted where the square moved, equals a whole repaint.
        const QImage drawn
            = m_window->screen()->grabWindow(m_window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // grabWindow() renders the entire scene afresh, while `drawn` is what the successive
        // partial repaints have left in the window.
        const QImage whole = m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
        int worst = 0;
        for (int y = 0; y < 160; ++y) {
            for (int px = 0; px < 360; ++px)
                worst = std::max(worst, std::abs(qGray(drawn.pixel(px, y)) - qGray(whole.pixel(px, y))));
        }
        // Two grey levels out of 255 are allowed for rounding; a strip that was not repainted
        // under the moving square would be off by far more.
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("square at %1: partial frame off by %2").arg(x).arg(worst)));
        // With the square away, the picture looks as the rectangles do: edges within half a
        // pixel of theirs, as much shade in all.
        if (x != -100.0)
            continue;
        int differ = 0;
        double shadeA = 0, shadeB = 0;
        for (int y = 0; y < 160; ++y) {
            for (int px = 0; px < 180; ++px) {
                // The two halves hold the same arrangement 180 px apart, at x 30 and 210, so pixel
                // px on the left belongs with px + 180 on the right.
                const QRgb a = whole.pixel(px, y), b = whole.pixel(px + 180, y);
                differ = std::max({differ, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                   std::abs(qBlue(a) - qBlue(b))});
                // Sums the darkness, so a shadow with the right edges but too pale or too dark
                // overall still fails. The background adds the same 16 or so per pixel (255 - 239)
                // to both sums.
                shadeA += 255 - qGray(a);
                shadeB += 255 - qGray(b);
            }
        }
        // One rectangle darkens the background by about a tenth, some 24 levels of its 242 red.
        // The limit therefore stays at about one layer's step in a single pixel.
        QVERIFY2(differ <= 24, qPrintable(QStringLiteral("picture off by %1").arg(differ)));
        QVERIFY2(std::abs(shadeA - shadeB) <= 0.03 * shadeB,
                 qPrintable(QStringLiteral("shade %1 against %2").arg(shadeA).arg(shadeB)));
    }
}

void ComponentsQuickTest::buttonLabelStaysInsideItsButton_data()
{
    // The width is a string because it is pasted into the snippet; "-1" leaves the button to its
    // natural width.
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("narrow: the label wraps") << QStringLiteral("120") << QString() << true;
    QTest::newRow("narrow, with an icon") << QStringLiteral("120") << QStringLiteral("close") << true;
    QTest::newRow("as wide as it likes: one line") << QStringLiteral("-1") << QString() << false;
}

void ComponentsQuickTest::buttonLabelStaysInsideItsButton()
{
    QFETCH(QString, width);
    QFETCH(QString, icon);
    QFETCH(bool, wraps);
    QObject *root = load(QStringLiteral(R"(
        import QtQuick
        import Tasklora.Shared
        Item {
            width: 400; height: 200
            SecondaryButton {
                objectName: "button"; x: 20; y: 20
                buttonWidth: %1; iconName: "%2"
                text: "Log in to see more details"
            }
        })")
                             .arg(width, icon)
                             .toUtf8());
    QVERIFY(root);
    auto *button = root->findChild<QQuickItem *>(QStringLiteral("button"));
    QVERIFY(button);
    QQuickItem *label = nullptr;
    // Looks for the label inside the button by its C++ class name and the beginning of its text,
    // so an icon that is drawn as text is not taken for it.
    const auto all = button->findChildren<QQuickItem *>();
    for (QQuickItem *item : all) {
        if (item->inherits("QQuickText") && item->property("text").toString().startsWith(QLatin1String("Log in")))
            label = item;
    }
    QVERIFY(label);
    // Polled because the wrapping depends on the final width, which may arrive with a later layout
    // pass.
    QTRY_COMPARE(label->property("lineCount").toInt() > 1, wraps);
    // The label has to wrap: cutting it off with an ellipsis would keep it inside the button too,
    // but lose words.
    QVERIFY(!label->property("truncated").toBool());
    // Drawn within the button's padding, on both sides.
    QVERIFY(label->property("contentWidth").toReal() <= label->width() + 0.5);
    // Maps the label into the button's coordinates, since it may sit several items deep. With a
    // padding of 16 in a 120 wide button, for example, it must lie between 15.5 and 104.5.
    const QRectF drawn = label->mapRectToItem(button, QRectF(0, 0, label->width(), label->height()));
    const qreal inside = button->property("leftPadding").toReal();
    QVERIFY2(drawn.left() >= inside - 0.5 && drawn.right() <= button->width() - inside + 0.5,
             qPrintable(QStringLiteral("label %1..%2 in a button %3 wide")
                            .arg(drawn.left())
                            .arg(drawn.right())
                            .arg(button->width())));
    // A wrapped label needs more lines, so the button must have grown in height with it.
    QVERIFY(button->height() >= label->height());
    if (width == QLatin1String("-1")) {
        // Unconstrained, the button is as wide as its label and padding.
        QCOMPARE(button->width(), button->implicitWidth());
        // Width equals label plus padding on both sides, to within a pixel: no spare room and no
        // squeezed text. The row with the natural width has no icon, so nothing else takes up
        // space.
        QVERIFY(qAbs(button->width() - 2 * inside - label->width()) < 1);
    }
}

// Under the software renderer, shapes and soft shadows in the rows of a clipped list: scrolled,
// nothing of them shows outside the list, in a whole repaint and in the frames repainted in part.
void ComponentsQuickTest::shapesStayInsideAScrolledList()
{
    QObject *root = load(R"(
        import QtQuick
        import QtQuick.Shapes
        import Tasklora.Shared
        Rectangle {
            width: 400; height: 400; color: "white"
            property alias list: list
            ListView {
                id: list
                x: 100; y: 100; width: 200; height: 200
                clip: true
                model: 20
                delegate: Item {
                    width: 200; height: 60
                    GuardedShape {
                        x: 10; y: 10; width: 40; height: 40
                        ShapePath {
                            strokeColor: "transparent"; fillColor: "#FF0000"
                            startX: 0; startY: 0
                            PathLine { x: 40; y: 0 } PathLine { x: 40; y: 40 } PathLine { x: 0; y: 40 }
                        }
                    }
                    SoftShadow { x: 100; y: 12; width: 40; height: 36; glowRadius: 6; color: "#FF0000FF" }
                }
            }
        })");
    QVERIFY(root);
    auto *list = root->property("list").value<QQuickItem *>();
    // The list's frame in window coordinates; the root sits at the window's origin, so no mapping
    // is needed.
    const QRect inList(100, 100, 200, 200);
    // Counts the pixels outside the list that are not white. The mask drops the unused top byte of
    // the RGB32 format. The strip of window beyond the 400x400 root is counted as well and is
    // white by the window's default colour.
    auto outside = [&](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += !inList.contains(x, y) && (image.pixel(x, y) & 0xffffff) != 0xffffff;
        return n;
    };
    // Rows are 60 high with the shape from 10 to 50, and each offset cuts one at an edge. At 0 the
    // bottom edge (200) crosses row 3's shape at 190 to 230; at 130 the bottom (330) crosses row
    // 5's at 310 to 350; at 400 the top crosses row 6's at 370 to 410; at 35 it crosses row 0's.
    // All stay below the largest offset, 20 * 60 - 200 = 1000.
    for (const qreal contentY : {0.0, 130.0, 400.0, 35.0}) {
        list->setProperty("contentY", contentY);
        QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
        m_window->update();
        QVERIFY(swapped.wait());
        const QImage whole = m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(outside(whole), 0);
        // The window's painted picture is read back through the screen only on the offscreen
        // platform; elsewhere a screen grab need not contain just this window.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            const QImage drawn
                = m_window->screen()->grabWindow(m_window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(outside(drawn) == 0, qPrintable(QStringLiteral("scrolled to %1").arg(contentY)));
        }
    }
}

// Under the software renderer the shapes' own node paints each path as Qt's Shape does: fills,
// strokes with their caps and dashes, gradients, with and without anti-aliasing, scaled.
void ComponentsQuickTest::shapesLookAsQtDrawsThem_data()
{
    // Both columns are QML text: the first goes into the shape item, the second into its
    // ShapePath. The same text serves both shapes, so neither can drift from the other.
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("path");
    // clang-format off
    QTest::newRow("filled circle") << "antialiasing: false" << "strokeWidth: 0; strokeColor: 'transparent'; fillColor: '#2E7D32';"
        " PathAngleArc { centerX: 20; centerY: 20; radiusX: 14; radiusY: 14; startAngle: 0; sweepAngle: 360 }";
    // Scaled about its centre, the 40 px item spans 52 px: from 4.5 to 56.5 across and from 4 to
    // 56 down, still inside its 70x60 half.
    QTest::newRow("filled circle, anti-aliased, scaled") << "antialiasing: true; scale: 1.3"
        << "strokeWidth: 0; strokeColor: 'transparent'; fillColor: '#2E7D32';"
           " PathAngleArc { centerX: 20; centerY: 20; radiusX: 14; radiusY: 14; startAngle: 0; sweepAngle: 360 }";
    QTest::newRow("round-capped stroke") << "antialiasing: false" << "strokeWidth: 3; strokeColor: '#C62828'; fillColor: 'transparent';"
        " capStyle: ShapePath.RoundCap; startX: 4; startY: 30; PathLine { x: 36; y: 6 }";
    // Dash lengths count in stroke widths: at 1.5 px, 4 and 2.67 become dashes of 6 px and gaps of
    // about 4 px.
    QTest::newRow("dashed outline") << "antialiasing: true" << "strokeWidth: 1.5; strokeColor: '#1565C0'; fillColor: 'transparent';"
        " strokeStyle: ShapePath.DashLine; dashPattern: [4, 2.67]; startX: 4; startY: 4;"
        " PathLine { x: 36; y: 4 } PathLine { x: 36; y: 36 } PathLine { x: 4; y: 36 } PathLine { x: 4; y: 4 }";
    // A negative stroke width means no outline at all, so the picture holds nothing but the
    // gradient fading out to transparent.
    QTest::newRow("radial gradient") << "antialiasing: false" << "strokeWidth: -1; fillGradient: RadialGradient { centerX: 20; centerY: 20;"
        " centerRadius: 16; focalX: 20; focalY: 20; GradientStop { position: 0; color: '#FF2196F3' }"
        " GradientStop { position: 1; color: '#002196F3' } }"
        " PathAngleArc { centerX: 20; centerY: 20; radiusX: 16; radiusY: 16; startAngle: 0; sweepAngle: 360 }";
    // clang-format on
}

// Paints Qt's Shape and the guarded one side by side in one window and compares them pixel by
// pixel, so fonts, scale and platform affect both alike.
void ComponentsQuickTest::shapesLookAsQtDrawsThem()
{
    QFETCH(QString, attributes);
    QFETCH(QString, path);
    const QString shape = QStringLiteral("width: 40; height: 40; %1; ShapePath { %2 }").arg(attributes, path);
    // Both shapes start at half a pixel, 10.5 and 80.5. The 70 px between them is a whole number,
    // so their edges fall on the pixel grid in the same way.
    QObject *root = load(QStringLiteral(R"(
        import QtQuick
        import QtQuick.Shapes
        import Tasklora.Shared
        Rectangle {
            width: 140; height: 60; color: "white"
            Shape { x: 10.5; y: 10; %1 }
            GuardedShape { x: 80.5; y: 10; %1 }
        })")
                             .arg(shape)
                             .toUtf8());
    QVERIFY(root);
    const QImage image = m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
    int worst = 0, drawn = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 70; ++x) {
            const QRgb qt = image.pixel(x, y), ours = image.pixel(x + 70, y);
            drawn += (qt & 0xffffff) != 0xffffff;
            worst = std::max({worst, std::abs(qRed(qt) - qRed(ours)), std::abs(qGreen(qt) - qGreen(ours)),
                              std::abs(qBlue(qt) - qBlue(ours))});
        }
    }
    // Two empty halves would match perfectly; asking for more than 40 painted pixels on Qt's side
    // rules that out.
    QVERIFY(drawn > 40);
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("off by %1").arg(worst)));
}

// Under the software renderer, a one-pixel divider of a rounded card, at a place between two
// pixels, while what lies under the card changes (a map's pins pulsing under a dialog): the frame
// repaints the card there, and the divider with it.
void ComponentsQuickTest::dividerStaysWholeWhileWhatLiesUnderItsCardChanges()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("reads the window's picture from the offscreen platform");
    // The divider starts at 10 + 100.4 = 110.4 in the window and runs from y 20 to 280. The square
    // under the card spans 60 to 180 both ways, so its colour change touches just a part of the
    // divider's length.
    QObject *root = load(R"(
        import QtQuick
        import Tasklora.Shared
        Rectangle {
            width: 300; height: 300; color: "#F4F6F8"
            property alias under: under
            Rectangle { id: under; x: 60; y: 60; width: 120; height: 120; color: "#336699" }
            Rectangle {
                x: 10; y: 10; width: 280; height: 280; radius: 16; color: "white"
                Rectangle { x: 100.4; y: 10; width: 1; height: 260; color: Theme.divider }
            }
        })");
    QVERIFY(root);
    // Renders one frame and reads what the window now shows. A null image stands for a frame that
    // did not come in time, which the callers check for.
    const auto frame = [this] {
        QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
        m_window->update();
        return swapped.wait()
            ? m_window->screen()->grabWindow(m_window->winId()).toImage().convertToFormat(QImage::Format_RGB32)
            : QImage();
    };
    // The first frame paints everything; it must be done before the colour changes, so that the
    // next one is a partial repaint.
    QVERIFY(!frame().isNull());
    root->property("under").value<QQuickItem *>()->setProperty("color", QColor(0x99, 0x33, 0x66));
    const QImage drawn = frame();
    QVERIFY(!drawn.isNull());
    // The divider covers most of pixel column 110: nowhere along it is the card's white.
    int white = 0;
    // Goes down the divider's full height, 20 to 279, so the joints between the repainted part and
    // the untouched part are included.
    for (int y = 20; y < 280; ++y)
        white += (drawn.pixel(110, y) & 0xffffff) == 0xffffff;
    QCOMPARE(white, 0);
}

// A field whose text has no letter reads in the input method's direction, which follows the
// system's language; the phone number stays "+213 …" from the left, as set and as typed, and
// typing stays undoable.
void ComponentsQuickTest::phoneNumberReadsLeftToRight()
{
    QObject *root = load(R"(
        import QtQuick
        import Tasklora.Shared
        Item {
            width: 400; height: 100
            TextEdit {
                id: input
                objectName: "input"
                width: 300; height: 40
                font.pixelSize: 18
                text: "+213 550000003"
                LeftToRightText { document: input.textDocument }
            }
        })");
    QVERIFY(root);
    auto *input = root->findChild<QQuickItem *>(QStringLiteral("input"));
    QVERIFY(input);
    // The QML property holds a wrapper object; the QTextDocument inside it is the one the text is
    // laid out from.
    QTextDocument *text = input->property("textDocument").value<QQuickTextDocument *>()->textDocument();
    // An Arabic system: the input method reads right to left.
    QTextOption option = text->defaultTextOption();
    // This changes a copy. It takes effect when it is set on the document, which the check below
    // does anew each time.
    option.setTextDirection(Qt::RightToLeft);
    // Gives the horizontal place of the cursor before a character, from the layout as drawn. The
    // order of characters in the string would not reveal a reversed display.
    const auto xOf = [input](int position) {
        QRectF at;
        QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, at), Q_ARG(int, position));
        return at.x();
    };
    // "+" left of "2", "3" left of "5", whatever the field made of its option on the last change.
    const auto readsLeftToRight = [&] {
        text->setDefaultTextOption(option);
        // In "+213 550000003", index 0 is the plus sign, 3 the last digit of the first group and 5
        // the first digit after the space. Laid out right to left, the second group would stand
        // left of the first and the plus sign at the right end, so both comparisons would fail.
        return xOf(0) < xOf(1) && xOf(3) < xOf(5);
    };
    QVERIFY(readsLeftToRight());

    input->forceActiveFocus();
    QTest::keyClick(m_window.get(), Qt::Key_End);
    QTest::keyClick(m_window.get(), Qt::Key_9);
    QCOMPARE(input->property("text").toString(), QStringLiteral("+213 5500000039"));
    QVERIFY(readsLeftToRight());
    // One undo must take back exactly the typed 9. If keeping the direction added an undo step of
    // its own, or cleared the history, the text would not return to the starting number.
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input->property("text").toString(), QStringLiteral("+213 550000003"));
    QVERIFY(readsLeftToRight());

    // Assigning the text replaces the document's whole content, another way in than typing, and
    // the direction has to survive it as well.
    input->setProperty("text", QStringLiteral("+213 550000004"));
    QVERIFY(readsLeftToRight());
}

// A popup opened from a button reached with Tab and closed with Escape gives the keyboard back
// to the button, with its ring, also after an exit animation (whose end takes the focus to the
// window's root once more); a button hidden or gone by then gets nothing.
void ComponentsQuickTest::aClosedPopupGivesTheKeyboardBack_data()
{
    // The exit time is used as the duration of the popup's closing animation; the second column
    // says what becomes of the opening button while the popup is up.
    QTest::addColumn<int>("exitMs");
    QTest::addColumn<QString>("opener"); // "kept", "hidden", "gone"
    QTest::newRow("kept") << 0 << "kept";
    QTest::newRow("kept, exit animation") << 150 << "kept";
    QTest::newRow("hidden") << 0 << "hidden";
    QTest::newRow("gone") << 150 << "gone";
}

void ComponentsQuickTest::aClosedPopupGivesTheKeyboardBack()
{
    QFETCH(int, exitMs);
    QFETCH(QString, opener);
    QObject *root = load(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        import Tasklora.Shared
        Item {
            id: page
            width: 600; height: 500
            property alias popup: popup
            property int exitMs: 0
            FocusReturn { window: page.Window.window }
            Button { id: opener; objectName: "opener"; text: "Open"; onClicked: popup.open() }
            Popup {
                id: popup; modal: true; focus: true; width: 200; height: 100
                exit: Transition { NumberAnimation { property: "opacity"; to: 0; duration: exitMs } }
                Button { text: "Inside" }
            }
        })");
    QVERIFY(root);
    root->setProperty("exitMs", exitMs);
    // A guarded pointer, as the "gone" row deletes the button during the test.
    QPointer<QQuickItem> button = root->findChild<QQuickItem *>(QStringLiteral("opener"));
    QVERIFY(button);
    auto *popup = root->property("popup").value<QObject *>();
    // The button has to be reached by key and not by forceActiveFocus(): the focus reason decides
    // whether a control shows its ring.
    QTest::keyClick(m_window.get(), Qt::Key_Tab);
    QTRY_VERIFY(button->hasActiveFocus());
    QTest::keyClick(m_window.get(), Qt::Key_Space);
    QTRY_VERIFY(popup->property("opened").toBool());
    // The modal popup has really taken the focus, so finding it on the button later means that it
    // was given back.
    QVERIFY(!button->hasActiveFocus());
    // The opener disappears while the popup is still open, so whatever was remembered at opening
    // is out of date by the time the focus should return.
    if (opener == QLatin1String("hidden"))
        button->setVisible(false);
    else if (opener == QLatin1String("gone"))
        delete button.data();
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!popup->property("visible").toBool());
    if (opener == QLatin1String("kept")) {
        // Polled, since with the exit animation the focus may change hands more than once before
        // it settles.
        QTRY_VERIFY(button->hasActiveFocus());
        // visualFocus is true only for focus that came by keyboard, so the focus must be returned
        // with a matching reason and not merely set.
        QVERIFY(button->property("visualFocus").toBool());
    } else {
        // The turn on which it would have been given back.
        QCoreApplication::processEvents();
        QQuickItem *now = m_window->activeFocusItem();
        // With no opener to return to, the focus may rest nowhere, on the content item or on the
        // page's root. Any other item, the hidden button included, would be a wrong receiver.
        QVERIFY(!now || now == m_window->contentItem() || now == root);
    }
}
