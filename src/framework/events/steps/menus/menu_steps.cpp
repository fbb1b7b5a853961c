/*
 * Lets an event open, close and test menu screens and the main menu, and hand open menus and shops
 * to another user. The QARN_CLASS blocks register the stored settings and say what they mean; the
 * work is done in Apply, Holds or Execute. The longest path is the opening of a menu screen:
 * Execute settles the user, either at once or through a player's choice that comes back in
 * CombatantChosen, and both ways lead to CallScreen. CallScreen finds the inventories of an
 * exchange and, when the step waits, passes the event to the screen as its starter. In that case
 * the step does not call StepFinished itself, since the event would then go on while the screen is
 * still open.
 */
#include "framework/events/steps/menus/menu_steps.h"

#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_values.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/items/trade/item_collector.h"
#include "framework/items/trade/trade_enums.h"
#include "framework/journal/journal_handler.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/menu/dialogues/main_menu_choice.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CallMainMenuStep, InstantStep) {}

QARN_CLASS(CloseMainMenuStep, InstantStep) {}

QARN_CLASS(CallMenuScreenStep, BaseEventStep) {
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_STORED(wait, isInventoryExchange, setUser, selectCombatant, canCancelSelection, ownSelection);
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED(userObject, inventorySource, inventoryObject, boxID);
    QARN_STORED_WITH(sceneObjectID, Id(QarnDataType::SceneObject));
    QARN_STORED(inventorySource2, inventoryObject2, boxID2);
    QARN_STORED_WITH(sceneObjectID2, Id(QarnDataType::SceneObject));
    // Held, not stored, because it is running state and no setting: Execute fills it when the
    // player's choice opens, and CombatantChosen empties it.
    QARN_HOLDS(selectingEvent);
    QARN_MEANS(screenID, "The menu screen opened.");
    QARN_MEANS(wait, "The event waits until the menu screen has closed before `next`; off, it goes on at once.");
    QARN_MEANS(isInventoryExchange,
               "Opens the screen to move items between two inventories, the first as `inventorySource` says and the "
               "second as `inventorySource2`.");
    QARN_MEANS(setUser, "The screen is opened for a combatant of `userObject`; off, for whom it would show anyway.");
    QARN_MEANS(
        selectCombatant,
        "With `setUser`, the player first chooses the user among the group of the first combatant of `userObject`.");
    QARN_MEANS(canCancelSelection,
               "With `selectCombatant`, the player may close the choice, and the screen does not open.");
    QARN_MEANS(ownSelection,
               "With `selectCombatant`, the choice uses the combatant selection `selectionID`; off, the menus' own.");
    QARN_MEANS(selectionID, "With `ownSelection`, the combatant selection the player chooses the user in.");
    QARN_MEANS(userObject,
               "With `setUser`, the combatants the user is taken from: the first, alive where the screen asks for it.");
    QARN_MEANS(inventorySource,
               "With `isInventoryExchange`, the first inventory: the user's, that of `inventoryObject`, or the stored "
               "item box `boxID`.");
    QARN_MEANS(inventoryObject,
               "With the Object `inventorySource`, the combatant or item box object whose inventory is first.");
    QARN_MEANS(boxID, "With the Item Box `inventorySource`, the stored item box first; made when it does not exist.");
    QARN_MEANS(sceneObjectID, "With the Item Box `inventorySource`, the scene object that names the first box.");
    QARN_MEANS(inventorySource2,
               "With `isInventoryExchange`, the second inventory: the user's, that of `inventoryObject2`, or the "
               "stored item box `boxID2`.");
    QARN_MEANS(inventoryObject2,
               "With the Object `inventorySource2`, the combatant or item box object whose inventory is second.");
    QARN_MEANS(boxID2,
               "With the Item Box `inventorySource2`, the stored item box second; made when it does not exist.");
    QARN_MEANS(sceneObjectID2, "With the Item Box `inventorySource2`, the scene object that names the second box.");
}

QARN_CLASS(ChangeMenuUserStep, InstantStep) {
    QARN_STORED(changeMenuUser, changeShopUser, userObject);
    QARN_MEANS(changeMenuUser, "The open menu screens are used by the first combatant of `userObject` from now on.");
    QARN_MEANS(changeShopUser, "The open shop is used by the first combatant of `userObject` from now on.");
    QARN_MEANS(userObject, "The combatants the new user is taken from; the first.");
}

QARN_CLASS(CloseMenuScreenStep, InstantStep) {
    QARN_STORED(all);
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_STORED(clear);
    QARN_MEANS(all, "Closes every open menu screen, in place of `screenID`.");
    QARN_MEANS(screenID, "Without `all`, the menu screen closed.");
    QARN_MEANS(clear,
               "Before closing, the screen drops what it was to do on closing and lets the event waiting for it go on, "
               "clearing the screens that called it too.");
}

