/*
 * Holds a combatant's status values, attack and defence attributes and development records, and
 * keeps them in step with the sources that change them. Init builds the start state, and it has to
 * run before LoadGame, which only fills objects that are already there. Other code sets marks, and
 * Tick works them off, so several changes in a frame cost one recalculation. RecalculateValues
 * collects the bonuses of settings, class, abilities, equipment and effects in one information
 * object and applies it in fixed steps. Previews collect in the same way but write their results
 * to a separate object. In the lists of values and attributes the index is the ID.
 */
#include "framework/combatants/status/combatant_status.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/attribute_traits.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/def_attr_id.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/difficulty.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(CombatantStatus, Managed) {
    QARN_HOLDS(owner, resetInfo, currentDevelopment, values, attackAttribute, defenceAttribute, defAttrID, baseDevSV,
               classDevSV, recalculatedHandler, effects, attackAttributeTraits, defenceAttributeTraits, chanceBonus,
               positiveChangeModifier, negativeChangeModifier, levelChangedHandler, deathStateChangedHandler, preview,
               timeChangeProgress);
}

// The modifier lists are sized by the values, so they can only be made once the values exist. At
// 100 percent they leave a change as it is. Attack and defence attributes are not made here but in
// Init, because they take a difficulty factor.
CombatantStatus::CombatantStatus(Ref<Combatant> owner)
    : effects(Make<CombatantEffects>(owner)),
      owner(owner),
      chanceBonus(Make<SharedList<float>>(List<float>::Filled(kChanceBonusCount, 0.0f))) {
    auto statusValues = Qarn::StatusValues();
    for (int id = 0; id < statusValues->Count(); ++id) {
        values.Add(statusValues->Create(id, owner));
    }
    positiveChangeModifier = Make<SharedList<float>>(List<float>::Filled(values.Count(), 100.0f));
    negativeChangeModifier = Make<SharedList<float>>(List<float>::Filled(values.Count(), 100.0f));
    for (int id = 0; id < Qarn::DefenceAttributes()->Count(); ++id) {
        defAttrID.Add(Make<DefAttrID>(id, owner));
    }
}

// Start values

void CombatantStatus::Init(int level) {
    // The level has to be set first, because StartValue and the development lookups below read it.
    // The old records have to go as well, because a record that exists for a level is not
    // replaced, and a second Init would otherwise keep the former numbers.
    currentLevel = level;
    baseDevSV = {};
    classDevSV = {};
    auto classPart = owner->Class();
    auto currentClass = classPart->Current();
    auto classDevelopment = currentClass.IsNull() ? Ref<StatusDevelopment>() : currentClass->Development();
    auto multipliers = Multipliers();
    const int count = values.Count();
    // The records keep these arrays themselves.
    auto baseList = Make<SharedList<int>>(List<int>::Filled(count, 0));
    auto classList = Make<SharedList<int>>(List<int>::Filled(count, 0));
    auto& baseValues = baseList->Items();
    auto& classValues = classList->Items();
    // Consumable values keep 0 in both lists here. They get their start from
    // SetConsumableStartValues, once the values that are not consumable have been set.
    for (int id = 0; id < count; ++id) {
        if (!values[id]->IsConsumable()) {
            StartValue(id, classDevelopment, baseValues, classValues);
        }
    }
    auto development = Development();
    // The status ID -1 asks the development for the percent points that belong to the level
    // instead of the number of one status value.
    const int basePercent = development.IsNull() ? 0 : development->GetValueAtLevel(owner, -1, currentLevel, true);
    const int classPercent =
        classDevelopment.IsNull() ? 0 : classDevelopment->GetValueAtLevel(owner, -1, classPart->Level(), false);
    auto startValues = List<int>::Filled(count, 0);
    for (int id = 0; id < count; ++id) {
        startValues[id] = SaturatingAdd(baseValues[id], classValues[id]);
    }
    // The records take the plain development numbers. Random bonus and difficulty work on the
    // separate list of sums, so they never enter the records. With 80 from the base, 20 from the
    // class, a random bonus of 5 and a multiplier of 2, the value starts at (80 + 20 + 5) * 2 =
    // 210, while the records still say 80 and 20.
    SetBaseDevelopmentAtLevel(currentLevel, basePercent, baseList);
    SetClassDevelopmentAtLevel(classPart->ID(), classPart->Level(), classPercent, classList);
    owner->Setting()->GetRandomStatusValueBonus(startValues);
    for (int id = 0; id < count; ++id) {
        if (values[id]->IsConsumable()) {
            continue;
        }
        if (!multipliers.IsNull()) {
            startValues[id] =
                ToInt(multipliers->statusMultiplier.GetOr(id, 1.0f) * static_cast<float>(startValues[id]));
        }
        values[id]->InitValue(startValues[id]);
    }
    SetConsumableStartValues();
    CreateAttributes(multipliers);
}

