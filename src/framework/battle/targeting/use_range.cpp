/*
 * Works out whether a target, a point or a grid cell lies within the range of a use, and finds the
 * combatants and cells that do. UseRange is only the choice of a range: its queries call Resolve
 * to get a BattleRangeSetting, either its own or a template's, and hand the question on, or answer
 * it themselves when there is none. BattleRangeSetting holds the limits. In its tests of
 * combatants the battle grid decides first if it can, and the limits may be lifted for combatants
 * the AI does not control.
 */
#include "framework/battle/targeting/use_range.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/grid_range_setting.h"
#include "framework/battle/targeting/battle_range_template.h"
#include "framework/battle/targeting/range_checks.h"
#include "framework/battle/targeting/range_value.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_trigger.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(UseRange, BaseData) {
    QARN_STORED_WITH(templateID, Id(QarnDataType::BattleRangeTemplate));
    QARN_STORED(type, custom);
    QARN_MEANS(type,
               "The range: none, reaching everyone in battle; the battle range template `templateID`; or `custom`.");
    QARN_MEANS(templateID, "The battle range template used, with the template `type`.");
    QARN_MEANS(custom, "The range itself, with the custom `type`.");
}

QARN_CLASS(BattleRangeSetting, BaseData) {
    QARN_STORED(onlyAIControlled, useMin, minRange, useMax, maxRange, useCombatantTrigger, combatantTrigger, raycastLOS,
                moveAIMoveIntoRange, moveAIUseStopAngle, checkHeight, heightCheck, gridSettings);
    QARN_MEANS(onlyAIControlled,
               "The limits below hold only for combatants the AI controls; the player's reach anything.");
    QARN_MEANS(useMin, "A target must be farther than `minRange`.");
    QARN_MEANS(minRange, "The least distance, with `useMin`.");
    QARN_MEANS(useMax, "A target must be within `maxRange`.");
    QARN_MEANS(maxRange, "The greatest distance, with `useMax`.");
    QARN_MEANS(useCombatantTrigger, "A target must be within `combatantTrigger` of the user.");
    QARN_MEANS(combatantTrigger, "The trigger around the user, with `useCombatantTrigger`.");
    QARN_MEANS(raycastLOS, "A target must be in the user's line of sight, where the ray is used.");
    QARN_MEANS(moveAIMoveIntoRange,
               "The AI may choose a target out of range when its move AI can bring it within range.");
    QARN_MEANS(moveAIUseStopAngle,
               "With `moveAIMoveIntoRange`, a hunting combatant that its move AI brings into range for the action "
               "counts as there only once it stands at the stop angle of its hunting or caution settings.");
    QARN_MEANS(checkHeight, "A target must pass `heightCheck`.");
    QARN_MEANS(heightCheck, "How far above or below the user a target may be, with `checkHeight`.");
    QARN_MEANS(gridSettings,
               "The range on the battle grid, which decides in place of the limits above in grid battles.");
}

// The range that a use range stands for; none reaches everything.

Ref<BattleRangeSetting> UseRange::Resolve() const {
    // The custom record or the template's range may itself be empty, which then counts as no
    // range, just like the None type. Nothing is kept between calls, so a changed type or template
    // shows at the next query.
    if (type == BattleRangeType::Custom) {
        return custom;
    }
    if (type == BattleRangeType::Template) {
        return Qarn::BattleRangeTemplates()->Get(templateID)->range;
    }
    return {};
}

bool UseRange::InRange(Ref<Combatant> user, Ref<Combatant> target) const {
    auto range = Resolve();
    return !range || range->InRange(user, target);
}

const char* UseRange::Miss(Ref<Combatant> user, Ref<Combatant> target) const {
    auto range = Resolve();
    return range ? range->Miss(user, target) : nullptr;
}

bool UseRange::InRange(Ref<Combatant> user, Vector3 position) const {
    auto range = Resolve();
    return !range || range->InRange(user, position);
}

bool UseRange::CellInRange(Ref<Combatant> user, Ref<BattleGridCellComponent> cell) const {
    auto range = Resolve();
    return !range || range->CellInRange(user, cell);
}

void UseRange::ClampToRange(Ref<Combatant> user, Vector3& position) const {
    if (auto range = Resolve()) {
        range->ClampToRange(user, position);
    }
}

