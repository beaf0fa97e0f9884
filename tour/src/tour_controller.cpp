// SPDX-License-Identifier: MIT
#include "tour_controller.h"

#include "tooltip_layout.h"
#include "tour_target_registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

TourController::TourController(QObject *parent) : QObject(parent)
{
    m_startTimer.setSingleShot(true);
    m_autoAdvance.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, [this] {
        if (m_state != Waiting)
            return;
        // The page may still be laying out (built again, mirrored for another language): the
        // first card waits a little for its target rather than skipping what is not shown yet.
        constexpr int kWaits = 20;
        constexpr int kWaitMs = 100;
        const TourStep *first = m_steps.isEmpty() ? nullptr : m_steps.first();
        if (first && m_startWaits < kWaits && !TourTargetRegistry::instance()->sceneRect(first->targetKey)) {
            ++m_startWaits;
            m_startTimer.start(kWaitMs);
            return;
        }
        if (!showFrom(0, +1))
            finish();
    });
    // The timer belongs to the card on screen: it is stopped whenever that
    // card is removed, so a card that is gone never advances the tour.
    connect(&m_autoAdvance, &QTimer::timeout, this, [this] {
        if (m_state == Showing && m_entry)
            next();
    });
}

TourController::~TourController()
{
    // At once: the entry's bindings read the steps, which may be destroyed with us.
    m_autoAdvance.stop();
    delete m_entry.data();
}

void TourController::setSteps(const QList<TourStep *> &steps)
{
    m_steps = steps;
}

QQmlListProperty<TourStep> TourController::stepsProperty()
{
    return QQmlListProperty<TourStep>(this, &m_steps);
}

void TourController::setContext(QQuickItem *context)
{
    if (m_context == context)
        return;
    m_context = context;
    emit contextChanged();
}

void TourController::setStartDelay(int ms)
{
    if (m_startDelay == ms)
        return;
    m_startDelay = ms;
    emit startDelayChanged();
}

void TourController::setOverlayColor(const QColor &c)
{
    if (m_overlayColor == c)
        return;
    m_overlayColor = c;
    emit overlayColorChanged();
}

void TourController::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    emit currentIndexChanged();
}

void TourController::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

void TourController::start()
{
    if (m_state != Created)
        return;
    setState(Waiting);
    setIndex(0);
    m_startWaits = 0;
    m_startTimer.start(m_startDelay);
}

void TourController::next()
{
    if (m_state != Showing)
        return;
    if (m_index < stepCount() - 1) {
        if (!showFrom(m_index + 1, +1))
            finish();
        return;
    }
    removeEntry();
    setState(Finished);
    emit completed();
}

void TourController::previous()
{
    if (m_state != Showing || m_index <= 0)
        return;
    // With no earlier step on screen the current card stays.
    showFrom(m_index - 1, -1);
}

void TourController::skip()
{
    if (m_state == Finished || m_state == Created)
        return;
    m_startTimer.stop();
    removeEntry();
    setState(Finished);
    emit skipped();
}

bool TourController::handleKey(int key)
{
    if (m_state != Showing)
        return false;
    switch (TooltipLayout::keyAction(key, m_index == 0)) {
    case TourKeyAction::Skip:
        skip();
        return true;
    case TourKeyAction::Next:
        next();
        return true;
    case TourKeyAction::Previous:
        previous();
        return true;
    case TourKeyAction::Consume:
        return true;
    case TourKeyAction::Ignore:
        return false;
    }
    return false;
}

bool TourController::showFrom(int from, int direction)
{
    for (int i = from; i >= 0 && i < stepCount(); i += direction) {
        TourStep *step = m_steps[i];
        if (!step)
            continue;
        if (const auto rect = TourTargetRegistry::instance()->sceneRect(step->targetKey)) {
            showAt(i, *rect);
            return true;
        }
    }
    return false;
}

void TourController::showAt(int index, const QRectF &target)
{
    removeEntry();
    setIndex(index);
    TourStep *step = m_steps[index];
    m_entry = m_factory ? m_factory(this, step, target) : createDefaultEntry(step, target);
    m_shownAny = true;
    watchTarget(step->targetKey);
    emit overlayEntryChanged();
    setState(Showing);
    if (!step->isLast)
        m_autoAdvance.start(std::max(0, step->duration));
}

void TourController::watchTarget(const QString &key)
{
    for (const QMetaObject::Connection &c : std::as_const(m_targetWatch))
        disconnect(c);
    m_targetWatch.clear();
    m_target = TourTargetRegistry::instance()->item(key);
    if (!m_target)
        return;
    // Checked on the next turn: a page that is replaced hides and shows items in one go.
    const auto check = [this] { QTimer::singleShot(0, this, &TourController::targetMaybeGone); };
    m_targetWatch << connect(m_target.data(), &QQuickItem::visibleChanged, this, check)
                  << connect(m_target.data(), &QQuickItem::windowChanged, this, check)
                  << connect(m_target.data(), &QQuickItem::widthChanged, this, check)
                  << connect(m_target.data(), &QQuickItem::heightChanged, this, check)
                  << connect(m_target.data(), &QObject::destroyed, this, check);
}

void TourController::targetMaybeGone()
{
    if (m_state != Showing || m_index < 0 || m_index >= stepCount() || !m_steps[m_index])
        return;
    if (TourTargetRegistry::instance()->sceneRect(m_steps[m_index]->targetKey))
        return;
    if (!showFrom(m_index + 1, +1))
        finish();
}

void TourController::removeEntry()
{
    m_autoAdvance.stop();
    if (!m_entry)
        return;
    QQuickItem *entry = m_entry;
    m_entry = nullptr;
    entry->setVisible(false);
    entry->setParentItem(nullptr);
    entry->deleteLater();
    emit overlayEntryChanged();
}

void TourController::finish()
{
    // No step left to show. After at least one card the user has seen the tour: it ends as
    // completed, so that its owner records it and it does not come back at every start.
    // Without any card it ends quietly and may be offered again.
    removeEntry();
    setState(Finished);
    if (m_shownAny)
        emit completed();
}

QQuickItem *TourController::createDefaultEntry(TourStep *step, const QRectF &target)
{
    if (!m_context || !m_context->window())
        return nullptr;
    QQmlEngine *engine = qmlEngine(m_context);
    if (!engine)
        engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    // Measured once with the target: where the controls to keep clear are now.
    QVariantList keepClear;
    for (const QString &key : std::as_const(step->keepClearKeys)) {
        if (key == step->targetKey)
            continue;
        if (const auto rect = TourTargetRegistry::instance()->sceneRect(key))
            keepClear << *rect;
    }
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Tasklora/Tour/qml/TourOverlay.qml")));
    QQuickItem *layer = m_context->window()->contentItem();
    auto *entry = qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(this)},
                                               {QStringLiteral("step"), QVariant::fromValue(step)},
                                               {QStringLiteral("targetRect"), target},
                                               {QStringLiteral("keepClearRects"), keepClear},
                                               {QStringLiteral("currentIndex"), m_index},
                                               {QStringLiteral("totalSteps"), stepCount()},
                                               {QStringLiteral("overlayColor"), m_overlayColor}},
                                              qmlContext(m_context)));
    if (!entry) {
        qWarning().noquote() << "Tour overlay could not be created:" << component.errorString();
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(entry, QQmlEngine::CppOwnership);
    // The focus the entry asked for while being made is dropped here where another item of the
    // window already holds it: a field being typed in keeps the keyboard.
    entry->setParentItem(layer);
    entry->setZ(1e6);
    return entry;
}
