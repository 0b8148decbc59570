#pragma once
#include "game/assets/config_file.h"
#include "game/assets/options.h"

namespace assets {

// What the options screen shows, as the configuration file's items set it.
OptionsFromConfig shownOptions(TfOptions& options);
void applyToOptions(TfOptions& options, const OptionsFromConfig& shown);

}  // namespace assets