List<Ref<Combatant>> UseRange::GetTargets(Ref<Combatant> user, Ref<Combatant> userSpace, Consider isEnemy,
                                          Consider isDead, Consider inBattle) const {
    if (auto range = Resolve()) {
        return range->GetTargets(user, userSpace, isEnemy, isDead, inBattle);
    }
    // Without a range the search is still bounded by Range::Battle(), and the side, death and
    // battle filters hold as usual.
    return Qarn::Game()->Combatants()->Get(user, /*addPlayerGroup=*/true, Range::Battle(), isEnemy, isDead, inBattle,
                                           {});
}

void UseRange::GetCells(Ref<Combatant> user, Ref<Combatant> target, List<Ref<BattleGridCellComponent>>& cells,
                        GridCellCheck check) const {
    // Without a range `cells` is left as it came, although CellInRange accepts any cell in that
    // case: a use without limits has no set of cells to list.
    if (auto range = Resolve()) {
        range->gridSettings->GetCells(user, target, -1, cells, check);
    }
}

void UseRange::GetCellsAroundCell(Ref<Combatant> user, Ref<BattleGridCellComponent> origin,
                                  List<Ref<BattleGridCellComponent>>& cells, GridCellCheck check) const {
    if (auto range = Resolve()) {
        range->gridSettings->GetCells(user, origin, -1, cells, check);
    }
}

Ref<IRange> UseRange::GetMoveAIUseRange(Ref<Combatant> combatant) const {
    auto range = Resolve();
    return range ? range->GetMoveAIUseRange(combatant) : Ref<IRange>();
}

bool UseRange::CanMoveIntoRange() const {
    auto range = Resolve();
    // Without a range nobody is out of it, so there is nothing to move into and the answer is
    // false.
    return range && range->moveAIMoveIntoRange;
}

// The flags are written only when there is a range. Otherwise they keep the caller's values, so
// they must be initialised before the call.
void UseRange::MoveIntoRange(bool& moveIntoRange, bool& useStopAngle) const {
    if (auto range = Resolve()) {
        moveIntoRange = range->moveAIMoveIntoRange;
        useStopAngle = range->moveAIUseStopAngle;
    }
}

// The limits themselves. A limit whose flag is set but whose record is missing counts as absent.

void BattleRangeSetting::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // An int under this key marks data that keeps the grid fields directly in this object. They
    // are read after the base, so they win over what it put into `gridSettings`.
    if (data->Contains<int>("gridRange")) {
        gridSettings->SetData(data);
    }
}

// The user is tested for null before its grid is asked, so the order matters. A user who stands on
// no cell, or a range without a grid shape, falls back to the ordinary limits even in a grid
// battle.
bool BattleRangeSetting::GridDecides(Ref<Combatant> user) const {
    return Qarn::Battle()->Grid() && user && gridSettings->gridShapeType != GridShapeType::None && user->Grid()->Cell();
}

// With `onlyAIControlled`, a missing user counts as not controlled by the AI, so the limits are
// lifted for it.
bool BattleRangeSetting::AppliesTo(Ref<Combatant> user) const {
    return !onlyAIControlled || (user && user->IsAIControlled());
}

bool BattleRangeSetting::CellInRange(Ref<Combatant> user, Ref<BattleGridCellComponent> cell) const {
    // Where the grid does not decide, no cell is in range.
    return GridDecides(user) && gridSettings->InRange(user, -1, cell);
}

// Built on Miss, so the answer and the reason given for it cannot disagree. A new limit belongs in
// Miss, and in GetTargets too, which tests the limits by itself.
bool BattleRangeSetting::InRange(Ref<Combatant> user, Ref<Combatant> target) const {
    return Miss(user, target) == nullptr;
}

// Reports the first limit that fails, so the order of the tests decides which reason is given.
// With a `minRange` of 2 and a `maxRange` of 10, a target at 12 passes the first and comes back as
// beyond its maxRange, while one at 6 goes on to trigger, height and sight.
const char* BattleRangeSetting::Miss(Ref<Combatant> user, Ref<Combatant> target) const {
    // Asked before AppliesTo, so where the grid decides, its cells also bind combatants the AI
    // does not control, and none of the limits below count.
    if (GridDecides(user)) {
        return gridSettings->InRange(user, -1, target) ? nullptr : "is not on a cell of its grid range";
    }
    if (!AppliesTo(user)) {
        return nullptr;
    }
    // `minRange` describes the zone a target must stay out of, so passing means being out of that
    // range, hence the negation.
    if (useMin && minRange && !minRange->OutOfRange(user, target)) {
        return "is not farther than its minRange";
    }
    if (useMax && maxRange && !maxRange->InRange(user, target)) {
        return "is beyond its maxRange";
    }
    if (useCombatantTrigger && combatantTrigger && !combatantTrigger->Check(user, target)) {
        return "is not within its combatantTrigger";
    }
    if (checkHeight && heightCheck && !heightCheck->Check(user, target)) {
        return "is too far above or below the user for its heightCheck";
    }
    const bool inSight = !raycastLOS || raycastLOS->Check(user ? user->WorldObject() : Ref<WorldObject>(),
                                                          target ? target->WorldObject() : Ref<WorldObject>());
    return inSight ? nullptr : "is out of the user's line of sight (raycastLOS)";
}

