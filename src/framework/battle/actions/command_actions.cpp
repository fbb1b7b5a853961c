/*
 * Carries out the commands that are neither an ability nor an item: defending, escaping, doing
 * nothing, dying, joining a battle and changing members. Each action fixes its targets and most
 * fix their cost when built, print a line when added, show their info and fetch their animation at
 * the start, and take effect in Calculate. CanUse decides whether a command may be chosen, while
 * defending and escaping check the user again when calculated, because the battle goes on in
 * between. Calculate ends with `notify` on each path, even when the command had no effect.
 */
#include "framework/battle/actions/command_actions.h"

#include "framework/battle/actions/action_results.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

QARN_CLASS(DefendAction, BaseAction) {}

QARN_CLASS(EscapeAction, BaseAction) {}

QARN_CLASS(NoneAction, BaseAction) {}

QARN_CLASS(DeathAction, BaseAction) {}

QARN_CLASS(JoinBattleAction, BaseAction) {}

QARN_CLASS(ChangeMemberAction, BaseAction) {
    QARN_HOLDS(newUser);
}

// What the commands share: their console lines, their info box and their one battle animation.

namespace {

using CommandConsoleText = Ref<ConsoleTextActionSimple> CombatantSetting::*;

/// The combatant's own line when its settings ask for one, else the console's.
void PrintCommandText(Ref<Combatant> user, bool CombatantSetting::*own, CommandConsoleText text,
                      Ref<ConsoleTextActionSimple> fallback) {
    if (!Qarn::ConsoleSettings()->displayActions || !user) {
        return;
    }
    auto setting = user->Setting();
    // The combatant's line needs both its switch and a text: with the switch on but no text set,
    // the console's line is printed. If that is missing too, nothing is.
    auto line = setting && (*setting).*own && (*setting).*text ? (*setting).*text : fallback;
    if (line) {
        line->Print(user);
    }
}

void ShowCommandInfo(Ref<Combatant> user, Ref<BattleInfo> info, const std::string& name, Ref<IContentSimple> content) {
    if (Qarn::BattleTexts()->showInfo && info && user) {
        info->Show(user, name, content);
    }
}

// Accepts null and answers false, so callers can test a user or new member without a check of
// their own.
bool CommandUserAlive(Ref<Combatant> user) {
    return user && !user->Status()->IsDead();
}

// Looks at the first entry alone: a list of null and A counts as having no target.
bool CommandHasFirstTarget(const List<Ref<Combatant>>& targets) {
    return !targets.IsEmpty() && targets[0];
}

}  // namespace

// Defending.

DefendAction::DefendAction(Ref<Combatant> user) : BaseAction(user) {
    // The user is its own target, which gives the action the target that Calculate asks for.
    target = {user};
    actionCost = Qarn::Battle()->GetDefendActionCost(user);
    // Keeps the cost as it was first set, so a later change to `actionCost` can be told from it.
    originalActionCost = actionCost;
}

Ref<IShortcut> DefendAction::Shortcut() {
    return user ? user->Shortcuts()->DefendShortcut() : nullptr;
}

bool DefendAction::CanUse() {
    // `ignoreCanUse` skips both the life check and the blocking effects.
    return ignoreCanUse || (CommandUserAlive(user) && !user->Status()->Effects()->BlockDefend());
}

void DefendAction::ActionAdded() {
    PrintCommandText(user, &CombatantSetting::ownConsoleAddDefend, &CombatantSetting::consoleAddDefend,
                     Qarn::ConsoleSettings()->actionAddDefend);
}

void DefendAction::ActionStartSetup() {
    ShowCommandInfo(user, Qarn::BattleTexts()->defendInfo, "", Shortcut());
    PrintCommandText(user, &CombatantSetting::ownConsoleDefend, &CombatantSetting::consoleDefend,
                     Qarn::ConsoleSettings()->actionDefend);
    user->GetBattleAnimation(BattleAnimationType::Defend, events);
}

void DefendAction::Calculate(List<Ref<Combatant>>& targets, float, bool, Ref<Engine::WorldObject>,
                             const ActionCalculationFinished& notify) {
    SetCameraLatestDamage(targets);
    // Checked again because the user may have died or come under a blocking effect since the
    // choice. `ignoreCanUse` does not count here, so a forced defence can still come to nothing;
    // `userConsumeDone` then stays as it was.
    if (CommandUserAlive(user) && CommandHasFirstTarget(targets) && !user->Status()->Effects()->BlockDefend()) {
        user->Battle()->SetDefending(true);
        userConsumeDone = true;
    }
    notify(nullptr);
}

