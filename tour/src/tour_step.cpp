// SPDX-License-Identifier: MIT
#include "tour_step.h"

QString TourStep::mainButtonLabel() const
{
    if (!buttonLabel.isEmpty())
        return buttonLabel;
    return isLast ? QStringLiteral("Done") : QStringLiteral("Next");
}
