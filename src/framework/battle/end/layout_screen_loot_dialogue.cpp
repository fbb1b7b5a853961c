#include "framework/battle/end/layout_screen_loot_dialogue.h"

#include "framework/battle/end/combatant_box_settings.h"
#include "framework/core/data_type.h"
#include "framework/gui/contents/image_content.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"

namespace QarnFramework {

QARN_CLASS(LayoutScreenOutcomeNotificationSettings, BaseData) {
    QARN_STORED_WITH(boxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(showOkButton, useTitle, background);
}
QARN_CLASS(LayoutScreenLootBox, BaseData) {
    QARN_STORED_WITH(boxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(layout, showTooltip, countToQuantity, quantityInterpolate, quantityTime);
}
QARN_CLASS(LayoutScreenLootNotificationSettings, BaseData) {
    QARN_STORED(displayIndex, wait, delay, addDelay, timeBetween, loot, ownCurrency, currency, background);
}
QARN_CLASS(LayoutScreenCombatantNotificationSettings, CombatantGainsText) {
    QARN_STORED(displayIndex, wait, delay, addDelay, timeBetween, layout, background);
}
QARN_CLASS(LayoutScreenCustomLootNotificationSettings, BaseData) {
    QARN_STORED(displayIndex, wait, delay, addDelay, timeBetween, loot, background, customLoot);
}

}  // namespace QarnFramework

namespace QarnFramework::UI {

QARN_CLASS(LayoutScreenLootDialogueSettings, BaseLootDialogueSettings) {
    QARN_STORED(blockFocus, showOutcomeNotification, showLootNotification, showCombatantGains, showLevelUpNotification,
                showCustomLootNotification, showNotification, showConsole, outcomeNotification, lootNotification,
                combatantGains, levelUpNotification, customLootNotification);
    QARN_HOLDS(dialogueInstance);
}
QARN_CLASS(LayoutScreenLootDialogueChoice, Managed) {
    QARN_HOLDS(settings, outcomeBox, outcomeBackground, lootBoxes, lootBackground, combatantBoxes, combatantBackground,
               customLootBoxes, customLootBackground, baseEvent, collectedLoot, collectedCurrency, combatantTexts,
               customLoot);
}

}  // namespace QarnFramework::UI
