/*
 * Declares the framework's classes by name alone, so that headers can hold references and pointers
 * to them without pulling in their definitions. A source that reaches into one of these classes
 * must include the header that defines it. The engine's names are also opened to the whole
 * `QarnFramework` namespace, so any file that includes this one can write them there without
 * `Engine::`.
 */
#pragma once

#include "engine/fwd.h"

namespace QarnFramework {

class AbilityShortcut;
class AccessHandler;
class ActionAccessHandler;
class AssetLookUp;
class AssetSettings;
class AudioHandler;
class BaseData;
class BaseRegistry;
class Battle;
class BattleAccessHandler;
class BattleGridCellComponent;
class CallPlugin;
class Combatant;
class CombatantAccessHandler;
class CombatantHandler;
class ControlHandler;
class CoreSettings;
class DataCache;
class DataHandler;
class DataKey;
class DataObject;
class EngineWrapper;
class GameEventTicker;
class GameHandler;
class GameStatistic;
class Group;
class GroupAccessHandler;
class GUIHandler;
class HorizontalPlaneOverride;
class ICompressionHandler;
class IContent;
class IContentSimple;
class ICustomTextCodes;
class InventoryAccessHandler;
class ISaveData;
class ISecurityHandler;
class IShortcut;
class LocalSpace;
class MenuHandler;
class QarnBattleEndEvent;
class QarnBattleEvent;
class QarnBattleStartEvent;
class QarnCore;
class QarnDataFile;
class QarnEventAsset;
class QarnGameEvent;
class QarnHandler;
class QarnMoveEvent;
class QarnPhaseChangeEvent;
class QarnProjectAsset;
class QarnProjectAssetBundleLoader;
class ReadAhead;
class SaveGameHandler;
class StatusEffect;
class UIMatrix;
class VariableHandler;
struct RaycastOutput;

using namespace Engine;

}  // namespace QarnFramework
