// SPDX-License-Identifier: MIT
#include "shared_network.h"

#include "helpers/application_end.h"

#include <QNetworkAccessManager>
#include <QPointer>

QNetworkAccessManager *SharedNetwork::manager()
{
    static QPointer<QNetworkAccessManager> shared;
    // Not a child of the application object: those go after it stopped delivering events, while
    // the manager's own thread still could.
    if (!shared)
        shared = ApplicationEnd::owned(new QNetworkAccessManager);
    return shared;
}
