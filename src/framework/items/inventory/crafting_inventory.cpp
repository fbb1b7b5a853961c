/*
 * Keeps the recipes an inventory holds and crafts freely from a separate list of ingredients.
 * Things move between the inventory and that list through the add, remove and clear methods, which
 * fire a change event when they alter it. A crafting run searches for a recipe that the list can
 * make, hands the shared list to it and carries on in a callback, perhaps with another round.
 * EndCraftingRun closes each run by emptying the list and then calling the caller's `finished`.
 * Loading accepts the base class's layout and two recipe layouts.
 */
#include "framework/items/inventory/crafting_inventory.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

namespace {

/// The ID of every entry of a crafting list, as it would lie in an inventory.
std::unordered_set<int> ListedIDs(const List<Ref<IShortcut>>& list) {
    // Quantities and kinds are lost here: two entries with ID 3 leave a single 3, and finding it
    // doesn't tell which kind of thing it was.
    std::unordered_set<int> ids;
    for (auto entry : list) {
        auto wrapper = As<ShopWrapperShortcut>(entry);
        // A wrapper counts as the thing inside it, and one that holds nothing adds no ID.
        if (auto held = wrapper ? wrapper->Shortcut() : entry) {
            ids.insert(held->ID());
        }
    }
    return ids;
}

}  // namespace

QARN_CLASS(CraftingInventory, InventoryCollection<CraftingRecipeShortcut, KnowledgeInventory>) {
    QARN_HOLDS(craftingItemList, craftingListChanged);
}

Ref<IInventoryShortcut> CraftingInventory::MakeBlankEntry() {
    return Make<CraftingRecipeShortcut>();
}

Ref<KnowledgeShortcut> CraftingInventory::MakeEntry(int id, int quantity) {
    return Make<CraftingRecipeShortcut>(id, quantity);
}

Ref<TypeTreeData> CraftingInventory::TypeNode(int typeID) {
    return Qarn::CraftingTypes()->Get(typeID);
}

int CraftingInventory::MaxCount() {
    return Qarn::CraftingRecipes()->Count();
}

// Notifications

void CraftingInventory::AddNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                        bool showConsole) {
    // An entry without a recipe setting shows nothing, yet the change is still recorded and
    // reported at the end.
    auto recipe = As<CraftingRecipeShortcut>(shortcut)->Setting();
    if (recipe && parent->ShowNotifications() && showNotification) {
        // A recipe with its own notices uses them even if this one is empty, in which case nothing
        // is shown; it doesn't fall back to the shared notice.
        auto notification = recipe->ownNotifications ? recipe->learnedNotification
                                                     : Qarn::InventorySettings()->notifications->recipeLearned;
        if (notification) {
            notification->Show(parent->GetOwner(), recipe, quantity);
        }
    }
    auto console = Qarn::ConsoleSettings();
    // Console lines are for inventories owned by the player, whereas the notice above depends on
    // the inventory's own ShowNotifications.
    if (recipe && showConsole && console->displayInventory && parent->IsPlayerOwned()) {
        auto text = recipe->ownConsoleLearning ? recipe->consoleLearning : console->learnCraftingRecipe;
        if (text) {
            text->PrintLearnRange(parent->GetOwner(), recipe, recipe->FormatQuantity(quantity));
        }
    }
    // This stands outside the display checks, so listeners also hear of changes that are made
    // silently. They get the display flags along with the change.
    dataChanged = true;
    parent->FireChanged(ItemDropType::CraftingRecipe, shortcut->ID(), 0, quantity, shortcut, showNotification,
                        showConsole);
}

