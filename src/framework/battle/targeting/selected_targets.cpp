/*
 * Keeps the current targets of one combatant or one group in numbered slots, and beside them lists
 * of combatants stored by name. The slots are created on first use, with one for each target
 * selection in the settings, so slot and selection share an index. Changing a slot notifies the
 * owner before and after, and updates the cursor if a player controls the owner. The getters for
 * shortcuts and auto attacks walk the slots in order and let the matching selection decide whether
 * a slot may be used. The named lists are independent of the slots, except that clearing empties
 * both.
 */
#include "framework/battle/targeting/selected_targets.h"

#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/target_selection.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/qarn.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/requirements/status_requirement.h"

namespace QarnFramework {

QARN_CLASS(SelectedTargets, Managed) {
    QARN_HOLDS(owner, ownerGroup, targets, contains, storedTargets);
}

// Returns the list in the settings itself, not a copy, and asks for it on each call. Its length
// can therefore come to differ from that of slots created earlier.
List<Ref<TargetSelection>>& SelectedTargets::Selections() const {
    auto settings = Qarn::TargetSettings();
    return IsGroupTarget() ? settings->groupTargetSelection : settings->individualTargetSelection;
}

// The size is fixed until `Clear` drops the slots; a later change in the number of selections does
// not resize them. That is why the other methods check an index against the selections too.
// `contains` is emptied along with it so that both start in step.
void SelectedTargets::CreateSlots() {
    if (!targets) {
        targets = List<Ref<Combatant>>::Filled(Selections().Count(), {});
        contains.Clear();
    }
}

// Drops the slots without firing the change events or touching the cursors. The next access
// creates new empty ones.
void SelectedTargets::Clear() {
    targets.reset();
    contains.Clear();
    if (storedTargets) {
        storedTargets->Clear();
    }
}

int SelectedTargets::Count() {
    CreateSlots();
    return targets->Count();
}

Ref<Combatant> SelectedTargets::Get(int index) {
    CreateSlots();
    return targets->GetOr(index);
}

void SelectedTargets::Set(int index, Ref<Combatant> target) {
    CreateSlots();
    // An unknown index or an unchanged target ends here, so the change events fire only for a real
    // change.
    if (!targets->HasIndex(index) || (*targets)[index] == target) {
        return;
    }
    const bool playerControlled = IsGroupTarget() ? ownerGroup->IsPlayerControlled() : owner->IsPlayerControlled();
    if (IsGroupTarget()) {
        // Fired while the slot still holds the old target; the matching call at the end comes when
        // the slot and `contains` hold the new one. Moving either across the assignment would show
        // listeners the wrong target.
        ownerGroup->FireBeforeTargetChange();
    } else {
        owner->UI()->FireBeforeTargetChange();
    }
    // Must come before the assignment, which overwrites the old target. `contains` gets one entry
    // for each filled slot and never an empty one.
    contains.Remove((*targets)[index]);
    (*targets)[index] = target;
    // The slots may outnumber the selections, so the index is checked again against the current
    // settings.
    if (playerControlled && Selections().HasIndex(index)) {
        Selections()[index]->AddCursor(target);
    }
    if (target) {
        contains.Add(target);
    }
    if (IsGroupTarget()) {
        ownerGroup->FireAfterTargetChange();
    } else {
        owner->UI()->FireAfterTargetChange();
    }
}

bool SelectedTargets::HasTarget(int index) {
    return !Get(index).IsNull();
}

bool SelectedTargets::IsTarget(Ref<Combatant> combatant) const {
    // Does not create the slots: with none there is no target, and the method can stay const.
    return targets && combatant && contains.Contains(combatant);
}

void SelectedTargets::SetCursors() {
    CreateSlots();
    auto& selections = Selections();
    // Stops at the shorter of the two lists. Empty slots are passed on as well, and unlike in
    // `Set` there is no check for player control.
    for (int i = 0; i < targets->Count() && i < selections.Count(); ++i) {
        selections[i]->AddCursor((*targets)[i]);
    }
}

Ref<Combatant> SelectedTargets::GetShortcutTarget(Ref<Combatant> user, Ref<IShortcut> shortcut) {
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return GetAbilityTarget(user, ability);
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        return GetItemTarget(user, item);
    }
    // Shortcuts that are neither abilities nor items find no target here.
    return {};
}

