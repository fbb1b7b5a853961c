/*
 * Takes a crafting from the check to the hand-out. Check tests the crafter and the ingredients;
 * Begin starts the pre-event, Consume takes the ingredients, UseIngredients starts their event,
 * and Create rolls for success and hands out the result or passes on to Fail. A stage may have to
 * wait for an event, so the next one is bound as a callback that carries the crafter, the lists
 * and the caller's notifier along. A crafting list that is null stands for the crafter's inventory
 * throughout. The notifier hears true for a success and false for a refusal or a failure.
 */
#include "framework/items/definitions/crafting_recipe.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(CraftingRecipe, KnowledgeDefinition) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::CraftingType));
    QARN_STORED(consume, useChance, chance, failGameEvent, failEventWait, useCriticalChance, criticalChance, channel,
                successClip, failClip, criticalClip, successVolume, failVolume, criticalVolume, useRequirements,
                requirement, preGameEvent, preEventPerItem, preEventRequirement, ingredientShowNotification,
                ingredientShowConsole, ingredientGameEvent, ingredientEventWait, ingredientEventPerItem, ingredient,
                outcomeShowNotification, outcomeShowConsole, outcomeGameEvent, outcomeEventWait, outcomeEventPerItem);
    QARN_STORED(outcome, critOutcomeShowNotification, critOutcomeShowConsole, critOutcomeGameEvent,
                critOutcomeEventWait, critOutcomeEventPerItem, critOutcome, ownLayout, layout, ownNotifications,
                learnedNotification, forgottenNotification, finishedNotification, failedNotification,
                ownConsoleLearning, consoleLearning, ownConsoleForgetting, consoleForgetting);
    QARN_MEANS(typeID, "The crafting type it is listed under in crafting menus; its item type is that type's.");
    QARN_MEANS(consume,
               "Each crafting uses up one copy of the recipe from the crafter's inventory, success or not, and the "
               "recipe counts in quantities.");
    QARN_MEANS(useChance, "Crafting succeeds only by the chance `chance`; a failure still uses up the ingredients.");
    QARN_MEANS(chance, "The chance in percent of success, with `useChance`, worked out for the crafter.");
    QARN_MEANS(failGameEvent, "The event started when crafting fails.");
    QARN_MEANS(failEventWait, "The crafting ends only once `failGameEvent` has ended; off, it ends at once.");
    QARN_MEANS(useCriticalChance,
               "A success may be critical by the chance `criticalChance`, and then gives `critOutcome` in place of "
               "`outcome`.");
    QARN_MEANS(criticalChance, "The chance in percent of a critical success, with `useCriticalChance`.");
    QARN_MEANS(channel, "The sound channel the clips below play on.");
    QARN_MEANS(successClip, "The clip played on a success that is not critical.");
    QARN_MEANS(failClip, "The clip played on a failure.");
    QARN_MEANS(criticalClip, "The clip played on a critical success.");
    QARN_MEANS(successVolume, "The volume of `successClip`, from 0 to 1.");
    QARN_MEANS(failVolume, "The volume of `failClip`, from 0 to 1.");
    QARN_MEANS(criticalVolume, "The volume of `criticalClip`, from 0 to 1.");
    QARN_MEANS(useRequirements, "The crafter must meet `requirement` to craft it.");
    QARN_MEANS(requirement, "What the crafter must meet, with `useRequirements`.");
    QARN_MEANS(preGameEvent, "An event started before anything is used up, with the ingredients as its selected data.");
    QARN_MEANS(preEventPerItem,
               "`preGameEvent` runs once for each ingredient, when there are several; off, once for all.");
    QARN_MEANS(preEventRequirement,
               "Checked on the crafter after `preGameEvent`; if it fails, nothing is used up and nothing is made.");
    QARN_MEANS(ingredientShowNotification, "Using up the ingredients shows the inventory's removed notices.");
    QARN_MEANS(ingredientShowConsole, "Using up the ingredients writes the inventory's removed console lines.");
    QARN_MEANS(ingredientGameEvent,
               "An event started once the ingredients are used up, with them as its selected data.");
    QARN_MEANS(ingredientEventWait, "The outcome is made only once `ingredientGameEvent` has ended; off, at once.");
    QARN_MEANS(ingredientEventPerItem,
               "`ingredientGameEvent` runs once for each ingredient, when there are several; off, once for all.");
    QARN_MEANS(ingredient,
               "What crafting needs and uses up; an ingredient's chance decides whether it is used up or kept.");
    QARN_MEANS(outcomeShowNotification, "Gaining `outcome` shows the inventory's added notices.");
    QARN_MEANS(outcomeShowConsole, "Gaining `outcome` writes the inventory's added console lines.");
    QARN_MEANS(outcomeGameEvent, "An event started on a success, with what is made as its selected data.");
    QARN_MEANS(outcomeEventWait,
               "What is made goes into the inventory, and the crafting ends, only once `outcomeGameEvent` has ended; "
               "off, the crafting ends at once.");
    QARN_MEANS(outcomeEventPerItem, "`outcomeGameEvent` runs once for each thing made; off, once for all.");
    QARN_MEANS(outcome, "What a success that is not critical gives the crafter.");
    QARN_MEANS(critOutcomeShowNotification, "Gaining `critOutcome` shows the inventory's added notices.");
    QARN_MEANS(critOutcomeShowConsole, "Gaining `critOutcome` writes the inventory's added console lines.");
    QARN_MEANS(critOutcomeGameEvent, "The event of `outcomeGameEvent`, for a critical success.");
    QARN_MEANS(critOutcomeEventWait, "The same as `outcomeEventWait`, for `critOutcomeGameEvent`.");
    QARN_MEANS(critOutcomeEventPerItem, "The same as `outcomeEventPerItem`, for `critOutcomeGameEvent`.");
    QARN_MEANS(critOutcome, "What a critical success gives the crafter.");
    QARN_MEANS(ownLayout,
               "Crafting menus show the recipe by `layout` in place of the inventory settings' layout, unless the menu "
               "has its own.");
    QARN_MEANS(layout, "How the recipe's ingredients and outcomes are shown, with `ownLayout`.");
    QARN_MEANS(ownNotifications, "Shows the notices below in place of the inventory settings' recipe notices.");
    QARN_MEANS(learnedNotification, "The notice shown when the recipe is learnt, with `ownNotifications`.");
    QARN_MEANS(forgottenNotification, "The notice shown when the recipe is forgotten, with `ownNotifications`.");
    QARN_MEANS(finishedNotification, "The notice shown when crafting it succeeds, with `ownNotifications`.");
    QARN_MEANS(failedNotification, "The notice shown when crafting it fails, with `ownNotifications`.");
    QARN_MEANS(ownConsoleLearning,
               "Writes `consoleLearning` in place of the console settings' line when the recipe is learnt.");
    QARN_MEANS(consoleLearning, "The console line written when the recipe is learnt, with `ownConsoleLearning`.");
    QARN_MEANS(ownConsoleForgetting,
               "Writes `consoleForgetting` in place of the console settings' line when the recipe is forgotten.");
    QARN_MEANS(consoleForgetting,
               "The console line written when the recipe is forgotten, with `ownConsoleForgetting`.");
}

