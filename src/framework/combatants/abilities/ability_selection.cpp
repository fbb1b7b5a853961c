/*
 * Turns a stored pair of ability id and level into actions on a combatant or into data of the
 * ability itself. Learning and forgetting go through the combatant access handler, look-ups
 * through the learned abilities of the combatant or its group, while portrait, name, type and
 * target settings come from the project's abilities through `SelectedAbility`. Given no combatant,
 * the methods that take one do nothing or return an empty or false result.
 * `ActiveAbilitySelection` holds the same pair and makes shortcuts from it.
 */
#include "framework/combatants/abilities/ability_selection.h"

#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(AbilitySelection, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(level);
    QARN_MEANS(abilityID, "The ability chosen.");
    QARN_MEANS(level,
               "The level of the ability: the level a combatant's learned ability is used at when found, or that of "
               "one made new.");
}

QARN_CLASS(ActiveAbilitySelection, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(level);
    QARN_MEANS(abilityID, "The ability used.");
    QARN_MEANS(level, "The level it is used at.");
}

namespace {

// The id is checked against the list first, so an unknown id gives an empty reference that callers
// test: with 5 abilities, 4 is found, while 5 and -1 come back empty.
Ref<Ability> SelectedAbility(int abilityID) {
    auto abilities = Qarn::Abilities();
    return abilityID >= 0 && abilityID < abilities->Count() ? abilities->Get(abilityID) : Ref<Ability>();
}

}  // namespace

void AbilitySelection::Learn(Ref<Combatant> combatant, bool isGroupAbility, bool showNotification, bool showConsole) {
    if (combatant) {
        Qarn::Access()->Combatant()->LearnAbility(combatant, isGroupAbility, abilityID, level, showNotification,
                                                  showConsole);
    }
}

void AbilitySelection::Forget(Ref<Combatant> combatant, bool isGroupAbility, bool showNotification, bool showConsole) {
    if (combatant) {
        // Unlike in `Learn`, `level` is not passed on: forgetting goes by the ability alone.
        Qarn::Access()->Combatant()->ForgetAbility(combatant, isGroupAbility, abilityID, showNotification, showConsole);
    }
}

bool AbilitySelection::HasLearned(Ref<Combatant> combatant, bool isGroupAbility) {
    if (!combatant) {
        return false;
    }
    if (isGroupAbility) {
        // A combatant without a group counts as not having learned it. `HasGroup` must come first,
        // as the group is dereferenced right after.
        return combatant->HasGroup() && combatant->Group()->Abilities()->HasLearned(abilityID, level);
    }
    return combatant->Abilities()->HasLearned(abilityID, level);
}

Ref<AbilityShortcut> AbilitySelection::GetAbility(Ref<Combatant> combatant) {
    return combatant ? combatant->Abilities()->Get(abilityID, level) : Ref<AbilityShortcut>();
}

Ref<AbilityShortcut> AbilitySelection::GetAbilityAtUseLevel(Ref<Combatant> combatant) {
    // The look-up goes by id alone and `level` is then set on what it finds, whereas `GetAbility`
    // makes the level part of the look-up.
    auto ability = combatant ? combatant->Abilities()->GetUseable(abilityID) : Ref<AbilityShortcut>();
    if (ability) {
        ability->SetUseLevel(level);
    }
    return ability;
}

Ref<AbilityShortcut> AbilitySelection::CreateShortcut(AbilityState state) {
    return Make<AbilityShortcut>(abilityID, level, state);
}

// `targetSettings` stays as it was when the ability is unknown, cannot be used or has no active
// part at this level, so the value passed in serves as the fallback.
void AbilitySelection::GetTargetSettings(Ref<TargetSettings>& targetSettings) {
    auto ability = SelectedAbility(abilityID);
    if (!ability || ability->useableIn == UseableIn::None) {
        return;
    }
    // Levels count from 1, the index from 0: level 1 reads entry 0, level 3 reads entry 2.
    auto levelSettings = ability->GetLevel(level - 1);
    if (levelSettings && levelSettings->active) {
        targetSettings = levelSettings->active->targetSettings;
    }
}

Ref<IPortrait> AbilitySelection::GetPortrait(int typeID) {
    auto ability = SelectedAbility(abilityID);
    return ability ? Ref<IPortrait>(TypeImagePortrait::GetPortrait(typeID, ability->portrait)) : Ref<IPortrait>();
}

bool AbilitySelection::CheckDropInteract(Ref<IShortcut> shortcut) {
    auto ability = As<AbilityShortcut>(shortcut);
    // A link stands for another ability shortcut, so the inner one is compared in its place.
    if (auto link = As<AbilityLinkShortcut>(shortcut)) {
        ability = link->Shortcut();
    }
    // A higher level fits too: a selection of level 2 accepts the ability at level 2 or 3, but not
    // at 1.
    return ability && ability->ID() == abilityID && ability->Level() >= level;
}

// The ability's type goes in once, when the ability exists and may be used in `useIn`.
void AbilitySelection::AddAbilityType(int parentType, List<int>& list, UseableIn useIn) {
    auto ability = SelectedAbility(abilityID);
    if (!ability || list.Contains(ability->abilityType) || !ability->IsUseable(useIn)) {
        return;
    }
    // The type id gets its own range check, as the ability may name a type the list does not hold;
    // nothing is added then.
    auto types = Qarn::AbilityTypes();
    if (ability->abilityType >= 0 && ability->abilityType < types->Count()) {
        types->Get(ability->abilityType)->AddTypeToList(parentType, list);
    }
}

std::string AbilitySelection::GetInfoText() {
    auto ability = SelectedAbility(abilityID);
    return ability ? ability->GetName(level) : std::string();
}

void ActiveAbilitySelection::SetData(Ref<DataObject> data) {
    // The base must read first: an older `id` entry then wins over whatever `abilityID` got from
    // the stored fields.
    BaseData::SetData(data);
    static const DataKey kID("id");
    if (auto older = data->Find<int>(kID)) {
        abilityID = *older;
    }
}

Ref<AbilityShortcut> ActiveAbilitySelection::CreateShortcut(AbilityState state) {
    return Make<AbilityShortcut>(abilityID, level, state);
}

}  // namespace QarnFramework
