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
    QARN_STORED_WITH(callKey, Id(QarnDataType::InputKey));
}

void GridExamineBestiaryChoice::SetData(Ref<DataObject> data) {
    BestiaryChoice::SetData(data);
    if (data && data->Contains(DataKind::AudioClip, "openAudio")) {
        openAudio->Upgrade(data, "openAudio");
        closeAudio->Upgrade(data, "closeAudio");
    }
}

bool GridExamineBestiaryChoice::CheckCall() {
    return !autoShow && useCallKey && Qarn::InputKeys()->Get(callKey)->GetButton();
}

bool GridExamineBestiaryChoice::CheckCloseCall(Ref<QarnFramework::Combatant> called) {
    return useCallKey && closeOn2nd && IsOpen() && (!closeOn2ndSameCombatant || called == combatant);
}

bool GridExamineBestiaryChoice::CheckShow(Ref<QarnFramework::Combatant> user, Ref<QarnFramework::Combatant> examined) {
    if (!examined || (hideForUser && examined == user)) {
        return false;
    }
    if (examined->IsPlayerControlled()) {
        return showForPlayer;
    }
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : Ref<QarnFramework::Combatant>();
    return leader && leader->IsEnemy(examined) ? showForEnemies : showForAllies;
}

bool GridExamineBestiaryChoice::CheckTick(Ref<GUIBox> origin) {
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
        UseControlBlocks(1);
    }
    if (shown) {
        PlayOpenAudio();
    }
    BestiaryChoice::Show(shown, asAcceptDialogue, cancellable, onClosed, onTick);
}

void GridExamineBestiaryChoice::Close() {
    if (IsOpen()) {
        UseControlBlocks(-1);
        PlayCloseAudio();
        BestiaryChoice::Close();
    }
}

void GridExamineBestiaryChoice::Closed(Ref<GUIBox> origin) {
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
        Qarn::BattleSystem()->gridSettings->examine->CloseCombatantInfoBox(false);
    }
}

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
