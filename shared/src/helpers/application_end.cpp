// SPDX-License-Identifier: MIT
#include "application_end.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>

namespace {

// Pointers only: nothing here outlives the application object.
QList<QPointer<QObject>> endingWithTheApplication;

void deleteEndingWithTheApplication()
{
    while (!endingWithTheApplication.isEmpty()) {
        const QPointer<QObject> last = endingWithTheApplication.takeLast();
        delete last.data();
    }
}

} // namespace

void ApplicationEnd::own(QObject *object)
{
    // Registered again after a run of the routine: an object made while the others ended (the
    // routines run until none is left).
    if (endingWithTheApplication.isEmpty())
        qAddPostRoutine(&deleteEndingWithTheApplication);
    endingWithTheApplication.append(object);
}