void DefendAction::ActionEndSetup() {
    user->Abilities()->SetLastAbilityID(-1);
}

// Escaping.

EscapeAction::EscapeAction(Ref<Combatant> user) : BaseAction(user) {
    target = {user};
    // The cost is set when the action is built, before it is known whether the escape works.
    actionCost = Qarn::Battle()->GetEscapeActionCost(user);
    originalActionCost = actionCost;
}

Ref<IShortcut> EscapeAction::Shortcut() {
    return user ? user->Shortcuts()->EscapeShortcut() : nullptr;
}

bool EscapeAction::CanUse() {
    return ignoreCanUse || (CommandUserAlive(user) && !user->Status()->Effects()->BlockEscape());
}

void EscapeAction::ActionAdded() {
    PrintCommandText(user, &CombatantSetting::ownConsoleAddEscape, &CombatantSetting::consoleAddEscape,
                     Qarn::ConsoleSettings()->actionAddEscape);
}

void EscapeAction::ActionStartSetup() {
    ShowCommandInfo(user, Qarn::BattleTexts()->escapeInfo, "", Shortcut());
    PrintCommandText(user, &CombatantSetting::ownConsoleEscape, &CombatantSetting::consoleEscape,
                     Qarn::ConsoleSettings()->actionEscape);
    user->GetBattleAnimation(BattleAnimationType::Escape, events);
}

void EscapeAction::Calculate(List<Ref<Combatant>>& targets, float, bool, Ref<Engine::WorldObject>,
                             const ActionCalculationFinished& notify) {
    SetCameraLatestDamage(targets);
    auto results = Make<ActionResults>();
    // A user who is dead or kept from escaping gets no roll. The result is a miss, and
    // `userConsumeDone` is not set.
    if (CommandUserAlive(user) && CommandHasFirstTarget(targets) && !user->Status()->Effects()->BlockEscape()) {
        if (Qarn::GameSettings()->CheckRandom(user->Status()->GetEscapeChance())) {
            results->hit = 1;
            user->Battle()->Escape();
        }
        // Set after a failed roll too: trying is what counts. A lucky roll gives a hit and a
        // failed one a miss, both with this flag on.
        userConsumeDone = true;
    }
    // Makes sure the results hold either a hit or a miss, whichever way the checks above went.
    if (results->hit != 1) {
        results->miss = 1;
    }
    notify(results);
}

void EscapeAction::ActionEndSetup() {
    user->Abilities()->SetLastAbilityID(-1);
}

// Doing nothing.

NoneAction::NoneAction(Ref<Combatant> user, bool isSilent) : BaseAction(user), isSilent(isSilent) {
    target = {user};
    auto battle = Qarn::Battle();
    // A silent action is free, except in an active time battle, where it costs as much as an open
    // one.
    actionCost = isSilent && !battle->IsActiveTime() ? 0.0f : battle->GetNoneActionCost(user);
    originalActionCost = actionCost;
}

Ref<IShortcut> NoneAction::Shortcut() {
    return user ? user->Shortcuts()->NoneShortcut() : nullptr;
}

bool NoneAction::CanUse() {
    // A silent action passes even for a user who is dead or whose actions are all blocked, so a
    // turn can still be closed with it.
    return ignoreCanUse || isSilent || (CommandUserAlive(user) && !user->Status()->Effects()->BlockAllActions());
}

void NoneAction::ActionAdded() {
    PrintCommandText(user, &CombatantSetting::ownConsoleAddNone, &CombatantSetting::consoleAddNone,
                     Qarn::ConsoleSettings()->actionAddNone);
    if (user) {
        // The end of the turn is prepared as soon as the action is added, with the action time
        // still running; ActionEndSetup does it again and stops the time.
        user->Battle()->InitTurnEnd(/*stopActionTime=*/false);
    }
}

void NoneAction::ActionStartSetup() {
    // Leaves before the info box, the console line and the animation, so the player sees no sign
    // of the action starting.
    if (isSilent) {
        return;
    }
    ShowCommandInfo(user, Qarn::BattleTexts()->noneInfo, "", Shortcut());
    PrintCommandText(user, &CombatantSetting::ownConsoleNone, &CombatantSetting::consoleNone,
                     Qarn::ConsoleSettings()->actionNone);
    user->GetBattleAnimation(BattleAnimationType::None, events);
}

void NoneAction::Calculate(List<Ref<Combatant>>& targets, float, bool, Ref<Engine::WorldObject>,
                           const ActionCalculationFinished& notify) {
    SetCameraLatestDamage(targets);
    // Doing nothing has no outcome, so there are no results to pass on.
    notify(nullptr);
}

