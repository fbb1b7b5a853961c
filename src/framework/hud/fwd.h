/*
 * Declares the HUD types by name alone, so that headers which only refer to them need not include
 * their definitions, which keeps include cycles and rebuilds down. Code that creates one of these
 * objects, calls its members or derives from it still has to include the header with the full
 * definition.
 */
#pragma once

namespace QarnFramework {

class AIBehaviourHUD;
class AIRulesetHUD;
class AISlotStatusPart;
class ActionTimeHUD;
class ActionsPerTurnHUD;
class AtkAttrHUD;
class BaseHUDSetting;
class BestiaryHUDContent;
class CastTimeHUD;
class ChanceDisplay;
class ChanceHUD;
class CombatantConsoletHUD;
class CombatantHUDContent;
class CombatantHUDWrapper;
class CombatantSingleHUDInstance;
class DefAttrHUD;
class DefIDHUD;
class DelayTimeHUD;
class DisplayImage;
class DurabilityTooltipHUD;
class EquipmentHUD;
class FactionTextHUD;
class GridMoveRangeHUD;
class HUDClickAction;
class HUDCombatantClickAction;
class HUDContent;
class HUDElement;
class HUDImageSettings;
class HUDInteraction;
class HUDInstance;
class HUDLayoutSettings;
class HUDLevelPoints;
class HUDObject;
class HUDQuest;
class HUDResearchItem;
class HUDSetting;
class HUDStatus;
class HUDStatusPart;
class HUDText;
class HUDToggle;
class HUDTooltip;
class HUDWrapper;
class InformationHUDContent;
class InformationTooltipHUD;
class InteractionHUDContent;
class InteractionHUDInstance;
class InventorySpaceHUD;
class LatestTurnHUDInstance;
class LevelPointsTooltipHUD;
class MultiHUDContent;
class MultiQuestHUDContent;
class NavHUDElementComponent;
class ObjectHUDComponent;
class ObjectHUDContent;
class ObjectHUDInstance;
class ObjectHUDSelection;
class PortraitHUD;
class QuestHUDContent;
class QuestHeaderLabel;
class QuestLabel;
class QuestTaskLabel;
class QuestTaskRequirementHUD;
class QuestTaskRequirementLabel;
class ResearchItemHUD;
class ResearchItemHUDWrapper;
class ShortcutHUD;
class ShortcutLabel;
class ShortcutSlotDisplay;
class ShortcutSlotLabel;
class ShortcutSlotLayout;
class StatusEffectHUD;
class StatusEffectLabel;
class StatusTextHUD;
class StatusValueHUD;
class TextHUD;
class TimebarHUD;
class TimebarHUDContent;
class TimebarHUDInstance;
class TooltipHUDContent;
class TooltipHUDWrapper;
class TooltipLabel;
class TurnOrderHUDInstance;
class ValueBar;
class ValueStatusPart;
// The keyword should agree with the one in the definition, since some compilers warn about a
// mismatch and may give the two different link names.
struct HUDUpdateKinds;

}  // namespace QarnFramework

namespace QarnFramework::UI {

// These types live in the nested UI namespace. Declaring one of them in the outer namespace would
// compile but introduce a second, unrelated type that is never completed by the UI definition.
class CombatantHUDSetting;
class InformationHUDSetting;
class InteractionHUDSetting;
class LatestTurnHUDSetting;
class ObjectHUDSetting;
class QuestHUDSetting;
class TimebarCombatantSettings;
class TimebarHUDSetting;
class TooltipHUDSetting;
class TurnOrderHUDSetting;

}  // namespace QarnFramework::UI