// Without a running game the result is none, which Init and CreateAttributes take as a factor of
// 1. With a running game the owner must already be in a group, because the group's faction picks
// the multipliers.
Ref<DifficultyFaction> CombatantStatus::Multipliers() {
    auto game = Qarn::Game();
    if (game.IsNull()) {
        return {};
    }
    return Qarn::Difficulties()->Get(game->Difficulty())->GetMultipliers(owner->Group()->FactionID());
}

void CombatantStatus::StartValue(int id, Ref<StatusDevelopment> classDevelopment, List<int>& baseValues,
                                 List<int>& classValues) {
    auto value = values[id];
    auto setting = value->Setting();
    auto combatantSetting = owner->Setting();
    // Whether a value that is tied to levels starts at its minimum instead of at the number for
    // the level. That is so when the setting doesn't raise experience to the level at all, or when
    // the value belongs to a level and counts from its minimum.
    const bool fromMinimum = !setting->initExpToLevel || (!value->IsNoneLevel() && setting->expFromMinimum);
    const bool followsClass =
        !classDevelopment.IsNull() && (value->IsClassLevel() || (value->IsNoneLevel() && setting->expNoneClassDev));
    const int classLevel = owner->Class()->Level();
    // A value that follows the class takes its whole start from the class development, stored as
    // the base number, and its class number stays 0. Init adds both numbers, so filling in the two
    // would count the class twice.
    if (followsClass) {
        baseValues[id] =
            fromMinimum ? setting->minValue : classDevelopment->GetValueAtLevel(owner, id, classLevel, false);
    } else if (value->IsExperience()) {
        // A fixed start value from the combatant's setting goes before the minimum, and the
        // minimum goes before the development. Experience that doesn't follow the class gets no
        // class number either.
        baseValues[id] = combatantSetting->noStatusDevelopment ? combatantSetting->startValue.GetOr(id, 0)
                         : fromMinimum                         ? setting->minValue
                                                               : GetValueAtLevel(id, currentLevel);
    } else {
        baseValues[id] = combatantSetting->noStatusDevelopment ? combatantSetting->startValue.GetOr(id, 0)
                                                               : GetValueAtLevel(id, currentLevel);
        if (!classDevelopment.IsNull()) {
            classValues[id] = classDevelopment->GetValueAtLevel(owner, id, classLevel, false);
        }
    }
}

// The attribute objects are made anew, so nothing should hold on to those from before an Init. The
// defence attribute IDs are different: their objects live as long as the status and only get a new
// start ID, 0 where the setting names none.
void CombatantStatus::CreateAttributes(Ref<DifficultyFaction> multipliers) {
    attackAttribute.Clear();
    defenceAttribute.Clear();
    auto attack = Qarn::AttackAttributes();
    for (int id = 0; id < attack->Count(); ++id) {
        const float factor = multipliers.IsNull() ? 1.0f : multipliers->atkAttrMultiplier.GetOr(id, 1.0f);
        attackAttribute.Add(Make<AttackAttribute>(attack->Get(id), owner, factor));
    }
    auto defence = Qarn::DefenceAttributes();
    for (int id = 0; id < defence->Count(); ++id) {
        const float factor = multipliers.IsNull() ? 1.0f : multipliers->defAttrMultiplier.GetOr(id, 1.0f);
        defenceAttribute.Add(Make<DefenceAttribute>(defence->Get(id), owner, factor));
    }
    auto defenceIDs = owner->Setting()->defenceAttributeID;
    for (int id = 0; id < defAttrID.Count(); ++id) {
        defAttrID[id]->InitID(defenceIDs.GetOr(id, 0));
    }
}

// Development records

void CombatantStatus::SetBaseDevelopmentAtLevel(int lvl, int percentPoints, Ref<SharedList<int>> statusValues) {
    AddRecord(baseDevSV, lvl, percentPoints, statusValues);
}

void CombatantStatus::SetBaseDevelopmentAtLevel(int lvl, int percentPoints, const List<int>& statusValues) {
    SetBaseDevelopmentAtLevel(lvl, percentPoints, Make<SharedList<int>>(statusValues));
}

