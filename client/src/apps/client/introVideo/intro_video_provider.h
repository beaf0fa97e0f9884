// SPDX-License-Identifier: MIT
#pragma once

#include "intro_video_state.h"

#include "helpers/state_store.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

class StorageService;

// Whether the user has seen the intro video ("intro_video_seen"), read once at start; and
// what the intro-video page plays.
class IntroVideoProvider : public StateStore<IntroVideoState> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY stateChanged)
    Q_PROPERTY(bool introSeen READ introSeen NOTIFY stateChanged)
    Q_PROPERTY(QUrl videoUrl READ videoUrl CONSTANT)
public:
    static inline const QString seenKey = QStringLiteral("intro_video_seen");
    static inline const QString videoAsset = QStringLiteral("content/videos/intro.mp4");

    struct Dependencies {
        std::shared_ptr<StorageService> storage;
    };

    explicit IntroVideoProvider(Dependencies dependencies, QObject *parent = nullptr);

    // The process-wide holder: the one the composition root built and installed for the run.
    // Asked for before that (a QML engine of its own, in a test), one without storage, whose
    // flag is never read.
    static void install(IntroVideoProvider *provider);
    static bool isInstalled();
    static IntroVideoProvider &introVideoProvider();
    static IntroVideoProvider *create(QQmlEngine *, QJSEngine *);

    bool isInitialized() const { return state().isInitialized; }
    bool introSeen() const { return state().introSeen; }
    QUrl videoUrl() const;

    // Reads the flag; on a failed read the state stays as it was.
    QCoro::Task<> init();

    // The console line for a video that could not be prepared.
    static QString initErrorLine(const QString &error);
    Q_INVOKABLE void reportInitError(const QString &error) const;

private:
    Dependencies m_deps;
};
