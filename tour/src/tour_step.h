// SPDX-License-Identifier: MIT
#pragma once

#include "tour_enums.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One step of a guided tour, built by the owner and only read by the kit.
class TourStep : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString targetKey MEMBER targetKey NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor NOTIFY changed)
    Q_PROPERTY(int duration MEMBER duration NOTIFY changed) // ms before the step advances by itself
    Q_PROPERTY(QString buttonLabel MEMBER buttonLabel NOTIFY changed) // empty: "Next" / "Done"
    Q_PROPERTY(bool isLast MEMBER isLast NOTIFY changed)
    Q_PROPERTY(StepAnimation::Value animation MEMBER animation NOTIFY changed)
    Q_PROPERTY(HighlightShape::Value highlightShape MEMBER highlightShape NOTIFY changed)
    Q_PROPERTY(bool showProgress MEMBER showProgress NOTIFY changed)
    Q_PROPERTY(ProgressIndicatorStyle::Value progressStyle MEMBER progressStyle NOTIFY changed)
    Q_PROPERTY(bool showBackButton MEMBER showBackButton NOTIFY changed)
    Q_PROPERTY(double padding MEMBER padding NOTIFY changed)
    Q_PROPERTY(double borderRadius MEMBER borderRadius NOTIFY changed)
    Q_PROPERTY(TooltipPosition::Value position MEMBER position NOTIFY changed)
    Q_PROPERTY(QString mainButtonLabel READ mainButtonLabel NOTIFY changed)
    // Targets the card must not cover (where they are on screen) besides its own.
    Q_PROPERTY(QStringList keepClearKeys MEMBER keepClearKeys NOTIFY changed)
public:
    using QObject::QObject;

    QString targetKey;
    QString title;
    QString description;
    QColor backgroundColor = Qt::white;
    int duration = 5000;
    QString buttonLabel;
    bool isLast = false;
    StepAnimation::Value animation = StepAnimation::FadeSlideUp;
    HighlightShape::Value highlightShape = HighlightShape::Rounded;
    bool showProgress = true;
    ProgressIndicatorStyle::Value progressStyle = ProgressIndicatorStyle::Dots;
    bool showBackButton = true;
    double padding = 8;
    double borderRadius = 12;
    TooltipPosition::Value position = TooltipPosition::Auto;
    QStringList keepClearKeys;

    // The step's own label, else "Done" on the closing step and "Next" elsewhere.
    QString mainButtonLabel() const;

signals:
    void changed();
};