void CombatantStatus::SetClassDevelopmentAtLevel(int classID, int lvl, int percentPoints,
                                                 const List<int>& statusValues) {
    SetClassDevelopmentAtLevel(classID, lvl, percentPoints, Make<SharedList<int>>(statusValues));
}

void CombatantStatus::SetClassDevelopmentAtLevel(int classID, int lvl, int percentPoints,
                                                 Ref<SharedList<int>> statusValues) {
    // The class's records gain the level where they stand, rather than being copied out and back.
    const RecordsByLevel* records = classDevSV.Find(classID);
    // The first record for a level stays, and a later one for the same class and level is dropped
    // without notice. The level is tested before the class's entry is made below, so a refused
    // call changes nothing.
    if (records && records->Contains(lvl)) {
        return;
    }
    const auto record = Make<StatusDevelopmentRecord>(percentPoints, statusValues);
    classDevSV[classID].Set(lvl, record);
}

bool CombatantStatus::GetBaseDevelopmentAtLevel(int& value, int lvl, int statusID) {
    auto record = baseDevSV.GetOr(lvl, {});
    return !record.IsNull() && record->GetValue(statusID, value);
}

bool CombatantStatus::GetClassDevelopmentAtLevel(int& value, int classID, int lvl, int statusID) {
    if (!classDevSV.Contains(classID)) {
        return false;
    }
    auto record = classDevSV.GetOr(classID, {}).GetOr(lvl, {});
    return !record.IsNull() && record->GetValue(statusID, value);
}

// Adds to `value` instead of setting it, so the caller has to give it a start number. True only
// means that there are records to add from: `value` can still be unchanged if none of them is at
// or below the level.
bool CombatantStatus::GetBaseDevelopmentBonus(int& value, int lvl, int statusID) {
    if (statusID < 0 || baseDevSV.IsEmpty()) {
        return false;
    }
    AddBonusUpTo(baseDevSV, value, lvl, statusID);
    return true;
}

bool CombatantStatus::GetClassDevelopmentBonus(int& value, int classID, int lvl, int statusID) {
    if (!classDevSV.Contains(classID)) {
        return false;
    }
    AddBonusUpTo(classDevSV.GetOr(classID, {}), value, lvl, statusID);
    return true;
}

// Sums the records of all levels up to and including `lvl`. With 10 at level 1, 3 at level 2 and 4
// at level 5, a call for level 3 adds 13. A status ID that a record has no number for adds
// nothing, which also covers records with shorter lists.
void CombatantStatus::AddBonusUpTo(const RecordsByLevel& records, int& value, int lvl, int statusID) {
    for (const auto& [level, record] : records) {
        if (level <= lvl && record->statusValue->HasIndex(statusID)) {
            value = SaturatingAdd(value, (*record->statusValue)[statusID]);
        }
    }
}

void CombatantStatus::AddRecord(RecordsByLevel& records, int lvl, int percentPoints,
                                Ref<SharedList<int>> statusValues) {
    // As with the class records, the first record for a level wins. To replace one, the records
    // have to be cleared first, as Init does.
    if (records.Contains(lvl)) {
        return;
    }
    records.Set(lvl, Make<StatusDevelopmentRecord>(percentPoints, statusValues));
}

// Ticking

void CombatantStatus::MarkResetStatus() {
    markReset.Set(owner, true);
}

void CombatantStatus::MarkStatusBoundsCheck() {
    markBoundsCheck.Set(owner, true);
}

void CombatantStatus::MarkDisplayFading() {
    displayFading.Set(owner, true);
}

// The bounds check comes before the reset, so a reset that is marked during the check is done in
// the same tick. A bounds check that is marked during the reset waits for the next one.
void CombatantStatus::Tick(float time) {
    if (markBoundsCheck) {
        CheckStatusBounds();
    }
    if (markReset) {
        // The mark is taken off before the work, not after it, so that a reset asked for while
        // this one runs isn't lost but happens on the next tick.
        markReset.Set(owner, false);
        ResetStatus(/*checkDeath=*/true);
    }
    if (displayFading) {
        TickFadingDisplays(time);
    }
}

void CombatantStatus::TickFadingDisplays(float time) {
    // Most frames count nothing: only while a display fades are the values walked, in their order.
    displayFading.Set(owner, false);
    for (auto value : values) {
        value->Tick(time);
        // The mark was cleared above and comes back as soon as one value is still fading after its
        // tick. The former state is part of the test, so a later value that has finished can't
        // switch it off again.
        displayFading.Set(owner, displayFading || value->DisplayFading());
    }
}

