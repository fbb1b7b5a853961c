/*
 * Gives battle systems their shared settings and the common steps for group auto choices, AI
 * decision time and the chain of actions. `SetData` loads the settings and carries over values
 * kept under other keys. `SetGroupAuto` marks a group's members, and `IsGroupAuto` later uses up
 * one mark for each combatant it finds. `PerformNextAction` waits a frame before calling
 * `PerformNextAction3`, where a derived system picks an action and hands it to `PerformAction`.
 */
#include "framework/battle/systems/base_battle.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/ai_decision_time.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle_records.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(BaseBattle, BaseData) {
    QARN_STORED_WITH(battleMenuKey, Id(QarnDataType::InputKey));
    QARN_STORED(playerControl, playerControlAllowTurn, playerBattleMenu, transferPlayerControl, cameraControl,
                cameraControlAllowTurn, cameraBattleMenu, aiDecisionTime, allowMoveAI, blockInBattleMoveAI,
                allowInTurnMoveAI, useMoveAIRange, moveAIRange, startEvent, victoryEvent, escapeEvent, defeatEvent,
                leaveArenaEvent, useLeaveArena, leaveArenaRange, useLeaveArenaNonPlayer, leaveArenaDestroyNonPlayer,
                leaveArenaDistanceToPlayer, leaveArenaRangeNonPlayer, gainsUseInventoryAddType, gainsCollectImmediately,
                collectGains, gainsDropItems, gainsDropAI, gainsDropRecipes);
    QARN_STORED(gainsDropMoney, playerAutoGridMove, canCancelAutoGridMove, gridTurnEndOrientation, bonuses, canCounter,
                defeatPlayerDead, deathImmediately, endImmediately, defendFirst, escapeFirst, changeMemberFirst);
    // These marks belong to a running battle and are not among the stored settings; they are
    // cleared at both its start and its end.
    QARN_HOLDS(groupAuto);
    QARN_MEANS(playerControl,
               "When the player's control is blocked in battle: from its start to its end, during every action, during "
               "the player's own actions, or never.");
    QARN_MEANS(playerControlAllowTurn,
               "With `playerControl` blocking for the whole battle, when a combatant may still move itself in its "
               "turn: always, while choosing, while acting, or never.");
    QARN_MEANS(playerBattleMenu, "Blocks the player's control while a battle menu is open.");
    QARN_MEANS(transferPlayerControl,
               "The player's control passes to the player's combatant that is choosing its actions.");
    QARN_MEANS(cameraControl,
               "When the camera's control is blocked in battle: from its start to its end, during every action, during "
               "the player's own actions, or never.");
    QARN_MEANS(cameraControlAllowTurn,
               "With `cameraControl` blocking for the whole battle, when the camera may still be controlled in a "
               "combatant's turn.");
    QARN_MEANS(cameraBattleMenu, "Blocks the camera's control while a battle menu is open.");
    // A combatant's own time is used only if its setting both turns it on and has one; otherwise
    // this one applies.
    QARN_MEANS(aiDecisionTime, "How long the battle AI takes to decide, for combatants without their own.");
    QARN_MEANS(allowMoveAI, "Move AIs may act during the battle.");
    QARN_MEANS(blockInBattleMoveAI,
               "With `allowMoveAI`, combatants taking part in the battle do not use their move AI.");
    QARN_MEANS(allowInTurnMoveAI, "With `blockInBattleMoveAI`, a combatant may still use its move AI in its own turn.");
    QARN_MEANS(useMoveAIRange, "Move AIs act only within `moveAIRange` of the player's battle leader.");
    QARN_MEANS(moveAIRange, "The range to the player's battle leader, with `useMoveAIRange`.");
    QARN_MEANS(startEvent, "The event run as a battle of this system starts.");
    QARN_MEANS(victoryEvent, "The event run when the player's side wins.");
    QARN_MEANS(escapeEvent, "The event run when the player's side escapes.");
    QARN_MEANS(defeatEvent, "The event run when the player's side is defeated.");
    QARN_MEANS(leaveArenaEvent, "The event run when the player leaves the battle arena, with `useLeaveArena`.");
    QARN_MEANS(useLeaveArena,
               "The battle ends when the player's leader goes farther than `leaveArenaRange` from the arena.");
    QARN_MEANS(leaveArenaRange, "How far from the arena the player may go, with `useLeaveArena`.");
    QARN_MEANS(useLeaveArenaNonPlayer, "Other combatants that go out of `leaveArenaRangeNonPlayer` leave the battle.");
    QARN_MEANS(leaveArenaDestroyNonPlayer,
               "With `useLeaveArenaNonPlayer`, a combatant that leaves is removed from the scene too.");
    QARN_MEANS(leaveArenaDistanceToPlayer,
               "With `useLeaveArenaNonPlayer`, the range is measured to the player's leader in place of the arena.");
    QARN_MEANS(leaveArenaRangeNonPlayer, "How far other combatants may go, with `useLeaveArenaNonPlayer`.");
    QARN_MEANS(gainsUseInventoryAddType,
               "Gained items are put together in the loot as the inventory would stack them.");
    QARN_MEANS(gainsCollectImmediately,
               "Loot is handed out as each enemy is defeated, in place of at the battle's end.");
    QARN_MEANS(collectGains, "How loot handed out at once is shown, with `gainsCollectImmediately`.");
    QARN_MEANS(gainsDropItems,
               "Items a defeated enemy gives are dropped into the scene to be picked up, in place of handed out.");
    QARN_MEANS(gainsDropAI, "Battle AIs and rulesets a defeated enemy gives are dropped into the scene.");
    QARN_MEANS(gainsDropRecipes, "Crafting recipes a defeated enemy gives are dropped into the scene.");
    QARN_MEANS(gainsDropMoney, "Money a defeated enemy gives is dropped into the scene.");
    QARN_MEANS(playerAutoGridMove,
               "On the battle grid, the player's combatants start their turn by choosing a move: at their first "
               "action, always, or not at all.");
    QARN_MEANS(canCancelAutoGridMove, "The move chosen by `playerAutoGridMove` can be cancelled, back to the menu.");
    QARN_MEANS(gridTurnEndOrientation, "On the battle grid, a combatant chooses which way it faces as its turn ends.");
    QARN_MEANS(bonuses, "Bonuses that combatants get as the battle starts and in each turn.");
    QARN_MEANS(canCounter, "Combatants may counter attack in this system's battles.");
    QARN_MEANS(defeatPlayerDead,
               "The player's side is defeated as soon as its leader dies, though others still stand.");
    QARN_MEANS(deathImmediately,
               "A combatant's death runs at once beside the running actions, in place of waiting its turn in the line "
               "of actions.");
    QARN_MEANS(endImmediately,
               "The battle ends as soon as it is decided, without waiting for the actions still queued, but for deaths "
               "and joins.");
    QARN_MEANS(defendFirst, "A chosen defend goes to the front of the actions.");
    QARN_MEANS(escapeFirst, "A chosen escape goes to the front of the actions.");
    QARN_MEANS(changeMemberFirst, "A chosen change of members goes to the front of the actions.");
    QARN_MEANS(battleMenuKey, "The input key that opens the battle menu where the system waits for it.");
}

