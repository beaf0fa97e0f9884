// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Process-wide objects made on first use (a network manager, a thread pool, the scope's holder)
// end with the application object, at the first step of its end (its post routines), while it
// still delivers events: a thread, a socket, a timer or a reply of theirs never runs past it,
// and none waits in a function-level static for the process to exit. Last made, first deleted.
//
//   static QPointer<QNetworkAccessManager> shared;
//   if (!shared)
//       shared = ApplicationEnd::owned(new QNetworkAccessManager);
namespace ApplicationEnd {

// Takes `object` (parentless, of the application's thread) and deletes it then.
void own(QObject *object);

template<class T> T *owned(T *object)
{
    own(object);
    return object;
}

} // namespace ApplicationEnd