void CraftingInventory::RemoveNotification(Ref<IInventoryShortcut> shortcut, int quantity, bool showNotification,
                                           bool showConsole) {
    auto recipe = As<CraftingRecipeShortcut>(shortcut)->Setting();
    if (recipe && parent->ShowNotifications() && showNotification) {
        // `ownNotifications` is the same switch as for learning, while the console line below has
        // a separate one for forgetting.
        auto notification = recipe->ownNotifications ? recipe->forgottenNotification
                                                     : Qarn::InventorySettings()->notifications->recipeForgotten;
        if (notification) {
            notification->Show(parent->GetOwner(), recipe, quantity);
        }
    }
    auto console = Qarn::ConsoleSettings();
    if (recipe && showConsole && console->displayInventory && parent->IsPlayerOwned()) {
        auto text = recipe->ownConsoleForgetting ? recipe->consoleForgetting : console->forgetCraftingRecipe;
        if (text) {
            text->PrintForgetRange(parent->GetOwner(), recipe, recipe->FormatQuantity(quantity));
        }
    }
    dataChanged = true;
    // A loss is reported as a negative quantity: forgetting 2 sends -2, where learning 2 sends 2.
    parent->FireChanged(ItemDropType::CraftingRecipe, shortcut->ID(), 0, -quantity, shortcut, showNotification,
                        showConsole);
}

// The crafting list

void CraftingInventory::AddToCraftingList(Ref<IShortcut> item, bool removeFromInventory) {
    if (!item) {
        return;
    }
    ShortcutHelper::Add(craftingItemList->Items(), item, /*useAddType=*/true);
    // Without this the thing is on the list and still in the inventory as well, so a caller that
    // passes false has to account for that itself.
    if (removeFromInventory) {
        parent->RemoveAccess(item, item->Quantity(), /*showNotification=*/true, /*showConsole=*/true);
    }
    FireCraftingListChanged();
}

void CraftingInventory::RemoveFromCraftingList(Ref<IShortcut> item, bool addToInventory) {
    // An entry that is not on the list ends the call here. Otherwise it would be added to the
    // inventory without having been taken from anywhere.
    if (!item || !craftingItemList->Items().Remove(item)) {
        return;
    }
    if (addToInventory) {
        // The flags stand for the notice, the console line and the mark as new content. Things
        // that come back are not a gain, so they return silently.
        parent->AddAccess(item, false, false, false);
    }
    FireCraftingListChanged();
}

void CraftingInventory::ClearCraftingList(bool addToInventory) {
    // The entries are copied before the list is cleared, since the copy is what goes back to the
    // inventory. Whatever reacts to the adding already finds the crafting list empty, so nothing
    // is there twice.
    auto entries = craftingItemList->Items();
    craftingItemList->Items().Clear();
    if (addToInventory) {
        parent->Add(entries, /*showNotification=*/false, /*showConsole=*/false);
    }
    FireCraftingListChanged();
}

List<Ref<IShortcut>> CraftingInventory::GetCraftingItemList() {
    return craftingItemList->Items();
}

Ref<IShortcut> CraftingInventory::GetFromCraftingItemList(const std::string& guid) {
    return craftingItemList->Items().Find([&](Ref<IShortcut> entry) {
        // Entries without a GUID are passed over, so they can't be found this way.
        auto identified = As<IGUID>(entry);
        return identified && identified->GUID() == guid;
    });
}

bool CraftingInventory::AddCraftingItemDelegate(Ref<IShortcut> item, bool /*showNotification*/, bool /*showConsole*/,
                                                bool /*markNewContent*/) {
    // The request goes through the access handler instead of straight to AddToCraftingList of this
    // object. The display flags are ignored, and true is returned whatever comes of the request.
    Qarn::Access()->Inventory()->AddToCraftingList(parent->GetOwner(), item);
    return true;
}

// Free crafting

Ref<CraftingRecipeShortcut> CraftingInventory::GetFirstCraftableShortcut(Ref<Combatant> combatant,
                                                                         CraftingListCreationType creationType) {
    // The list and its IDs are gathered once for the whole search. Recipes are tried in the order
    // of the held entries, and the first that fits wins; an empty result means that none does.
    auto list = craftingItemList->Items();
    const auto listed = ListedIDs(list);
    for (auto entry : Typed(GetAll())) {
        auto recipe = entry->Setting();
        if (recipe && recipe->CanCreate(combatant, list, creationType, &listed)) {
            return entry;
        }
    }
    return {};
}

