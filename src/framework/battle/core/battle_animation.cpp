/*
 * Decides which battle events play for an action and prepares them for playing.
 * BattleAnimationSetting goes through its animations in order, and each BattleAnimation that
 * passes its chance, place, side and requirement checks adds one loaded BattleEvent to the
 * caller's list. The class blocks at the top name the stored fields and explain them. The rest
 * converts older data: the UpgradeSetting methods rebuild a setting from separately named keys,
 * and BattleAnimation::SetData moves values that used to lie directly on the animation into its
 * parts.
 */
#include "framework/battle/core/battle_animation.h"

#include "framework/battle/actions/battle_event.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

QARN_CLASS(BattleAnimationOverride, BaseData) {
    // Both IDs are plain ints in the class, so the data type they refer to is given here.
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED(type, abilityAllLevels, abilityLevel, joinLookAt, animation);
    QARN_MEANS(
        type,
        "The kind of action this animation replaces: an ability, an item, defending, dying, joining and the like.");
    QARN_MEANS(abilityID, "The ability whose animation it replaces, with the ability `type`.");
    QARN_MEANS(abilityAllLevels, "It replaces the ability's animation at every level; off, only at `abilityLevel`.");
    QARN_MEANS(abilityLevel, "The ability level it is for, without `abilityAllLevels`.");
    QARN_MEANS(itemID, "The item whose animation it replaces, with the item `type`.");
    QARN_MEANS(joinLookAt,
               "With the join `type`, the camera looks at the combatant as it joins without a join animation.");
    QARN_MEANS(animation, "The battle animation played.");
}

QARN_CLASS(BattleAnimation, BaseData) {
    QARN_STORED(battleEvent, chance, field, battleSystemCheck, player, ally, enemy, setModels, model, setAudioClips,
                audioClip, useRequirements, requirement);
    QARN_MEANS(battleEvent, "The battle event played.");
    QARN_MEANS(chance, "The chance that the event plays each time.");
    QARN_MEANS(field, "The event plays outside battle too.");
    QARN_MEANS(battleSystemCheck, "In which battle systems the event plays.");
    QARN_MEANS(player, "The event plays for the player's combatants.");
    QARN_MEANS(ally, "The event plays for allies of the player.");
    QARN_MEANS(enemy, "The event plays for enemies of the player.");
    QARN_MEANS(setModels, "The event's models are replaced by `model`.");
    QARN_MEANS(model, "The models the event uses, with `setModels`.");
    QARN_MEANS(setAudioClips, "The event's sounds are replaced by `audioClip`.");
    QARN_MEANS(audioClip, "The sounds the event uses, with `setAudioClips`.");
    QARN_MEANS(useRequirements, "The event plays only while the user meets `requirement`.");
    QARN_MEANS(requirement, "What the user must meet, with `useRequirements`.");
}

QARN_CLASS(BattleAnimationSetting, BaseData) {
    QARN_STORED(animate, animation);
    QARN_MEANS(animate, "Plays the battle events of `animation`; off, the action shows no animation.");
    QARN_MEANS(animation, "The battle events, each played when its conditions hold.");
}

QARN_CLASS(DefaultBattleAnimations, BaseData) {
    QARN_STORED(defendAnimation, escapeAnimation, deathAnimation, noneAnimation, retreatAnimation, enterBattleAnimation,
                joinBattleAnimation, joinLookAt, abilityStartAnimation, abilityEndAnimation, itemStartAnimation,
                itemEndAnimation);
    QARN_MEANS(defendAnimation, "The animation of defending, for combatants without their own.");
    QARN_MEANS(escapeAnimation, "The animation of escaping, for combatants without their own.");
    QARN_MEANS(deathAnimation, "The animation of dying, for combatants without their own.");
    QARN_MEANS(noneAnimation, "The animation of doing nothing, for combatants without their own.");
    QARN_MEANS(retreatAnimation, "The animation of leaving a battle, for combatants without their own.");
    QARN_MEANS(enterBattleAnimation,
               "The animation of entering a battle as it starts, for combatants without their own.");
    QARN_MEANS(joinBattleAnimation, "The animation of joining a running battle, for combatants without their own.");
    QARN_MEANS(
        joinLookAt,
        "The camera looks at a combatant that joins without a join animation, for combatants without their own.");
    QARN_MEANS(abilityStartAnimation, "The animation before every ability, for combatants without their own.");
    QARN_MEANS(abilityEndAnimation, "The animation after every ability, for combatants without their own.");
    QARN_MEANS(itemStartAnimation, "The animation before every item, for combatants without their own.");
    QARN_MEANS(itemEndAnimation, "The animation after every item, for combatants without their own.");
}