// The base call must come first: the steps after it read `gainsCollectImmediately` and work on the
// events as loaded.
void BaseBattle::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    bool gainsStack = false;
    // `gainsStack` is not a stored field, so its value is moved into `gainsUseInventoryAddType` by
    // hand. Data without that key keeps the value just loaded.
    if (data->Get("gainsStack", gainsStack)) {
        gainsUseInventoryAddType = gainsStack;
    }
    bool showText = false;
    // The display settings are rebuilt only when loot is collected at once and the data has
    // `gainsShowText`. A new object then replaces the loaded `collectGains`, so whatever it held
    // is lost. The key only has to be present: a value of false still builds the object, with
    // `display` off.
    if (gainsCollectImmediately && data->Get("gainsShowText", showText)) {
        collectGains = Make<CollectBattleGainsSettings>();
        collectGains->display = showText;
        data->Get("gainsAutoClose", collectGains->autoClose);
        data->Get("gainsAutoCloseTime", collectGains->closeTime);
        data->Get("gainsAutoCloseBlockAccept", collectGains->blockAccept);
    }
    // Each event gets the whole data object along with its own key, so the key has to match the
    // name of the field.
    startEvent->Upgrade(data, "startEvent");
    victoryEvent->Upgrade(data, "victoryEvent");
    escapeEvent->Upgrade(data, "escapeEvent");
    defeatEvent->Upgrade(data, "defeatEvent");
    leaveArenaEvent->Upgrade(data, "leaveArenaEvent");
}

// Marks are dropped whether or not the battle was changed. One left over would make a combatant
// choose automatically at its first chance in the new battle.
void BaseBattle::StartBattle(bool /*changed*/) {
    groupAuto.Clear();
}

void BaseBattle::EndBattle() {
    groupAuto.Clear();
}

void BaseBattle::SetDecisionTime(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    auto setting = combatant->Setting();
    // All three conditions must hold for the combatant's own time to win. With `ownAIDecisionTime`
    // on but no time object set, the system's `aiDecisionTime` is used.
    auto source =
        setting && setting->ownAIDecisionTime && setting->aiDecisionTime ? setting->aiDecisionTime : aiDecisionTime;
    combatant->AI()->SetDecisionTime(source->GetTime(combatant));
}

// Marks everyone in the combatant's battle group but itself, replacing any earlier marks. For a
// group of A, B and C, a call with A leaves B and C marked.
void BaseBattle::SetGroupAuto(Ref<Combatant> combatant) {
    groupAuto = combatant->Group()->GetBattle();
    groupAuto.Remove(combatant);
}

// This is a question that changes state: removing the mark is what gives the answer. With B and C
// marked, asking for B returns true and leaves C; asking for B again returns false. Call it only
// where the combatant is about to choose, or its automatic choice is lost.
bool BaseBattle::IsGroupAuto(Ref<Combatant> combatant) {
    return groupAuto.Remove(combatant);
}

void BaseBattle::CombatantLeftBattleGroup(Ref<Combatant> combatant) {
    // Otherwise a combatant that left and came back could still choose automatically from an order
    // given before it went.
    groupAuto.Remove(combatant);
}

void BaseBattle::PerformAction(Ref<BaseAction> action) {
    if (action) {
        // The action is started before `PerformingAction` is told, so that step sees an action
        // already under way.
        action->PerformAction();
        PerformingAction(action);
    } else {
        // Without an action there is nothing that could report its end later, so the end is
        // reported here to keep the chain from stopping.
        ActionFinished({});
    }
}

void BaseBattle::PerformNextAction() {
    // Returns at once; the next action is looked for in a routine. `ActionFinished` can therefore
    // call this without the next action starting inside the end of the last one.
    Qarn::StartRoutine(PerformNextAction2());
}

Routine BaseBattle::PerformNextAction2() {
    // The wait also keeps the chain from calling itself endlessly: when no queued action is ready,
    // `ActiveTimeBattle` comes straight back to `PerformNextAction`, and this makes that one try
    // per frame.
    co_await NextFrame();
    // A frame has passed since the request, so the battle may be over or the queue empty by now.
    // An override has to check both again, as `ActiveTimeBattle` does.
    PerformNextAction3();
}

}  // namespace QarnFramework