using ShortcutStock = SharedList<Ref<IShortcut>>;

namespace {

// The notifier is optional, and the methods below pass it on untested, so the test for an empty
// one is made here.
void TellRecipeResult(NotifyBool notify, bool created) {
    if (notify) {
        notify(created);
    }
}

// The level only separates weapons and armour. Two gains of weapon 7 at levels 1 and 2 are
// different contents, while two gains of item 4 with different levels count as the same.
bool SameRecipeContent(Ref<ItemGainSimple> entry, Ref<ItemGain> gain) {
    return entry->type == gain->type && entry->id == gain->id &&
           (!(gain->IsWeapon() || gain->IsArmor()) || entry->level == gain->level);
}

/// Starts the event once, or once for each item (the last one carries `finished`). False without an event.
bool StartRecipeEvents(Ref<AssetSource<QarnGameEvent>> source, Ref<Combatant> combatant,
                       const List<Ref<IShortcut>>& items, bool perItem, bool perItemNeedsMore, Notify finished) {
    // No source and a source without an event are treated alike; the caller gets false and carries
    // on by itself.
    auto gameEvent = source ? source->Get() : Ref<QarnGameEvent>();
    if (!gameEvent) {
        return false;
    }
    auto ticker = Qarn::GameEventTicker();
    // The ingredient events pass perItemNeedsMore as true, so a single ingredient goes the list
    // way below. The outcome events pass false, so a single thing made is selected by itself. With
    // that setting an empty list would start nothing, never run finished and still return true,
    // which is why Create rules out an empty list beforehand.
    if (perItem && (!perItemNeedsMore || items.Count() > 1)) {
        for (int i = 0; i < items.Count(); ++i) {
            auto selected = SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, Ref<Managed>(items[i]));
            // Only the last event carries the callback, so the crafting continues once and not
            // once per item. With three items, the events for 0 and 1 get an empty notifier and
            // the one for 2 gets finished.
            ticker->StartEvent(gameEvent, Ref<Managed>(combatant), selected, /*inPause=*/true,
                               i == items.Count() - 1 ? finished : Notify());
        }
        return true;
    }
    // One event for the whole list. A recipe without ingredients also comes this way, and its
    // event starts with an empty selection.
    List<Ref<Managed>> all;
    for (auto item : items) {
        all.Add(item);
    }
    ticker->StartEvent(gameEvent, Ref<Managed>(combatant),
                       SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, all), /*inPause=*/true,
                       finished);
    // True means that the event was started, not that it has ended; what has to follow its end
    // belongs in finished.
    return true;
}

}  // namespace

