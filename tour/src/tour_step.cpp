// SPDX-License-Identifier: MIT
#include "tour_step.h"

#include <QCoreApplication>

// An own label is returned as it is; only the defaults go through qtTrId.
QString TourStep::mainButtonLabel() const
{
    if (!buttonLabel.isEmpty())
        return buttonLabel;
    return isLast ? qtTrId("done") : qtTrId("next");
}