void CombatantStatus::CheckStatusBounds() {
    // Cleared first for the same reason as the reset mark: a check that is asked for by the steps
    // below stays marked for the next tick.
    markBoundsCheck.Set(owner, false);
    // The values are never taken out of the list, so each is reached in place: a copy of its reference would write to
    // every value that the check only reads, and a test of it would read each value's head besides what the check
    // reads.
    for (int index = 0; index < values.Count(); ++index) {
        Value(index).CheckBounds(/*checkDeath=*/false, /*checkLevelUp=*/false);
    }
    // Death and level up are checked once for the whole combatant, after each value is within its
    // limits. That is why the loop above turns both checks off. The text that CheckLevelUp takes
    // isn't used here.
    CheckDeath();
    std::string changes;
    CheckLevelUp(changes);
}

void CombatantStatus::SetConsumableStartValues() {
    for (auto value : values) {
        if (!value->IsConsumable()) {
            continue;
        }
        auto setting = value->Setting();
        if (setting->startSetIn == ValueSetter::Value) {
            value->InitValue(setting->startValue);
        } else {
            // The start value is a percentage of the range between the limits, not of the maximum.
            // With limits of 10 and 210 and a start value of 50, the value starts at 10 + 0.5 *
            // 200 = 110. The saturating steps keep very wide limits from overflowing.
            const int minimum = value->GetMinValue();
            const int range = SaturatingSubtract(value->GetMaxValue(), minimum);
            value->InitValue(SaturatingAdd(
                minimum, ToInt(static_cast<float>(setting->startValue) / 100.0f * static_cast<float>(range))));
        }
        value->CheckBounds(/*checkDeath=*/false, /*checkLevelUp=*/false);
        // The start value is not a change that the player should see, so no fade may go on from
        // it.
        value->StopFade();
    }
}

// Recalculation

void CombatantStatus::ResetStatus(bool checkDeath) {
    // Only the side with authority over the status computes new values. The steps after this run
    // on the other sides too, so that inventory, animations, speed, UI and equipment follow the
    // values that are there.
    if (Qarn::Access()->Combatant()->HasStatusAuthority()) {
        RecalculateValues(checkDeath);
    }
    owner->Inventory()->CheckSpace(0.0f, /*add=*/false);
    owner->Animations()->CheckUpdateAnimations();
    owner->Object()->UpdateMoveSpeed();
    owner->UI()->MarkChange();
    owner->Equipment()->CheckAvailableParts(/*reset=*/true);
    // The preview is rebuilt from the new values, and the listeners are told last, so they find
    // the equipment parts and the preview already up to date.
    UpdatePreview();
    recalculatedHandler(owner);
}

void CombatantStatus::RecalculateValues(bool checkDeath) {
    if (resetInfo.IsNull()) {
        resetInfo = Make<StatusPreviewInformation>(owner);
    } else {
        // The same information object is used for each recalculation. It has to be empty before
        // collecting, because the sources add to what is in it.
        resetInfo->Clear();
    }
    GetStatusChanges(resetInfo);
    // The collected lists themselves become the status's, and the limits are set on them in place.
    chanceBonus = resetInfo->chanceBonus;
    positiveChangeModifier = resetInfo->positiveChange;
    negativeChangeModifier = resetInfo->negativeChange;
    // A change modifier can weaken a change or stop it, but not strengthen it: a collected 130
    // becomes 100, and -20 becomes 0.
    for (float& modifier : positiveChangeModifier->Span()) {
        modifier = std::clamp(modifier, 0.0f, 100.0f);
    }
    for (float& modifier : negativeChangeModifier->Span()) {
        modifier = std::clamp(modifier, 0.0f, 100.0f);
    }
    ResetAttributes();
    for (int id = 0; id < values.Count(); ++id) {
        if (values[id]->IsNormal()) {
            // No bounds check yet, because the numbers are still unfinished: effects and the final
            // step are to come. Values that aren't normal, such as consumables, are not reset here
            // and keep what they have.
            values[id]->ResetValue(resetInfo->statusValue[id], /*checkBounds=*/false);
        }
    }
    // The effects' changes go on in two passes around FinalValue, first those for values that
    // aren't combined and then those for combined ones. Bounds are checked after both passes, so
    // that no value is cut or found dead on a number that a later step still changes.
    effects->ResetChange(/*combined=*/false);
    for (int id = 0; id < values.Count(); ++id) {
        values[id]->FinalValue(resetInfo->GetTotalStatusValueModifier(id));
    }
    effects->ResetChange(/*combined=*/true);
    for (auto value : values) {
        value->CheckBounds(checkDeath, /*checkLevelUp=*/false);
    }
}

