/*
 * Runs the event steps that teach, take away, test and use crafting recipes, and that move
 * ingredients and outcomes in and out of inventories. Most steps finish within one call: they
 * resolve usedObject to combatants and act on each one's inventory. UseRecipeStep instead starts
 * one use per combatant and waits, counting the answers in RecipeUsed until the last one lets the
 * event go on. Its usingEvent and pending fields carry that state between the calls.
 */
#include "framework/events/steps/trade/crafting_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_values.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(RecipeStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(recipeID, Id(QarnDataType::CraftingRecipe));
    QARN_MEANS(usedObject, "The combatants whose inventory the step changes.");
    QARN_MEANS(recipeID, "The crafting recipe the step works with.");
}

QARN_CLASS(LearnRecipeStep, RecipeStep) {
    QARN_STORED(allType, useSubTypes);
    QARN_STORED_WITH(typeID, Id(QarnDataType::CraftingType));
    QARN_STORED(quantityValue, showNotification, showConsole);
    QARN_MEANS(allType, "Learns every recipe of the crafting type `typeID`, in place of `recipeID`.");
    QARN_MEANS(useSubTypes, "With `allType`, the recipes of the type's sub-types too.");
    QARN_MEANS(typeID, "With `allType`, the crafting type whose recipes are learned.");
    QARN_MEANS(quantityValue, "How many of each recipe are added, cut to a whole number.");
    QARN_MEANS(showNotification, "Shows the notification of a learned recipe.");
    QARN_MEANS(showConsole, "Writes the learned recipe into the console.");
}

QARN_CLASS(ForgetRecipeStep, RecipeStep) {
    QARN_STORED(all, allType, useSubTypes);
    QARN_STORED_WITH(typeID, Id(QarnDataType::CraftingType));
    QARN_STORED(quantityValue, showNotification, showConsole);
    QARN_MEANS(all, "Forgets every recipe the combatants' inventory holds, whatever the other keys say.");
    QARN_MEANS(allType, "Forgets every recipe of the crafting type `typeID`, in place of `recipeID`.");
    QARN_MEANS(useSubTypes, "With `allType`, the recipes of the type's sub-types too.");
    QARN_MEANS(typeID, "With `allType`, the crafting type whose recipes are forgotten.");
    QARN_MEANS(quantityValue, "How many of each recipe are taken away, cut to a whole number.");
    QARN_MEANS(showNotification, "Shows the notification of a forgotten recipe.");
    QARN_MEANS(showConsole, "Writes the forgotten recipe into the console.");
}

QARN_CLASS(AddNeededIngredientsStep, RecipeStep) {
    QARN_STORED(showNotification, showConsole);
    QARN_MEANS(showNotification, "Shows the notification of each ingredient added.");
    QARN_MEANS(showConsole, "Writes each ingredient added into the console.");
}

QARN_CLASS(RemoveNeededIngredientsStep, RecipeStep) {
    QARN_STORED(showNotification, showConsole);
    QARN_MEANS(showNotification, "Shows the notification of each ingredient taken.");
    QARN_MEANS(showConsole, "Writes each ingredient taken into the console.");
}

QARN_CLASS(AddRecipeOutcomeStep, RecipeStep) {
    QARN_STORED(useCriticalOutcome, showNotification, showConsole);
    QARN_MEANS(useCriticalOutcome,
               "Gives the recipe's critical outcome, when the recipe has one, in place of its normal outcome.");
    QARN_MEANS(showNotification, "Shows the notification of what was made.");
    QARN_MEANS(showConsole, "Writes what was made into the console.");
}

QARN_CLASS(RecipeCheckStep, ConditionStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(recipeID, Id(QarnDataType::CraftingRecipe));
    QARN_MEANS(usedObject,
               "The combatants tested; a test of knowing the recipe needs all of them, a test of using it one.");
    QARN_MEANS(recipeID, "The crafting recipe tested for.");
}