// Older data held the portraits, the model and the clips in earlier layouts.
void CraftingRecipe::SetData(Ref<DataObject> data) {
    // Has to come before the upgrade, which reads useChance and useCriticalChance to decide which
    // clips to convert.
    KnowledgeDefinition::SetData(data);
    if (data->Contains(DataKind::AudioClip, "successClip")) {
        successClip->Upgrade(data, "successClip");
        if (useChance) {
            // Made new before it is filled, and only if failures can happen at all; the critical
            // clip is treated the same way. PlayClip accepts a clip source that is null.
            failClip = Make<AssetSource<AudioClip>>();
            failClip->Upgrade(data, "failClip");
        }
        if (useCriticalChance) {
            criticalClip = Make<AssetSource<AudioClip>>();
            criticalClip->Upgrade(data, "criticalClip");
        }
    }
}

// The recipe has no item type of its own and takes that of its crafting type. typeID has to name a
// registered crafting type, since the entry found is used without a test.
int CraftingRecipe::ItemTypeID() {
    return Qarn::CraftingTypes()->Get(typeID)->itemTypeID;
}

Ref<IContentSimple> CraftingRecipe::GetTypeContent() {
    return Qarn::CraftingTypes()->Get(typeID);
}

std::string CraftingRecipe::GetIconTextCode() {
    // A recipe with the ID 12 gives #craftingrecipe.icon12#.
    return "#craftingrecipe.icon" + std::to_string(RealID()) + "#";
}

std::string CraftingRecipe::FormatQuantity(int value) {
    return FormatNumber(value, ownNumberFormat
                                   ? quantityFormat
                                   : Qarn::TextDisplaySettings()->numberFormatting->craftingRecipeQuantityFormat);
}

// Ingredients

List<Ref<ItemGainSimple>> CraftingRecipe::GetSummedUpIngredients(Ref<Combatant> combatant) {
    return GetSummedUpIngredients(combatant, ingredient);
}

