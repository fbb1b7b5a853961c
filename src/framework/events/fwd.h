/*
 * Declares the event classes by name alone, so that a header which merely holds a Ref to one or
 * takes it as a parameter needn't include its definition. Code that calls a member, derives from a
 * class or creates one still has to include the header that defines it.
 */
#pragma once

namespace QarnFramework {

class StatusRequirementNextNode;
class CheckQuestStatusNextNode;
class CheckQuestTaskStatusNextNode;
class CheckVariableNextNode;
class FormulaGetFieldValue;
class ActorEventMover;
class BaseEvent;
class CallMethod;
class CameraEventMover;
class ChoiceLanguageContent;
class ChoiceOption;
class ChangeFields;
class DialogueChoice;
class EquipmentConditionNextNode;
class EventActor;
class EventAudio;
class EventCallMethod;
class EventCallParameter;
class EventChangeFields;
class EventCheckFields;
class EventCheckMethod;
class EventFloat;
class EventGetFieldValue;
class EventGroupSelection;
class EventInteger;
class EventItemGain;
class EventModel;
class EventObjectSetting;
class EventSceneIDChange;
class EventSelectedData;
class EventSelectedDataOrigin;
class EventStartObject;
class EventString;
class EventValueCheck;
class EventVariableOrigin;
class EventVector3;
class FoundObjectLists;
class FoundObjectSetting;
class GameEvent;
class GameEventTicker;
class GlobalEvent;
class IEventStarter;
class InputKeyNextNode;
class KeyEventSetting;
class KeyFactionEventSetting;
class MoveEvent;
class StatisticSelection;
class Waypoint;

}  // namespace QarnFramework

namespace QarnFramework::Events::Steps {

// Declared in its own namespace block, because the same name one level up would introduce a
// different class.
class BaseEventStep;

}  // namespace QarnFramework::Events::Steps
