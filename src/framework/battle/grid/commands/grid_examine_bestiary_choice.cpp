/*
 * Governs a bestiary box that opens while combatants on the battle grid are examined. The owner
 * first asks the check methods whether the call key is pressed and whether the box may appear for
 * a combatant, then calls `Show` or `Close`; the base class runs the box itself. Opening takes the
 * player and camera blocks that the settings ask for and closing gives them back, so the two must
 * stay paired. The opening and closing sounds are played at the same steps.
 */
#include "framework/battle/grid/commands/grid_examine_bestiary_choice.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/commands/grid_examine_settings.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(GridExamineBestiaryChoice, BestiaryChoice) {
    QARN_STORED(showForPlayer, showForAllies, showForEnemies, autoShow, useCallKey, callCursorOver, closeOn2nd,
                closeOn2ndSameCombatant, blockPlayerControl, blockCameraControl, channel, openAudio, openVolume,
                closeAudio, closeVolume, useUser, hideForUser);
    // `callKey` is looked up in the input key settings, so it is stored as the id of an input key
    // and not as a plain number.
    QARN_STORED_WITH(callKey, Id(QarnDataType::InputKey));
    QARN_MEANS(showForPlayer, "The box shows for the player's combatants.");
    QARN_MEANS(showForAllies, "The box shows for allies.");
    QARN_MEANS(showForEnemies, "The box shows for enemies.");
    QARN_MEANS(autoShow,
               "The box shows as soon as a combatant is examined; off, when the examine command is accepted on it.");
    QARN_MEANS(useCallKey, "The box is opened by `callKey`, without `autoShow`.");
    QARN_MEANS(callKey, "The input key that opens the box, with `useCallKey`.");
    QARN_MEANS(callCursorOver,
               "`callKey` opens the box for the combatant under the cursor in place of the selected cell's.");
    QARN_MEANS(closeOn2nd, "Pressing `callKey` again closes the open box.");
    QARN_MEANS(closeOn2ndSameCombatant, "With `closeOn2nd`, only when the key is pressed for the same combatant.");
    QARN_MEANS(blockPlayerControl, "While the box is shown, the player control is off.");
    QARN_MEANS(blockCameraControl, "While the box is shown, the camera control is off.");
    QARN_MEANS(channel, "The sound channel of `openAudio` and `closeAudio`.");
    QARN_MEANS(openAudio, "The sound as the box opens.");
    QARN_MEANS(openVolume, "The volume of `openAudio`.");
    QARN_MEANS(closeAudio, "The sound as the box closes.");
    QARN_MEANS(closeVolume, "The volume of `closeAudio`.");
    QARN_MEANS(useUser, "The box shows the examining combatant, or the battle leader, in place of the examined one.");
    QARN_MEANS(hideForUser, "The box does not show for the combatant that examines.");
}

void GridExamineBestiaryChoice::SetData(Ref<DataObject> data) {
    BestiaryChoice::SetData(data);
    // A plain clip under `openAudio` marks data from before the asset sources; this one test
    // decides for both sounds.
    if (data && data->Contains(DataKind::AudioClip, "openAudio")) {
        openAudio->Upgrade(data, "openAudio");
        closeAudio->Upgrade(data, "closeAudio");
    }
}

bool GridExamineBestiaryChoice::CheckCall() {
    return !autoShow && useCallKey && Qarn::InputKeys()->Get(callKey)->GetButton();
}

// With the box open for A and `closeOn2ndSameCombatant` on, a press for A gives true and the
// caller closes the box. A press for B gives false, and the caller goes on to show B.
bool GridExamineBestiaryChoice::CheckCloseCall(Ref<QarnFramework::Combatant> called) {
    return useCallKey && closeOn2nd && IsOpen() && (!closeOn2ndSameCombatant || called == combatant);
}

// `hideForUser` is tested first, so it wins over `showForPlayer`. A null `user` hides nobody.
bool GridExamineBestiaryChoice::CheckShow(Ref<QarnFramework::Combatant> user, Ref<QarnFramework::Combatant> examined) {
    if (!examined || (hideForUser && examined == user)) {
        return false;
    }
    if (examined->IsPlayerControlled()) {
        return showForPlayer;
    }
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : Ref<QarnFramework::Combatant>();
    // Sides are judged from the active group's leader. Without a group or leader, a combatant the
    // player does not control falls under `showForAllies`.
    return leader && leader->IsEnemy(examined) ? showForEnemies : showForAllies;
}

bool GridExamineBestiaryChoice::CheckTick(Ref<GUIBox> origin) {
    // The turn can pass to the shown combatant while the box is open, so the `hideForUser` rule is
    // tested again on each tick.
    if (hideForUser && combatant && origin == box && Qarn::Battle()->SelectingCombatant() == combatant) {
        canceled = true;
        box->InitOut();
    }
    return BestiaryChoice::CheckTick(origin);
}

void GridExamineBestiaryChoice::Show(Ref<QarnFramework::Combatant> shown, bool asAcceptDialogue, bool cancellable,
                                     NotifyBool onClosed, NotifyCheck onTick) {
    // Without a combatant nothing opens, so nothing may stay blocked.
    if (shown && !IsOpen()) {
        // Must come before the base call, which opens the box. Showing A and then B without
        // closing adds +1 once, and a single close takes it back with -1.
        UseControlBlocks(1);
    }
    if (shown) {
        PlayOpenAudio();
    }
    BestiaryChoice::Show(shown, asAcceptDialogue, cancellable, onClosed, onTick);
}

void GridExamineBestiaryChoice::Close() {
    // The examine settings call this freely on boxes that are not open; the test keeps such calls
    // from lowering the blocks or playing the sound.
    if (IsOpen()) {
        UseControlBlocks(-1);
        PlayCloseAudio();
        BestiaryChoice::Close();
    }
}

void GridExamineBestiaryChoice::Closed(Ref<GUIBox> origin) {
    // A notice from a box other than the current one must not release the blocks that the current
    // one holds.
    if (origin && origin == box) {
        UseControlBlocks(-1);
        PlayCloseAudio();
    }
    BestiaryChoice::Closed(origin);
}

void GridExamineBestiaryChoice::Canceled(Ref<GUIBox> /*origin*/) {
    if (canCancel && GUIBox::IsActive(box)) {
        canceled = true;
        box->Audio()->PlayCancel();
        // The close goes through the examine settings, so the other boxes without `autoShow` close
        // too and the flag for called boxes is brought up to date.
        Qarn::BattleSystem()->gridSettings->examine->CloseCombatantInfoBox(false);
    }
}

// `change` is 1 on opening and -1 on closing. Switching a block setting while the box is open
// would leave the two unmatched.
void GridExamineBestiaryChoice::UseControlBlocks(int change) {
    if (blockPlayerControl) {
        Qarn::Control()->SetBlockPlayer(change, true);
    }
    if (blockCameraControl) {
        Qarn::Control()->SetBlockCamera(change, true);
    }
}

void GridExamineBestiaryChoice::PlayOpenAudio() {
    if (auto clip = AssetOf(openAudio); clip && Qarn::Audio()) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(clip, openVolume);
    }
}

void GridExamineBestiaryChoice::PlayCloseAudio() {
    if (auto clip = AssetOf(closeAudio); clip && Qarn::Audio()) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(clip, closeVolume);
    }
}

}  // namespace QarnFramework
