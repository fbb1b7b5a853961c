#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

enum class EventObjectType : int { Actor, Waypoint, Model, FoundObjects, GlobalObjects, SelectedData };

/// The objects or combatants that a step works on. Its lists hold no empty entries.
class EventObjectSetting : public BaseData {
    QARN_DECLARE(EventObjectSetting);

public:
    EventObjectType type = EventObjectType::Actor;
    int aID = 0;
    int wID = 0;
    int pID = 0;
    int pID2 = -1;
    Ref<EventString> objectKey = MakeDefault();
    Ref<EventSelectedData> selectedData;
    std::string childName;

    void SetData(Ref<DataObject> data) override;

    /// New lists; an actor's own live list (`BaseEvent::SharedActorCombatant`) loses its empty entries itself.
    List<Ref<WorldObject>> GetObject(Ref<BaseEvent> event);
    Ref<WorldObject> GetFirstObject(Ref<BaseEvent> event);
    List<Ref<Combatant>> GetCombatant(Ref<BaseEvent> event);
    Ref<Combatant> GetFirstCombatant(Ref<BaseEvent> event);
    std::string GetInfoText();

private:
    List<Ref<WorldObject>> SourceObjects(Ref<BaseEvent> event);
};

/// Where a step puts the objects that it has found.
class FoundObjectSetting : public BaseData {
    QARN_DECLARE(FoundObjectSetting);

public:
    Ref<EventString> objectKey = MakeDefault();
    ListChangeType changeType = ListChangeType::Add;
    bool globalObjects = false;

    void Store(Ref<BaseEvent> event, const List<Ref<WorldObject>>& objects);
    void Store(Ref<BaseEvent> event, Ref<WorldObject> object);
    /// When the change is `Clear`, clears the list and says so.
    bool IsClear(Ref<BaseEvent> event);
    /// The same, and then adds the objects.
    bool IsClearAdd(Ref<BaseEvent> event, const List<Ref<WorldObject>>& objects);
    std::string GetInfoText();

private:
    void Change(Ref<BaseEvent> event, const List<Ref<WorldObject>>& objects, ListChangeType change);
};

enum class GroupSelectionType : int { ActivePlayerGroup, PlayerGroupID, Combatant };

/// The group that a step works on.
class EventGroupSelection : public BaseData {
    QARN_DECLARE(EventGroupSelection);

public:
    GroupSelectionType origin = GroupSelectionType::ActivePlayerGroup;
    Ref<EventFloat> playerGroupID;
    Ref<EventObjectSetting> combatantObject;

    /// A new empty group when the selection finds none.
    Ref<Group> GetGroup(Ref<BaseEvent> event);
    std::string GetInfoText();
};

}  // namespace QarnFramework
