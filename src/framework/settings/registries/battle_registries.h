#pragma once

#include "framework/settings/registry.h"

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
