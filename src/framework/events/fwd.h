#pragma once

namespace QarnFramework {

class BaseEvent;
class EventActor;
class EventAudio;
class EventFloat;
class EventInteger;
class EventModel;
class EventObjectSetting;
class EventSelectedData;
class EventSelectedDataOrigin;
class EventString;
class EventVariableOrigin;
class EventVector3;
class FoundObjectSetting;
class GameEvent;
class GameEventTicker;
class KeyFactionEventSetting;
class Waypoint;

}  // namespace QarnFramework

namespace QarnFramework::Events::Steps {

class BaseEventStep;

}  // namespace QarnFramework::Events::Steps
