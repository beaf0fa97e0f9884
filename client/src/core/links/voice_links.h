// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>

// What the voice messages' module, a plugin loaded on first use, needs of the client: its log
// and the signed-in user's voice cache. The plugin links none of the client's libraries (it
// would get copies of their state), so it reaches them through this interface, set on the
// application object by the client and called through its table of virtual functions.
class VoiceLinks {
public:
    enum class LogLevel { Warning, Error };
    using Fetched = std::function<void(const QUrl &url, const QString &filePath)>;

    virtual ~VoiceLinks() = default;

    virtual void log(LogLevel level, const QString &text) = 0;
    // The signed-in user's copy of `url`, else empty; none when nobody is signed in.
    virtual std::optional<QString> cachedVoiceFile(const QUrl &url) = 0;
    // Downloads `url` into the signed-in user's cache; `done` follows on `context`'s thread
    // with the file, or with an empty path when the download fails or the user goes. False
    // (and no `done`) when nobody is signed in.
    virtual bool fetchVoiceFile(const QUrl &url, QObject *context, Fetched done) = 0;

    // The client's links, or null where no client runs.
    static VoiceLinks *current();
    // `links` is a QObject that implements this interface (Q_INTERFACES); null removes it.
    static void install(QObject *links);
    // A line in the client's log; nowhere where no client runs.
    static void logLine(LogLevel level, const QString &text)
    {
        if (VoiceLinks *links = current())
            links->log(level, text);
    }
};

#define TASKLORA_VOICE_LINKS_IID "com.tasklora.VoiceLinks/1.0"
Q_DECLARE_INTERFACE(VoiceLinks, TASKLORA_VOICE_LINKS_IID)

inline constexpr char kVoiceLinksProperty[] = "_tasklora_voiceLinks";

inline VoiceLinks *VoiceLinks::current()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app ? qobject_cast<VoiceLinks *>(app->property(kVoiceLinksProperty).value<QObject *>()) : nullptr;
}

inline void VoiceLinks::install(QObject *links)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty(kVoiceLinksProperty, QVariant::fromValue(links));
}