void CombatantStatus::ResetAttributes() {
    // The trait lists are filled again by the attributes in turn. Without clearing them, the
    // traits of each former reset would stay in.
    attackAttributeTraits->Clear();
    for (int id = 0; id < attackAttribute.Count(); ++id) {
        attackAttribute[id]->ResetValues((*resetInfo->atkAttr)[id]->bonus);
        attackAttribute[id]->GetTraits(attackAttributeTraits);
    }
    defenceAttributeTraits->Clear();
    for (int id = 0; id < defenceAttribute.Count(); ++id) {
        defenceAttribute[id]->ResetValues((*resetInfo->defAttr)[id]->bonus);
        defenceAttribute[id]->GetTraits(defenceAttributeTraits);
    }
    for (int id = 0; id < defAttrID.Count(); ++id) {
        // Where no source gave a defence ID, the present one is the fallback and nothing happens.
        // SetID is called only for a real change.
        const int collected = resetInfo->defIDs->GetOr(id, defAttrID[id]->GetID());
        if (defAttrID[id]->GetID() != collected) {
            defAttrID[id]->SetID(collected);
        }
    }
}

// Adds to `info`, so it should be given an empty one. If `info` brings its own equipment slots,
// they count instead of those that are worn, which lets a preview ask what other equipment would
// give.
void CombatantStatus::GetStatusChanges(Ref<StatusPreviewInformation> info) {
    auto setting = owner->Setting();
    setting->bonus->GetBonus(info);
    setting->autoEffects->GetBonus(info);
    auto currentClass = owner->Class()->Current();
    if (!currentClass.IsNull()) {
        currentClass->bonus->GetBonus(info);
        currentClass->autoEffects->GetBonus(info);
    }
    owner->Abilities()->GetStatusChanges(info);
    if (info->equipment) {
        CombatantEquipment::GetStatusChanges(*info->equipment, info);
    } else {
        owner->Equipment()->GetStatusChanges(info);
    }
    effects->GetStatusChanges(info);
    // A percent bonus works on the base value together with the flat bonuses.
    for (int id = 0; id < values.Count(); ++id) {
        auto value = values[id];
        // Combined values are left out because their number comes from other values. Their
        // modifier is handed to FinalValue or FinalPreviewValue instead.
        if (!value->IsNormal() || value->IsCombined()) {
            continue;
        }
        // The modifier is a factor, and 1 means no percent bonus. With a base of 200, a flat bonus
        // of 20 and a factor of 1.5, the extra is 0.5 * 220 = 110 and the bonus becomes 130, so
        // the value ends at 330. This has to come after all sources, or flat bonuses that are
        // added later would miss their percentage.
        const float extra = info->GetTotalStatusValueModifier(id) - 1.0f;
        if (extra != 0.0f) {
            const float total = static_cast<float>(value->GetBaseValue()) + static_cast<float>(info->statusValue[id]);
            info->statusValue[id] = SaturatingAdd(info->statusValue[id], ToInt(extra * total));
        }
    }
}

// Answers what the combatant would have with these slots, without touching what is worn. The
// result can go to GetPreviewChanges.
Ref<StatusPreviewInformation> CombatantStatus::GetStatusChanges(const List<Ref<EquipPartSlot>>& equipment) {
    auto info = Make<StatusPreviewInformation>(owner);
    info->equipment = equipment;
    GetStatusChanges(info);
    return info;
}

// Previews

void CombatantStatus::SelectedShortcutChanged(Ref<PreviewSelection> selectedPreview) {
    // A selection with content makes its own preview. One that only carries user values counts for
    // the user alone, so other combatants drop their preview, as they do when nothing is selected.
    if (!selectedPreview.IsNull() && !selectedPreview->Content().IsNull()) {
        preview = selectedPreview->Content()->GetPreview(owner, selectedPreview);
    } else if (!selectedPreview.IsNull() && !selectedPreview->UserValues().IsNull() &&
               selectedPreview->User() == owner) {
        auto userPreview = Make<StatusPreview>(owner, selectedPreview);
        PreviewCombinedStatusValues(userPreview);
        userPreview->statusValue->CheckValues();
        preview = userPreview;
    } else {
        preview = {};
    }
}

void CombatantStatus::UpdatePreview() {
    // Only a combatant that shows a preview makes a new one. It comes from the selection that the
    // tooltip has now, since the old preview was computed from the former values.
    if (!preview.IsNull()) {
        SelectedShortcutChanged(Qarn::GUI()->Tooltip()->Preview());
    }
}

