/*
 * Sets up the registries of battle AIs, battle menus and move AIs: each constructor hands the base
 * a file name, a label and a single default name, and everything else is inherited.
 */
#include "framework/settings/registries/battle_registries.h"

namespace QarnFramework {

QARN_CLASS(BattleAIsSettings, Registry<BattleAI>) {}

BattleAIsSettings::BattleAIsSettings()
    : Registry({.file = "battleAIs", .label = "BattleAI", .defaults = {"Default AI"}}) {}

QARN_CLASS(BattleMenusSettings, Registry<BattleMenu>) {}

BattleMenusSettings::BattleMenusSettings()
    : Registry({.file = "battleMenus", .label = "BattleMenu", .defaults = {"Default Battle Menu"}}) {}

QARN_CLASS(MoveAIsSettings, Registry<MoveAISetting>) {}

MoveAIsSettings::MoveAIsSettings() : Registry({.file = "moveAIs", .label = "MoveAI", .defaults = {"Default AI"}}) {}

}  // namespace QarnFramework