// Searches all recipes of the project by rising ID, so if 2 and 5 can both be made, 2 is returned.
// It may find a recipe that the inventory does not hold.
Ref<CraftingRecipe> CraftingInventory::GetFirstCraftableSetting(Ref<Combatant> combatant,
                                                                CraftingListCreationType creationType) {
    auto list = craftingItemList->Items();
    const auto listed = ListedIDs(list);
    int count = Qarn::CraftingRecipes()->Count();
    for (int id = 0; id < count; ++id) {
        auto recipe = Qarn::CraftingRecipes()->Get(id);
        // A recipe that is consumed by crafting must be held, while others can be discovered
        // without being known.
        bool available = BaseInventoryCollection::Contains(id) || !recipe->consume;
        if (available && recipe->CanCreate(combatant, list, creationType, &listed)) {
            return recipe;
        }
    }
    return {};
}

void CraftingInventory::CreateFromCraftingList(Ref<Combatant> combatant, CraftingListCreationType creationType,
                                               bool consumeUnused, bool onlyKnownRecipes, Notify finished) {
    CraftFromList(combatant, creationType, consumeUnused, onlyKnownRecipes, finished);
}

std::pair<int, int> CraftingInventory::CraftingListSize() {
    // Two entries with 3 and 1 units give {2, 4}; using up one unit of the first gives {2, 3}.
    // Counting entries alone would miss that.
    int units = 0;
    for (auto entry : craftingItemList->Items()) {
        units += entry->Quantity();
    }
    return {craftingItemList->Items().Count(), units};
}

// With `Multi` a craft repeats as long as one takes something from the list: a recipe whose ingredients are never
// used up would otherwise craft for ever.
void CraftingInventory::CraftFromList(Ref<Combatant> combatant, CraftingListCreationType creationType,
                                      bool consumeUnused, bool onlyKnownRecipes, Notify finished) {
    Ref<CraftingRecipe> recipe;
    // Stays true for known recipes, which come from the inventory and need no learning. The wider
    // search has to ask.
    bool held = true;
    if (onlyKnownRecipes) {
        auto entry = GetFirstCraftableShortcut(combatant, creationType);
        recipe = entry ? entry->Setting() : Ref<CraftingRecipe>();
    } else {
        recipe = GetFirstCraftableSetting(combatant, creationType);
        held = recipe && BaseInventoryCollection::Contains(recipe->RealID());
    }
    if (!recipe) {
        // The trace has to come first, because ending the run empties the list that it explains.
        if (PlayTrace::Events()) {
            TraceNothingCrafted(combatant, creationType, onlyKnownRecipes);
        }
        // A run that finds nothing ends like any other, so the list is still cleared and the
        // caller still told. This is also how a repeated run stops once its ingredients no longer
        // suffice.
        EndCraftingRun(consumeUnused, finished);
        return;
    }
    // The size is taken before CreateItem, which receives the shared list itself. The callback
    // holds this pair by value to compare with later.
    auto sizeBefore = CraftingListSize();
    // Stays empty for a recipe that is already held, which makes the callback skip the learning.
    auto learned = held ? Ref<CraftingRecipeShortcut>() : Make<CraftingRecipeShortcut>(recipe->RealID(), 1);
    // The last three arguments of Bind fill the first three parameters of the callback, and
    // `created` comes from the craft. Everything that follows a craft belongs in the callback, as
    // code after this call can't count on the craft being over.
    recipe->CreateItem(
        combatant, craftingItemList, creationType,
        Bind(
            this,
            [this, creationType, consumeUnused, onlyKnownRecipes, sizeBefore](
                Ref<Combatant> crafter, Notify whenFinished, Ref<CraftingRecipeShortcut> toLearn, bool created) {
                // A recipe is learned by a craft that succeeded, not by the attempt.
                if (created && toLearn) {
                    parent->AddAccess(toLearn, /*showNotification=*/true, /*showConsole=*/true,
                                      /*markNewContent=*/true);
                }
                // The list decides here, not `created`: a failed craft that used up ingredients
                // still allows another round. With {2, 4} before and {2, 3} after, the run goes
                // on; with {2, 4} again it ends.
                bool usedSomething = CraftingListSize() != sizeBefore;
                if (creationType == CraftingListCreationType::Multi && usedSomething) {
                    // `finished` is handed on unused to the next round, so the caller hears once,
                    // at the end of the whole run.
                    CraftFromList(crafter, creationType, consumeUnused, onlyKnownRecipes, whenFinished);
                } else {
                    EndCraftingRun(consumeUnused, whenFinished);
                }
            },
            combatant, finished, learned));
}

