/*
 * Stores the project's general control settings, brings data of older projects into their present
 * form, and puts the player's components on an object or takes them off. Loading runs in a fixed
 * order: the stored fields first, then the older forms on top of them, and last the values that
 * are derived from other settings. The add and remove calls work on whichever object they are
 * given and keep no record of it, so the caller pairs them.
 */
#include "framework/game/control/game_controls_settings.h"

#include "engine/scene/engine_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/game/control/custom_control_settings.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/player/player_control_settings.h"
#include "framework/gui/boxes/menu_controls.h"

namespace QarnFramework {

QARN_CLASS(GameControlsSettings, BaseSettings) {
    QARN_STORED_WITH(pauseKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(memberPlusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(memberMinusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(abilityPlusKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(abilityMinusKey, Id(QarnDataType::InputKey));
    QARN_STORED(cursorTimeout, cursorHoldTimeout, clickTimeout, menuControls, pauseTime, freezePause, switchOnlyBattle,
                switchNotDead, switchPlayer, switchField, switchTurnBased, switchActiveTime, switchRealTime,
                switchPhase, switchMenuUser, switchMenuActiveTime, switchMenuRealTime, loopAbilityLevels, interaction,
                playerComponent, playerControl, cameraControl, customControl);
    QARN_MEANS(cursorTimeout,
               "Seconds of real time between two steps of a cursor moved by a held key or axis in boxes and number "
               "inputs, at first.");
    QARN_MEANS(cursorHoldTimeout,
               "Seconds between two steps of a box's cursor once the key has been held past the first step.");
    QARN_MEANS(clickTimeout,
               "Seconds within which a second click or tap counts as a double click, for the mouse and touch "
               "controls and for clicks on a box's choices.");
    QARN_MEANS(menuControls,
               "The keys and mouse buttons that work GUI boxes and menus (accept, cancel, the cursor axes, "
               "scrolling), for boxes and menu parts without controls of their own.");
    QARN_MEANS(pauseKey, "The input key that pauses the game, and ends the pause when pressed again.");
    QARN_MEANS(pauseTime, "A pause by `pauseKey` stops the count of play time too.");
    QARN_MEANS(freezePause, "During a pause by `pauseKey` the engine's time stands still.");
    QARN_MEANS(memberPlusKey,
               "The input key that gives control to the next member of the player's group, or the next battle menu, by "
               "the `switch` keys.");
    QARN_MEANS(memberMinusKey, "The input key that gives control to the previous member, or the previous battle menu.");
    QARN_MEANS(switchOnlyBattle, "A switch goes only to members of the battle group.");
    QARN_MEANS(switchNotDead, "A switch passes over dead members.");
    QARN_MEANS(switchPlayer,
               "The member keys switch the controlled member, in the field and battles by the keys below; in a "
               "real-time battle they also take the player to the member whose battle menu they switch to.");
    QARN_MEANS(switchField,
               "With `switchPlayer`, members can be switched outside battle while the controls are not blocked.");
    QARN_MEANS(switchTurnBased, "With `switchPlayer`, members can be switched in turn-based battles.");
    QARN_MEANS(switchActiveTime, "With `switchPlayer`, members can be switched in active time battles.");
    QARN_MEANS(switchRealTime, "With `switchPlayer`, members can be switched in real-time battles.");
    QARN_MEANS(switchPhase, "With `switchPlayer`, members can be switched in phase battles.");
    QARN_MEANS(switchMenuUser,
               "While more than one battle menu is open, the member keys switch between them, in the systems the next "
               "keys allow.");
    QARN_MEANS(switchMenuActiveTime, "With `switchMenuUser`, battle menus can be switched in active time battles.");
    QARN_MEANS(switchMenuRealTime, "With `switchMenuUser`, battle menus can be switched in real-time battles.");
    QARN_MEANS(abilityPlusKey, "The input key that raises the level used of the ability selected in the battle menu.");
    QARN_MEANS(abilityMinusKey, "The input key that lowers the level used of the ability selected in the battle menu.");
    QARN_MEANS(loopAbilityLevels, "Changing the level used past the highest or lowest goes round to the other end.");
    QARN_MEANS(interaction, "How the player starts interactions and how far away they work.");
    QARN_MEANS(playerComponent,
               "Components, by class name, added to the player's object when it takes control, and removed when it "
               "gives control up.");
    QARN_MEANS(playerControl, "The control that moves the player.");
    QARN_MEANS(cameraControl, "The control that moves the camera.");
    QARN_MEANS(customControl,
               "Components of the game's own that are switched on and off with the player's and camera's controls.");
}

namespace {

// Builds behaviours from the `behaviours` array of an older player or camera control. A null
// `control`, as when the data has no such object, gives an empty list, so the caller can join both
// lists without a test.
List<Ref<ControlBehaviour>> OlderBehaviours(Ref<DataObject> control, bool camera) {
    List<Ref<ControlBehaviour>> behaviours;
    if (!control) {
        return behaviours;
    }
    for (auto entry : control->GetFileArray("behaviours")) {
        auto behaviour = Make<ControlBehaviour>();
        // A null entry still yields a behaviour with default values, so the list keeps the length
        // and order of the array.
        if (entry) {
            behaviour->SetData(entry);
        }
        // Both types default to Player, which suits entries of the player control. For the camera
        // they are set after `SetData`, so that loading cannot put them back.
        if (camera) {
            behaviour->blockType = CustomControlType::Camera;
            behaviour->objectType = CustomControlType::Camera;
        }
        behaviours.Add(behaviour);
    }
    return behaviours;
}

}  // namespace

// The order matters: the upgrade may replace `interaction` and the menu keys, and the fallbacks
// below read both. `data` must not be null, since it is asked directly for what it contains.
void GameControlsSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    UpgradeOlderControls(data);
    // An interact key of -1 stands for the menu's accept key. Done before the upgrade, this would
    // copy the default accept key instead of the one that older data brings: with an `acceptKey`
    // of 4 there, the interact key has to become 4.
    if (interaction->interactKey == -1) {
        interaction->interactKey = menuControls->acceptKeyID;
    }
    // Data without a hold timeout takes over the first one, so the cursor keeps a single pace.
    // With a stored `cursorTimeout` of 0.4 and no `cursorHoldTimeout`, both are 0.4 and not 0.4
    // and 0.25.
    if (!data->Contains<float>("cursorHoldTimeout")) {
        cursorHoldTimeout = cursorTimeout;
    }
}

// Older projects kept the custom behaviours with the player and camera controls, the interaction settings at the
// top, and the menu keys as plain numbers.
void GameControlsSettings::UpgradeOlderControls(Ref<DataObject> data) {
    // The presence of `customControl` tells the present form from the older one. Without it the
    // list is replaced as a whole, the player's entries before the camera's; when neither control
    // holds any, it ends up empty.
    if (!data->Contains(DataKind::Object, "customControl")) {
        auto behaviours = OlderBehaviours(data->GetFile("playerControl"), /*camera=*/false);
        behaviours.AddRange(OlderBehaviours(data->GetFile("cameraControl"), /*camera=*/true));
        customControl->behaviours = behaviours;
    }
    // Here the interaction fields lie in the settings object itself, so that whole object is
    // handed over and `interaction` picks out the fields it knows.
    if (data->Contains<bool>("addIC")) {
        interaction->SetData(data);
    }
    // `acceptKey` alone decides whether the older menu keys are read. The other three keep their
    // present value when they are missing, so data with only `acceptKey` changes nothing else.
    if (auto acceptKey = data->Find<int>("acceptKey")) {
        menuControls->acceptKeyID = *acceptKey;
        menuControls->cancelKeyID = data->GetOr("cancelKey", menuControls->cancelKeyID);
        menuControls->verticalAxisID = data->GetOr("verticalAxis", menuControls->verticalAxisID);
        menuControls->horizontalAxisID = data->GetOr("horizontalAxis", menuControls->horizontalAxisID);
    }
}

// The player control goes on first, then the listed classes in their order. A class that the
// object already has is not added a second time, so calling this again for the same object adds no
// second copy of a listed component.
void GameControlsSettings::AddPlayerComponents(Ref<WorldObject> object) {
    if (!object) {
        return;
    }
    playerControl->AddPlayerControl(object);
    for (const auto& name : playerComponent) {
        if (!ComponentHelper::Get(object, name)) {
            ComponentHelper::Add(object, name);
        }
    }
}

// Takes off in the same order as `AddPlayerComponents` puts on. A listed component is destroyed
// wherever it is found on the object, even if it was there before control was taken; a name that
// finds nothing is passed over.
void GameControlsSettings::RemovePlayerComponents(Ref<WorldObject> object) {
    if (!object) {
        return;
    }
    playerControl->RemovePlayerControl(object);
    for (const auto& name : playerComponent) {
        if (auto component = ComponentHelper::Get(object, name)) {
            Destroy(component);
        }
    }
}

}  // namespace QarnFramework