void NoneAction::ActionEndSetup() {
    // A silent action leaves the last ability ID as it was, so what the user did before still
    // counts as the latest.
    if (!isSilent) {
        user->Abilities()->SetLastAbilityID(-1);
    }
    user->Battle()->InitTurnEnd(/*stopActionTime=*/true);
}

// Dying.

DeathAction::DeathAction(Ref<Combatant> user, bool natural) : BaseAction(user), natural(natural) {
    if (user) {
        // A copy: before it is performed an action drops the targets that are out of its range or that its dead-target
        // rule turns away, and that must not erase whom the dying combatant was attacked by, which the bestiary's kill
        // record and the battle AI read afterwards.
        target = user->Battle()->AttackedBy();
    }
    // Dying is not a turn's choice, so it takes no time from the user.
    consumeTime = false;
}

bool DeathAction::CanUse() {
    // Asks for a user but not for a living one, since the usual life check would refuse each
    // death.
    return ignoreCanUse || user;
}

void DeathAction::ActionAdded() {
    PrintCommandText(user, &CombatantSetting::ownConsoleAddDeath, &CombatantSetting::consoleAddDeath,
                     Qarn::ConsoleSettings()->actionAddDeath);
}

void DeathAction::ActionStartSetup() {
    ShowCommandInfo(user, Qarn::BattleTexts()->deathInfo, "", nullptr);
    PrintCommandText(user, &CombatantSetting::ownConsoleDeath, &CombatantSetting::consoleDeath,
                     Qarn::ConsoleSettings()->actionDeath);
    user->GetBattleAnimation(BattleAnimationType::Death, events);
}

void DeathAction::Calculate(List<Ref<Combatant>>& targets, float, bool animate, Ref<Engine::WorldObject>,
                            const ActionCalculationFinished& notify) {
    SetCameraLatestDamage(targets);
    if (user) {
        // The caller decides on the animation. BattleEvent's end asks for it, so a death whose
        // steps did not calculate it still shows it.
        if (animate) {
            user->Animations()->Play(Qarn::AnimationTypes()->deathID);
        }
        userConsumeDone = true;
    }
    notify(nullptr);
}

void DeathAction::ActionEndSetup() {
    user->Abilities()->SetLastAbilityID(-1);
    // The death becomes final here, after the event has played. If `cancelDeath` was set by then,
    // HasDied is not called.
    if (!cancelDeath) {
        user->Status()->HasDied();
    }
}

// Joining a running battle.

JoinBattleAction::JoinBattleAction(Ref<Combatant> user) : BaseAction(user) {
    // Sets no cost of its own, unlike defending or escaping, so the base class's values stand.
    target = {user};
}

bool JoinBattleAction::CanUse() {
    // A user is enough; neither its life nor its effects are looked at.
    return ignoreCanUse || user;
}

void JoinBattleAction::ActionAdded() {
    PrintCommandText(user, &CombatantSetting::ownConsoleAddJoinBattle, &CombatantSetting::consoleAddJoinBattle,
                     Qarn::ConsoleSettings()->actionAddJoinBattle);
}

void JoinBattleAction::ActionStartSetup() {
    ShowCommandInfo(user, Qarn::BattleTexts()->joinBattleInfo, "", nullptr);
    PrintCommandText(user, &CombatantSetting::ownConsoleJoinBattle, &CombatantSetting::consoleJoinBattle,
                     Qarn::ConsoleSettings()->actionJoinBattle);
    user->GetBattleAnimation(BattleAnimationType::JoinBattle, events);
}

void JoinBattleAction::Calculate(List<Ref<Combatant>>& targets, float, bool, Ref<Engine::WorldObject>,
                                 const ActionCalculationFinished& notify) {
    SetCameraLatestDamage(targets);
    // Calculating changes nothing about the user; what this action shows happens in
    // ActionStartSetup.
    notify(nullptr);
}

// Changing members.

ChangeMemberAction::ChangeMemberAction(Ref<Combatant> user, Ref<Combatant> newUser)
    : BaseAction(user), newUser(newUser) {
    // Points at the member who leaves until SetTarget names the one who comes in.
    target = {user};
    actionCost = Qarn::Battle()->GetChangeMemberActionCost(user);
    originalActionCost = actionCost;
}

bool ChangeMemberAction::CanTarget(Ref<Combatant> combatant) {
    // Both members are compared, so the answer stays the same after SwapMembers has exchanged
    // them.
    return combatant && (combatant == user || combatant == newUser);
}

bool ChangeMemberAction::InUserGroup(Ref<Combatant> combatant) {
    return combatant && user && user->Group()->GetGroup().Contains(combatant);
}

