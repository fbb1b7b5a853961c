/*
 * Loads and switches a status requirement whose concrete type is chosen by name. `type` holds the
 * name and `settings` the object of that type, and the code here keeps the two in step: whenever a
 * name creates nothing, a status value requirement takes its place and `type` is rewritten to
 * match. Older data that gives a number instead goes through a table of names first.
 */
#include "framework/values/requirements/base_status_requirement_type.h"

#include "framework/core/data/data_object.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/values/requirements/requirement_types.h"

namespace QarnFramework::Requirements {

QARN_CLASS(BaseStatusRequirementType, BaseTypeData) {}

QARN_CLASS(StatusRequirementSelection, BaseData) {
    QARN_STORED(type, settings);
    QARN_MEANS(type,
               "Which kind of status requirement `settings` holds: a status value, a status effect, the level, an "
               "ability, the class, the equipment, the group, the battle state and so on.");
    QARN_MEANS(settings, "What the requirement tests, by `type`.");
}

void BaseStatusRequirementType::UpgradeSelectionID(Ref<DataObject> data, int& id) {
    data->Get("selectionID", id);
}

namespace {

// The types that older data chose by number, in that numbering.
constexpr std::array<std::string_view, 33> kNumberedTypes = {
    "StatusValueRequirementType",
    "StatusEffectRequirementType",
    "AttackAttributeRequirementType",
    "DefenceAttributeRequirementType",
    "LevelRequirementType",
    "AbilityRequirementType",
    "ClassRequirementType",
    "DeathRequirementType",
    "WeaponRequirementType",
    "ArmorRequirementType",
    "CombatantRequirementType",
    "GroupLeaderRequirementType",
    "GroupSizeRequirementType",
    "InventoryRequirementType",
    "StatusEffectTypeRequirementType",
    "WeaponItemTypeRequirementType",
    "ArmorItemTypeRequirementType",
    "CombatantTypeRequirementType",
    "InBattleRequirementType",
    "InActionRequirementType",
    "IsCastingRequirementType",
    "IsChoosingRequirementType",
    "TurnStateRequirementType",
    "GridMoveRangeRequirementType",
    "ResearchTreeRequirementType",
    "ResearchItemRequirementType",
    "AITypeRequirementType",
    "AIBehaviourRequirementType",
    "AIRulesetRequirementType",
    "AIBehaviourSlotCountRequirementType",
    "AIRulesetSlotCountRequirementType",
    "ActionBarRequirementType",
    "IsResearchingRequirementType",
};

/// A requirement type of that name; none when the name gives none.
Ref<BaseStatusRequirementType> CreateType(std::string_view name) {
    return ReflectionTypeHandler::CreateInstance<BaseStatusRequirementType>(name);
}

std::string FullNameOf(Ref<BaseStatusRequirementType> settings) {
    // Reads the name from the object itself, so `settings` must not be null here.
    return settings->GetClassInfo().FullName();
}

}  // namespace

StatusRequirementSelection::StatusRequirementSelection() : settings(Make<StatusValueRequirementType>()) {}

void StatusRequirementSelection::OnConstructed() {
    BaseData::OnConstructed();
    // The constructor sets only `settings`; the matching name is filled in by this hook.
    type = FullNameOf(settings);
}

void StatusRequirementSelection::SetData(Ref<DataObject> data) {
    // The presence of this number marks the older layout, and the early return keeps the newer
    // keys from being read as well.
    if (auto number = data->Find<int>("statusNeeded")) {
        ReadNumberedType(data, *number);
        return;
    }
    data->Get("type", type);
    // An object already of the wanted type is kept and loaded in place; otherwise a new one is
    // made from the name.
    if (settings.IsNull() || !settings->IsType(type)) {
        settings = CreateType(type);
        if (settings.IsNull()) {
            settings = Make<StatusValueRequirementType>();
            type = FullNameOf(settings);
        }
    }
    // Read last, because the fields belong to whichever object the steps above settled on, the
    // fallback included.
    if (auto stored = data->GetFile("settings")) {
        settings->SetData(stored);
    }
}

// Older data picked the type by a number and kept its fields beside the number.
void StatusRequirementSelection::ReadNumberedType(Ref<DataObject> data, int number) {
    // The range is tested before the table is indexed. Number 4 gives `LevelRequirementType`,
    // while -1 or 33 gives no type and leaves the present `settings` in place.
    const bool known = number >= 0 && number < static_cast<int>(kNumberedTypes.size());
    if (auto created = known ? CreateType(kNumberedTypes[number]) : Ref<BaseStatusRequirementType>()) {
        settings = created;
    }
    // The whole data object is passed, not a nested one, as the fields lie beside the number.
    settings->SetData(data);
    type = FullNameOf(settings);
}

void StatusRequirementSelection::EditorAutoSetup(const std::string&) {
    if (!settings.IsNull() && settings->IsType(type)) {
        return;
    }
    // The old object's data is taken before it is replaced, so values under keys that both types
    // use can carry over to the new one.
    auto data = settings.IsNull() ? Make<DataObject>() : settings->GetData();
    auto created = CreateType(type);
    if (created.IsNull()) {
        created = Make<StatusValueRequirementType>();
        type = FullNameOf(created);
    }
    created->SetData(data);
    settings = created;
}

}  // namespace QarnFramework::Requirements
