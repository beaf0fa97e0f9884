// SPDX-License-Identifier: MIT
#pragma once

#include "http_headers.h"
#include "request_options.h"
#include "wire_json.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class WireTape;

// One answer of the back end, with the options of the request that got it.
struct HttpResponse {
    RequestOptions requestOptions;
    std::optional<int> statusCode;
    std::optional<QString> statusMessage; // the status text, exactly as sent ("BAD REQUEST")
    HttpHeaders headers;
    // The decoded body (JSON response type); none when the body is empty.
    std::optional<WireJson> data;
    // Instead of `data`, for a successful answer to a request that asked for it
    // (RequestOptions::readAsTape): the body read without a tree; none for an empty body or null.
    std::shared_ptr<const WireTape> tape;
    // The body as received.
    QByteArray bytes;
    bool isRedirect = false;
};
