// SPDX-License-Identifier: MIT
#include "query_encoding.h"

namespace api_util {

// Null gives an empty text, a string its characters without JSON quotes, and anything else its
// dump: 7 becomes "7".
QString queryText(const WireJson &json)
{
    if (json.is_null())
        return QString();
    if (json.is_string())
        return QString::fromStdString(json.get<std::string>());
    return QString::fromStdString(json.dump());
}

} // namespace api_util
