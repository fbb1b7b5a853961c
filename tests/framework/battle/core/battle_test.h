#pragma once

#include "framework/battle/core/battle.h"
#include "framework/battle/targeting/targeting_test.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"

namespace QarnFramework {

/// Counts how often it is told that what it started is over.
class StarterProbe : public Managed, public virtual IEventStarter {
    QARN_DECLARE(StarterProbe);

public:
    int ended = 0;

    void EventEnded() override { ended++; }
    void DontDestroy() override {}
    void OnSceneLoaded() override {}
    Ref<Engine::WorldObject> WorldObject() override { return {}; }
};

/// Two heroes of the player's group near the origin and two wolves ten units away, too far to start a fight by
/// themselves.
class BattleCoreTest : public TargetingTest {
protected:
    void SetUp() override {
        StartScene();
        auto players = Qarn::Game()->PlayerHandler()->ActiveGroup();
        heroes = {At(players, {0, 0, 0}), At(players, {1, 0, 0})};
        wolfPack = NewGroup(kWolves);
        wolves = {At(wolfPack, {10, 0, 0}), At(wolfPack, {11, 0, 0})};
    }

    static Ref<Battle> TheBattle() { return Qarn::Battle(); }

    List<Ref<Combatant>> Everyone() const {
        auto all = heroes;
        for (auto wolf : wolves) {
            all.Add(wolf);
        }
        return all;
    }

    /// A battle of everyone under a system, started without an arena.
    void StartFight(BattleSystemType type) {
        auto battle = TheBattle();
        battle->Join(Everyone());
        battle->SetType(type);
        battle->StartBattle(/*allowEscape=*/true);
    }

    List<Ref<Combatant>> heroes;
    Ref<Group> wolfPack;
    List<Ref<Combatant>> wolves;
};

}  // namespace QarnFramework
