// SPDX-License-Identifier: MIT
#pragma once

#include "http_headers.h"
#include "request_options.h"
#include "wire_json.h"

#include <QByteArray>
#include <QString>

#include <optional>

// One answer of the back end, with the options of the request that got it.
struct HttpResponse {
    RequestOptions requestOptions;
    std::optional<int> statusCode;
    std::optional<QString> statusMessage; // the status text, exactly as sent ("BAD REQUEST")
    HttpHeaders headers;
    // The decoded body (JSON response type); none when the body is empty.
    std::optional<WireJson> data;
    // The body as received.
    QByteArray bytes;
    bool isRedirect = false;
};
