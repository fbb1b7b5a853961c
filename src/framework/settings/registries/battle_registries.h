/*
 * Gives battle AIs, battle menus and move AIs a registry type each. The three differ in their
 * entry type and in what their constructors pass on, and declare no data of their own, so a change
 * to shared behaviour belongs in `Registry`.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/settings/registry.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

class BattleAIsSettings : public Registry<BattleAI> {
    QARN_DECLARE(BattleAIsSettings);

public:
    BattleAIsSettings();
};

class BattleMenusSettings : public Registry<BattleMenu> {
    QARN_DECLARE(BattleMenusSettings);

public:
    BattleMenusSettings();
};

class MoveAIsSettings : public Registry<MoveAISetting> {
    QARN_DECLARE(MoveAIsSettings);

public:
    MoveAIsSettings();
};

}  // namespace QarnFramework