QARN_CLASS(KnowsRecipeStep, RecipeCheckStep) {
    QARN_STORED(all, quantityValue);
    QARN_MEANS(all, "Passes when the inventory holds any recipe at all, in place of `recipeID`.");
    QARN_MEANS(quantityValue, "Without `all`, how many of the recipe the inventory must hold, cut to a whole number.");
}

QARN_CLASS(CanUseRecipeStep, RecipeCheckStep) {}

QARN_CLASS(UseRecipeStep, BaseEventCheckStep) {
    QARN_STORED(usedObject);
    QARN_STORED_WITH(recipeID, Id(QarnDataType::CraftingRecipe));
    QARN_HOLDS(usingEvent);
    QARN_MEANS(usedObject,
               "The combatants who use the recipe, one after the other; with none found the failing exit follows.");
    QARN_MEANS(recipeID, "The crafting recipe used; `next` follows when the last use succeeds.");
}

namespace {

/// Older data named the actor under "id" and the recipe under "id2".
void UpgradeRecipeIDs(Ref<DataObject> data, Ref<EventObjectSetting>& usedObject, int& recipeID) {
    // Both fields are passed by reference and rewritten in place. The three SetData methods that
    // call this run it after their base's reading, so that the older keys have the last word.
    UpgradeActorID(data, usedObject);
    data->Get("id2", recipeID);
}

// Callers use the result directly, so recipeID has to name a recipe in the registry.
Ref<CraftingRecipe> Recipe(int recipeID) {
    return Qarn::CraftingRecipes()->Get(recipeID);
}

// A missing value counts as 1, and a fraction is cut: 2.9 gives 2, and 0.5 gives 0.
int Quantity(Ref<EventFloat> value, Ref<BaseEvent> event) {
    return value ? ToInt(value->GetValue(event)) : 1;
}

}  // namespace

void RecipeStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeRecipeIDs(data, usedObject, recipeID);
}

List<Ref<Combatant>> RecipeStep::Combatants(Ref<BaseEvent> event) {
    return SelectedCombatants(event, usedObject);
}

// Learning and forgetting

LearnRecipeStep::LearnRecipeStep() : quantityValue(Make<EventFloat>(1.0F)) {}

void LearnRecipeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : Combatants(event)) {
        // Worked out inside the loop, so the value is evaluated anew for each combatant.
        const int quantity = Quantity(quantityValue, event);
        auto inventory = combatant->Inventory();
        // A whole crafting type goes straight to the crafting inventory. A single recipe is
        // wrapped in a shortcut holding its ID and quantity and goes through the general AddAccess
        // of the inventory.
        if (allType) {
            inventory->Crafting()->AddCraftingType(typeID, useSubTypes, quantity, showNotification, showConsole);
        } else {
            inventory->AddAccess(Make<CraftingRecipeShortcut>(recipeID, quantity), showNotification, showConsole,
                                 /*markNewContent=*/true);
        }
    }
}

ForgetRecipeStep::ForgetRecipeStep() : quantityValue(Make<EventFloat>(1.0F)) {}

void ForgetRecipeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : Combatants(event)) {
        auto inventory = combatant->Inventory();
        // Tested first, so it wins over allType and recipeID. The quantity is not evaluated on
        // this path, and Clear is given neither it nor the two display flags. The loop then goes
        // on to the next combatant.
        if (all) {
            inventory->Crafting()->Clear();
            continue;
        }
        const int quantity = Quantity(quantityValue, event);
        if (allType) {
            inventory->Crafting()->RemoveCraftingType(typeID, useSubTypes, quantity, showNotification, showConsole);
        } else {
            // The quantity is given twice: within the shortcut that names the recipe, and as the
            // amount to take away. Both must come from the same number.
            inventory->RemoveAccess(Make<CraftingRecipeShortcut>(recipeID, quantity), quantity, showNotification,
                                    showConsole);
        }
    }
}

// Ingredients and outcomes

void AddNeededIngredientsStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : Combatants(event)) {
        // The ingredients are asked for with the combatant at hand, so the list is built anew for
        // each one and must not be shared between them.
        for (auto ingredient : Recipe(recipeID)->GetSummedUpIngredients(combatant)) {
            ingredient->Add(combatant->Inventory(), /*useChance=*/true, showNotification, showConsole);
        }
    }
}

void RemoveNeededIngredientsStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : Combatants(event)) {
        // Only takes the ingredients. Giving what the recipe makes is left to
        // AddRecipeOutcomeStep, so an event can do the one without the other.
        for (auto ingredient : Recipe(recipeID)->GetSummedUpIngredients(combatant)) {
            ingredient->Remove(combatant->Inventory(), /*useChance=*/true, showNotification, showConsole);
        }
    }
}

void AddRecipeOutcomeStep::Apply(Ref<BaseEvent> event) {
    auto recipe = Recipe(recipeID);
    // The critical outcome needs both the step's flag and the recipe's own useCriticalChance; with
    // either one off the normal outcome is given. No chance is rolled here. The choice doesn't
    // depend on the combatant, so it is made once before the loop.
    const auto& made = useCriticalOutcome && recipe->useCriticalChance ? recipe->critOutcome : recipe->outcome;
    for (auto combatant : Combatants(event)) {
        combatant->Inventory()->Add(made, showNotification, showConsole);
    }
}

// Tests

void RecipeCheckStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeRecipeIDs(data, usedObject, recipeID);
}

KnowsRecipeStep::KnowsRecipeStep() : quantityValue(Make<EventFloat>(1.0F)) {}

bool KnowsRecipeStep::Holds(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, usedObject);
    // With all set, the quantity is not evaluated; the 0 only fills the constant and is never
    // compared.
    const int quantity = all ? 0 : Quantity(quantityValue, event);
    // Every combatant has to pass, and an empty selection fails. With a quantity of 2, inventories
    // holding 2, 3 and 1 of the recipe fail the test because of the last one.
    return Satisfies(Needed::All, combatants, /*whenEmpty=*/false, [&](const Ref<Combatant>& combatant) {
        auto crafting = combatant->Inventory()->Crafting();
        return all ? !crafting->IsEmpty() : crafting->Contains(recipeID, quantity);
    });
}

bool CanUseRecipeStep::Holds(Ref<BaseEvent> event) {
    auto recipe = Recipe(recipeID);
    // One combatant able to create the recipe is enough, and an empty selection gives false.
    return SelectedCombatants(event, usedObject).Any([&](const Ref<Combatant>& combatant) {
        return recipe->CanCreate(combatant);
    });
}

// Using recipes

void UseRecipeStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeRecipeIDs(data, usedObject, recipeID);
}

// Starts the uses and returns without finishing the step, unless no one was found. From then on
// RecipeUsed is what finishes it, so each use has to answer for the event to go on.
void UseRecipeStep::Execute(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, usedObject);
    if (combatants.IsEmpty()) {
        event->StepFinished(nextFail);
        return;
    }
    // Set before the first use, whose answer may come at once.
    usingEvent = event;
    // The full count is set before the loop. If it were raised use by use, an answer that came at
    // once would bring it to zero and finish the step with uses still to start.
    pending = combatants.Count();
    for (auto combatant : combatants) {
        Qarn::Access()->Inventory()->UseCraftingRecipe(combatant, recipeID, QARN_BIND(this, RecipeUsed));
    }
}

void UseRecipeStep::RecipeUsed(bool success) {
    // Counts one answer down and returns while others are outstanding. With three combatants the
    // answers take pending from 3 to 2, 1 and 0, and only the third gets past this line. If no
    // event is held, the answer is dropped before it can change the count.
    if (!usingEvent || --pending > 0) {
        return;
    }
    // The field is emptied before StepFinished is called, because that call may lead the event
    // back into this step. Clearing it afterwards could wipe the event of the new run.
    auto event = std::exchange(usingEvent, nullptr);
    // Only the last answer's result picks the exit: failure, success, success leaves by the
    // success exit.
    event->StepFinished(Exit(success));
}

}  // namespace QarnFramework::Events::Steps
