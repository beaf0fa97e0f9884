// SPDX-License-Identifier: MIT
#pragma once

namespace testbackend {

class TestBackend;

// GET "/human-check/api.js": a stand-in for the human-verification service's script with the
// same JavaScript interface (render with a site key and callbacks, reset, remove,
// getResponse). It issues a token at once. A site key that contains "error" reports the
// error "110200" instead; one that contains "expire" lets each token expire right after it
// was issued.
void installHumanCheckRoutes(TestBackend &backend);

} // namespace testbackend