void CombatantStatus::PreviewCombinedStatusValues(Ref<StatusPreview> statusPreview) {
    if (statusPreview.IsNull()) {
        return;
    }
    // FitPreview works on the `preview` member, so the given preview takes that place for the time
    // of the loop. The former one has to be put back before returning, or a mere computation would
    // change what is shown.
    auto former = preview;
    preview = statusPreview;
    for (auto value : values) {
        if (!value->IsCombined()) {
            continue;
        }
        value->FinalPreviewValue(1.0f);
        FitPreview(value);
    }
    preview = former;
}

// Turns collected bonuses into the totals that the combatant would have. As above, the `preview`
// member is swapped for the computation and restored at the end. No information gives no preview.
Ref<StatusPreview> CombatantStatus::GetPreviewChanges(Ref<StatusPreviewInformation> info) {
    if (info.IsNull()) {
        return {};
    }
    auto former = preview;
    auto changes = Make<StatusPreview>(info);
    preview = changes;
    AddBasesToPreview(*changes->atkAttr, attackAttribute);
    AddBasesToPreview(*changes->defAttr, defenceAttribute);
    auto& minimum = changes->statusValue->minValue;
    for (int id = 0; id < values.Count(); ++id) {
        auto value = values[id];
        // A normal value is built up again from its base plus the bonus. The others have no such
        // sum, so the bonus goes on their current number.
        minimum[id] =
            SaturatingAdd(info->statusValue[id], value->IsNormal() ? value->GetBaseValue() : value->GetValue());
        FitPreview(value);
    }
    // Combined values need a loop of their own: they can only be computed when the previewed
    // numbers of all the other values are ready, whatever the order of their IDs.
    for (int id = 0; id < values.Count(); ++id) {
        if (values[id]->IsCombined()) {
            values[id]->FinalPreviewValue(info->GetTotalStatusValueModifier(id));
            FitPreview(values[id]);
        }
    }
    preview = former;
    return changes;
}

void CombatantStatus::FitPreview(Ref<StatusValue> value) {
    auto& minimum = preview->statusValue->minValue;
    const int id = value->RealID();
    // std::clamp needs a lower limit that isn't above the upper one, so the upper limit is raised
    // to the minimum if need be: limits of 10 and 5 give 10. The maximum then gets the same
    // number, because this preview shows one result and not a range.
    minimum[id] = std::clamp(minimum[id], value->GetMinValue(), std::max(value->GetMinValue(), value->GetMaxValue()));
    preview->statusValue->maxValue[id] = minimum[id];
}

// Changes the list in place from bonuses to totals within the attribute's limits: a bonus of 30 on
// a base of 80 with a maximum of 100 becomes 100. If the two lists differ in length, the entries
// beyond the shorter one are left alone.
template <class Attribute>
void CombatantStatus::AddBasesToPreview(List<Ref<AttributeChange>>& previewed, const List<Ref<Attribute>>& attributes) {
    for (int id = 0; id < previewed.Count() && id < attributes.Count(); ++id) {
        auto attribute = attributes[id];
        auto& bonus = previewed[id]->bonus;
        for (int sub = 0; sub < bonus.Count(); ++sub) {
            const float minimum = attribute->GetMinValue();
            bonus[sub] = std::clamp(bonus[sub] + attribute->GetBaseValue(sub), minimum,
                                    std::max(minimum, attribute->GetMaxValue()));
        }
    }
}

// Attributes

List<int> CombatantStatus::GetDefenceAttributeIDs() {
    List<int> ids;
    for (auto id : defAttrID) {
        ids.Add(id->GetID());
    }
    return ids;
}

List<int> CombatantStatus::GetAttackAttributes() {
    // -1 stands for no attribute. Entries that neither the effects nor the equipment fill keep it,
    // so callers have to expect it. The equipment gets the list after the effects and sees what
    // they put in.
    auto ids = List<int>::Filled(Qarn::AttackAttributes()->Count(), -1);
    effects->GetAttackAttributes(ids);
    owner->Equipment()->GetAttackAttributes(ids);
    return ids;
}

// Chances and change modifiers

float CombatantStatus::GetPositiveChangeModifier(int statusID) {
    return positiveChangeModifier->GetOr(statusID, 100.0f);
}

float CombatantStatus::GetNegativeChangeModifier(int statusID) {
    return negativeChangeModifier->GetOr(statusID, 100.0f);
}

