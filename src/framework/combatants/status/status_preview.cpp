/*
 * Works out what using an item or ability would do to a combatant, collecting the changes instead
 * of applying them. The StatusChangeInformation constructors pick the relevant changes from the
 * shortcut and pass them to GetStatusChange, which adds up a lower and an upper change per status
 * value and gathers the effect IDs to apply or remove. Normal and critical results stay in
 * separate fields. StatusPreview instead captures a combatant's present state, and uses the same
 * pair of numbers for whole values rather than changes.
 */
#include "framework/combatants/status/status_preview.h"

#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_change.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(StatusValueChangeInformation, Managed) {}

QARN_CLASS(StatusPreview, Managed) {
    QARN_HOLDS(statusValue, atkAttr, defAttr, defIDs);
}

QARN_CLASS(StatusChangeInformation, Managed) {
    QARN_HOLDS(statusValue, criticalStatusValue);
}

// Two numbers per status value

StatusValueChangeInformation::StatusValueChangeInformation()
    : minValue(List<int>::Filled(Qarn::StatusValues()->Count(), 0)),
      maxValue(List<int>::Filled(Qarn::StatusValues()->Count(), 0)) {}

// One bound that is not zero is enough, so a change of 0 to 5 counts. A maxValue list shorter than
// minValue reads as 0 at the missing places.
bool StatusValueChangeInformation::HasChanges() {
    for (int index = 0; index < minValue.Count(); ++index) {
        if (minValue[index] != 0 || maxValue.GetOr(index, 0) != 0) {
            return true;
        }
    }
    return false;
}

// Gives the value the combatant would end up with, not the change itself. After CheckValues this
// is the smaller change in size, so for a loss it can be the higher result of the two.
int StatusValueChangeInformation::GetValueMin(Ref<Combatant> combatant, int index) {
    return Limited(combatant, index, minValue[index]);
}

int StatusValueChangeInformation::GetValueMax(Ref<Combatant> combatant, int index) {
    return Limited(combatant, index, maxValue[index]);
}

// Adds the change to the current value and keeps the result within the value's own limits: 90 with
// a change of 25 and a maximum of 100 gives 100. The upper limit is raised to the minimum if it
// lies below it, because std::clamp is undefined when its bounds are reversed.
int StatusValueChangeInformation::Limited(Ref<Combatant> combatant, int index, int change) {
    auto value = combatant->Status()->Get(index);
    return std::clamp(SaturatingAdd(value->GetValue(), change), value->GetMinValue(),
                      std::max(value->GetMinValue(), value->GetMaxValue()));
}

// Orders each pair by size regardless of sign, so that minValue is the weaker change: -30 and -10
// become -10 and -30. The widening to 64 bits is needed because the absolute value of the lowest
// int does not fit in an int.
void StatusValueChangeInformation::CheckValues() {
    for (int index = 0; index < minValue.Count(); ++index) {
        if (std::abs(static_cast<std::int64_t>(maxValue[index])) <
            std::abs(static_cast<std::int64_t>(minValue[index]))) {
            std::swap(minValue[index], maxValue[index]);
        }
    }
}

// A previewed combatant

StatusPreview::StatusPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selection) {
    auto status = combatant->Status();
    auto statusValues = Qarn::StatusValues();
    for (int id = 0; id < statusValues->Count(); ++id) {
        auto value = status->Get(id);
        // A combined value starts from its base value, others from their current one. Both bounds
        // begin equal, since nothing has changed yet.
        const int start = value->IsCombined() ? value->GetBaseValue() : value->GetValue();
        statusValue->minValue[id] = start;
        statusValue->maxValue[id] = start;
    }
    // Fresh change objects are made first, then their bonuses are filled from the combatant. The
    // IDs of the created list must therefore match the attribute IDs of the status.
    atkAttr = Make<SharedList<Ref<AttributeChange>>>(AttributeChange::CreateAttackAttribute());
    for (int id = 0; id < atkAttr->Count(); ++id) {
        (*atkAttr)[id]->bonus = status->GetAttackAttribute(id)->GetValues();
    }
    defAttr = Make<SharedList<Ref<AttributeChange>>>(AttributeChange::CreateDefenceAttribute());
    for (int id = 0; id < defAttr->Count(); ++id) {
        (*defAttr)[id]->bonus = status->GetDefenceAttribute(id)->GetValues();
    }
    defIDs = Make<SharedList<int>>(status->GetDefenceAttributeIDs());
    usedActionBar = combatant->Battle()->UsedActionBar();
    gridMoveRange = combatant->Battle()->GridMoveRange();
    // The selection's changes belong to its user only, so a preview of another combatant keeps its
    // plain battle values. The null checks must come before the reads they guard.
    if (!selection.IsNull() && !selection->UserValues().IsNull() && selection->User() == combatant) {
        usedActionBar += selection->UserValues()->usedActionBarChange;
        gridMoveRange += selection->UserValues()->gridMoveRangeChange;
    }
}

