#pragma once

#include "framework/battle/grid/grid_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Something that happens to combatants on a cell: an ability, a status effect or a game event.
class GridCellEvent : public BaseData {
    QARN_DECLARE(GridCellEvent);

public:
    GridCellEventType type = GridCellEventType::Ability;
    GridCellEventStartType startType = GridCellEventStartType::None;
    Ref<AbilitySelection> ability = MakeDefault();
    bool animateAbility = true;
    int factionID = 0;
    Ref<CombatantInit> combatantSetting;
    Ref<StatusEffectCast> statusEffect;
    Ref<AssetSource<QarnGameEvent>> gameEvent;

    void SetData(Ref<DataObject> data) override;

    void StartEvent(Ref<BattleGridCellComponent> cell, const List<Ref<Combatant>>& targets, Notify finished);
};

/// A copy of a cell event that lasts for some turns or seconds, or until the battle ends.
class TemporaryGridCellEvent : public GridCellEvent {
    QARN_DECLARE(TemporaryGridCellEvent);

public:
    TemporaryGridCellEvent(const std::string& eventKey, Ref<GridCellEvent> original, EndAfter removeType,
                           float removeAfter);

    const std::string& EventKey() const { return eventKey; }

private:
    std::string eventKey;
    EndAfter removeType = EndAfter::None;
    float removeAfter = -1;
};

/// Collects the events that some cells have for one occasion, and runs them one after another.
class GridCellEventHandler : public Managed {
    QARN_DECLARE(GridCellEventHandler);

public:
    GridCellEventHandler(Ref<BattleGridCellComponent> cell, GridCellEventStartType startType);
    GridCellEventHandler(const List<Ref<BattleGridCellComponent>>& cells, GridCellEventStartType startType);

    bool HasEvents();
    void Start(Ref<Combatant> target, Notify finished);
    void Start(const List<Ref<Combatant>>& targets, Notify finished);
};

}  // namespace QarnFramework