// Folds gains of the same content into one entry, in the order of their first appearance, with
// quantities worked out for the combatant. Gains of 2 and 3 of item 4 come out as one entry of 5.
// Check relies on this to compare the full need with what is held.
List<Ref<ItemGainSimple>> CraftingRecipe::GetSummedUpIngredients(Ref<Combatant> combatant,
                                                                 const List<Ref<ItemGain>>& gains) {
    List<Ref<ItemGainSimple>> summed;
    for (auto gain : gains) {
        Ref<ItemGainSimple> found;
        for (auto entry : summed) {
            if (SameRecipeContent(entry, gain)) {
                found = entry;
                break;
            }
        }
        if (found) {
            // Stops at the limit of the number type, so that a huge need cannot wrap round into a
            // small or negative one.
            found->quantity = SaturatingAdd(found->quantity, gain->GetQuantity(combatant, combatant));
        } else if (auto simple = gain->ToSimpleGain(combatant); simple->quantity > 0) {
            summed.Add(simple);
        }
    }
    return summed;
}

bool CraftingRecipe::MeetsRequirement(Ref<Combatant> combatant) {
    // Also refuses a null combatant, and callers such as Check rely on that before they use the
    // combatant.
    return combatant && (!useRequirements || requirement->Check(combatant));
}

bool CraftingRecipe::CanCreate(Ref<Combatant> combatant) {
    // Without a list the crafter's inventory is tested. The creation type plays no part on that
    // path, so surplus in the inventory does no harm.
    return Check(combatant, nullptr, CraftingListCreationType::Exact).Creates();
}

bool CraftingRecipe::CanCreate(Ref<Combatant> combatant, const List<Ref<IShortcut>>& items,
                               CraftingListCreationType creationType, const std::unordered_set<int>* listedIDs) {
    return Check(combatant, &items, creationType, listedIDs).Creates();
}

// A crafting list is tried on a scratch inventory, so that it is not changed. Where the list's IDs are known, a recipe
// that needs something of none of them is refused without one; money is left to the inventory, which sums it.
CraftingRecipe::Refusal CraftingRecipe::Check(Ref<Combatant> combatant, const List<Ref<IShortcut>>* items,
                                              CraftingListCreationType creationType,
                                              const std::unordered_set<int>* listedIDs) {
    Refusal refusal;
    // Comes first, as it also catches a null combatant, whose inventory is read below.
    if (!MeetsRequirement(combatant)) {
        refusal.requirement = true;
        return refusal;
    }
    if (!items) {
        refusal.from = combatant->Inventory();
        // Tested on the sums and not gain by gain: with 4 held, needs of 2 and 3 of the same item
        // would each pass alone, but the sum of 5 is refused.
        for (auto needed : GetSummedUpIngredients(combatant)) {
            if (!needed->Has(refusal.from)) {
                refusal.missing = needed;
                return refusal;
            }
        }
        return refusal;
    }
    auto summed = GetSummedUpIngredients(combatant);
    if (listedIDs) {
        for (auto needed : summed) {
            // Only a quick way to refuse. The set holds IDs without their types, so a listed
            // weapon 5 lets a needed item 5 pass here, and the scratch inventory below still has
            // the final say.
            if (needed->quantity >= 1 && needed->type != ItemDropType::Currency && !listedIDs->contains(needed->id)) {
                refusal.missing = needed;
                return refusal;
            }
        }
    }
    refusal.from = Make<Inventory>();
    for (auto item : *items) {
        // Copies go in, each with its full quantity, so the removals below leave the caller's
        // shortcuts as they are.
        refusal.from->AddAccess(item->GetCopy(item->Quantity()), false, false, false);
    }
    for (auto needed : summed) {
        if (!needed->Has(refusal.from)) {
            refusal.missing = needed;
            return refusal;
        }
        // What one ingredient takes is gone before the next is tested, and what is left at the end
        // is the surplus. The chance is switched off here, since an ingredient kept by a lucky
        // roll would look like surplus and make an exact list fail.
        needed->Remove(refusal.from, /*useChance=*/false, false, false);
    }
    if (creationType == CraftingListCreationType::Exact) {
        // An exact list must be used up completely, apart from money. If the recipe needs 2 of
        // item 4 and the list holds 3, the third one remains and the recipe is refused, while
        // spare money is ignored. For other creation types the surplus is not collected at all.
        ContentKinds leftover = ContentKinds::All();
        leftover.money = false;
        refusal.from->GetAll(leftover, -1, /*checkParent=*/false, refusal.left);
    }
    return refusal;
}

