#include "framework/settings/registries/battle_registries.h"

namespace QarnFramework {

BattleAIsSettings::BattleAIsSettings()
    : Registry({.file = "battleAIs", .label = "BattleAI", .defaults = {"Default AI"}}) {}

BattleMenusSettings::BattleMenusSettings()
    : Registry({.file = "battleMenus", .label = "BattleMenu", .defaults = {"Default Battle Menu"}}) {}

MoveAIsSettings::MoveAIsSettings() : Registry({.file = "moveAIs", .label = "MoveAI", .defaults = {"Default AI"}}) {}

}  // namespace QarnFramework
