/*
 * Keeps what is shown for one combatant: its individual HUDs, a colour fade, the effect and
 * portrait on display, its battle info queue and its flying text positions. Tick drives it, moving
 * the fade and the effect on first, then running a timed Check, then updating the HUDs'
 * visibility. Check closes and reopens the HUDs when the combatant's faction or its enmity to the
 * player's leader has changed. Changes elsewhere are only marked, and FireChanged later raises one
 * event for each mark that is set.
 */
#include "framework/combatants/scene/combatant_ui.h"

#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/interactions/visibility_check.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/model_view/model_view_instance.h"
#include "framework/gui/pointer/flying_text_position.h"
#include "framework/hud/combatant/combatant_hud_instances.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantUI, Managed) {
    QARN_HOLDS(owner, hudInstances, fade, battleInfo, flyingTextPositions, portraitModelWrapper, changedHandler,
               inventoryChangedHandler, shortcutsChangedHandler, reuseTimeChangedHandler, effectTimeChangedHandler,
               beforeTargetChangeHandler, afterTargetChangeHandler);
}

namespace {

// An enabled renderer on an inactive object draws nothing, so both are asked for.
bool UsableRenderer(Ref<Engine::Renderer> renderer) {
    return renderer && renderer->IsEnabled() && renderer->Object()->IsActiveInHierarchy();
}

}  // namespace

CombatantUI::CombatantUI(Ref<Combatant> owner) : owner(owner) {}

void CombatantUI::OnConstructed() {
    // The draw reads the owner's setting, which therefore has to be in place by now.
    RandomPortraitIndex();
}

// Change events

void CombatantUI::Mark(ChangeMark& mark) {
    // Only notes the change: several marks before the next FireChanged lead to a single event.
    mark.Set(owner, true);
}

/// Raises the event of a mark that was set since the last time.
void CombatantUI::FireMark(ChangeMark& mark, Notify& event) {
    if (mark) {
        // Cleared before the event is raised, so that a listener which marks the same change again
        // is not lost but served by the next FireChanged.
        mark.Set(owner, false);
        event();
    }
}

std::optional<float> CombatantUI::IdleUntil() const {
    // Without a model the check waits for one, and so does the tick.
    if (!owner->WorldObject()) {
        return std::nullopt;
    }
    // Despite its name this is when the next check is due, since Check sets it to the current real
    // time plus the interval. A check at 100 with an interval of 0.5 leaves 100.5 here.
    return lastCheckTime;
}

void CombatantUI::FireChanged() {
    FireMark(markChange, changedHandler);
    FireMark(markChangeInventory, inventoryChangedHandler);
    FireMark(markChangeShortcuts, shortcutsChangedHandler);
    FireMark(markChangeReuseTime, reuseTimeChangedHandler);
    FireMark(markChangeEffectTime, effectTimeChangedHandler);
}

void CombatantUI::FireBeforeTargetChange() {
    // Raised at once and without a mark, so each call reaches the listeners.
    beforeTargetChangeHandler();
}

void CombatantUI::FireAfterTargetChange() {
    afterTargetChangeHandler();
}

// Individual HUDs

void CombatantUI::Open() {
    // Remembered so that Check can tell when the HUDs belong to a faction the combatant has left.
    // The owner must have a group.
    lastFaction = owner->Group()->FactionID();
    // This replaces the list without closing what was in it, so open HUDs have to go through Clear
    // first, as Check does.
    hudInstances = Qarn::HUDs()->CreateIndividualCombatantHUDs(lastFaction);
    hasHUDs.Set(owner, !hudInstances.IsEmpty());
    for (auto instance : hudInstances) {
        instance->SetCombatant(owner);
    }
}

void CombatantUI::Clear() {
    // The instances are dropped, so their contents stop listening as well.
    for (auto instance : hudInstances) {
        instance->CloseAndUnregister();
    }
    hudInstances.Clear();
    hasHUDs.Set(owner, false);
}