void CraftingRecipe::TraceRefusal(Ref<Combatant> combatant, const List<Ref<IShortcut>>* items,
                                  CraftingListCreationType creationType) {
    // Lives until the method returns, so it spans the whole repeated check.
    const EngineWrapper::KeptDraws kept;
    if (!combatant) {
        return;
    }
    // CanCreate only gives yes or no, so the check is run again to learn the reason. It is run
    // without the listed IDs on purpose: that early refusal returns before the inventory in from
    // is set, and the count below reads it.
    auto refusal = Check(combatant, items, creationType);
    const std::string holder = items ? "the crafting list holds " : "the crafter holds ";
    if (refusal.requirement) {
        TraceNothingMade(combatant, "its requirement fails for the crafter");
    } else if (refusal.missing) {
        // On the list path the ingredients tested earlier have already been taken out of the
        // scratch inventory, so this is what remains for the missing one. That is why the text
        // speaks of what is held beyond the other ingredients.
        const int held = refusal.from->GetCount(refusal.missing->CreateShortcut());
        TraceNothingMade(combatant, "it needs " + ToString(refusal.missing->quantity) + " \"" +
                                        refusal.missing->GetName() + "\", and " + holder + ToString(held) +
                                        (items ? " beyond its other ingredients" : ""));
    } else if (!refusal.left.IsEmpty()) {
        TraceNothingMade(combatant, "the crafting list holds \"" + refusal.left[0]->GetName() +
                                        "\" beyond its ingredients, and only an exact list is crafted from");
    }
}

void CraftingRecipe::TraceNothingMade(Ref<Combatant> combatant, const std::string& reason) {
    PlayTrace::Write("recipe \"" + GetName() + "\" for \"" + combatant->GetName() + "\": makes nothing, since " +
                     reason);
}

// Creating

void CraftingRecipe::CreateItem(Ref<Combatant> combatant, NotifyBool notify) {
    if (!combatant || !CanCreate(combatant)) {
        // Finding the reason costs a second check, so it is only done while events are traced.
        if (PlayTrace::Events()) {
            TraceRefusal(combatant);
        }
        TellRecipeResult(notify, false);
        return;
    }
    // The empty list makes Consume take the ingredients from the crafter's inventory.
    Begin(combatant, {}, notify);
}

// The list has to exist, even if it is empty, since it is read here and a null one would mean the
// inventory further on.
void CraftingRecipe::CreateItem(Ref<Combatant> combatant, Ref<ShortcutStock> items,
                                CraftingListCreationType creationType, NotifyBool notify) {
    if (!combatant || !CanCreate(combatant, items->Items(), creationType)) {
        if (PlayTrace::Events()) {
            // Needs a name of its own, because TraceRefusal takes a pointer to it and reads it
            // during the call.
            auto list = items->Items();
            TraceRefusal(combatant, &list, creationType);
        }
        TellRecipeResult(notify, false);
        return;
    }
    Begin(combatant, items, notify);
}

// Nothing is consumed before the pre-event has ended and its requirement holds.
void CraftingRecipe::Begin(Ref<Combatant> combatant, Ref<ShortcutStock> craftingList, NotifyBool notify) {
    // Built from the single gains and not from the sums, so events get one shortcut for each gain.
    // The ingredients' chances are not rolled yet, so the events also see ingredients that Consume
    // may leave with the crafter.
    auto ingredients = Make<ShortcutStock>();
    for (auto gain : ingredient) {
        if (auto shortcut = gain->CreateShortcut(combatant, combatant)) {
            ingredients->Add(shortcut);
        }
    }
    // The bound values fill the parameters in order: list receives the ingredients and from
    // receives the crafting list. Both are of the same type, so swapping them would still compile
    // and would consume from the wrong list.
    auto afterPreEvent = Bind(
        this,
        [this](Ref<Combatant> crafter, Ref<ShortcutStock> list, Ref<ShortcutStock> from, NotifyBool told) {
            if (!preEventRequirement->Check(crafter)) {
                if (PlayTrace::Events()) {
                    TraceNothingMade(crafter, "its preEventRequirement fails after its preGameEvent");
                }
                TellRecipeResult(told, false);
                return;
            }
            Consume(crafter, from);
            UseIngredients(crafter, list->Items(), told);
        },
        combatant, ingredients, craftingList, notify);
    // Without a pre-event the same two steps run at once, and preEventRequirement is not
    // consulted.
    if (!StartRecipeEvents(preGameEvent, combatant, ingredients->Items(), preEventPerItem, /*perItemNeedsMore=*/true,
                           afterPreEvent)) {
        Consume(combatant, craftingList);
        UseIngredients(combatant, ingredients->Items(), notify);
    }
}

