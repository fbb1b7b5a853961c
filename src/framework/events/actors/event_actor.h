#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

enum class ActorType : int {
    Object,
    Player,
    Member,
    Camera,
    StartingObject,
    FoundObjects,
    GlobalObjects,
    SelectedData
};

/// A numbered role of a game event: who speaks, what moves, whom a step changes.
class EventActor : public BaseData {
    QARN_DECLARE(EventActor);

public:
    ActorType type = ActorType::Object;
    bool isEventObject = false;
    bool isFindObject = false;
    Ref<FindObjectSetting> findObject;
    int memberIndex = 0;
    bool onlyBattle = false;
    Ref<EventString> objectKey;
    Ref<EventSelectedData> selectedData;
    bool useRoot = false;
    std::string childName;
    bool useSceneName = false;
    bool setName = false;
    List<std::string> actorName;
    List<Ref<TypeImagePortrait>> portrait;

    EventActor() = default;
    explicit EventActor(ActorType type) : type(type), isEventObject(type == ActorType::Object) {}

    void SetData(Ref<DataObject> data) override;

    /// Forgets what the previous run bound.
    void Clear();
    /// Binds a scene object, a transform or a combatant, or a `SharedList` of one of these.
    void SetObject(Ref<Managed> object);
    void FindObject(Ref<WorldObject> user);

    /// May hold empty entries.
    List<Ref<WorldObject>> GetObject(Ref<BaseEvent> event);
    List<Ref<Combatant>> GetCombatant(Ref<BaseEvent> event);
    std::string GetName(Ref<BaseEvent> event);
    std::string GetShortName(Ref<BaseEvent> event);
    void ReplaceCustomTextCodes(std::string& text, Ref<BaseEvent> event);
    Ref<IPortrait> GetPortrait(int typeID, Ref<BaseEvent> event);

private:
    void AddObject(Ref<WorldObject> object);
    void AddCombatant(Ref<Combatant> combatant);
    void SearchOnFirstUse(Ref<BaseEvent> event);
    Ref<Combatant> Member();
    std::string Key(Ref<BaseEvent> event);
    List<Ref<Managed>> SelectedEntries(Ref<BaseEvent> event);
    List<Ref<WorldObject>> ObjectsOfType(Ref<BaseEvent> event);
    List<Ref<Combatant>> CombatantsOfType(Ref<BaseEvent> event);
    Ref<Combatant> FirstCombatantOfType(Ref<BaseEvent> event);
    /// The first of those bound without a scene object.
    Ref<Combatant> FirstCombatant();

    List<Ref<WorldObject>> worldObjects;
    /// Those bound that have no scene object.
    List<Ref<Combatant>> combatants;
    bool searched = false;
};

}  // namespace QarnFramework
