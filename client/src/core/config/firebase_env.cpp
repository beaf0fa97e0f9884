// SPDX-License-Identifier: MIT
#include "firebase_env.h"

#include "services/config/environment.h"

namespace {

// Fills the Firebase client options from the loaded environment, leaving a missing key's field
// empty.
QString setting(const char *key)
{
    return Environment::value(QString::fromLatin1(key)).value_or(QString());
}

} // namespace

FirebaseOptions FirebaseEnv::firebaseOptions()
{
    // Values go to the fields by position, so this order must follow FirebaseOptions; a swap would
    // still compile.
    return FirebaseOptions{
        setting("FIREBASE_API_KEY"),        setting("FIREBASE_APP_ID"),      setting("FIREBASE_MESSAGING_SENDER_ID"),
        setting("FIREBASE_PROJECT_ID"),     setting("FIREBASE_AUTH_DOMAIN"), setting("FIREBASE_STORAGE_BUCKET"),
        setting("FIREBASE_MEASUREMENT_ID"),
    };
}