// Each ingredient rolls its chance; from a crafting list only the list loses it.
void CraftingRecipe::Consume(Ref<Combatant> combatant, Ref<ShortcutStock> craftingList) {
    for (auto gain : ingredient) {
        // From the inventory, the gain rolls its own chance and can show notices and console
        // lines. From a crafting list, the roll happens while the shortcut is made; no shortcut
        // means that the ingredient is kept, and neither notices nor console lines are asked for.
        if (!craftingList) {
            gain->Remove(combatant->Inventory(), /*useChance=*/true, ingredientShowNotification, ingredientShowConsole);
        } else if (auto used = gain->CreateShortcutChance(combatant, combatant)) {
            ShortcutHelper::RemoveInventory(craftingList->Items(), used);
        }
    }
}

void CraftingRecipe::UseIngredients(Ref<Combatant> combatant, List<Ref<IShortcut>> items, NotifyBool notify) {
    // Stays empty unless the crafting waits, so the end of the event cannot lead to a second
    // Create after the direct one below.
    Notify finished;
    if (ingredientEventWait) {
        finished = Bind(
            this, [this](Ref<Combatant> crafter, NotifyBool told) { Create(crafter, told); }, combatant, notify);
    }
    // The event has to be started before the wait flag is tested; the other way round it would not
    // start at all when nothing waits for it. Only a started event that is waited for leaves
    // Create to the callback. With no event, Create follows at once even if waiting is switched
    // on.
    if (StartRecipeEvents(ingredientGameEvent, combatant, items, ingredientEventPerItem, /*perItemNeedsMore=*/true,
                          finished) &&
        ingredientEventWait) {
        return;
    }
    Create(combatant, notify);
}

// Lets Create treat both kinds of success alike. The values are matched by position, and the last
// four are all flags, so a changed order in one of the lists would compile and quietly mix up
// waiting, events per item, notices and console lines.
CraftingRecipe::Outcomes CraftingRecipe::OutcomesOf(bool critical) {
    if (critical) {
        return {critOutcome,
                critOutcomeGameEvent,
                critOutcomeEventWait,
                critOutcomeEventPerItem,
                critOutcomeShowNotification,
                critOutcomeShowConsole};
    }
    return {outcome,           outcomeGameEvent, outcomeEventWait, outcomeEventPerItem, outcomeShowNotification,
            outcomeShowConsole};
}

