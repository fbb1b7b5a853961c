/*
 * Registers the loot dialogue base class, with no stored fields.
 */
#include "framework/battle/end/base_loot_dialogue_settings.h"

namespace QarnFramework::UI {

QARN_CLASS(BaseLootDialogueSettings, BaseTypeData) {}

}  // namespace QarnFramework::UI
