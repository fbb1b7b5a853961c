#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

InputKeysSettings::InputKeysSettings()
    : Registry({.file = "inputKeys",
                .label = "InputKey",
                .defaults = {"None", "Horizontal", "Vertical", "Accept", "Cancel"}}) {}

}  // namespace QarnFramework
