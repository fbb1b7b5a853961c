/*
 * Loads a combatant definition and carries values from older keys over into today's fields. The
 * base read comes first, then ReadOlderKeys runs the conversions on the same record. Each
 * conversion looks for a marker key and leaves its fields alone when that key is absent, while the
 * start equipment check runs regardless. Where older data lay flat in the combatant record, the
 * whole record is handed to the sub object, which picks out its own keys. Some sub objects are
 * created for this and others are filled in place.
 */
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant_event_settings.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/scene/auto_animation_setting.h"
#include "framework/combatants/scene/movement_settings.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/find_ground_settings.h"
#include "framework/items/definitions/start_equipment.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/object_variables.h"

// Older project data kept many of a combatant definition's settings under other keys, or flat in the record itself.

namespace QarnFramework {

void CombatantSetting::SetData(Ref<DataObject> data) {
    // Has to come before the conversion. In the other order useObjectVariables and ownBM would
    // still have their initial false, and older object variables and battle menus would be
    // skipped.
    BaseLanguageData::SetData(data);
    ReadOlderKeys(data);
}

void CombatantSetting::ReadOlderKeys(Ref<DataObject> data) {
    // Keys tested up front are static, so each is built once, on the first call, and reused for
    // every combatant loaded. Keys needed only after a marker has matched are passed as plain
    // strings.
    static const DataKey kLootInventory("lootInventory");
    static const DataKey kOwnShortcutListCount("ownShortcutListCount");
    static const DataKey kShortcutListCount("shortcutListCount");
    static const DataKey kBuyPrice("buyPrice");
    static const DataKey kOwnTurnStartEvents("ownTurnStartEvents");
    static const DataKey kPortrait("portrait");
    static const DataKey kAutoStartBattles("autoStartBattles");
    static const DataKey kBoxRadius("boxRadius");
    static const DataKey kStealItem("stealItem");
    static const DataKey kMenuID("menuID");
    UpgradeObjectVariables(data);
    bool lootInventory = false;
    // The result of Get tells whether the key exists, separately from its value. A stored false is
    // therefore converted to Loot, while a missing key keeps the current lootOrigin.
    if (data->Get(kLootInventory, lootInventory)) {
        lootOrigin = lootInventory ? CombatantLootOrigin::StartInventory : CombatantLootOrigin::Loot;
    }
    UpgradeAutoAnimation(data);
    // Both tests are needed: a record that stores the switch, even as false, keeps its choice.
    // Only the switch is changed here, not the count.
    if (!data->Contains<bool>(kOwnShortcutListCount) && data->Contains<int>(kShortcutListCount)) {
        ownShortcutListCount = true;
    }
    int buyPrice = 0;
    // The conversion to float is exact up to 16,777,216; larger whole prices may be rounded.
    if (data->Get(kBuyPrice, buyPrice)) {
        buyPriceValue = Make<FloatValue>(static_cast<float>(buyPrice));
    }
    CheckStartEquipment();
    UpgradeOwnChances(data);
    UpgradeBattleAnimations(data);
    if (data->Contains<bool>(kOwnTurnStartEvents)) {
        eventSettings->SetData(data);
    }
    UpgradeBlockFlags(data);
    // An array of objects under this key marks the flat form. The assignment replaces the list, so
    // entries read earlier do not survive next to the converted set.
    if (data->ContainsArray<DataObject>(kPortrait)) {
        auto set = Make<CombatantPortraitSet>();
        set->SetData(data);
        portraitSet = {set};
    }
    // Only the presence of the key is tested, so a stored false also switches to own settings. Its
    // value is left to the new record, which receives the same data.
    if (data->Contains<bool>(kAutoStartBattles)) {
        ownAutoStartBattles = true;
        autoStartBattles = Make<AutoStartBattleSettings>();
        autoStartBattles->SetData(data);
    }
    if (data->Contains<float>(kBoxRadius)) {
        model->SetData(data);
    }
    if (data->Contains<bool>(kStealItem)) {
        stealContent->SetData(data);
    }
    UpgradeMovement(data);
    // A menuID alone is not enough. With ownBM off the battle menu is left as it is.
    if (ownBM && data->Contains<int>(kMenuID)) {
        battleMenu = Make<BattleMenuSelection>();
        battleMenu->SetData(data);
    }
}

void CombatantSetting::UpgradeObjectVariables(Ref<DataObject> data) {
    static const DataKey kLocal("objectVariablesLocal");
    bool local = false;
    // The switch is tested first, so the key is not even looked up when it is off. A stored false
    // still creates the record, with isLocal set to false.
    if (useObjectVariables && data->Get(kLocal, local)) {
        objectVariables = Make<ObjectVariableSetting>();
        objectVariables->isLocal = local;
        data->Get("objectVariablesID", objectVariables->objectVariablesID);
    }
}

void CombatantSetting::UpgradeAutoAnimation(Ref<DataObject> data) {
    static const DataKey kAutoMoveAnimation("autoMoveAnimation");
    bool enabled = false;
    // Leaves on a missing key, not on a false value. A stored false goes on to produce an own
    // record with enabled = false, which keeps the animation off for this combatant.
    if (!data->Get(kAutoMoveAnimation, enabled)) {
        return;
    }
    ownAutoAnimation = true;
    autoAnimation = Make<AutoAnimationSetting>();
    autoAnimation->enabled = enabled;
    // The minimum fall time stands for all five values: if it is missing, or the animation is
    // disabled, none of them is read and the new record keeps its own starting values.
    if (enabled && data->Contains<float>("amaMinFallTime")) {
        data->Get("amaMinFallTime", autoAnimation->minFallTime);
        data->Get("amaMinRunSpeed", autoAnimation->minRunSpeed);
        data->Get("amaRunSpeedThreshold", autoAnimation->runSpeedThreshold);
        data->Get("amaMinSprintSpeed", autoAnimation->minSprintSpeed);
        data->Get("amaSprintSpeedThreshold", autoAnimation->sprintSpeedThreshold);
    }
}

void CombatantSetting::CheckStartEquipment() {
    // The class is looked up only when the combatant has no usable equipment of its own. The
    // result is dereferenced at once, so startClassID must then name an existing class.
    const Ref<AvailableEquipment> available =
        ownEquipment && equipment ? equipment : Qarn::Classes()->Get(startClassID)->equipment;
    // The first entry is checked against level 0. With maxLevel values of 5 and 10, the second is
    // checked against 5.
    int previousLevel = 0;
    for (auto entry : startEquipment) {
        entry->CheckEquipment(available, previousLevel);
        // Read after the check, so that a maxLevel changed by it would be the one passed to the
        // next entry.
        previousLevel = entry->maxLevel;
    }
}

// Older data always carried the three values as sub objects. Data that merely leaves out today's defaults has neither
// the flag nor the values, and keeps the battle settings' chances and experience factor.
void CombatantSetting::UpgradeOwnChances(Ref<DataObject> data) {
    static const DataKey kOwnCounterChance("ownCounterChance");
    static const DataKey kCounterChance("counterChance");
    // A stored switch marks today's form and ends the step even if it is false. Otherwise the
    // counterChance object alone decides for all three values.
    if (data->Contains<bool>(kOwnCounterChance) || !data->Contains(DataKind::Object, kCounterChance)) {
        return;
    }
    ownCounterChance = true;
    ownBlockChance = true;
    ownExperienceFactor = true;
    const auto read = [&](std::string_view key) {
        auto value = Make<FloatValue>();
        value->SetData(data->GetFile(key));
        return value;
    };
    counterChance = read("counterChance");
    blockChance = read("blockChance");
    experienceFactor = read("experienceFactor");
}

void CombatantSetting::UpgradeBattleAnimations(Ref<DataObject> data) {
    static const DataKey kAnimateDefend("animateDefend");
    if (!data->Contains<bool>(kAnimateDefend)) {
        return;
    }
    struct Older {
        BattleAnimationType type;
        const char* animateKey;
        const char* eventKey;
    };
    // GridMove has to stay last, because the count below drops it by stopping one row early.
    // Adding a row means changing both counts as well.
    static const Older kOlder[] = {
        {BattleAnimationType::Defend, "animateDefend", "defendEvent"},
        {BattleAnimationType::Escape, "animateEscape", "escapeEvent"},
        {BattleAnimationType::Death, "animateDeath", "deathEvent"},
        {BattleAnimationType::None, "animateNone", "noneEvent"},
        {BattleAnimationType::Retreat, "animateRetreat", "retreatEvent"},
        {BattleAnimationType::EnterBattle, "animateEnterBattle", "enterBattleEvent"},
        {BattleAnimationType::JoinBattle, "animateJoinBattle", "joinBattleEvent"},
        {BattleAnimationType::GridMove, "animateGridMove", "gridMoveEvent"},
    };
    // A missing key counts as false and gives seven entries, ending with JoinBattle.
    const int count = data->GetOr("ownGridMoveAnimation", false) ? 8 : 7;
    // Without this, the converted entries would be appended to those already in the list, and
    // loading the same object twice would double them.
    battleAnimation.Clear();
    for (int i = 0; i < count; ++i) {
        auto entry = Make<BattleAnimationOverride>();
        entry->UpgradeSetting(data, kOlder[i].type, kOlder[i].animateKey, kOlder[i].eventKey);
        if (kOlder[i].type == BattleAnimationType::JoinBattle) {
            data->Get("joinLookAt", entry->joinLookAt);
        }
        battleAnimation.Add(entry);
    }
}

void CombatantSetting::UpgradeBlockFlags(Ref<DataObject> data) {
    static const DataKey kAttributeImmunity("blockNotificationsAttributeImmunity");
    // Writes the first switch and detects older data in one call. The marker uses the old name,
    // which differs from the field's, and the remaining switches are read only if it was found.
    if (!data->Get(kAttributeImmunity, blockFlyingTextsAttributeImmunity)) {
        return;
    }
    data->Get("blockNotificationsBlocking", blockFlyingTextsBlocking);
    data->Get("blockNotificationsCastCancel", blockFlyingTextsCastCancel);
    data->Get("blockNotificationsLevelUp", blockFlyingTextsLevelUp);
    data->Get("blockNotificationsMiss", blockFlyingTextsMiss);
    data->Get("blockNotificationsStatusEffect", blockNotificationsStatusEffect);
    data->Get("blockNotificationsStatusValue", blockNotificationsStatusValue);
}

void CombatantSetting::UpgradeMovement(Ref<DataObject> data) {
    static const DataKey kUseMoveAI("useMoveAI");
    if (!data->Contains<bool>(kUseMoveAI)) {
        return;
    }
    moveSettings->SetData(data);
    // Set after the flat record has been read, so the ground finding chosen here holds whatever
    // that read left in these fields.
    moveSettings->ownFindGround = true;
    moveSettings->findGround = Make<FindGroundSettings>();
    moveSettings->findGround->type = FindGroundType::CharacterController;
}

}  // namespace QarnFramework
