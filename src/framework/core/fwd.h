#pragma once

#include "engine/fwd.h"

namespace QarnFramework {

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