Ref<Combatant> SelectedTargets::GetAbilityTarget(Ref<Combatant> user, Ref<AbilityShortcut> ability) {
    CreateSlots();
    auto& selections = Selections();
    for (int i = 0; i < targets->Count(); ++i) {
        auto target = (*targets)[i];
        // The lowest slot that passes wins: if slot 0 holds a target the ability cannot be used on
        // and slots 1 and 2 hold fitting ones, slot 1 is returned. Both the ability and the slot's
        // selection must agree.
        if (target && ability->CanTarget(user, target) && selections.HasIndex(i) &&
            selections[i]->CanUseAbility(ability->ID(), ability->TypeID())) {
            return target;
        }
    }
    return {};
}

Ref<Combatant> SelectedTargets::GetItemTarget(Ref<Combatant> user, Ref<ItemShortcut> item) {
    CreateSlots();
    auto& selections = Selections();
    for (int i = 0; i < targets->Count(); ++i) {
        auto target = (*targets)[i];
        if (target && item->CanTarget(user, target) && selections.HasIndex(i) &&
            selections[i]->CanUseItem(item->ID(), item->TypeID())) {
            return target;
        }
    }
    return {};
}

Ref<Combatant> SelectedTargets::GetAutoAttackTarget(Ref<Combatant> user) {
    CreateSlots();
    auto& selections = Selections();
    for (int i = 0; i < targets->Count(); ++i) {
        auto target = (*targets)[i];
        // The selection decides from the user alone; the target itself is only checked for being
        // there.
        if (target && selections.HasIndex(i) && selections[i]->UseAutoAttackTarget(user)) {
            return target;
        }
    }
    return {};
}

// Stored target lists

bool SelectedTargets::HasStoredTargets(const std::string& key, Needed needed,
                                       const List<Ref<StatusRequirement>>& requirements, bool removeNotMatching) {
    // Can change the list as well as test it. For a list of A, an empty entry and B, where A
    // passes and B fails, `removeNotMatching` leaves A and the empty entry and returns true;
    // without it, the search ends at A and nothing is removed.
    auto stored = GetStoredTargets(key);
    if (!stored || stored->IsEmpty()) {
        return false;
    }
    // Without requirements a list with entries is enough, whatever they are, and nothing is
    // removed.
    if (requirements.IsEmpty()) {
        return true;
    }
    bool result = false;
    // The index is moved on in the branches, because after `RemoveAt` the next entry stands at the
    // same index and would otherwise be skipped.
    for (int i = 0; i < stored->Count();) {
        auto entry = (*stored)[i];
        if (!entry) {
            ++i;
            continue;
        }
        if (StatusRequirement::Check(entry, requirements, needed)) {
            if (!removeNotMatching) {
                return true;
            }
            result = true;
            ++i;
        } else if (removeNotMatching) {
            stored->RemoveAt(i);
        } else {
            ++i;
        }
    }
    return result;
}

void SelectedTargets::ChangeStoredTargets(const std::string& key, const List<Ref<Combatant>>& changed,
                                          ListChangeType changeType) {
    switch (changeType) {
        case ListChangeType::Set:
            if (!storedTargets) {
                storedTargets.emplace();
            }
            // Replaces the list under the key with a new one built from `changed` as it stands;
            // skipping empty entries and duplicates is done by `Add` alone.
            storedTargets->Set(key, Make<SharedList<Ref<Combatant>>>(changed));
            break;
        case ListChangeType::Clear:
            if (storedTargets) {
                storedTargets->Remove(key);
            }
            break;
        case ListChangeType::Remove: {
            if (!storedTargets) {
                return;
            }
            // For an unknown key this ends with an empty list stored under it, which
            // `HasStoredTargets` treats like no list.
            auto list = storedTargets->GetOr(key, Make<SharedList<Ref<Combatant>>>());
            for (auto combatant : changed) {
                if (combatant) {
                    list->Remove(combatant);
                }
            }
            storedTargets->Set(key, list);
            break;
        }
        case ListChangeType::Add: {
            if (!storedTargets) {
                storedTargets.emplace();
            }
            // An existing list is changed in place, so whoever got it from `GetStoredTargets` sees
            // the additions. Setting it again below matters for a key that had no list yet.
            auto list = storedTargets->GetOr(key, Make<SharedList<Ref<Combatant>>>());
            for (auto combatant : changed) {
                if (combatant) {
                    list->AddUnique(combatant);
                }
            }
            storedTargets->Set(key, list);
            break;
        }
    }
}

Ref<SharedList<Ref<Combatant>>> SelectedTargets::GetStoredTargets(const std::string& key) const {
    if (!storedTargets) {
        return {};
    }
    return storedTargets->GetOr(key, {});
}

}  // namespace QarnFramework
