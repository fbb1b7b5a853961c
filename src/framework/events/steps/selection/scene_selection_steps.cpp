/*
 * Fills selected data with objects, components, quests, entries of other selected data, or a
 * single thing looked up by GUID or ID. The object, component and quest steps gather candidates in
 * Select and hand them to Store. The two lookup steps share their base's Execute, which calls
 * their Find and writes a hit with Change; templates over the key type make both search the same
 * places in the same order. SelectSelectedDataStep moves entries between two selected data
 * settings without Store. Each Execute here finishes the step only after the data is written, so
 * the steps that follow find it in place.
 */
#include "framework/events/steps/selection/scene_selection_steps.h"

#include "engine/scene/component.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(SelectWorldObjectStep, BaseSelectionStep) {
    QARN_STORED(all, usedObject, useFilter, condition);
    QARN_MEANS(all, "Stores every object of `usedObject` (that passes the filter); off, only the first.");
    QARN_MEANS(usedObject, "The objects that go into the selected data.");
    QARN_MEANS(useFilter,
               "Only objects whose object variables (in them or their children) meet `condition` are stored; each one "
               "that does is stored in turn, even without `all`.");
    QARN_MEANS(condition, "With `useFilter`, the variable conditions an object must meet.");
}

QARN_CLASS(SelectComponentStep, BaseSelectionStep) {
    QARN_STORED(name, all, usedObject, useFilter, condition);
    QARN_MEANS(name, "The class name of the component stored from each object; an object without one is passed over.");
    QARN_MEANS(all, "Stores the component of every object; off, only the first found, unless `useFilter` is on.");
    QARN_MEANS(usedObject, "The objects whose components go into the selected data.");
    QARN_MEANS(useFilter,
               "Only objects whose object variables (in them or their children) meet `condition` count; each one that "
               "does is stored in turn.");
    QARN_MEANS(condition, "With `useFilter`, the variable conditions an object must meet.");
}

// The settings shared by the GUID and the ID search. The subclasses add only their key, so a new
// place to search is declared here and serves both.
QARN_CLASS(BaseSceneSearchStep, BaseEventCheckStep) {
    QARN_STORED(selectedData, changeType, searchCombatant, searchAbility, searchItem, searchWeapon,
                searchEquippedWeapon, searchArmor, searchEquippedArmor, searchAIBehaviour, searchAIRuleset,
                searchCraftingRecipe, usedObject);
    QARN_MEANS(selectedData, "The selected data, by whose and under which key, that what is found goes to.");
    QARN_MEANS(changeType, "Whether what is found is added to the selected data, replaces it or is taken out of it.");
    QARN_MEANS(searchCombatant, "Looks first among all the game's combatants.");
    QARN_MEANS(searchAbility, "Looks among the abilities of the combatants of `usedObject`.");
    QARN_MEANS(searchItem, "Looks among the items in the inventories of the combatants of `usedObject`.");
    QARN_MEANS(searchWeapon, "Looks among the weapons in the inventories of the combatants of `usedObject`.");
    QARN_MEANS(searchEquippedWeapon, "Looks among the weapons the combatants of `usedObject` wear.");
    QARN_MEANS(searchArmor, "Looks among the armours in the inventories of the combatants of `usedObject`.");
    QARN_MEANS(searchEquippedArmor, "Looks among the armours the combatants of `usedObject` wear.");
    QARN_MEANS(searchAIBehaviour,
               "Looks among the AI behaviours in the inventories of the combatants of `usedObject`.");
    QARN_MEANS(searchAIRuleset, "Looks among the AI rulesets in the inventories of the combatants of `usedObject`.");
    QARN_MEANS(searchCraftingRecipe, "Looks among the crafting recipes the combatants of `usedObject` know.");
    QARN_MEANS(usedObject,
               "The combatants whose abilities, inventories and equipment are searched, one after another; `next` "
               "follows when something is found, `nextFail` when not.");
}

QARN_CLASS(SelectGUIDStep, BaseSceneSearchStep) {
    QARN_STORED(guid);
    QARN_MEANS(guid, "The GUID looked for; an empty one finds nothing.");
}

QARN_CLASS(SelectIDStep, BaseSceneSearchStep) {
    QARN_STORED(id);
    QARN_MEANS(id,
               "The ID in the project looked for: the first combatant, ability, item or the like with it is found.");
}

