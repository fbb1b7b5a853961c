/*
 * Declares the settings and run state of one target slot, and the helper that chooses by direction
 * on the screen. `Tick` is the frame entry: it reads the input and writes the result into the
 * `SelectedTargets` passed to it, so the chosen target itself isn't a field here. The ray fields
 * carry waiting times from one tick to the next. The `Check` and `CanUse` queries read settings
 * without changing that state.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/menu/battle_menu_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// How the player fills one target slot: by keys, clicks, directions or a ray. Its cursor and ray state belong to the
/// slot, whoever the user is.
class TargetSelection : public BaseData {
    QARN_DECLARE(TargetSelection);

public:
    bool noActionOnly = false;
    bool inMenus = false;
    bool autoSelect = false;
    bool onlyInBattleRange = true;
    // Starts null and is used only when `onlyInBattleRange` is off.
    Ref<Range> range;
    Consider selectEnemies = Consider::Yes;
    Consider selectDead = Consider::No;
    bool onlyVisible = false;
    bool canSelectUser = true;
    bool canSelectPlayer = true;
    bool field = false;
    Ref<BattleSystemCheck> battleSystemCheck = MakeDefault();

    int nextKey = 0;
    int previousKey = 0;
    int nearestKey = 0;
    int removeKey = 0;
    TargetSelectionSortType sortType = TargetSelectionSortType::None;
    bool useDirectionalSelection = false;
    // Starts null; `Tick` tests it besides the flag, as `RaycastTick` does with
    // `raycastTargeting`.
    Ref<DirectionalTargetSelection> directionalSelection;

    Ref<MouseTouchControl> clickControl = MakeDefault();
    bool allowClickRemove = false;
    float clickRaycastDistance = 100;
    LayerMask clickLayerMask = LayerMask::All();

    bool useRaycastTargeting = false;
    float raycastTargetingSelectAfter = 0;
    bool raycastTargetingRemove = false;
    float raycastTargetingRemoveAfter = 0;
    bool raycastTargetingRemoveBlockedByInput = false;
    Ref<RaycastUseSettings> raycastTargeting;
    Ref<RaycastLOS> lineOfSight = MakeDefault();

    bool useTargetCursor = false;
    Ref<AssetSource<WorldObject>> cursorModel;
    Ref<MountSettings> cursorMount = MakeDefault();

    bool autoAttackTarget = false;
    bool aaPlayerOnly = false;
    bool limitAbilityUse = false;
    Ref<LimitAbility> limitAbility;
    bool limitItemUse = false;
    Ref<LimitItem> limitItem;
    bool useTargetRequirements = false;
    Ref<SimpleCombatantRequirement> targetRequirement;

    void SetData(Ref<DataObject> data) override;
    // `index` names the slot in `targets` to fill. Keep it the same between calls, because the
    // ray's waiting times aren't stored per index.
    void Tick(Ref<Combatant> user, bool inMenu, int index, Ref<SelectedTargets> targets);
    void AddCursor(Ref<Combatant> target);
    bool CheckTarget(Ref<Combatant> user, Ref<Combatant> target);
    bool CheckTargetRequirements(Ref<Combatant> target) const;
    bool CheckSystem(Ref<Combatant> user) const;
    Consider GetConsiderBattle() const;
    bool UseAutoAttackTarget(Ref<Combatant> user) const;
    bool CanUseAbility(int abilityID, int typeID) const;
    bool CanUseItem(int itemID, int typeID) const;

private:
    /// A candidate passes the enemy and dead considerations and `CheckTarget`.
    bool IsValid(Ref<Combatant> user, Ref<Combatant> candidate);
    Ref<IRange> CandidateRange() const;
    void SelectedByInput();
    void RaycastTick(Ref<Combatant> user, int index, Ref<SelectedTargets> store);
    /// Empties the slot at once, or once the removal delay has passed since the ray left a combatant.
    void RemoveByRay(int index, Ref<SelectedTargets> store, bool rayJustLeft);

    // Owned by this object: `AddCursor` destroys it before making another.
    Ref<WorldObject> cursorInstance;
    // The combatant the ray hit on the last tick, or empty. Comparing it with the present hit
    // tells a continued stay from a new arrival or a departure.
    Ref<Combatant> lastRaycastTarget;
    // Both limits are points in real time, not remaining seconds, and mean something only after
    // the ray has started the matching wait.
    float raycastSelectTimeout = 0;
    float raycastRemoveTimeout = 0;
    bool raycastRemoveBlocked = false;
};

/// Picks the nearest combatant on the screen in the direction of two axes.
class DirectionalTargetSelection : public BaseData {
    QARN_DECLARE(DirectionalTargetSelection);

public:
    bool allowBoth = true;
    bool loop = true;
    float selectionTimeout = 0;
    Ref<AxisControl> horizontalInput = MakeDefault();
    Ref<AxisControl> verticalInput = MakeDefault();

    // Reports input only once the pause has passed; `Select` applies the same pause again and then
    // reads the axes for the direction.
    virtual bool HasInput();
    virtual bool Select(Ref<Combatant> current, const List<Ref<Combatant>>& available, Ref<Combatant>& found);
    virtual bool Find(float horizontal, float vertical, Vector2 start, Ref<Combatant> current,
                      const List<Ref<Combatant>>& available, Ref<Combatant>& found);

private:
    // The real time until which input is ignored; negative at first so that nothing is held back.
    float timeout = -1;
};

}  // namespace QarnFramework