// Takes only the attribute data from the information. Status values, action bar and move range are
// not filled from it.
StatusPreview::StatusPreview(Ref<StatusPreviewInformation> info)
    : atkAttr(info->atkAttr), defAttr(info->defAttr), defIDs(info->defIDs) {}

// The changes of a use

StatusChangeInformation::StatusChangeInformation(Ref<IShortcut> shortcut, Ref<Combatant> user) {
    // The user is also the target throughout this constructor. A null shortcut matches neither an
    // item nor an ability, and so leaves the information without changes.
    auto selectedData = shortcut ? shortcut->GetSelectedData() : nullptr;
    if (auto item = As<ItemShortcut>(shortcut)) {
        if (auto setting = item->Setting()) {
            // The cost and the user's own change go into the same totals: a cost of 5 and a gain
            // of 20 on one value show as 15. Items return before the chances are read, so they get
            // neither a hit chance nor a critical.
            CollectChange(setting->useCost, user, user, selectedData);
            CollectChange(setting->userChange, user, user, selectedData);
        }
        return;
    }
    auto ability = As<AbilityShortcut>(shortcut);
    auto active = ability ? ability->GetActiveLevel() : nullptr;
    if (!active) {
        return;
    }
    ReadChances(active, active->useUserHitChance, user, user, selectedData);
    CollectChange(active->useCost, user, user, selectedData);
    CollectChange(active->userChange, user, user, selectedData);
    if (active->hasCritical) {
        // Written to the critical fields alone. The use cost is not part of them, as it was
        // collected into the normal ones above.
        GetStatusChange(active->userCriticalChange, criticalStatusValue, criticalApplyStatusEffects,
                        criticalRemoveStatusEffects, user, user, selectedData);
    }
}

StatusChangeInformation::StatusChangeInformation(Ref<IShortcut> shortcut, Ref<Combatant> user, Ref<Combatant> target) {
    auto selectedData = shortcut ? shortcut->GetSelectedData() : nullptr;
    // Filters the changes by user and target before collecting them, skipping null entries. Those
    // that pass add up in the same totals, so several changes to one status value appear as one.
    const auto collectAllowed = [&](const List<Ref<TargetStatusChange>>& changes, bool critical) {
        for (auto change : changes) {
            if (!change || !change->CanUse(user, target)) {
                continue;
            }
            if (critical) {
                GetStatusChange(change, criticalStatusValue, criticalApplyStatusEffects, criticalRemoveStatusEffects,
                                user, target, selectedData);
            } else {
                CollectChange(change, user, target, selectedData);
            }
        }
    };
    if (auto item = As<ItemShortcut>(shortcut)) {
        if (auto setting = item->Setting()) {
            collectAllowed(setting->targetChange, /*critical=*/false);
        }
        return;
    }
    auto ability = As<AbilityShortcut>(shortcut);
    auto active = ability ? ability->GetActiveLevel() : nullptr;
    if (!active) {
        return;
    }
    // The target is always rolled against when the level uses a hit chance, so the user-only
    // condition does not matter here.
    ReadChances(active, /*appliesHere=*/true, user, target, selectedData);
    collectAllowed(active->targetChange, /*critical=*/false);
    if (active->hasCritical) {
        collectAllowed(active->targetCriticalChange, /*critical=*/true);
    }
}

void StatusChangeInformation::CollectChange(Ref<StatusChange> change, Ref<Combatant> user, Ref<Combatant> target,
                                            Ref<SelectedDataHandler> selectedData) {
    GetStatusChange(change, statusValue, applyStatusEffects, removeStatusEffects, user, target, selectedData);
}

