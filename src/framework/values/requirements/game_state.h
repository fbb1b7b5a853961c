#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A test of what the game as a whole is doing.
class GameState : public BaseData {
    QARN_DECLARE(GameState);

public:
    Consider inControl = Consider::Ignore;
    Consider inShop = Consider::Ignore;
    Consider inEvent = Consider::Ignore;
    Consider inSceneChange = Consider::Ignore;
    Consider inPause = Consider::Ignore;
    Consider inBattle = Consider::Ignore;
    Consider targetSelection = Consider::Ignore;
    Consider performingAction = Consider::Ignore;
    Ref<BattleSystemCheck> battleSystemCheck = MakeDefault();
    Consider inMenu = Consider::Ignore;
    List<int> screenID;

    GameState() = default;
    /// Sets every state but `targetSelection` and `performingAction`.
    explicit GameState(Consider all);

    void SetData(Ref<DataObject> data) override;
    virtual bool Check();
    virtual bool CheckBattle();
    virtual bool CheckTargetSelection();
    virtual bool CheckPerformingAction();
    virtual bool CheckMenuScreens();
    /// Why `Check` fails, for the play trace: the first state that does not match, as `inEvent is Yes, and no event
    /// runs`; empty where it holds.
    virtual std::string Failure();
};

}  // namespace QarnFramework