QARN_CLASS(IsMenuOpenStep, ConditionStep) {
    QARN_STORED(any);
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_MEANS(any, "`next` follows when any menu screen is open, in place of `screenID`.");
    QARN_MEANS(screenID, "Without `any`, `next` follows when this menu screen is open.");
}

namespace {

Ref<Combatant> FirstCombatant(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    // Empty entries in the selection are passed over, so the result is null only when no real
    // combatant was selected.
    for (auto combatant : SelectedCombatants(event, selection)) {
        if (combatant) {
            return combatant;
        }
    }
    return nullptr;
}

/// The first selected scene object with a collector of item boxes in it or below it, as a box's inventory.
Ref<IInventoryExchange> ItemBoxOfObjects(Ref<BaseEvent> event, Ref<EventObjectSetting> selection) {
    for (auto object : SelectedObjects(event, selection)) {
        // An empty object yields an empty list here, which lets the search go on with the next
        // object. Collectors of another type than Box are skipped too, so an object with a
        // different collector first and a box second still gives the box.
        for (auto collector : object ? object->GetComponentsInChildren<ItemCollector>() : List<Ref<ItemCollector>>()) {
            if (collector->collectionType == CollectionType::Box) {
                auto view = Make<ItemBoxCollectorInventory>(collector, /*callCollectionFinished=*/false);
                return view->Inventory();
            }
        }
    }
    return nullptr;
}

/// The stored box of that ID, made when it is missing; a box that nothing keeps when games keep no boxes.
Ref<IInventoryExchange> StoredItemBox(Ref<BaseEvent> event, Ref<EventString> boxID, int sceneObjectID) {
    const std::string id = boxID ? boxID->GetValue(event) : std::string();
    auto box = Qarn::Game()->Scene()->SetItemBox(id);
    if (!box) {
        box = Make<ItemBoxData>();
    }
    // The scene object serves as the content handed over with the box; the box itself is found by
    // its ID alone.
    auto content = As<IContent>(Qarn::SceneObjects()->Get(sceneObjectID));
    return Make<ItemBoxInventory>(box, content)->Inventory();
}

}  // namespace

// The main menu

void CallMainMenuStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::MainMenu()->menu->Show();
}

void CloseMainMenuStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::MainMenu()->menu->CloseMainMenu();
}

// Menu screens

void CallMenuScreenStep::SetData(Ref<DataObject> data) {
    // The base call comes first because it loads the stored fields, and `isInventoryExchange` is
    // read right after it.
    BaseEventStep::SetData(data);
    if (!isInventoryExchange) {
        return;
    }
    // Data with the key `inventoryIsUser` describes the sources as flags, and these replace both
    // loaded sources. For example, `inventoryIsUser` false without `inventoryIsUser2` gives Object
    // for the first and User for the second, although the field's own default for the second is
    // Object. Data without the first key keeps the sources as loaded, even if the second key is
    // there.
    if (auto isUser = data->Find<bool>("inventoryIsUser")) {
        inventorySource = *isUser ? CallMenuExchangeSource::User : CallMenuExchangeSource::Object;
        const bool isUser2 = data->Find<bool>("inventoryIsUser2").value_or(true);
        inventorySource2 = isUser2 ? CallMenuExchangeSource::User : CallMenuExchangeSource::Object;
    }
}

void CallMenuScreenStep::Execute(Ref<BaseEvent> event) {
    auto screen = Qarn::MenuScreens()->Get(screenID);
    // `selectCombatant` counts only together with `setUser`; with `setUser` off the screen opens
    // directly and no choice is shown.
    if (!(setUser && selectCombatant)) {
        if (setUser) {
            // When no fitting user is found the screen still opens, with whatever combatant it
            // already has.
            if (auto user = User(event, screen)) {
                screen->SetCombatant(user);
            }
        }
        CallScreen(event, screen);
        // Only a step that does not wait finishes here. With `wait`, CallScreen has already set
        // the next step and given the event to the screen.
        if (!wait) {
            event->StepFinished(next);
        }
        return;
    }
    auto user = FirstCombatant(event, userObject);
    // The choice needs a combatant whose group it can show. Without one the event goes on, even
    // with `wait`, because no screen will open that could resume it.
    if (!user) {
        event->StepFinished(next);
        return;
    }
    // The callback receives only the chosen combatant, so the event is kept here for it. It is set
    // before ShowSelect so that it is in place however soon the choice comes back.
    selectingEvent = event;
    const int selection = ownSelection ? selectionID : Qarn::MenuSettings()->comUserID;
    Qarn::CombatantSelections()->Get(selection)->ShowSelect(user, QARN_BIND(this, CombatantChosen), canCancelSelection);
    // The event goes on while the choice is still open; CombatantChosen may open the screen later,
    // but must then leave the event's steps alone.
    if (!wait) {
        event->StepFinished(next);
    }
}

