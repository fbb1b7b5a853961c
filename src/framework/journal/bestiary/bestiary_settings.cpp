/*
 * Describes the bestiary's settings, shows its notifications and reads settings data in older
 * forms. Each part of an entry has its own settings object with the moment that teaches it and the
 * text shown until then; BestiaryHandler compares that moment with what happens in battle. The
 * handler also calls Show on the four notifications, which fill in the texts of the combatant and
 * its faction. When data is read, the present form goes first and older keys are laid over it.
 */
#include "framework/journal/bestiary/bestiary_settings.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

// The base of the five part settings below. BestiaryHandler reports Encounter, Attack, AttackedBy
// or Death, so a part set to None matches no report and is learned only when an entry is completed
// directly.
QARN_CLASS(BestiaryPartSettings, BaseData) {
    QARN_STORED_WITH(unknownText, Per(QarnDataType::Language));
    QARN_STORED(learnOn);
    QARN_MEANS(learnOn,
               "When a combatant's entry learns this part: on meeting the combatant, attacking it, being attacked by "
               "it, or its death; none, never by itself.");
    QARN_MEANS(unknownText,
               "What HUDs show in each language in place of this part of a combatant while its entry has not learned "
               "it.");
}

QARN_CLASS(BestiaryStatusValueSettings, BestiaryPartSettings) {
    QARN_STORED(noValueBars);
    QARN_MEANS(noValueBars,
               "A status value's bar is left out of HUDs while the combatant's status values are unknown.");
}

QARN_CLASS(BestiaryEquipmentSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryAttackAttributeSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryDefenceAttributeSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryDefenceAttributeIDSettings, BestiaryPartSettings) {}

QARN_CLASS(BestiaryNotification, BaseNotification) {}

// useBestiary overrides the rest: with it off, the handler makes no entries, and useInBattleAI has
// no effect even when it is on.
QARN_CLASS(BestiarySettings, BaseData) {
    QARN_STORED(useBestiary, autoAddEntry, separation, useInBattleAI, statusValue, equipment, attackAttribute,
                defenceAttribute, defenceAttributeID, queueNotifications, entryAddedNotification,
                entryRemovedNotification, entryUpdatedNotification, entryCompletedNotification);
    QARN_MEANS(useBestiary,
               "The game keeps a bestiary of the combatants the player meets; off, no entry is made or learned.");
    QARN_MEANS(autoAddEntry,
               "An entry is made as soon as a combatant is met, attacked or killed; off, only when one of its parts "
               "is learned at that moment.");
    QARN_MEANS(separation,
               "Each class and level of a combatant has an entry of its own; off, one entry holds every combatant of "
               "the same id.");
    QARN_MEANS(useInBattleAI,
               "The AI of player-controlled combatants acts only on what the bestiary knows of its enemies, unless a "
               "step forces knowledge.");
    QARN_MEANS(statusValue, "When status values are learned, and what is shown in their place until then.");
    QARN_MEANS(equipment, "When equipment is learned, and what is shown in its place until then.");
    QARN_MEANS(attackAttribute, "When attack attributes are learned, and what is shown in their place until then.");
    QARN_MEANS(defenceAttribute,
               "When defence attribute values are learned, and what is shown in their place until then.");
    QARN_MEANS(defenceAttributeID,
               "When it is learned which defence attributes a combatant has, and what is shown until then.");
    QARN_MEANS(queueNotifications,
               "What a bestiary notification does when another is showing: waits its turn, replaces it, or shows "
               "beside it.");
    QARN_MEANS(entryAddedNotification, "The notification shown when an entry is added.");
    QARN_MEANS(entryRemovedNotification, "The notification shown when an entry is removed.");
    QARN_MEANS(entryUpdatedNotification, "The notification shown when an entry learns a part but is not yet complete.");
    QARN_MEANS(entryCompletedNotification, "The notification shown when an entry has learned every part.");
}

// The notification

void BestiaryNotification::Show(Ref<Combatant> combatant) {
    // A null combatant shows nothing, as the text could not be filled in without one.
    if (!combatant) {
        return;
    }
    // The function holds its own reference to the combatant, so the text can still be made if it
    // is asked for after this call has returned. The queue setting is read afresh at each call.
    Announce(
        NotificationKeys::Bestiary, Qarn::GameSettings()->bestiary->queueNotifications,
        [combatant](const std::string& shown) { return GetText(combatant, shown); }, combatant);
}

// Combatant codes are replaced first, so faction codes that come in with the combatant's texts are
// replaced as well. A combatant without a faction goes through ReplaceFactionTextsEmpty, which
// needs no faction object.
std::string BestiaryNotification::GetText(Ref<Combatant> combatant, const std::string& text) {
    const std::string replaced = ReplaceCombatantCodes(text, combatant);
    auto faction = combatant->Faction();
    return faction ? faction->ReplaceFactionTexts(replaced) : FactionSetting::ReplaceFactionTextsEmpty(replaced);
}

// Older data

namespace {

// Older data kept a part's moment and text under two separate keys; this brings both into the
// part's own object.
void UpgradePart(Ref<DataObject> data, Ref<BestiaryPartSettings> part, std::string_view learnKey,
                 std::string_view textKey) {
    data->Get(learnKey, part->learnOn);
    data->Get(textKey, part->unknownText);
}

}  // namespace

// The base class has to read first. Run the other way round, its reading could overwrite what the
// older keys supplied.
void BestiarySettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // An int under this key marks the flat layout, and this one test decides for all the flat
    // keys. The present layout stores the part under statusValue, without the final s.
    if (data->Contains<int>("statusValues")) {
        UpgradeFlatKeys(data);
    }
    // An older yes or no becomes one of the present choices: true gives Queue, false gives
    // Replace. Without a bool under the key, the value read by the base class stands.
    if (const auto queue = data->Find<bool>("queueNotifications")) {
        queueNotifications = *queue ? NotificationQueueType::Queue : NotificationQueueType::Replace;
    }
}

void BestiarySettings::UpgradeFlatKeys(Ref<DataObject> data) {
    UpgradePart(data, statusValue, "statusValues", "statusValueText");
    data->Get("noStatusValueBars", statusValue->noValueBars);
    // The flat layout keeps the learning moment under equipment, the same name the whole part has
    // now. The key alone therefore cannot tell the layouts apart, and this must run only after
    // SetData has recognised the flat one.
    UpgradePart(data, equipment, "equipment", "equipmentText");
    UpgradePart(data, attackAttribute, "attackAttributes", "attackAttributeText");
    UpgradePart(data, defenceAttribute, "defenceAttributes", "defenceAttributeText");
    UpgradePart(data, defenceAttributeID, "defenceAttributeIDs", "defenceAttributeIDText");
}

}  // namespace QarnFramework