QARN_CLASS(SelectQuestStep, BaseSelectionStep) {
    QARN_STORED(useAvailableQuests, ignoreRequirements, addInactive, addActive, addFinished, addFailed, limitQuestType);
    // Stored apart from the other fields because it carries an Id tag that marks the number as the
    // ID of a quest type.
    QARN_STORED_WITH(questTypeID, Id(QarnDataType::QuestType));
    QARN_STORED(useSubTypes);
    QARN_MEANS(useAvailableQuests,
               "Stores the quests the player could take now, not yet in the journal; off, quests in the journal by "
               "their status.");
    QARN_MEANS(ignoreRequirements,
               "With `useAvailableQuests`, quests whose requirements the active leader does not meet are stored too.");
    QARN_MEANS(addInactive, "Without `useAvailableQuests`, inactive quests in the journal are stored.");
    QARN_MEANS(addActive, "Without `useAvailableQuests`, active quests are stored.");
    QARN_MEANS(addFinished, "Without `useAvailableQuests`, finished quests are stored.");
    QARN_MEANS(addFailed, "Without `useAvailableQuests`, failed quests are stored.");
    QARN_MEANS(limitQuestType, "Only quests of the quest type `questTypeID` are stored.");
    QARN_MEANS(questTypeID, "With `limitQuestType`, the quest type.");
    QARN_MEANS(useSubTypes, "With `limitQuestType`, quests of the type's sub-types are stored too.");
}

// Derives straight from BaseEventCheckStep, so it has its own target setting and chooses its exit
// itself.
QARN_CLASS(SelectSelectedDataStep, BaseEventCheckStep) {
    QARN_STORED(storeSelectedData, changeType, sourceSelectedData, selectionType, remove);
    QARN_MEANS(storeSelectedData, "The selected data the entries go into.");
    QARN_MEANS(changeType,
               "How they go in: added, removed, set, or the key cleared (which takes nothing from the source).");
    QARN_MEANS(sourceSelectedData,
               "The selected data the entries are taken from; when it holds none the failing exit follows.");
    QARN_MEANS(selectionType, "Which entries are taken: all, the first, the last, or one at random.");
    QARN_MEANS(remove, "The entries taken are removed from `sourceSelectedData`.");
}