// The owner is the user in this formula, while in GetBlockChance the owner is the target and the
// other combatant is the user. The bonus is added to the formula's result, and the sum isn't
// limited here, so it can be below 0.
float CombatantStatus::GetCounterChance(Ref<Combatant> target) {
    auto setting = owner->Setting();
    auto chance = setting->ownCounterChance ? setting->counterChance : Qarn::BattleSettings()->counterChance;
    return chance->GetValue(owner, target) + GetCounterBonus();
}

float CombatantStatus::GetBlockChance(Ref<Combatant> user) {
    auto setting = owner->Setting();
    auto chance = setting->ownBlockChance ? setting->blockChance : Qarn::BattleSettings()->blockChance;
    return chance->GetValue(user, owner) + GetBlockBonus();
}

float CombatantStatus::GetEscapeChance() {
    auto setting = owner->Setting();
    auto chance = setting->ownEscapeChance ? setting->escapeChance : Qarn::BattleSettings()->escapeChance;
    return chance->GetValue(owner, owner) + GetEscapeBonus();
}

float CombatantStatus::ExperienceFactor() {
    auto setting = owner->Setting();
    auto factor = setting->ownExperienceFactor ? setting->experienceFactor : Qarn::BattleSettings()->experienceFactor;
    // Never below 0, so that a penalty can't turn gained experience into a loss: a factor of 1
    // with a bonus of -1.5 gives 0.
    return std::max(factor->GetValue(owner, owner) + GetExperienceFactorBonus(), 0.0f);
}

// Gives a copy, and a fresh progress for a change that has none yet. Progress that was moved on
// has to be written back with SetTimeChangeProgress.
StatusTimeProgress CombatantStatus::GetTimeChangeProgress(Ref<StatusTimeChange> change) const {
    return timeChangeProgress.GetOr(change, StatusTimeProgress{});
}

void CombatantStatus::SetTimeChangeProgress(Ref<StatusTimeChange> change, StatusTimeProgress progress) {
    timeChangeProgress.Set(change, progress);
}

// Level and development

std::string CombatantStatus::LevelFormatted() {
    auto setting = owner->Setting();
    return FormatNumber(currentLevel, setting->ownNumberFormat
                                          ? setting->levelFormat
                                          : Qarn::TextDisplaySettings()->numberFormatting->baseLevelFormat);
}

int CombatantStatus::MaxLevel() {
    // Without a development there is no table to name a maximum, so the present level is the
    // highest one.
    if (owner->Setting()->noStatusDevelopment) {
        return currentLevel;
    }
    return Development()->maxLevel;
}

Ref<StatusDevelopment> CombatantStatus::Development() {
    // Looked up on first use and then kept. The result is none for a combatant without status
    // development, so callers test that setting or the result before using it.
    if (currentDevelopment.IsNull() && !owner->Setting()->noStatusDevelopment) {
        currentDevelopment = Qarn::StatusDevelopments()->Get(owner->Setting()->statusDevelopmentID);
    }
    return currentDevelopment;
}

int CombatantStatus::GetValueAtLevel(int statusID, int lvl) {
    auto setting = owner->Setting();
    if (setting->noStatusDevelopment) {
        // The fixed start value holds for every level, and an ID without one gives 0.
        return setting->startValue.GetOr(statusID, 0);
    }
    return Development()->GetValueAtLevel(owner, statusID, lvl, /*isBaseLevel=*/true);
}

// Save data

