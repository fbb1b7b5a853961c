#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

/// Three game events, of which a combatant's relation to the player picks one.
class FactionEventSetting : public BaseData {
    QARN_DECLARE(FactionEventSetting);

public:
    Ref<AssetSource<QarnGameEvent>> playerEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> allyEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> enemyEvent = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool HasEvent(Ref<Combatant> combatant);
    /// Calls back at once when there is no event.
    void StartEvent(Ref<Combatant> combatant, const Notify& finishedCallback);

private:
    /// The player's group, an enemy of its leader, or anyone else.
    Ref<AssetSource<QarnGameEvent>> SourceFor(Ref<Combatant> combatant);
};

/// The events of a kind of combatant. Those it does not define come from the battle settings.
class CombatantEventSettings : public BaseData {
    QARN_DECLARE(CombatantEventSettings);

public:
    bool ownInitEvents = false;
    Ref<FactionEventSetting> initEvents;
    bool ownSpawnEvents = false;
    Ref<FactionEventSetting> spawnEvents;
    bool ownTurnStartEvents = false;
    Ref<FactionEventSetting> turnStartEvents;
    bool ownTurnEndEvents = false;
    Ref<FactionEventSetting> turnEndEvents;
    bool replaceCustomEvents = false;
    List<Ref<KeyFactionEventSetting>> customEvents;
    bool replaceSVChangeEvents = false;
    List<Ref<CombatantStatusValueChangeEvent>> svChangeEvent;

    void SetData(Ref<DataObject> data) override;
    Ref<FactionEventSetting> InitEvents();
    Ref<FactionEventSetting> SpawnEvents();
    Ref<FactionEventSetting> TurnStartEvents();
    Ref<FactionEventSetting> TurnEndEvents();
    Ref<KeyFactionEventSetting> GetCustomEvent(const std::string& eventKey);

private:
    static void UpgradeEvents(Ref<DataObject> data, const DataKey& key, bool& own, Ref<FactionEventSetting>& events);
};

}  // namespace QarnFramework
