/*
 * Registers the stored options of the menus with their descriptions, loads them, and decides who
 * may be given an item by a drop. Loading goes through the base class first and then moves values
 * from older keys to where they now belong: some into this object, others into the text display
 * and cursor settings, which are reached through `Qarn` and must exist by then. `CanGive` combines
 * three of the drop options with the leader of the player's active group. `NewUISettings` is the
 * part for boxes built as objects.
 */
#include "framework/gui/boxes/menu_settings.h"

#include "framework/battle/display/target_information_display.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/bonus_display.h"
#include "framework/combatants/status/use_cost_display.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/tooltip_settings.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/values/text/text_settings.h"

namespace QarnFramework {

QARN_CLASS(MenuSettings, BaseSettings) {
    QARN_STORED_WITH(dragBoxID, Id(QarnDataType::GUIBox));
    // An ID like its neighbours, though its name does not end in one. Older data has it under
    // `dragCancelKeyID`, which `SetData` reads.
    QARN_STORED_WITH(dragCancelKey, Id(QarnDataType::InputKey));
    // The five combatant selections are fallbacks by purpose: user, ability, item, equipment and
    // giving.
    QARN_STORED_WITH(comUserID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(comAbilityID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(comItemID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(comEquipID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(comGiveID, Id(QarnDataType::CombatantSelection));
    QARN_STORED(guiSystemType, newUI, scrollSpeed, focusCursorOver, focusLeftClick, focusMiddleClick, focusRightClick,
                choiceMouseOver, choiceMouseOverUnlocked, choiceMouseOverUnfocused, choiceMouseOverDrag,
                defaultMaskMaterial, defaultIconSize, tooltip, preview, dropLayerMask, dropRayDistance,
                dropInteractFromRoot, dropInteractInChildren, dropInteractInParent, dropGivePlayer, dropGiveAllies,
                dropGiveEnemies, dragSetSelection, dropSetSelection, dragBlockTooltips, dragStartDistance, showDrag,
                dragUseChoiceLayout, dragContentLayout);
    QARN_STORED(skins, audio, inactive, okCancel, portraitPosition, headerSettings, choiceIcon, hudSETime, hudCheckTime,
                hudMask, hudDistance, useTurnFlash, hudTurnFlash, defaultMenuBG, generalMenuBG, defaultShopBG,
                generalShopBG, defaultSaveBG, generalSaveBG, defaultButtons, quantityRemove, quantityDrop, quantityGive,
                quantityBuy, quantitySell, modelView);
    QARN_MEANS(
        guiSystemType,
        "Whether boxes are drawn each frame by the immediate GUI or built once as objects of a canvas, by `newUI`.");
    QARN_MEANS(newUI, "The font, canvas and camera that boxes built as objects use.");
    QARN_MEANS(scrollSpeed, "How fast scrolling content moves, for boxes without their own speed.");
    QARN_MEANS(focusCursorOver, "A box takes the focus when the pointer moves over it.");
    QARN_MEANS(focusLeftClick, "A box takes the focus when it is clicked with the left button.");
    QARN_MEANS(focusMiddleClick, "A box takes the focus when it is clicked with the middle button.");
    QARN_MEANS(focusRightClick, "A box takes the focus when it is clicked with the right button.");
    // The three options that follow refine this one and mean nothing while it is off.
    QARN_MEANS(choiceMouseOver, "The pointer over a choice of the focused box selects it.");
    QARN_MEANS(choiceMouseOverUnlocked,
               "With `choiceMouseOver`, the pointer selects nothing while the cursor is locked.");
    QARN_MEANS(choiceMouseOverUnfocused,
               "With `choiceMouseOver`, the pointer selects choices in boxes without the focus too.");
    QARN_MEANS(choiceMouseOverDrag, "With `choiceMouseOver`, the pointer selects while something or a box is dragged.");
    QARN_MEANS(defaultMaskMaterial, "The material that masks images cut to a shape, where an image names none.");
    QARN_MEANS(defaultIconSize, "The size of icons in texts, for boxes without their own.");
    QARN_MEANS(tooltip, "When tooltips show, in which box, and whether a selection's preview shows as one.");
    QARN_MEANS(preview, "How status values show what a choice would change: colours and texts for gains and losses.");
    QARN_MEANS(dropLayerMask, "The layers a drop into the scene can land on.");
    QARN_MEANS(dropRayDistance, "How far into the scene a drop reaches from the camera.");
    // Decides where the search for a receiver starts. If the ray hits a hand that is a child of a
    // body, the drop goes to the body's root object with this on, and is looked for upwards from
    // the hand with it off.
    QARN_MEANS(dropInteractFromRoot,
               "A drop on an object is handed to the interactions and combatant of its root object.");
    QARN_MEANS(dropInteractInChildren,
               "A drop also reaches the interactions and combatants of the hit object's children.");
    QARN_MEANS(dropInteractInParent,
               "Stored and shown in the reference; nothing in play reads it yet: a drop looks in the parents whenever "
               "`dropInteractFromRoot` is off.");
    // The three giving options are read together in `CanGive`, where this one can only add
    // receivers. Members of the player's groups can still be reached through `dropGiveAllies`
    // while it is off.
    QARN_MEANS(dropGivePlayer, "Items can be given by dropping them on members of the player's groups.");
    QARN_MEANS(dropGiveAllies, "Items can be given by dropping them on combatants who are not enemies of the player.");
    QARN_MEANS(dropGiveEnemies, "Items can be given by dropping them on enemies of the player.");
    QARN_MEANS(dragSetSelection, "Starting to drag a choice selects it.");
    QARN_MEANS(dropSetSelection, "Dropping on a choice selects it.");
    QARN_MEANS(dragBlockTooltips, "No tooltip shows while something is dragged.");
    QARN_MEANS(dragStartDistance, "How far the pointer must move with the button down before a drag starts.");
    // The drag box and its layout options matter only with this on: `dragBoxID` names the box, and
    // `dragContentLayout` counts only while `dragUseChoiceLayout` is off.
    QARN_MEANS(showDrag, "What is dragged shows at the pointer in the box `dragBoxID`.");
    QARN_MEANS(dragBoxID, "The GUI box that shows what is dragged, with `showDrag`.");
    QARN_MEANS(dragCancelKey, "The key that drops nothing and ends a drag.");
    QARN_MEANS(dragUseChoiceLayout,
               "The drag box shows the dragged choice as it was laid out; off, by `dragContentLayout`.");
    QARN_MEANS(dragContentLayout, "How the drag box lays out what is dragged, without `dragUseChoiceLayout`.");
    QARN_MEANS(skins, "The images of boxes, name boxes, buttons and scroll bars, for boxes without their own.");
    QARN_MEANS(audio, "The sounds of boxes, for boxes without their own.");
    QARN_MEANS(inactive, "The colours of inactive choices, for boxes without their own.");
    QARN_MEANS(okCancel, "The ok and cancel buttons of boxes, for boxes without their own.");
    QARN_MEANS(portraitPosition, "Where portraits stand against their box, where nothing else places them.");
    QARN_MEANS(headerSettings, "How column headers look, for boxes without their own.");
    QARN_MEANS(choiceIcon, "The icon beside the selected choice, for boxes without their own.");
    // With 2 seconds and three status effects, a full round takes 6 seconds.
    QARN_MEANS(hudSETime, "Seconds each status effect shows before a combatant's HUD turns to the next.");
    QARN_MEANS(hudCheckTime, "Seconds between two checks of which HUDs a combatant in the scene shows.");
    QARN_MEANS(hudMask,
               "The layers the pointer's ray finds objects on, for HUDs that follow what the pointer is over.");
    QARN_MEANS(hudDistance, "How far the pointer's ray reaches into the scene, for HUDs that follow what it is over.");
    QARN_MEANS(useTurnFlash, "A combatant flashes by `hudTurnFlash` when its turn starts in battle.");
    QARN_MEANS(hudTurnFlash, "The colour flash at the start of a combatant's turn, with `useTurnFlash`.");
    // Default and general backgrounds are not alternatives. A screen with images of its own
    // replaces the default ones, while the general ones are shown in either case, so a screen
    // without its own can show both. Shops and save menus follow the same pattern.
    QARN_MEANS(defaultMenuBG, "The images shown behind menu screens that have no background of their own.");
    QARN_MEANS(generalMenuBG, "The images shown behind every menu screen, unless a screen hides them.");
    QARN_MEANS(defaultShopBG, "The images shown behind shops that have no background of their own.");
    QARN_MEANS(generalShopBG, "The images shown behind every shop.");
    QARN_MEANS(defaultSaveBG, "The images shown behind save and load menus that have no background of their own.");
    QARN_MEANS(generalSaveBG, "The images shown behind every save and load menu.");
    QARN_MEANS(defaultButtons,
               "The cancel, back and unequip entries that lists add where they have none of their own.");
    QARN_MEANS(comUserID, "The combatant selection that asks for a screen's user, where nothing names its own.");
    QARN_MEANS(comAbilityID,
               "The combatant selection that asks for an ability's target, where the ability names none.");
    QARN_MEANS(comItemID, "The combatant selection that asks for an item's target, where the item names none.");
    QARN_MEANS(comEquipID, "The combatant selection that asks who wears a piece of equipment, where it names none.");
    QARN_MEANS(comGiveID, "The combatant selection that asks whom to give something to, where the action names none.");
    // Each way of changing a quantity has its own fallback, so that buying, for example, can ask
    // differently from dropping.
    QARN_MEANS(quantityRemove, "The quantity selection for removing things, where nothing names its own.");
    QARN_MEANS(quantityDrop, "The quantity selection for dropping things, where nothing names its own.");
    QARN_MEANS(quantityGive, "The quantity selection for giving things, where nothing names its own.");
    QARN_MEANS(quantityBuy, "The quantity selection for buying, where nothing names its own.");
    QARN_MEANS(quantitySell, "The quantity selection for selling, where nothing names its own.");
    QARN_MEANS(modelView, "The camera and lights that show combatants' models in boxes.");
}

// The camera options form a chain. Without `useScreenSpaceCamera` none of them matters. With it,
// `useMainCamera` takes the game's camera; otherwise `findCamera` searches, and
// `mainCameraFallback` steps in only when that search finds nothing.
QARN_CLASS(NewUISettings, BaseData) {
    QARN_STORED(defaultFont, pixelDragThreshold, layer, usePointerOverWorldObject, pixelPerfect, sortingOrder,
                useScreenSpaceCamera, planeDistance, nearPlaneOffset, useMainCamera, mainCameraFallback, findCamera);
    QARN_MEANS(defaultFont, "The font of texts in boxes built as objects, where a text names none.");
    // Counted in pixels and meant for built boxes; `dragStartDistance` in `MenuSettings` is a
    // separate option.
    QARN_MEANS(pixelDragThreshold, "How many pixels the pointer moves before a press on a built box becomes a drag.");
    QARN_MEANS(layer, "The object layer the canvas and the built boxes are on.");
    QARN_MEANS(usePointerOverWorldObject,
               "The pointer over any widget of the canvas, not only over a box, counts as over the GUI.");
    QARN_MEANS(pixelPerfect, "The canvas places its widgets on whole pixels.");
    QARN_MEANS(sortingOrder, "The canvas's place in the drawing order among other canvases.");
    QARN_MEANS(useScreenSpaceCamera,
               "The canvas is drawn in front of a camera, `planeDistance` before it, instead of over the screen.");
    // With `nearPlaneOffset` on, a distance of 1 and a near plane at 0.3 put the canvas 1.3 in
    // front of the camera; with it off, 1.
    QARN_MEANS(planeDistance, "How far in front of the camera the canvas stands, with `useScreenSpaceCamera`.");
    QARN_MEANS(nearPlaneOffset,
               "`planeDistance` is counted from the camera's near clipping plane instead of the camera.");
    QARN_MEANS(useMainCamera,
               "With `useScreenSpaceCamera`, the canvas stands before the game's camera; off, before the camera that "
               "`findCamera` finds.");
    QARN_MEANS(mainCameraFallback, "Without `useMainCamera`, the game's camera is taken when `findCamera` finds none.");
    QARN_MEANS(findCamera, "How the camera of the canvas is found, without `useMainCamera`.");
}

// Each older key is looked for separately, so data that has only some of them is taken over as far
// as it goes.
void MenuSettings::SetData(Ref<DataObject> data) {
    // Must come first: the values taken from older keys below are set last and win over what the
    // base class put in the same fields.
    BaseSettings::SetData(data);
    // Older projects kept the text displays, a tooltip option, the cursors and the drag cancel key here.
    if (auto costs = data->GetFile("useCostDisplay")) {
        // `useCostDisplay` stands for the whole group. Without it none of the four displays is
        // touched, even if one of the other keys is there.
        auto display = Qarn::TextDisplaySettings();
        // The existing display objects are filled, not replaced, so references to them stay good.
        display->useCostDisplay->SetData(costs);
        display->bonusDisplay->SetData(data->GetFile("bonusDisplay"));
        display->targetInfoDisplay->SetData(data->GetFile("targetInfoDisplay"));
        display->combatantChoice->SetData(data->GetFile("combatantChoice"));
    }
    if (auto selection = data->Find<bool>("selectionTooltip")) {
        // The test above asks whether the key is there, not what it holds, so a stored false is
        // taken over too.
        tooltip->selectionTooltip = *selection;
    }
    // Called for all data, old or new; there is no test of the key here.
    defaultMaskMaterial->Upgrade(data, "defaultMaskMaterial");
    if (auto cursors = data->GetFile("cursorSettings")) {
        // The cursors have a settings object of their own, which takes the whole older block.
        Qarn::CursorSettings()->SetData(cursors);
    }
    if (auto key = data->Find<int>("dragCancelKeyID")) {
        // Again only the key's presence counts, so an ID of 0 is taken over like any other.
        dragCancelKey = *key;
    }
}

// Tells whether a combatant may receive an item by a drop. Without a combatant, or without a
// leader to compare it with, the answer is no, whatever the options say. After that, membership in
// a player's group is tested before enmity, so `dropGivePlayer` can allow what the other two
// options would refuse.
bool MenuSettings::CanGive(Ref<Combatant> combatant) const {
    if (combatant.IsNull()) {
        return false;
    }
    auto group = Qarn::Game()->ActiveGroup();
    // A missing group becomes a null leader, so the one test below covers both cases.
    auto leader = group ? group->Leader() : Ref<Combatant>();
    if (leader.IsNull()) {
        // Applies to members of the player's groups too, as their test comes later.
        return false;
    }
    // Any of the player's groups counts, not only the active one.
    if (dropGivePlayer && combatant->Group() && combatant->Group()->IsPlayerGroup()) {
        // When this test fails the combatant is not refused yet; the last line still judges it as
        // an enemy or an ally.
        return true;
    }
    // Whoever is not an enemy of the leader counts as an ally here, including neutral combatants
    // and the player's own. With only `dropGiveAllies` on, a group member and a bystander can both
    // receive items and an enemy cannot; with only `dropGiveEnemies` on, it is the reverse.
    return leader->IsEnemy(combatant) ? dropGiveEnemies : dropGiveAllies;
}

// Only the font has an older form to take over. As in `MenuSettings`, this happens after the base
// class has loaded.
void NewUISettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    defaultFont->Upgrade(data, "defaultFont");
}

}  // namespace QarnFramework
