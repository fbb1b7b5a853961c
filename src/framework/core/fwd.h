#pragma once

#include "engine/fwd.h"

namespace QarnFramework {

class CallPlugin;
class DataHandler;
class HorizontalPlaneOverride;
class ICompressionHandler;
class IContent;
class IContentSimple;
class ISaveData;
class ISecurityHandler;
class LocalSpace;
class QarnBattleEndEvent;
class QarnBattleEvent;
class QarnBattleStartEvent;
class QarnGameEvent;
class QarnMoveEvent;
class QarnPhaseChangeEvent;
class QarnHandler;
class QarnProjectAsset;
class UIMatrix;
struct RaycastOutput;
using namespace Engine;

class AbilityShortcut;
class AssetLookUp;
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