void CombatantUI::Check() {
    const auto objectPart = owner->Object();
    // Done before the faction test, which may return early, so that a lost renderer is replaced
    // even when the HUDs stay as they are.
    if (!UsableRenderer(objectPart->Renderer())) {
        ReplaceRenderer();
    }
    lastCheckTime = Engine::Time::RealNow() + Qarn::MenuSettings()->hudCheckTime;
    const auto activeGroup = Qarn::Game()->ActiveGroup();
    const auto leader = activeGroup ? activeGroup->Leader() : Ref<Combatant>();
    // Without an active group or a leader, nobody counts as an enemy.
    const bool enemy = leader && owner->IsEnemy(leader);
    const int faction = owner->Group()->FactionID();
    if (faction == lastFaction && enemy == isEnemyOfPlayer) {
        return;
    }
    lastFaction = faction;
    isEnemyOfPlayer = enemy;
    Clear();
    Open();
    FireChanged();
}

void CombatantUI::ReplaceRenderer() {
    const auto objectPart = owner->Object();
    // A fruitless search is noted with the stage's revision and not repeated while that number
    // stays the same, which spares walking the whole hierarchy at each check.
    if (objectPart->SearchedWithoutRenderer() == Engine::Stage::Revision()) {
        return;
    }
    const auto root = objectPart->GetRealRootObject();
    if (!root) {
        return;
    }
    for (auto candidate : root->GetComponentsInChildren<Engine::Renderer>()) {
        if (candidate != objectPart->Renderer() && UsableRenderer(candidate)) {
            objectPart->SetRenderer(candidate);
            return;
        }
    }
    // The current renderer cannot be used either, so none under the root can.
    objectPart->SetSearchedWithoutRenderer(Engine::Stage::Revision());
}

void CombatantUI::Tick() {
    DoFade();
    // Both run without a model too, so fades and the effect's turn do not wait for one.
    NextEffect();
    // Without a check due or a display to update, the model is not looked at.
    const bool checkDue = lastCheckTime == 0 || lastCheckTime <= Engine::Time::RealNow();
    if ((!checkDue && !hasHUDs) || !owner->WorldObject()) {
        return;
    }
    if (checkDue) {
        Check();
    }
    // Read after Check, which may just have put another renderer in place. Without a renderer
    // every HUD is hidden, but still ticked.
    const auto renderer = owner->Object()->Renderer();
    const bool seen = renderer && VisibilityCheck::IsVisible(renderer);
    for (auto instance : hudInstances) {
        const auto settings = instance->HUDSettings();
        // Comes before the next line, which uses the range status that this call is given to
        // update.
        settings->CheckPlayerRangeStatus(owner, instance->inPlayerRange);
        instance->visible = seen && instance->inPlayerRange && settings->CheckCombatant(owner);
        instance->Tick();
        if (instance->ResetIndividual()) {
            instance->SetCombatant(owner);
        }
    }
}

// Colour fades

void CombatantUI::StartFade(Ref<FadeColorSettings> fadeSettings, bool blink) {
    // Empty settings leave the colour white and no fade running, which also ends an earlier one.
    fade = fadeSettings;
    isBlinking = blink;
    color = Engine::Color(1, 1, 1, 1);
    colorStart = color;
    colorState.Set(owner, FadeState::None);
    if (fade) {
        fade->GetStart(colorStart);
        color = colorStart;
        colorTime = 0;
        colorState.Set(owner, FadeState::Fading);
        // The time covers the way out and the way back, so each gets half: a fade of 2 seconds
        // takes 1 to reach its colour and 1 to revert.
        colorTime2 = fade->time * 0.5f;
    }
}

void CombatantUI::DoFade() {
    if (colorState == FadeState::None || !fade) {
        return;
    }
    colorTime += Engine::Time::Delta();
    if (colorState == FadeState::Fading) {
        // The call reports when the way out is finished. The time then starts again at 0, as the
        // revert is measured from its own beginning.
        if (fade->Fade(color, colorStart, colorTime, colorTime2)) {
            colorState.Set(owner, FadeState::Reverting);
            colorTime = 0;
        }
    } else if (fade->RevertFade(color, colorStart, colorTime, colorTime2)) {
        colorTime = 0;
        // A blink goes round until StopFade or another StartFade; a plain fade ends after one way
        // out and back.
        if (isBlinking) {
            colorState.Set(owner, FadeState::Fading);
        } else {
            colorState.Set(owner, FadeState::None);
            fade = {};
        }
    }
}

