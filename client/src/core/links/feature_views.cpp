// SPDX-License-Identifier: MIT
#include "feature_views.h"

namespace {

// Built on the first call, so urls() before install() gives empty URLs, and references to it stay
// valid.
FeatureViewUrls &installedFeatureViews()
{
    static FeatureViewUrls urls;
    return urls;
}

} // namespace

void FeatureViews::install(const FeatureViewUrls &urls)
{
    installedFeatureViews() = urls;
}

const FeatureViewUrls &FeatureViews::urls()
{
    return installedFeatureViews();
}