// A consumed recipe is used up before the roll, so a failure uses it up as it uses up the ingredients.
void CraftingRecipe::Create(Ref<Combatant> combatant, NotifyBool notify) {
    if (consume) {
        combatant->Inventory()->RemoveAccess(Make<CraftingRecipeShortcut>(RealID(), 1), 1, true, true);
    }
    auto game = Qarn::GameSettings();
    // Without useChance nothing is rolled and the crafting goes on as a success.
    if (useChance && !game->CheckRandom(chance->GetValue(combatant, combatant))) {
        if (PlayTrace::Events()) {
            TraceNothingMade(combatant, "its chance missed (its ingredients are used up all the same)");
        }
        Fail(combatant, notify);
        return;
    }
    // Rolled only after a success. With a chance of 50 and a critical chance of 20, about 10 in
    // 100 craftings are critical, 40 are plain successes and 50 fail.
    const bool critical = useCriticalChance && game->CheckRandom(criticalChance->GetValue(combatant, combatant));
    const auto made = OutcomesOf(critical);
    auto created = Make<ShortcutStock>();
    int total = 0;
    for (auto gain : made.gains) {
        // A gain that yields no shortcut is left out of the statistic, the total and the
        // inventory. The statistic counts a thing as made here, even if an event still delays its
        // arrival in the inventory.
        if (auto shortcut = gain->CreateShortcut(combatant, combatant)) {
            Qarn::Statistic()->ItemCreated(gain->id, shortcut->Quantity(), gain->type);
            created->Add(shortcut);
            // Adds up all outcomes for the notice, so 2 of one thing and 3 of another are reported
            // as 5.
            total = SaturatingAdd(total, shortcut->Quantity());
        }
    }
    PlayClip(critical ? criticalClip : successClip, critical ? criticalVolume : successVolume);
    // The own notice is chosen by the flag alone. If it is switched on but not set, nothing is
    // shown and the settings' notice does not step in.
    auto shown = ownNotifications ? finishedNotification : Qarn::InventorySettings()->notifications->recipeFinished;
    if (shown) {
        shown->Show(combatant, this, total);
    }
    // Runs once the outcome event has ended and puts the things into the inventory, whether or not
    // the crafting waited. It tells the caller only if it did wait, because otherwise Create has
    // told already and the notifier would be called twice.
    auto handOut = Bind(
        this,
        [](Ref<Combatant> crafter, Ref<ShortcutStock> list, NotifyBool told, bool notifies, bool logs, bool waits) {
            crafter->Inventory()->Add(list->Items(), notifies, logs);
            if (waits) {
                TellRecipeResult(told, true);
            }
        },
        combatant, created, notify, made.showNotification, made.showConsole, made.wait);
    if (!created->IsEmpty() && StartRecipeEvents(made.gameEvent, combatant, created->Items(), made.perItem,
                                                 /*perItemNeedsMore=*/false, handOut)) {
        // Without waiting, the caller hears of the success now, although the things reach the
        // inventory only when the event has ended. Code that looks for them from the notifier may
        // not find them yet.
        if (!made.wait) {
            TellRecipeResult(notify, true);
        }
        return;
    }
    // Reached when there is no event or nothing was made. An empty result still counts as a
    // success.
    combatant->Inventory()->Add(created->Items(), made.showNotification, made.showConsole);
    TellRecipeResult(notify, true);
}

void CraftingRecipe::Fail(Ref<Combatant> combatant, NotifyBool notify) {
    PlayClip(failClip, failVolume);
    auto shown = ownNotifications ? failedNotification : Qarn::InventorySettings()->notifications->recipeFailed;
    if (shown) {
        // The quantity is 0 because a failure makes nothing.
        shown->Show(combatant, this, 0);
    }
    auto gameEvent = failGameEvent ? failGameEvent->Get() : Ref<QarnGameEvent>();
    if (gameEvent) {
        // Left empty without failEventWait. The caller is then told at the end of this method, and
        // otherwise by the callback once the event has ended, so the result is reported on one of
        // the two ways only.
        Notify finished;
        if (failEventWait) {
            finished = Bind(
                this, [](NotifyBool told) { TellRecipeResult(told, false); }, notify);
        }
        Qarn::GameEventTicker()->StartEvent(gameEvent, Ref<Managed>(combatant), Ref<SelectedDataHandler>(),
                                            /*inPause=*/true, finished);
        if (failEventWait) {
            return;
        }
    }
    // Reached when there is no event, and when the event runs on without being waited for.
    TellRecipeResult(notify, false);
}

// A missing source, clip or sound channel leaves the crafting silent and has no other effect, so
// callers pass their clips on unchecked.
void CraftingRecipe::PlayClip(Ref<AssetSource<AudioClip>> source, float volume) {
    auto clip = source ? source->Get() : Ref<AudioClip>();
    if (!clip) {
        return;
    }
    if (auto sound = Qarn::Audio()->GetSoundChannel(channel)) {
        sound->PlayOneShot(clip, volume);
    }
}

}  // namespace QarnFramework