void CraftingInventory::TraceNothingCrafted(Ref<Combatant> combatant, CraftingListCreationType creationType,
                                            bool onlyKnownRecipes) {
    auto list = craftingItemList->Items();
    // With an empty list there is nothing to explain, and the text below needs the combatant's
    // name.
    if (list.IsEmpty() || !combatant) {
        return;
    }
    List<Ref<CraftingRecipe>> tried;
    // These are the same candidates as in the two searches above. If the conditions there change,
    // these have to follow, or the trace explains recipes that were not tried.
    if (onlyKnownRecipes) {
        for (auto entry : Typed(GetAll())) {
            if (auto recipe = entry->Setting()) {
                tried.Add(recipe);
            }
        }
    } else {
        int count = Qarn::CraftingRecipes()->Count();
        for (int id = 0; id < count; ++id) {
            auto recipe = Qarn::CraftingRecipes()->Get(id);
            if (BaseInventoryCollection::Contains(id) || !recipe->consume) {
                tried.Add(recipe);
            }
        }
    }
    // Without candidates the loop below writes nothing, so the reason is given here.
    if (tried.IsEmpty()) {
        PlayTrace::Write("crafting list of \"" + combatant->GetName() + "\": crafts nothing, since " +
                         (onlyKnownRecipes ? "the crafter knows no recipe" : "every recipe is consumed and not held"));
    }
    for (auto recipe : tried) {
        recipe->TraceRefusal(combatant, &list, creationType);
    }
}

// The flag turns round on its way: with `consumeUnused` the leftovers are lost, without it they go
// back to the inventory. The list is emptied before `finished` is called, so a caller may start
// filling it again from there.
void CraftingInventory::EndCraftingRun(bool consumeUnused, Notify finished) {
    ClearCraftingList(/*addToInventory=*/!consumeUnused);
    if (finished) {
        finished();
    }
}

// Save data, with the layouts of older saves

void CraftingInventory::LoadGame(Ref<DataObject> data) {
    // Clearing comes before the null check, so loading from no data leaves no recipes from the
    // previous game.
    Clear();
    if (!data) {
        return;
    }
    // The base class reads its own layout completely; the code below is for data without an
    // `itemList`.
    if (data->ContainsArray<Ref<DataObject>>("itemList")) {
        BaseInventoryCollection::LoadGame(data);
        return;
    }
    List<int> added;
    // The list of recipes added earlier is read first, and the held ones then join it without
    // duplicates. With 4 and 7 stored, and 4 and 9 held, it ends as 4, 7, 9.
    if (data->Get("addedRecipes", added)) {
        addedItems.AddRange(added);
    }
    int max = MaxCount();
    if (data->ContainsArray<Ref<DataObject>>("craftingRecipes")) {
        for (auto entryData : data->GetFileArray("craftingRecipes")) {
            auto entry = Make<CraftingRecipeShortcut>();
            entry->LoadGame(entryData);
            // Recipes that the project no longer has are dropped. With 10 recipes, IDs 0 to 9
            // pass, while -1 and 10 do not.
            if (entry->ID() >= 0 && entry->ID() < max) {
                itemList.Add(entry);
                addedItems.AddUnique(entry->ID());
            }
        }
    } else {
        List<int> recipes;
        data->Get("recipes", recipes);
        for (int id : recipes) {
            if (id >= 0 && id < max) {
                // This layout stores bare IDs, so each one becomes an entry with a quantity of 1.
                itemList.Add(Make<CraftingRecipeShortcut>(id, 1));
                addedItems.AddUnique(id);
            }
        }
    }
    dataChanged = true;
}

}  // namespace QarnFramework
