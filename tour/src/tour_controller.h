// SPDX-License-Identifier: MIT
#pragma once

#include "tour_step.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QRectF>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Runs one guided tour: waits its start delay, shows each step's spotlight and
// card over the window of `context`, advances by itself after a step's
// duration, and reports the end through `completed` (past the last step) or
// `skipped` (left early). A step whose target is not on screen is passed
// over, and so is a shown step whose target leaves the screen; when none is
// left the tour ends as `completed` if at least one card was shown, and
// quietly (neither signal) if none was, so that the owner records it as seen
// only when the user did see it.
class TourController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<TourStep> steps READ stepsProperty)
    Q_PROPERTY(QQuickItem *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int startDelay READ startDelay WRITE setStartDelay NOTIFY startDelayChanged)
    Q_PROPERTY(QColor overlayColor READ overlayColor WRITE setOverlayColor NOTIFY overlayColorChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QQuickItem *overlayEntry READ overlayEntry NOTIFY overlayEntryChanged)
    Q_CLASSINFO("DefaultProperty", "steps")
public:
    enum State { Created, Waiting, Showing, Finished };
    Q_ENUM(State)

    // Builds the on-screen entry of one step; the default loads TourOverlay.qml.
    using EntryFactory = std::function<QQuickItem *(TourController *, TourStep *, const QRectF &target)>;

    explicit TourController(QObject *parent = nullptr);
    ~TourController() override;

    void setSteps(const QList<TourStep *> &steps);
    const QList<TourStep *> &steps() const { return m_steps; }
    QQmlListProperty<TourStep> stepsProperty();
    int stepCount() const { return int(m_steps.size()); }

    QQuickItem *context() const { return m_context; }
    void setContext(QQuickItem *context);
    int startDelay() const { return m_startDelay; }
    void setStartDelay(int ms);
    QColor overlayColor() const { return m_overlayColor; }
    void setOverlayColor(const QColor &c);
    int currentIndex() const { return m_index; }
    State state() const { return m_state; }
    QQuickItem *overlayEntry() const { return m_entry; }
    void setEntryFactory(EntryFactory factory) { m_factory = std::move(factory); }
    bool autoAdvancePending() const { return m_autoAdvance.isActive(); }

    Q_INVOKABLE void start();
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void skip();
    // A key-down on the card; true when the key is consumed.
    Q_INVOKABLE bool handleKey(int key);

signals:
    void contextChanged();
    void startDelayChanged();
    void overlayColorChanged();
    void currentIndexChanged();
    void stateChanged();
    void overlayEntryChanged();
    void completed();
    void skipped();

private:
    // Shows the first step from `from` on (towards `direction`) whose target
    // is on screen; false when there is none.
    bool showFrom(int from, int direction);
    void showAt(int index, const QRectF &target);
    // Follows the shown step's target: once it leaves the screen (its page was left, hidden
    // or destroyed), the tour moves on as if the step had run out.
    void watchTarget(const QString &key);
    void targetMaybeGone();
    void removeEntry();
    void finish();
    void setIndex(int index);
    void setState(State s);
    QQuickItem *createDefaultEntry(TourStep *step, const QRectF &target);

    QList<TourStep *> m_steps;
    QPointer<QQuickItem> m_context;
    int m_startDelay = 300;
    QColor m_overlayColor = Qt::transparent;
    int m_index = 0;
    State m_state = Created;
    QPointer<QQuickItem> m_entry;
    QPointer<QQuickItem> m_target;
    QList<QMetaObject::Connection> m_targetWatch;
    QTimer m_startTimer;
    QTimer m_autoAdvance;
    EntryFactory m_factory;
    bool m_shownAny = false;
    int m_startWaits = 0;
};