void CombatantUI::StopFade() {
    colorState.Set(owner, FadeState::None);
    fade = {};
    // Jumps straight back to white instead of playing the revert.
    color = Engine::Color(1, 1, 1, 1);
}

bool CombatantUI::IsFading() const {
    return colorState != FadeState::None && !fade.IsNull();
}

// Status effects shown in HUDs

void CombatantUI::NextEffect() {
    // With fewer than two effects there is nothing to take turns, and the countdown stands still.
    if (owner->Effects().Count() < 2) {
        return;
    }
    effectTime -= Engine::Time::Delta();
    if (effectTime > 0) {
        return;
    }
    SetEffectIndex(effectIndex + 1);
    effectTime = Qarn::MenuSettings()->hudSETime;
    FireChanged();
}

void CombatantUI::SetEffectIndex(int value) {
    // Wraps by the number of effects that HUDs show: with 3 of them, index 2 is followed by 3,
    // which becomes 0.
    effectIndex = value >= owner->Status()->Effects()->GetHUDEffectsCount() ? 0 : value;
}

// Portraits

void CombatantUI::RandomPortraitIndex() {
    const int count = owner->Setting()->portraitSet.Count();
    SetPortraitIndex(count < 2 ? 0 : EngineWrapper::Range(0, count));
}

void CombatantUI::SetPortraitIndex(int value) {
    if (value == portraitIndex) {
        return;
    }
    // An index without a portrait set falls back to 0, which may itself have none when the list is
    // empty; GetPortrait tests for that.
    portraitIndex = owner->Setting()->portraitSet.HasIndex(value) ? value : 0;
    // The cached views belong to the portraits of the previous set.
    portraitModelWrapper.Clear();
}

Ref<IPortrait> CombatantUI::GetPortrait(int typeID) {
    const auto& sets = owner->Setting()->portraitSet;
    if (!sets.HasIndex(portraitIndex)) {
        return {};
    }
    const auto portrait = CombatantModelViewPortrait::GetPortrait(typeID, sets[portraitIndex]->portrait);
    // A portrait that takes no model can be handed out as it is; the others need a view tied to
    // this combatant.
    if (!portrait || !portrait->CanSetModel()) {
        return portrait;
    }
    // One view is kept for each portrait and reused until the portrait index changes.
    auto& view = portraitModelWrapper[portrait];
    if (!view) {
        view = Make<ModelViewCombatant>(owner, portrait);
    }
    int scratchIndex = -1;
    // Set at every call, also on a reused view, so that it follows the combatant's current model.
    // The index the lookup wants is a throwaway local and is not kept.
    view->SetModel(owner->Setting()->GetModel(owner, scratchIndex));
    return view;
}

// Battle info and flying texts

Ref<GUIBox> CombatantUI::BattleInfo() {
    return battleInfo.IsEmpty() ? Ref<GUIBox>() : battleInfo.First();
}

void CombatantUI::SetBattleInfo(Ref<GUIBox> box) {
    // The handler moves its own queues on as their boxes leave it, but it does not know this one: each box tells this
    // part as it finishes. The box is no controller's, so that it takes no input and no drop on the combatant.
    if (box) {
        box->finished += QARN_BIND(this, BattleInfoFinished);
    }
    // An empty box is passed on as well: that is how BattleInfoFinished moves the queue on.
    Qarn::GUI()->AddNotification(battleInfo, box, Qarn::BattleTexts()->queueInfos);
}

void CombatantUI::BattleInfoFinished(Ref<GUIBox> box) {
    // Only the shown box opens and finishes; one that another has replaced, or shown beside it, has left the queue.
    if (!battleInfo.IsEmpty() && battleInfo.First() == box) {
        SetBattleInfo({});
    }
}

Ref<FlyingTextPositionIndex> CombatantUI::GetFlyingTextPositionIndex(Ref<FlyingTextPositionSettings> settings) {
    // Texts with the same settings share one index object, made at the first request, so what it
    // holds carries over from one text to the next.
    auto& index = flyingTextPositions[settings];
    if (!index) {
        index = Make<FlyingTextPositionIndex>();
    }
    return index;
}

}  // namespace QarnFramework