namespace {

template <class T>
List<Ref<DataObject>> SaveAll(const List<Ref<T>>& list) {
    List<Ref<DataObject>> saved;
    for (auto entry : list) {
        saved.Add(entry->SaveGame());
    }
    return saved;
}

/// The members of a group are read one after another, all with the same keys.
const struct StatusSaveKeys {
    DataKey currentLevel{"currentLevel"};
    DataKey deathState{"deathState"};
    DataKey value{"value"};
    DataKey baseDevSV{"baseDevSV"};
    DataKey classDevSV{"classDevSV"};
    DataKey attackAttribute{"attackAttribute"};
    DataKey defenceAttribute{"defenceAttribute"};
    DataKey defAttrID{"defAttrID"};
    DataKey effect{"effect"};
    DataKey effects{"effects"};
} kStatusSaveKeys;

// Entries are matched by index, which is the ID, so a save with fewer or more entries than the
// present list still loads: what it lacks stays as it is, and what it has too much is ignored. The
// objects must exist already, because none are made here.
template <class T>
void LoadAll(Ref<DataObject> data, const DataKey& key, const List<Ref<T>>& list) {
    List<Ref<DataObject>> saved;
    if (!data->Get(key, saved)) {
        return;
    }
    for (int index = 0; index < list.Count() && index < saved.Count(); ++index) {
        list[index]->LoadGame(saved[index]);
    }
}

Ref<DataObject> SaveRecords(const OrderedMap<int, Ref<StatusDevelopmentRecord>>& records) {
    auto data = Make<DataObject>();
    for (const auto& [level, record] : records) {
        data->Set(ToString(level), record->SaveGame());
    }
    return data;
}

/// Records are sub objects keyed by level; older saves kept bare arrays of values.
OrderedMap<int, Ref<StatusDevelopmentRecord>> LoadRecords(Ref<DataObject> data) {
    OrderedMap<int, Ref<StatusDevelopmentRecord>> records;
    const auto objects = data->GetDataCopy<Ref<DataObject>>();
    // One sub object is enough to take the data as the keyed form, and the bare arrays are then
    // not looked at. Keys that aren't whole numbers are skipped.
    if (!objects.IsEmpty()) {
        for (const auto& [key, object] : objects) {
            if (auto level = ParseInt(key)) {
                records.Set(*level, Make<StatusDevelopmentRecord>(object));
            }
        }
        return records;
    }
    for (const auto& [key, values] : data->GetArrayDataCopy<int>()) {
        if (auto level = ParseInt(key)) {
            // A bare array has no percent points with it, so the record gets 0.
            records.Set(*level, Make<StatusDevelopmentRecord>(0, Make<SharedList<int>>(values)));
        }
    }
    return records;
}

}  // namespace

Ref<DataObject> CombatantStatus::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("currentLevel", currentLevel);
    data->Set("deathState", deathState);
    data->Set("value", SaveAll(values));
    // Empty records are not written. On loading, a missing key leaves the records that the
    // combatant has at that time, rather than clearing them.
    if (!baseDevSV.IsEmpty()) {
        data->Set("baseDevSV", SaveRecords(baseDevSV));
    }
    if (!classDevSV.IsEmpty()) {
        auto classes = Make<DataObject>();
        for (const auto& [classID, records] : classDevSV) {
            classes->Set(ToString(classID), SaveRecords(records));
        }
        data->Set("classDevSV", classes);
    }
    data->Set("attackAttribute", SaveAll(attackAttribute));
    data->Set("defenceAttribute", SaveAll(defenceAttribute));
    data->Set("defAttrID", SaveAll(defAttrID));
    data->Set("effects", effects->SaveGame());
    return data;
}

void CombatantStatus::LoadGame(Ref<DataObject> data) {
    if (data.IsNull()) {
        return;
    }
    const auto& keys = kStatusSaveKeys;
    data->Get(keys.currentLevel, currentLevel);
    // The death state goes through SetDeathState instead of straight into the field. If the save
    // has none, the present state stays.
    if (auto state = data->Find<int>(keys.deathState)) {
        SetDeathState(static_cast<CombatantDeathState>(*state));
    }
    LoadAll(data, keys.value, values);
    Ref<DataObject> records;
    if (data->Get(keys.baseDevSV, records)) {
        baseDevSV = LoadRecords(records);
    }
    if (data->Get(keys.classDevSV, records)) {
        LoadClassRecords(records);
    }
    LoadAll(data, keys.attackAttribute, attackAttribute);
    LoadAll(data, keys.defenceAttribute, defenceAttribute);
    LoadAll(data, keys.defAttrID, defAttrID);
    List<Ref<DataObject>> olderEffects;
    // If this key is found, the effects' data lies directly in the status's own object, so the
    // whole object is handed on. The list that was read only serves as the test. Otherwise the
    // effects have their own sub object, which is how SaveGame writes them.
    if (data->Get(keys.effect, olderEffects)) {
        effects->LoadGame(data);
    } else {
        effects->LoadGame(data->GetFile(keys.effects));
    }
}

void CombatantStatus::LoadClassRecords(Ref<DataObject> data) {
    classDevSV = {};
    const int classCount = Qarn::Classes()->Count();
    for (const auto& [key, records] : data->GetDataCopy<Ref<DataObject>>()) {
        auto classID = ParseInt(key);
        // Classes that the project no longer has are dropped: with 12 classes, the IDs 0 to 11 are
        // kept and a saved 12 is not. The records were cleared above, so none from before the load
        // remain.
        if (classID && *classID >= 0 && *classID < classCount) {
            classDevSV.Set(*classID, LoadRecords(records));
        }
    }
}

}  // namespace QarnFramework
