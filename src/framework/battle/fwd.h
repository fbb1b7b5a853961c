/*
 * Gives the names of battle classes to headers that only hold references to them, so that those
 * headers need not include the full definitions. A class declared here stays incomplete until its
 * own header is included: it can be named in a `Ref` member or a parameter, but code that calls
 * its methods, derives from it or needs its size must include the definition. The namespace around
 * a name is part of the type, so each declaration has to sit in the same namespace as the class it
 * stands for.
 */
#pragma once

namespace QarnFramework {

class AIBehaviour;
class AIBehaviourSlot;
class AIBehaviourSlotSetting;
// A repeated declaration is legal C++ and names the same type again, so it changes nothing for
// code that includes this list.
class AIBehaviourSlotSetting;
class AIDecisionTime;
class AIDecisionTime;
class AIFloat;
class AIRule;
class AIRuleset;
class AIRuleset;
class AIRulesetSlot;
class AIRulesetSlotSetting;
class AISelectedData;
class AISelectedDataOrigin;
class AIVariableOrigin;
class AbilityAction;
class ActionCombo;
class ActionCost;
class ActionResults;
class ActionResultsPredetermined;
class ActionSelection;
class ActionTimeSettings;
class ActionsPerTurnSettings;
class ActiveTimeBattle;
class AutoJoinBattle;
class AutoStartBattleSettings;
class BMItem;
class BaseAction;
class BaseAttackSelection;
class BaseBattle;
class BattleAICall;
class BattleAISelection;
class BattleActionHandler;
class BattleAdvantage;
class BattleAnimationOverride;
class BattleAnimationSetting;
class BattleBonuses;
class BattleComponent;
class BattleEndEvent;
class BattleEvent;
// Enough for a cell to keep its `parentGrid` reference; the cell's source file includes the full
// header because it calls `GetCell` and `CreateLookup`.
class BattleGridComponent;
class BattleGridFormation;
class BattleGridHighlightSettings;
class BattleGridSettings;
class BattleInfo;
class BattleMenu;
class BattleMenuSelection;
class BattleRangeSetting;
class BattleSettings;
class BattleStartEvent;
class BattleStatistic;
class BattleStatisticSettings;
class BattleSystemCheck;
class BattleSystemSettings;
class CastTimeSettings;
class CollectBattleGainsSettings;
class CombatantAI;
class CombatantActions;
class CombatantBattle;
class CombatantBoxSettings;
class CombatantGrid;
class CubeCoordData;
class DamageDealer;
class DamageDealerActivation;
class DamageType;
class DefaultBattleAnimations;
class DirectionalTargetSelection;
class FieldMode;
class FlyingTextSettings;
class GridCellAreaSettings;
class GridCombatantPlacementSettings;
class GridExamineSettings;
class GridLineOfSight;
class GridMoveAction;
class GridMoveCommandSettings;
class GridMoveHeightLimit;
class GridMoveSettings;
class GridOrientationSelectionSettings;
class GridPath;
class GridRangeSetting;
class GridTargetCellSelectionSettings;
class GroupGridFormation;
class GroupGridFormation;
class GroupSpots;
class GroupSpots;
class HeightDifferenceCheck;
class HighlightWorldObjectSetting;
class ItemAction;
class LevelUpText;
class LookAtActionBlock;
class LookAtSettings;
class MoveAIArea;
class MoveAICaution;
class MoveAIChange;
class MoveAIComponent;
class MoveAIFlee;
class MoveAIHunting;
class MoveAIProtection;
class MoveAISetting;
class MoveAITargetPositionCheck;
class MoveCondition;
class MoveDetection;
class MoveDriver;
class NoRandomPatrol;
class PhaseBattle;
class PhaseChangeEvent;
class PhaseCombatantChoice;
class PointOfInterest;
class RangeValue;
class RaycastLOS;
class RealTimeBattle;
class RealTimeBattle;
class SelectedTargets;
class SimpleMove;
class StealContent;
class StealContent;
class TargetAffectRangeSettings;
class TargetConfirmationChoice;
class TargetHighlight;
class TargetInformationChoice;
class TargetInformationDisplay;
class TargetRangeAction;
class TargetRaycast;
class TargetSelection;
class TargetSettings;
class TargetUseRangeSettings;
class TemporaryGridCellEvent;
class TurnBasedBattle;
class TurnBasedOrderChanges;
class UseBlock;
class UseRange;

}  // namespace QarnFramework

namespace QarnFramework::AI::Steps {

// Declared outside the main block because the same name directly in `QarnFramework` would be a
// different, never defined type.
class BaseAIStep;

}  // namespace QarnFramework::AI::Steps
namespace QarnFramework::UI {

// `SimpleLootDialogueSettings` derives from this class, which takes the full definition; this
// declaration alone only serves references.
class BaseLootDialogueSettings;

}  // namespace QarnFramework::UI