// The hit chance is taken when the level uses one and it applies to this combatant (the user is rolled against only
// when the level says so); a critical cannot be likelier than a hit that never lands.
void StatusChangeInformation::ReadChances(Ref<ActiveAbility> active, bool appliesHere, Ref<Combatant> user,
                                          Ref<Combatant> target, Ref<SelectedDataHandler> selectedData) {
    // Must run before the critical part, which reads both useHitChance and hitChance. A level
    // without a chance value counts as 0.
    if (active->useHitChance && appliesHere) {
        useHitChance = true;
        hitChance = active->hitChance ? active->hitChance->GetValue(user, target, {}, selectedData) : 0;
    }
    if (active->hasCritical) {
        hasCritical = true;
        const float minimum = Qarn::GameSettings()->minRandomRange;
        // With a minimum of 0 and a hit chance of 0, the critical chance is 0 even if its own
        // value would give 25. Without a hit chance in use, the critical value is taken as it is.
        criticalChance = useHitChance && hitChance <= minimum ? minimum
                         : active->criticalChance ? active->criticalChance->GetValue(user, target, {}, selectedData)
                                                  : 0;
    }
}

// Adds one status change to what info and the effect lists already hold, so it can be called
// repeatedly with the same ones. A null change does nothing. Info is created by the first change
// that consumes something and stays null until then.
void StatusChangeInformation::GetStatusChange(Ref<StatusChange> statusChange, Ref<StatusValueChangeInformation>& info,
                                              std::optional<List<int>>& applyEffects,
                                              std::optional<List<int>>& removeEffects, Ref<Combatant> user,
                                              Ref<Combatant> target, Ref<SelectedDataHandler> selectedData) {
    if (statusChange.IsNull()) {
        return;
    }
    if (!statusChange->consume.IsEmpty()) {
        if (info.IsNull()) {
            info = Make<StatusValueChangeInformation>();
        }
        auto status = target->Status();
        // Turns the changes gathered so far into whole values before GetChangeInfo works on them,
        // and back into changes afterwards. With a value of 40 and an earlier change of -10 it
        // starts at 30; if that is lowered to 25, the stored change becomes -15. Both loops must
        // use the same current value, and the arithmetic saturates instead of overflowing.
        for (int id = 0; id < info->minValue.Count(); ++id) {
            const int value = status->Get(id)->GetValue();
            info->minValue[id] = SaturatingAdd(value, info->minValue[id]);
            info->maxValue[id] = SaturatingAdd(value, info->maxValue[id]);
        }
        statusChange->GetChangeInfo(info, user, target, {}, selectedData);
        for (int id = 0; id < info->minValue.Count(); ++id) {
            const int value = status->Get(id)->GetValue();
            info->minValue[id] = SaturatingSubtract(info->minValue[id], value);
            info->maxValue[id] = SaturatingSubtract(info->maxValue[id], value);
        }
        info->CheckValues();
    }
    auto effects = Qarn::StatusEffects();
    for (auto cast : statusChange->effect) {
        // A cast names either one effect or a type. For a type, the effects with that type ID are
        // each checked and collected as if named singly.
        if (!cast->useType) {
            GetEffectChange(cast->effectID, user, target, cast, applyEffects, removeEffects);
            continue;
        }
        for (int id = 0; id < effects->Count(); ++id) {
            if (effects->Get(id)->typeID == cast->typeID) {
                GetEffectChange(id, user, target, cast, applyEffects, removeEffects);
            }
        }
    }
}

// Sorts one effect into the apply or the remove list, if the cast's requirements are met.
void StatusChangeInformation::GetEffectChange(int id, Ref<Combatant> user, Ref<Combatant> target,
                                              Ref<StatusEffectCast> effect, std::optional<List<int>>& applyEffects,
                                              std::optional<List<int>>& removeEffects) {
    if (!effect->CheckRequirements(user, target, {})) {
        return;
    }
    // A toggle looks at what the target has now, not at the lists collected so far. Two toggles of
    // the same effect therefore land in the same list, where the ID is kept once.
    const bool removes = effect->effectCast == EffectCast::Remove ||
                         (effect->effectCast == EffectCast::Toggle && target->Status()->Effects()->IsApplied(id));
    if (effect->effectCast == EffectCast::None) {
        return;
    }
    auto& list = removes ? removeEffects : applyEffects;
    // The list comes into being with its first entry, so an unset list means that no effect was
    // collected.
    if (!list) {
        list = List<int>();
    }
    list->AddUnique(id);
}

}  // namespace QarnFramework