// One animation.

void BattleAnimation::SetData(Ref<DataObject> data) {
    // The current fields are read first; the upgrades below then work on top of them.
    BaseData::SetData(data);
    // Older data kept the battle system switches and the event itself at this level.
    bool turnBased = false;
    // Only the presence of the key matters, not its value: a stored false still marks the older
    // layout, and the system check then reads its switches from this same data object.
    if (data->Get("turnBased", turnBased)) {
        battleSystemCheck->SetData(data);
    }
    battleEvent->Upgrade(data, "evt");
}

// Adds at most one event to the list, and leaves the list as it is when a check fails. Nothing is
// reported to the caller.
void BattleAnimation::GetEvent(Ref<Combatant> user, List<Ref<BattleEvent>>& list) {
    auto asset = battleEvent ? battleEvent->Get() : Ref<QarnBattleEvent>();
    // The chance is rolled anew on each call and before the other conditions, so a roll is used up
    // even when the user turns out not to qualify. A missing asset ends the call before the roll.
    if (!asset || !Qarn::GameSettings()->CheckRandom(chance)) {
        return;
    }
    // Only one of the two conditions applies at a time. In battle the system check decides and
    // `field` is ignored; outside battle `field` decides alone, so with its default of false
    // nothing plays there.
    if (user->Battle()->InBattle() ? !battleSystemCheck->Check() : !field) {
        return;
    }
    // With `useRequirements` on but no requirement set, the check counts as passed.
    if (!CheckCombatant(user) || (useRequirements && requirement && !requirement->Check(user))) {
        return;
    }
    // A new event is made per call, and the replacement models and sounds are set on it after
    // loading, so they apply to this one playing of the animation.
    auto event = Make<BattleEvent>();
    event->Load(asset);
    if (setModels) {
        event->SetModels(model);
    }
    if (setAudioClips) {
        event->SetAudioClips(audioClip);
    }
    list.Add(event);
}

// Picks the one switch that applies to the user. Being player-controlled is tested first, so such
// a combatant never falls under `ally` or `enemy`.
bool BattleAnimation::CheckCombatant(Ref<Combatant> user) {
    if (user->IsPlayerControlled()) {
        return player;
    }
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : Ref<Combatant>();
    // Sides are judged from the active group's leader. Without a group or a leader nobody can be
    // told to be an enemy, so the `ally` switch decides: with `ally` on and `enemy` off, the event
    // then plays for every combatant that isn't player-controlled.
    return leader && user->IsEnemy(leader) ? enemy : ally;
}

// The animations of one kind of action.

void BattleAnimationSetting::GetBattleAnimation(Ref<Combatant> combatant, List<Ref<BattleEvent>>& list) {
    if (!animate) {
        return;
    }
    // Appends without clearing, so a caller can gather several settings in one list. Each entry
    // rolls its own chance: of three entries, none, some or all may end up in the list.
    for (auto each : animation) {
        each->GetEvent(combatant, list);
    }
}

// Reads a setting from older data, where the switch and the list lay under keys that differed from
// action to action. Without data the setting keeps what it has.
void BattleAnimationSetting::UpgradeSetting(Ref<DataObject> data, const std::string& animateKey,
                                            const std::string& animationKey) {
    if (!data) {
        return;
    }
    data->Get(animateKey, animate);
    if (!animate) {
        return;
    }
    List<Ref<DataObject>> stored;
    if (!data->Get(animationKey, stored)) {
        // A switch that is on without a stored list is turned off again, since there would be
        // nothing to play.
        animate = false;
        return;
    }
    // Emptied first, so that the stored entries replace the present ones instead of following
    // them.
    animation.Clear();
    for (auto one : stored) {
        auto each = Make<BattleAnimation>();
        // Goes through SetData so that each entry gets its own upgrade from the older layout as
        // well.
        each->SetData(one);
        animation.Add(each);
    }
}

void BattleAnimationOverride::UpgradeSetting(Ref<DataObject> data, BattleAnimationType animationType,
                                             const std::string& animateKey, const std::string& animationKey) {
    // Sets just the type and the animation; the ability, item and look-at fields keep their
    // values, so a caller that needs them has to fill them in itself.
    type = animationType;
    animation->UpgradeSetting(data, animateKey, animationKey);
}

}  // namespace QarnFramework
