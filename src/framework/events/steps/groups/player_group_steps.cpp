/*
 * Runs the event steps that make, remove, choose and size the player's groups, and answers the
 * condition steps that ask about them. The blocks at the top tie stored fields to their meanings;
 * the functions below do the work when an event reaches the step. Steps that name a group by `id`
 * hand it to the player handler, while the size limit belongs to whichever group the step's
 * selection finds. The largest battle group and reserve are read from and written to the battle
 * system instead, so changing them involves no group.
 */
#include "framework/events/steps/groups/player_group_steps.h"

#include "framework/battle/core/battle.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeActiveGroupStep, InstantStep) {
    // Stored as a plain number, since it counts player groups and is not the ID of a project data
    // type.
    QARN_STORED_WITH(id, Plain);
    QARN_MEANS(
        id, "The player group that becomes the active one, the group the player plays; a group not made yet is made.");
}

QARN_CLASS(ChangeGroupSizeLimitStep, InstantStep) {
    QARN_STORED(groupSelection, simpleOperator, value);
    QARN_MEANS(groupSelection, "The group whose size limit changes.");
    QARN_MEANS(simpleOperator, "How `value` goes into the limit: added, taken away or set.");
    QARN_MEANS(value, "The amount that goes into the group's size limit, cut to a whole number.");
}

// Holds the fields shared by the battle group and reserve steps below, which differ just in the
// size they read, reset and write.
QARN_CLASS(ChangeBattleSizeStep, InstantStep) {
    QARN_STORED(reset, simpleOperator, value);
    QARN_MEANS(
        reset,
        "Sets the player's largest battle group or reserve (as the step's kind says) back to the game's setting.");
    QARN_MEANS(simpleOperator, "Without `reset`, how `value` goes into the size: added, taken away or set.");
    QARN_MEANS(value, "Without `reset`, the amount that goes into the size, cut to a whole number.");
}

QARN_CLASS(ChangeMaxBattleGroupStep, ChangeBattleSizeStep) {}

QARN_CLASS(ChangeMaxBattleReserveStep, ChangeBattleSizeStep) {}

QARN_CLASS(CheckGroupSizeLimitStep, ConditionStep) {
    QARN_STORED(groupSelection, check);
    QARN_MEANS(groupSelection, "The group whose size limit is tested.");
    QARN_MEANS(check, "How the size limit is compared, and with what.");
}

QARN_CLASS(CheckGroupStep, ConditionStep) {
    QARN_STORED_WITH(id, Plain);
    QARN_STORED(isActive);
    QARN_MEANS(id, "The player group tested.");
    QARN_MEANS(isActive, "Passes when that group is the active one; off, when it exists.");
}

QARN_CLASS(CheckMaxBattleGroupStep, ConditionStep) {
    QARN_STORED(includeChanges, check);
    QARN_MEANS(includeChanges,
               "Tests the active group's largest battle group with the changes its battle members' own settings "
               "make; off, the player's size without them.");
    QARN_MEANS(check, "How the largest battle group size is compared, and with what.");
}

QARN_CLASS(CheckMaxBattleReserveStep, ConditionStep) {
    QARN_STORED(check);
    QARN_MEANS(check, "How the player's largest battle reserve size is compared, and with what.");
}

QARN_CLASS(CreateGroupStep, InstantStep) {
    QARN_STORED_WITH(id, Plain);
    QARN_MEANS(id, "The number of the player group made, when there is none with it yet.");
}

QARN_CLASS(RemoveGroupStep, InstantStep) {
    QARN_STORED_WITH(id, Plain);
    QARN_MEANS(
        id, "The player group removed with its members; group 0 cannot be, and takes over when the active group goes.");
}

// The upgrade follows the base call, so what it takes from the three separate keys is not
// overwritten by the regular load.
void CheckMaxBattleGroupStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
}

void ChangeActiveGroupStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::Game()->PlayerHandler()->SetActiveGroup(id);
}

// Works on a copy of the limit, so nothing changes until SetSizeLimit. A limit of 4 with 2.7 added
// becomes 6, because the value is cut to 2 first. Since 0 or less means no limit, taking 3 from a
// limit of 3 lifts the limit instead of closing the group.
void ChangeGroupSizeLimitStep::Apply(Ref<BaseEvent> event) {
    auto group = groupSelection->GetGroup(event);
    int limit = group->SizeLimit();
    ValueHelper::UseSimpleOperator(limit, ToInt(value->GetValue(event)), simpleOperator);
    group->SetSizeLimit(limit);
}

// The derived step supplies the three size functions; the arithmetic is the same for both. With a
// current size of 3, adding 2.9 writes back 5.
void ChangeBattleSizeStep::Apply(Ref<BaseEvent> event) {
    // A reset returns early, so `value` is not evaluated and the operator plays no part.
    if (reset) {
        SetSize(InitialSize());
        return;
    }
    int size = CurrentSize();
    ValueHelper::UseSimpleOperator(size, ToInt(value->GetValue(event)), simpleOperator);
    SetSize(size);
}

// Reads the player's size without the changes that battle members bring. Starting from the changed
// size would write those changes into the base: with a base of 3 and members adding 1, adding 1
// must store 4, not 5.
int ChangeMaxBattleGroupStep::CurrentSize() {
    return Qarn::Battle()->PlayerMaxBattleGroupSize();
}

// Comes from the game's settings, not from the running battle system, so a reset does not depend
// on earlier changes.
int ChangeMaxBattleGroupStep::InitialSize() {
    return Qarn::GameSettings()->playerGroup->maxBattleGroup;
}

void ChangeMaxBattleGroupStep::SetSize(int size) {
    Qarn::Battle()->SetPlayerMaxBattleGroupSize(size);
}

int ChangeMaxBattleReserveStep::CurrentSize() {
    return Qarn::Battle()->PlayerMaxBattleReserveSize();
}

int ChangeMaxBattleReserveStep::InitialSize() {
    return Qarn::GameSettings()->playerGroup->maxBattleReserve;
}

void ChangeMaxBattleReserveStep::SetSize(int size) {
    Qarn::Battle()->SetPlayerMaxBattleReserveSize(size);
}

// The raw limit is compared, so a group without a limit counts as 0 or less and passes a test such
// as "less than 5".
bool CheckGroupSizeLimitStep::Holds(Ref<BaseEvent> event) {
    return check->Check(groupSelection->GetGroup(event)->SizeLimit(), event);
}

bool CheckGroupStep::Holds(Ref<BaseEvent> /*event*/) {
    auto players = Qarn::Game()->PlayerHandler();
    return isActive ? players->IsActiveGroup(id) : players->GroupExists(id);
}

// Just the `includeChanges` path asks the active group; the other reads the battle system's number
// and ignores who is in the group.
bool CheckMaxBattleGroupStep::Holds(Ref<BaseEvent> event) {
    const int size =
        includeChanges ? Qarn::Game()->ActiveGroup()->MaxBattleSize() : Qarn::Battle()->PlayerMaxBattleGroupSize();
    return check->Check(size, event);
}

bool CheckMaxBattleReserveStep::Holds(Ref<BaseEvent> event) {
    return check->Check(Qarn::Battle()->PlayerMaxBattleReserveSize(), event);
}

void CreateGroupStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::Game()->PlayerHandler()->AddGroup(id);
}

// The id is passed on untested, so keeping group 0 is up to the player handler.
void RemoveGroupStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::Game()->PlayerHandler()->RemoveGroup(id);
}

}  // namespace QarnFramework::Events::Steps