bool BattleRangeSetting::InRange(Ref<Combatant> user, Vector3 position) const {
    // A bare position is no combatant for the trigger and has no world object for the sight ray,
    // so only distance and height are tested.
    if (!AppliesTo(user)) {
        return true;
    }
    if (useMin && minRange && !minRange->OutOfRange(position, user)) {
        return false;
    }
    if (useMax && maxRange && !maxRange->InRange(position, user)) {
        return false;
    }
    return !(checkHeight && heightCheck) || heightCheck->Check(user, position);
}

void BattleRangeSetting::ClampToRange(Ref<Combatant> user, Vector3& position) const {
    // Clamping measures from the user's place in the scene, so without a world object the position
    // stays as given.
    if (!user || !user->WorldObject() || (onlyAIControlled && !user->IsAIControlled())) {
        return;
    }
    const Vector3 center = user->WorldObject()->GetTransform()->Position();
    // At most one limit moves the position. With a minimum of 2 and a maximum of 10, a point at 1
    // is clamped by the minimum's distance, one at 14 by the maximum's, and one at 6 is left
    // alone.
    if (useMin && minRange && minRange->InRange(position, user)) {
        VectorHelper::Clamp(center, minRange->GetOutOfRangeDistance(user), position);
    } else if (useMax && maxRange && maxRange->OutOfRange(position, user)) {
        VectorHelper::Clamp(center, maxRange->GetInRangeDistance(user), position);
    }
}

List<Ref<Combatant>> BattleRangeSetting::GetTargets(Ref<Combatant> user, Ref<Combatant> userSpace, Consider isEnemy,
                                                    Consider isDead, Consider inBattle) const {
    List<Ref<Combatant>> targets;
    if (GridDecides(user)) {
        gridSettings->GetCellCombatants(user, userSpace, -1, targets, {}, isEnemy, isDead, inBattle);
        return targets;
    }
    auto combatants = Qarn::Game()->Combatants();
    if (!AppliesTo(user)) {
        return combatants->Get(user, /*addPlayerGroup=*/true, {}, isEnemy, isDead, inBattle, {});
    }
    const bool useMaximum = useMax && maxRange;
    if (useCombatantTrigger && combatantTrigger) {
        // The trigger is given no filters, so side, death state, battle state and maximum are
        // tested here. In the other branch the search receives them as arguments.
        combatantTrigger->GetCombatants(user, targets);
        targets.RemoveIf([&](Ref<Combatant> combatant) {
            return !TargetHelper::CheckEnemy(user, combatant, isEnemy) ||
                   !TargetHelper::CheckDeath(combatant, isDead) || !TargetHelper::CheckInBattle(combatant, inBattle) ||
                   (useMaximum && maxRange->OutOfRange(user, combatant));
        });
    } else {
        targets = combatants->Get(user, /*addPlayerGroup=*/true, useMaximum ? Ref<IRange>(maxRange) : Ref<IRange>(),
                                  isEnemy, isDead, inBattle, {});
    }
    // Covers the limits that neither source has tested yet: minimum, height and sight. A combatant
    // at 1 with a `minRange` of 2 is found above and removed here.
    targets.RemoveIf([&](Ref<Combatant> combatant) {
        return (useMin && minRange && !minRange->OutOfRange(user, combatant)) ||
               (checkHeight && heightCheck && !heightCheck->Check(user, combatant)) ||
               (raycastLOS && raycastLOS->useRaycast &&
                !raycastLOS->Check(user->WorldObject(), combatant ? combatant->WorldObject() : Ref<WorldObject>()));
    });
    return targets;
}

Ref<IRange> BattleRangeSetting::GetMoveAIUseRange(Ref<Combatant> combatant) const {
    // The minimum is asked first, and `maxRange` counts only when there is none. With neither, the
    // result is empty.
    if (useMin && minRange) {
        return minRange->GetOutOfRange(combatant);
    }
    if (useMax && maxRange) {
        return maxRange->GetInRange(combatant);
    }
    return {};
}

}  // namespace QarnFramework
