#pragma once

#include "engine/fwd.h"

namespace QarnFramework {

class ICustomTextCodes;
class AccessHandler;
class ActionAccessHandler;
class AssetSettings;
class BaseData;
class BattleAccessHandler;
class CallPlugin;
class CombatantAccessHandler;
class CoreSettings;
class DataHandler;
class EngineWrapper;
class GroupAccessHandler;
class HorizontalPlaneOverride;
class ICompressionHandler;
class ICustomTextCodes;
class IContent;
class IContentSimple;
class ICustomTextCodes;
class ISaveData;
class ISecurityHandler;
class InventoryAccessHandler;
class LocalSpace;
class QarnBattleEndEvent;
class QarnBattleEvent;
class QarnBattleStartEvent;
class QarnCore;
class QarnGameEvent;
class QarnMoveEvent;
class QarnPhaseChangeEvent;
class QarnHandler;
class QarnProjectAsset;
class UIMatrix;
struct RaycastOutput;
using namespace Engine;

class AbilityShortcut;
class AccessHandler;
class ActionAccessHandler;
class AssetLookUp;
class AudioHandler;
class BaseData;
class BaseRegistry;
class Battle;
class BattleAccessHandler;
class CombatantAccessHandler;
class CombatantHandler;
class ControlHandler;
class CoreSettings;
class DataCache;
class DataHandler;
class GameEventTicker;
class GameHandler;
class GameStatistic;
class GroupAccessHandler;
class GUIHandler;
class InventoryAccessHandler;
class ISecurityHandler;
class MenuHandler;
class QarnCore;
class QarnHandler;
class QarnProjectAssetBundleLoader;
class SaveGameHandler;
class BattleGridCellComponent;
class Combatant;
class DataObject;
class Group;
class IShortcut;
class QarnDataFile;
class QarnEventAsset;
class StatusEffect;
class VariableHandler;

}  // namespace QarnFramework