namespace {

// The menu path that each step's Info in this file returns.
const List<std::string> kSceneSelectionMenu{"Selected Data"};

/// Some object-variables component on the object or below it holds variables that meet the condition.
bool SceneObjectPasses(Ref<WorldObject> object, Ref<VariableCondition> condition) {
    // Each component is checked on its own, and conditions are not pooled: if one component meets
    // only the first condition and a child's component only the second, neither check sees both.
    // An object without such a component fails whatever the condition says. A null condition is
    // replaced by a default one before the check.
    for (auto component : ComponentHelper::GetAllInChildren<ObjectVariablesComponent>(List<Ref<WorldObject>>{object})) {
        if (component && OrDefault(condition)->CheckVariables(component->GetHandler())) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Scene objects

void SelectWorldObjectStep::Select(Ref<BaseEvent> event) {
    auto objects = SelectedObjects(event, usedObject);
    // With `all` the objects go out in one Store call as a list; the filter without `all` makes
    // one call per passing object. For objects A, B and C of which A and C pass, that is one call
    // with [A, C] against a call for A and then one for C.
    if (all) {
        if (useFilter) {
            // The null test has to come first, since SceneObjectPasses searches the object's
            // children.
            objects.RemoveIf(
                [&](const Ref<WorldObject>& object) { return !object || !SceneObjectPasses(object, condition); });
        }
        // Runs even when the filter has removed everything, so Store then receives an empty list.
        Store(event, objects.Map([](const Ref<WorldObject>& object) { return Ref<Managed>(object); }));
        return;
    }
    if (useFilter) {
        for (auto object : objects) {
            if (object && SceneObjectPasses(object, condition)) {
                Store(event, Ref<Managed>(object));
            }
        }
        return;
    }
    // Only the first object is looked at; an empty selection makes no Store call.
    if (!objects.IsEmpty()) {
        Store(event, Ref<Managed>(objects[0]));
    }
}

std::string SelectWorldObjectStep::SourceText() {
    return OrDefault(usedObject)->GetInfoText() + (all ? " (all)" : "");
}

EventStepInfo SelectWorldObjectStep::Info() {
    return {"Select Object", kSceneSelectionMenu, {}};
}

// Components

void SelectComponentStep::Select(Ref<BaseEvent> event) {
    // Filled only with `all`; the other modes store each component as soon as it is found.
    List<Ref<Managed>> found;
    for (auto object : SelectedObjects(event, usedObject)) {
        // The filter is checked before the component is looked up, and an object that fails either
        // is skipped without ending the search.
        if (!object || (useFilter && !SceneObjectPasses(object, condition))) {
            continue;
        }
        auto component = ComponentHelper::Get(object, name);
        if (!component) {
            continue;
        }
        // Say A lacks the component while B and C have it and pass any filter. With `all`, B's and
        // C's go out together after the loop; with only `useFilter`, B's is stored and then C's;
        // with neither, B's is stored and the loop ends.
        if (all) {
            found.Add(Ref<Managed>(component));
        } else if (useFilter) {
            Store(event, Ref<Managed>(component));
        } else {
            Store(event, Ref<Managed>(component));
            return;
        }
    }
    // The collected list is stored even when empty, whereas the other modes make no Store call
    // when nothing is found.
    if (all) {
        Store(event, found);
    }
}

std::string SelectComponentStep::SourceText() {
    return name + " on " + OrDefault(usedObject)->GetInfoText();
}

EventStepInfo SelectComponentStep::Info() {
    return {"Select Component", kSceneSelectionMenu, {}};
}

// Searches by GUID or ID

namespace {

/// What a search by GUID or ID looks through on each combatant, in the order it looks there.
struct SceneSearchPlaces {
    bool ability;
    bool item;
    bool weapon;
    bool equippedWeapon;
    bool armor;
    bool equippedArmor;
    bool aiBehaviour;
    bool aiRuleset;
    bool recipe;
};

// This overload and the next let the templates below compare either kind of key. Another key type
// would need its own overload, and the Get and Find calls below would have to accept it.
bool SceneSearchHit(Ref<EquipShortcut> equipment, const std::string& guid) {
    return equipment->GUID() == guid;
}

bool SceneSearchHit(Ref<EquipShortcut> equipment, int id) {
    return equipment->ID() == id;
}

/// The equipment of that kind worn in a part slot, the slots taken by part id.
template <class Key>
Ref<Managed> SceneSearchEquipped(Ref<Combatant> combatant, EquipSet kind, const Key& searched) {
    auto& parts = combatant->Equipment()->Parts();
    // Goes through the part IDs from 0 upwards, so with matches in parts 1 and 4 the one in part 1
    // is returned.
    const int partCount = Qarn::EquipmentParts()->Count();
    for (int partID = 0; partID < partCount; ++partID) {
        auto slot = parts.GetOr(partID);
        // A part without a slot, or with a slot that has nothing equipped, yields a null
        // reference, which the next test skips.
        auto equipment = slot && slot->Equipped() ? slot->Equipment() : Ref<EquipShortcut>();
        // Weapons and armours sit in the same slots, so the kind is tested as well as the key; a
        // matching armour is not returned by a weapon search.
        if (equipment && equipment->IsType(kind) && SceneSearchHit(equipment, searched)) {
            return equipment;
        }
    }
    return nullptr;
}

// Tries the places in a fixed order, and each later one only while nothing has been found. If an
// ability and an item both have ID 7 and both places are switched on, the ability is returned.
// Reordering the blocks changes which of them wins.
template <class Key>
Ref<Managed> SceneSearchCombatant(Ref<Combatant> combatant, const SceneSearchPlaces& places, const Key& searched) {
    auto inventory = combatant->Inventory();
    // Generic because each collection has its own type; the result is turned into the common
    // Managed reference. A missing inventory or collection counts as nothing found.
    auto inInventory = [&](auto collection) -> Ref<Managed> {
        return inventory && collection ? Ref<Managed>(collection->Find(searched)) : Ref<Managed>();
    };
    Ref<Managed> found;
    if (places.ability) {
        found = combatant->Abilities()->Get(searched);
    }
    if (!found && places.item) {
        // The argument is evaluated before the lambda can test `inventory`, so the null check is
        // needed here too, and likewise in the blocks below.
        found = inInventory(inventory ? inventory->Items() : nullptr);
    }
    if (!found && places.weapon) {
        found = inInventory(inventory ? inventory->Weapons() : nullptr);
    }
    if (!found && places.equippedWeapon) {
        // Worn equipment is read from the combatant's part slots, so this place works without an
        // inventory.
        found = SceneSearchEquipped(combatant, EquipSet::Weapon, searched);
    }
    if (!found && places.armor) {
        found = inInventory(inventory ? inventory->Armors() : nullptr);
    }
    if (!found && places.equippedArmor) {
        found = SceneSearchEquipped(combatant, EquipSet::Armor, searched);
    }
    if (!found && places.aiBehaviour) {
        found = inInventory(inventory ? inventory->AIBehaviours() : nullptr);
    }
    if (!found && places.aiRuleset) {
        found = inInventory(inventory ? inventory->AIRulesets() : nullptr);
    }
    if (!found && places.recipe) {
        found = inInventory(inventory ? inventory->Crafting() : nullptr);
    }
    return found;
}

/// The registered combatant first, when asked for; then the content of the selected combatants, one after another.
template <class Key>
Ref<Managed> SceneSearch(BaseSceneSearchStep& step, Ref<BaseEvent> event, const Key& searched) {
    // A hit here returns at once, before `usedObject` is resolved, so this search works even
    // without selected combatants.
    if (step.searchCombatant) {
        if (auto combatant = Qarn::Game()->Combatants()->Get(searched)) {
            return combatant;
        }
    }
    // Unlike the settings read through OrDefault, a null `usedObject` is not replaced; the search
    // ends with nothing found.
    if (!step.usedObject) {
        return nullptr;
    }
    // The order must match the fields of SceneSearchPlaces.
    const SceneSearchPlaces places{step.searchAbility,        step.searchItem,      step.searchWeapon,
                                   step.searchEquippedWeapon, step.searchArmor,     step.searchEquippedArmor,
                                   step.searchAIBehaviour,    step.searchAIRuleset, step.searchCraftingRecipe};
    // All places of one combatant are tried before the next combatant. If the first knows a
    // matching recipe and the second has a matching ability, the recipe is returned although
    // abilities come earlier in the order of places.
    for (auto combatant : SelectedCombatants(event, step.usedObject)) {
        if (!combatant) {
            continue;
        }
        if (auto found = SceneSearchCombatant(combatant, places, searched)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void BaseSceneSearchStep::Execute(Ref<BaseEvent> event) {
    // Find comes from the subclass, which reads its key and starts the shared search.
    auto found = Find(event);
    // Without a hit the selected data stays as it was, even when `changeType` is Set; only the
    // exit tells that nothing was found.
    if (found) {
        OrDefault(selectedData)->Change(event, found, changeType);
    }
    event->StepFinished(Exit(!found.IsNull()));
}

// KeyText comes from the subclass, so the same layout shows a GUID or an ID.
std::string BaseSceneSearchStep::GetNodeDetails() {
    return OrDefault(selectedData)->GetInfoText() + " " + EnumName(changeType) + " " + KeyText();
}

Ref<Managed> SelectGUIDStep::Find(Ref<BaseEvent> event) {
    const auto searched = OrDefault(guid)->GetValue(event);
    // The empty key is stopped here, before any place is searched, so it cannot match content
    // whose own GUID is empty.
    return searched.empty() ? Ref<Managed>() : SceneSearch(*this, event, searched);
}

std::string SelectGUIDStep::KeyText() {
    return OrDefault(guid)->GetInfoText();
}

EventStepInfo SelectGUIDStep::Info() {
    return {"Select GUID", kSceneSelectionMenu, {}};
}

Ref<Managed> SelectIDStep::Find(Ref<BaseEvent> event) {
    // No number is ruled out beforehand: whatever the setting yields, 0 and negative values
    // included, is searched for.
    return SceneSearch(*this, event, OrDefault(id)->GetValue(event));
}

std::string SelectIDStep::KeyText() {
    return OrDefault(id)->GetInfoText();
}

EventStepInfo SelectIDStep::Info() {
    return {"Select ID", kSceneSelectionMenu, {}};
}

// Quests

void SelectQuestStep::Select(Ref<BaseEvent> event) {
    // Passes -1 as the type when quests are not limited, so a `questTypeID` left over from earlier
    // settings has no effect while `limitQuestType` is off.
    const int typeID = limitQuestType ? questTypeID : -1;
    auto quests = Qarn::Game()->Quests();
    List<Ref<Managed>> found;
    // The two sources use different settings: `ignoreRequirements` reaches only the available
    // quests, the four status flags only those in the journal. The type limit applies to both.
    if (useAvailableQuests) {
        for (auto quest : quests->GetAvailableQuests(useSubTypes, typeID, ignoreRequirements)) {
            found.Add(Ref<Managed>(quest));
        }
    } else {
        // Filled by position with four bools, so the order has to follow the fields of
        // QuestStatusFilter.
        const QuestStatusFilter filter{addInactive, addActive, addFinished, addFailed};
        for (auto quest : quests->GetQuestsByType(useSubTypes, typeID, filter)) {
            found.Add(Ref<Managed>(quest));
        }
    }
    // One Store call takes the whole list, also when no quest was found.
    Store(event, found);
}

std::string SelectQuestStep::SourceText() {
    return useAvailableQuests ? "available" : "added";
}

EventStepInfo SelectQuestStep::Info() {
    return {"Select Quest", kSceneSelectionMenu, {}};
}

// Entries of another list

void SelectSelectedDataStep::SetData(Ref<DataObject> data) {
    // The base reads the data first, so that the upgrade works on settings that are already
    // loaded.
    BaseEventCheckStep::SetData(data);
    // The key of the source is upgraded only when the upgrade of the target's key reports true.
    if (UpgradeSelectedKey(data, storeSelectedData, "storeSelectedKey")) {
        UpgradeSelectedKey(data, sourceSelectedData, "sourceSelectedKey");
    }
}

void SelectSelectedDataStep::Execute(Ref<BaseEvent> event) {
    // Clearing needs no entries, so it is handled before the source is read. It leaves by `next`
    // directly and cannot take the failing exit.
    if (changeType == ListChangeType::Clear) {
        auto target = OrDefault(storeSelectedData);
        target->Clear(event, target->key->GetValue(event));
        event->StepFinished(next);
        return;
    }
    // Move runs before StepFinished because it is part of its argument, so both lists are up to
    // date when the event goes on.
    event->StepFinished(Exit(Move(event)));
}

// Returns whether something was taken, which Execute turns into the exit. On false neither the
// target nor the source has been changed.
bool SelectSelectedDataStep::Move(Ref<BaseEvent> event) {
    auto source = OrDefault(sourceSelectedData);
    auto entries = SelectedEntries(event, source);
    if (entries.IsEmpty()) {
        return false;
    }
    auto target = OrDefault(storeSelectedData);
    // Hands over the whole list in one change. With `remove`, the source's key is cleared
    // afterwards, as every entry was taken.
    if (selectionType == ListSelectionType::All) {
        target->Change(event, entries, changeType);
        if (remove) {
            source->Clear(event, source->key->GetValue(event));
        }
        return true;
    }
    // The list is not empty here, so Last gives a valid index: 2 for three entries. Random relies
    // on Range leaving out its upper bound, since an index of 3 would lie past the end.
    const int index = selectionType == ListSelectionType::First  ? 0
                      : selectionType == ListSelectionType::Last ? entries.Count() - 1
                                                                 : Engine::Random::Range(0, entries.Count());
    auto taken = entries[index];
    // A null entry counts as nothing taken, and leaving before any change keeps the source intact
    // even with `remove`.
    if (!taken) {
        return false;
    }
    target->Change(event, taken, changeType);
    if (remove) {
        // Removes by position and writes the remaining list back with Set, so an equal entry
        // elsewhere keeps its place: taking the last of [A, B, A] leaves [A, B].
        entries.RemoveAt(index);
        source->Change(event, entries, ListChangeType::Set);
    }
    return true;
}

std::string SelectSelectedDataStep::GetNodeDetails() {
    auto text = OrDefault(storeSelectedData)->GetInfoText() + ": " + EnumName(changeType);
    // Stops here because Execute does not use the source or the selection type when clearing.
    if (changeType == ListChangeType::Clear) {
        return text;
    }
    return text + " " + EnumName(selectionType) + " " + OrDefault(sourceSelectedData)->GetInfoText() +
           (remove ? " (remove)" : "");
}

EventStepInfo SelectSelectedDataStep::Info() {
    return {"Select Selected Data", kSceneSelectionMenu, {}};
}

}  // namespace QarnFramework::Events::Steps
