#include "framework/battle/end/simple_loot_dialogue.h"

#include "framework/battle/end/combatant_box_settings.h"
#include "framework/battle/end/gains_texts.h"
#include "framework/core/data_type.h"

namespace QarnFramework::UI {

QARN_CLASS(SimpleLootDialogueSettings, BaseLootDialogueSettings) {
    QARN_STORED(blockFocus, showBattleGains, battleGainsFirst, showCombatantGains, showLevelUpNotification,
                showNotification, showConsole, battleGains, combatantGains, levelUpNotification);
    QARN_HOLDS(dialogueInstance);
}

QARN_CLASS(SimpleLootDialogueChoice, Managed) {
    QARN_HOLDS(settings, box, baseEvent, nextTexts);
}

}  // namespace QarnFramework::UI
