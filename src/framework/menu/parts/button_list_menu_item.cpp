/*
 * Turns a stored button definition into an action: Selected switches on `type` and opens a screen,
 * saves, loads, quits, calls a global event, closes the screen or starts an event.
 * CheckRequirements answers whether the button is active, and the small queries tell a menu what
 * pressing it would involve. Selected asks neither for the requirements nor for a combatant, so a
 * caller has to consult CheckRequirements and IsCombatantSelection first, and use
 * CallCombatantSelection where a combatant is to be chosen. Each use of `screenID` to find a
 * screen goes through CalledScreen, which copes with an ID that names none.
 */
#include "framework/menu/parts/button_list_menu_item.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/saves/save_dialogue.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/content_button.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/menu/dialogues/exit_choice.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/requirements/requirement.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

QARN_CLASS(ButtonListMenuItem, BaseData) {
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(eventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED_WITH(reqID, Id(QarnDataType::Requirement));
    QARN_STORED(type, closeAlreadyOpenedScreen, selectCom, useCombatantPart, ownSelection, gameEvent, closeScreen,
                closeAfterSave, button, reqHide, useReq, requirement);
    QARN_MEANS(type,
               "What the button does: open a menu screen, save, load, quit to the main menu, call a global event, "
               "close the screen, or start an event.");
    QARN_MEANS(screenID, "The menu screen the button opens.");
    QARN_MEANS(closeAlreadyOpenedScreen, "Pressing the button while its screen is open closes that screen instead.");
    QARN_MEANS(selectCom,
               "The player first chooses the combatant the opened screen is for; off, the screen opens for this "
               "screen's user.");
    QARN_MEANS(useCombatantPart,
               "With `selectCom`, the combatant is chosen in a combatant part of this screen, where there is one, "
               "instead of a combatant selection.");
    QARN_MEANS(ownSelection,
               "With `selectCom`, the combatant selection `selectionID` asks instead of the menu settings' one.");
    QARN_MEANS(selectionID, "The combatant selection that asks, with `ownSelection`.");
    QARN_MEANS(eventID, "The global event the button calls, with that kind.");
    QARN_MEANS(gameEvent, "The event the button starts, with that kind, for the screen's user.");
    QARN_MEANS(closeScreen, "For saving and loading, this screen closes first.");
    QARN_MEANS(closeAfterSave, "With `closeScreen`, the screen does not open again after saving.");
    QARN_MEANS(button, "The button's text, icon and description in each language.");
    QARN_MEANS(reqHide, "A button whose requirements fail is left out; off, it shows inactive.");
    QARN_MEANS(useReq, "The requirement `reqID` must hold for the button to be active.");
    QARN_MEANS(reqID, "The requirement the button needs, with `useReq`.");
    QARN_MEANS(requirement, "Conditions on the screen's user for the button to be active.");
}

namespace {

/// The screen that an ID names, or none when it names none.
Ref<MenuScreen> CalledScreen(int id) {
    auto screens = Qarn::MenuScreens();
    // Both ends of the range are tested before the lookup. With three screens, the IDs 0 to 2 give
    // a screen, while -1 and 3 give an empty Ref that the caller has to test for.
    return id >= 0 && id < screens->Count() ? screens->Get(id) : Ref<MenuScreen>();
}

}  // namespace

// Older data stored the button as a bare list of its language entries.
void ButtonListMenuItem::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Runs after the base class has read the fields, so the upgraded texts are what remains in
    // `button`.
    if (data->ContainsArray<DataObject>("button")) {
        button->DataUpgrade(data->GetFileArray("button"));
    }
}

bool ButtonListMenuItem::CheckRequirements(Ref<Combatant> user) const {
    // `reqID` is looked up only with `useReq`, so an ID left over from an earlier setting has no
    // effect. Both conditions must hold: a failing requirement ends the check before the user is
    // looked at.
    if (useReq && !Qarn::Requirements()->Get(reqID)->Check()) {
        return false;
    }
    return requirement->Check(user);
}

