#include "framework/journal/bestiary/bestiary_settings.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(BestiaryPartSettings, BaseData) {
    QARN_STORED_WITH(unknownText, Per(QarnDataType::Language));
    QARN_STORED(learnOn);
}

QARN_CLASS(BestiaryStatusValueSettings, BestiaryPartSettings) {
    QARN_STORED(noValueBars);
}

QARN_CLASS(BestiaryEquipmentSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryAttackAttributeSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryDefenceAttributeSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryDefenceAttributeIDSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryNotification, BaseNotification) {}

QARN_CLASS(BestiarySettings, BaseData) {
    QARN_STORED(useBestiary, autoAddEntry, separation, useInBattleAI, statusValue, equipment, attackAttribute,
                defenceAttribute, defenceAttributeID, queueNotifications, entryAddedNotification,
                entryRemovedNotification, entryUpdatedNotification, entryCompletedNotification);
}

// The notification

void BestiaryNotification::Show(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    Announce(
        NotificationKeys::Bestiary, Qarn::GameSettings()->bestiary->queueNotifications,
        [combatant](const std::string& shown) { return GetText(combatant, shown); }, combatant);
}

std::string BestiaryNotification::GetText(Ref<Combatant> combatant, const std::string& text) {
    const std::string replaced = ReplaceCombatantCodes(text, combatant);
    auto faction = combatant->Faction();
    return faction ? faction->ReplaceFactionTexts(replaced) : FactionSetting::ReplaceFactionTextsEmpty(replaced);
}

// Older data

namespace {

void UpgradePart(Ref<DataObject> data, Ref<BestiaryPartSettings> part, std::string_view learnKey,
                 std::string_view textKey) {
    data->Get(learnKey, part->learnOn);
    data->Get(textKey, part->unknownText);
}

}  // namespace

void BestiarySettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (data->Contains<int>("statusValues")) {
        UpgradeFlatKeys(data);
    }
    if (const auto queue = data->Find<bool>("queueNotifications")) {
        queueNotifications = *queue ? NotificationQueueType::Queue : NotificationQueueType::Replace;
    }
}

void BestiarySettings::UpgradeFlatKeys(Ref<DataObject> data) {
    UpgradePart(data, statusValue, "statusValues", "statusValueText");
    data->Get("noStatusValueBars", statusValue->noValueBars);
    UpgradePart(data, equipment, "equipment", "equipmentText");
    UpgradePart(data, attackAttribute, "attackAttributes", "attackAttributeText");
    UpgradePart(data, defenceAttribute, "defenceAttributes", "defenceAttributeText");
    UpgradePart(data, defenceAttributeID, "defenceAttributeIDs", "defenceAttributeIDText");
}

}  // namespace QarnFramework