void ChangeMemberAction::SetTarget(Ref<Combatant> combatant) {
    // A combatant from outside the user's group is ignored without a sign, and the earlier choice
    // stays. An accepted one becomes both the new member and the sole target.
    if (InUserGroup(combatant)) {
        newUser = combatant;
        target = {combatant};
    }
}

void ChangeMemberAction::SetTargets(const List<Ref<Combatant>>& list) {
    // The last member of the group in the list wins: for A, X and B with X from outside, A is
    // chosen first and then replaced by B.
    for (auto combatant : list) {
        SetTarget(combatant);
    }
}

bool ChangeMemberAction::CanUse() {
    if (ignoreCanUse) {
        return true;
    }
    // Both members must be alive and free to act. With no new member chosen the life check fails
    // on null, so the change cannot be used yet.
    for (auto combatant : {user, newUser}) {
        if (!CommandUserAlive(combatant) || combatant->Status()->Effects()->BlockAllActions()) {
            return false;
        }
    }
    return true;
}

// Follows the same choice of line as PrintCommandText, but its texts name two combatants. Both
// callers run before the swap, so `user` is still the one who leaves.
void ChangeMemberAction::PrintChangeText(bool CombatantSetting::*own,
                                         Ref<ConsoleTextActionSingle> CombatantSetting::*text,
                                         Ref<ConsoleTextActionSingle> fallback) {
    if (!Qarn::ConsoleSettings()->displayActions || !user) {
        return;
    }
    auto setting = user->Setting();
    auto line = setting && (*setting).*own && (*setting).*text ? (*setting).*text : fallback;
    if (line) {
        line->Print(user, newUser);
    }
}

void ChangeMemberAction::ActionAdded() {
    PrintChangeText(&CombatantSetting::ownConsoleAddChangeMember, &CombatantSetting::consoleAddChangeMember,
                    Qarn::ConsoleSettings()->actionAddChangeMember);
}

void ChangeMemberAction::ActionStartSetup() {
    ShowCommandInfo(user, Qarn::BattleTexts()->changeMemberInfo, newUser ? newUser->GetName() : "", nullptr);
    PrintChangeText(&CombatantSetting::ownConsoleChangeMember, &CombatantSetting::consoleChangeMember,
                    Qarn::ConsoleSettings()->actionChangeMember);
    if (newUser) {
        // The new member enters the battle before its animation is fetched. Until SwapMembers ends
        // the battle for the old one, both are in it.
        newUser->Battle()->StartBattle();
    }
    // Both animations go to the same `events`, the retreat before the entrance.
    user->GetBattleAnimation(BattleAnimationType::Retreat, events);
    if (newUser) {
        newUser->GetBattleAnimation(BattleAnimationType::EnterBattle, events);
    }
}

void ChangeMemberAction::Calculate(List<Ref<Combatant>>&, float, bool, Ref<Engine::WorldObject>,
                                   const ActionCalculationFinished& notify) {
    // The guard matters because SwapMembers exchanges the two fields: a second pass, say from a
    // step and then from the event's end, would put the old member back.
    if (!membersChanged && newUser && user) {
        SwapMembers();
    }
    notify(nullptr);
}

void ChangeMemberAction::SwapMembers() {
    auto battle = Qarn::Battle();
    if (auto arena = battle->BattleArena()) {
        // The arena's record and the member's own battle spot are both changed, so the two agree
        // on where the new member stands.
        arena->SetSpot(user, newUser);
    }
    newUser->Object()->SetBattleSpot(user->Object()->BattleSpot());
    auto leaving = user->Battle();
    auto coming = newUser->Battle();
    // The newcomer takes over the turn as it stands: if the old member had 4 on the action bar and
    // 1 used, the new one goes on with 4 and 1 and gains no fresh turn. This comes before
    // EndBattle, while the old values are still there.
    coming->SetActionBar(leaving->ActionBar());
    coming->SetUsedActionBar(leaving->UsedActionBar());
    coming->SetTurnValue(leaving->TurnValue());
    coming->SetTurnValueDummy(leaving->TurnValueDummy());
    // The group puts the new member in the old one's place before the old one's battle ends, and
    // the battle is told last, when both are settled.
    Qarn::Access()->Group()->ChangeBattle(user->Group(), user, newUser);
    leaving->EndBattle();
    battle->CombatantChanged(user, newUser);
    membersChanged = true;
    // From here on the action belongs to the member who came in: its end consumes that one's time and turn.
    std::swap(user, newUser);
}

}  // namespace QarnFramework
