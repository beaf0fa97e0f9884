// SPDX-License-Identifier: MIT
#pragma once

#include "core/links/voice_links.h"

#include <QObject>

// The client's side of the voice module's links: the application log and the voice cache of
// the current user's scope.
class ClientVoiceLinks : public QObject, public VoiceLinks {
    Q_OBJECT
    Q_INTERFACES(VoiceLinks)
public:
    // Sets the links on the application object unless they are set already.
    static void ensureInstalled();

    void log(LogLevel level, const QString &text) override;
    std::optional<QString> cachedVoiceFile(const QUrl &url) override;
    bool fetchVoiceFile(const QUrl &url, QObject *context, Fetched done) override;

private:
    using QObject::QObject;
};