Ref<Combatant> CallMenuScreenStep::User(Ref<BaseEvent> event, Ref<MenuScreen> screen) {
    for (auto combatant : SelectedCombatants(event, userObject)) {
        // With combatants A (dead) and B (alive), a screen with `aliveUser` gets B, and a screen
        // without it gets A. The status is not asked for unless the screen wants a living user.
        if (combatant && !(screen->aliveUser && combatant->Status()->IsDead())) {
            return combatant;
        }
    }
    return nullptr;
}

void CallMenuScreenStep::CombatantChosen(Ref<Combatant> chosen) {
    // Takes the event and empties the field in one go, so a further call finds nothing and
    // returns, and the step does not hold on to the event after the choice.
    auto event = std::exchange(selectingEvent, nullptr);
    if (!event) {
        return;
    }
    if (!chosen) {
        // A null choice means that no user was chosen, so the screen stays shut. A waiting event
        // must be released here or it would stay at this step; without `wait`, Execute has already
        // finished the step and a second call would advance the event twice.
        if (wait) {
            event->StepFinished(next);
        }
        return;
    }
    auto screen = Qarn::MenuScreens()->Get(screenID);
    screen->SetCombatant(chosen);
    CallScreen(event, screen);
}

void CallMenuScreenStep::CallScreen(Ref<BaseEvent> event, Ref<MenuScreen> screen) {
    // The inventories are found while the event is still at this step, so that the play trace tells of a missing one
    // here and not at the step that follows.
    Ref<IInventoryExchange> first;
    Ref<IInventoryExchange> second;
    if (isInventoryExchange) {
        first = Inventory(event, screen, inventorySource, inventoryObject, boxID, sceneObjectID);
        second = Inventory(event, screen, inventorySource2, inventoryObject2, boxID2, sceneObjectID2);
    }
    Ref<IEventStarter> starter;
    // The next step is set before the screen is shown, so the event already knows where to go on
    // when the screen resumes it. Without `wait` the starter stays null and the event is not
    // touched.
    if (wait) {
        event->SetNextStep(next);
        starter = event;
    }
    // An exchange takes the starter even when it is null, and likewise an inventory that was not
    // found; the plain screen has a separate call for each case.
    if (isInventoryExchange) {
        screen->ShowInventoryExchange(starter, first, second);
    } else if (starter) {
        screen->Show(starter);
    } else {
        screen->Show();
    }
}

Ref<IInventoryExchange> CallMenuScreenStep::Inventory(Ref<BaseEvent> event, Ref<MenuScreen> screen,
                                                      CallMenuExchangeSource source, Ref<EventObjectSetting> object,
                                                      Ref<EventString> box, int sceneObject) {
    switch (source) {
        case CallMenuExchangeSource::User: {
            // The screen's own combatant comes first, which is the one set by Execute or
            // CombatantChosen if `setUser` found one. Otherwise the active leader stands in, and
            // without a leader there is no inventory.
            auto user = screen->Combatant() ? screen->Combatant() : JournalHandler::ActiveLeader();
            return user ? Ref<IInventoryExchange>(user->Inventory()) : nullptr;
        }
        case CallMenuExchangeSource::Object:
            // A combatant wins over an item box: if the selection holds both, the combatant's
            // inventory is used, and boxes are searched only when no combatant is found.
            if (auto owner = FirstCombatant(event, object)) {
                return owner->Inventory();
            }
            return ItemBoxOfObjects(event, object);
        case CallMenuExchangeSource::ItemBox:
            return StoredItemBox(event, box, sceneObject);
    }
    // Reached only when the source holds a value outside the enum's three names.
    return nullptr;
}

void ChangeMenuUserStep::Apply(Ref<BaseEvent> event) {
    // Without a combatant the call is left out, so the present users of menus and shops stay as
    // they are.
    if (auto user = FirstCombatant(event, userObject)) {
        Qarn::Menu()->ChangeUser(user, changeMenuUser, changeShopUser);
    }
}

void CloseMenuScreenStep::Apply(Ref<BaseEvent> /*event*/) {
    // `clear` is passed along, so it applies to closing every menu as well as to closing one;
    // `screenID` is not read in this case.
    if (all) {
        Qarn::Menu()->CloseAllMenus(clear);
        return;
    }
    auto screen = Qarn::MenuScreens()->Get(screenID);
    // Clear has to run before Close, because Close would otherwise still act on what Clear is
    // there to drop.
    if (clear) {
        screen->Clear();
    }
    screen->Close();
}

std::string IsMenuOpenStep::GetNextName(int index) {
    // The names match the outcomes of Holds: 0 is the way taken when it is true, 1 when it is
    // false. Other indexes have no name.
    switch (index) {
        case 0:
            return "Open";
        case 1:
            return "Closed";
        default:
            return {};
    }
}

bool IsMenuOpenStep::Holds(Ref<BaseEvent> /*event*/) {
    auto menus = Qarn::Menu();
    // `screenID` is not read when `any` is set.
    return any ? menus->AnyMenu() : menus->IsMenuOpen(screenID);
}

}  // namespace QarnFramework::Events::Steps
