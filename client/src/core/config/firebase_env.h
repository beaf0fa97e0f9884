// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The Firebase client options handed to the Firebase core at start. They are deployment
// settings read from the environment ("FIREBASE_API_KEY", …), empty when absent: no project
// keys are built in.
struct FirebaseOptions {
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    QString authDomain;
    QString storageBucket;
    QString measurementId;

    bool operator==(const FirebaseOptions &) const = default;
};

class FirebaseEnv {
public:
    // Throws NotInitializedError before the environment is loaded.
    static FirebaseOptions firebaseOptions();
};
