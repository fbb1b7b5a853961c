#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(InputKeysSettings, Registry<InputKey>) {}

InputKeysSettings::InputKeysSettings()
    : Registry({.file = "inputKeys",
                .label = "InputKey",
                .defaults = {"None", "Horizontal", "Vertical", "Accept", "Cancel"}}) {}

}  // namespace QarnFramework
