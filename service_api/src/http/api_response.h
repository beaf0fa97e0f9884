// SPDX-License-Identifier: MIT
#pragma once

#include "http_response.h"

#include <optional>

// An endpoint's answer rebuilt around its decoded body: the data (none when the body was
// absent) and everything else of the client's answer (status, headers, request options).
template<typename T> struct ApiResponse {
    using value_type = T;

    std::optional<T> data;
    HttpResponse response;
};