bool ButtonListMenuItem::IsCallSingleScreen() const {
    // `screenID` keeps its value when the button has another kind, so the kind is tested first.
    // Any other kind, or an ID without a screen, gives false.
    auto screen = type == ButtonListMenuItemType::MenuScreen ? CalledScreen(screenID) : Ref<MenuScreen>();
    return screen && screen->singleScreen;
}

bool ButtonListMenuItem::ResumeMusic() const {
    if (type != ButtonListMenuItemType::MenuScreen) {
        return true;
    }
    auto screen = CalledScreen(screenID);
    // A missing screen counts as one without music, so the answer is false only for a screen that
    // exists and has `ownMusic` set.
    return !screen || !screen->ownMusic;
}

void ButtonListMenuItem::CallCombatantSelection(Ref<BaseMenuPart> parent) {
    // A combatant part of the parent's screen gets the first chance. When there is no such screen,
    // or the part does not take the request and returns false, the combatant selection below asks
    // instead.
    if (useCombatantPart && parent->Screen() && parent->Screen()->CombatantPartSelection(this, parent)) {
        return;
    }
    const int id = ownSelection ? selectionID : Qarn::GUI()->Settings()->comUserID;
    Qarn::CombatantSelections()->Get(id)->ShowMenu(this, parent);
}

// Carries out the button for `origin`, the screen it stands on. `origin` must not be empty, since
// nearly every kind takes the combatant from it, closes it or hands it on.
void ButtonListMenuItem::Selected(Ref<MenuScreen> origin) {
    switch (type) {
        case ButtonListMenuItemType::MenuScreen: {
            auto screen = CalledScreen(screenID);
            if (!screen) {
                return;
            }
            // Tested before the combatant is set, so that a press which only closes the open
            // screen leaves that screen's combatant alone.
            if (closeAlreadyOpenedScreen && Qarn::Menu()->IsMenuOpen(screenID)) {
                screen->Close();
                return;
            }
            // With `selectCom` this screen's user is not handed over, so a combatant set on the
            // called screen beforehand is not overwritten.
            if (!selectCom) {
                screen->SetCombatant(origin->Combatant());
            }
            screen->Show(Ref<IEventStarter>(origin));
            break;
        }
        case ButtonListMenuItemType::Save: {
            if (closeScreen) {
                origin->Close();
            }
            // This is what opens once saving is done. `closeAfterSave` counts only together with
            // `closeScreen`: with both on, nothing is passed, and in the other three combinations
            // `origin` is. With `closeScreen` alone, the screen therefore closes now and comes
            // back after saving.
            auto saved = closeScreen && closeAfterSave ? Ref<IChoiceSimple>() : Ref<IChoiceSimple>(origin);
            Qarn::SaveGameMenu()->saveMenu->Show(origin, saved, {});
            break;
        }
        case ButtonListMenuItemType::Load:
            if (closeScreen) {
                origin->Close();
            }
            // `origin` is passed even when it has just been closed; loading has no counterpart to
            // `closeAfterSave`.
            Qarn::SaveGameMenu()->loadMenu->Show(origin, {});
            break;
        case ButtonListMenuItemType::ExitGame:
            Qarn::MainMenu()->exitChoice->Show(origin, {}, {});
            break;
        case ButtonListMenuItemType::GlobalEvent:
            Qarn::GlobalEvents()->CallGlobalEvent(eventID, origin->Combatant());
            break;
        case ButtonListMenuItemType::Close:
            origin->Close();
            break;
        case ButtonListMenuItemType::GameEvent:
            // With no event set, the button does nothing.
            if (auto asset = AssetOf(gameEvent)) {
                // The screen's user fills both combatant arguments, and the event takes over the
                // screen's pause setting.
                Qarn::GameEventTicker()->StartEvent(asset, origin->Combatant(), origin->Combatant(), {}, {},
                                                    origin->pauseGame, {});
            }
            break;
    }
}

}  // namespace QarnFramework
