/*
 * Checks difficulty settings and the conditions that ask about the state of the game. Each test
 * puts its difficulties in place and starts the framework, then builds a check by hand or from
 * stored data and compares its result with its text. A difficulty is known by its position in the
 * list, so the order of the names given at the start decides the ids used later.
 */
#include "framework/game/state/difficulty.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_running_state.h"
#include "framework/settings/registries/world_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class DifficultyTest : public FrameworkTest {
protected:
    // The settings are handed over before Start, so that the framework comes up with them. The
    // first name gets id 0, the second id 1 and so on.
    void StartWithDifficulties(std::initializer_list<const char*> names) {
        auto difficulties = Make<DifficultiesSettings>();
        for (const char* name : names) {
            difficulties->data.Add(Make<Difficulty>(name));
        }
        SetData(SettingsKind::DifficultiesSettings, difficulties);
        Start();
    }
};

TEST_F(DifficultyTest, OnlyAFactionWithMultipliersIsScaled) {
    StartWithDifficulties({"Easy"});
    auto difficulty = Qarn::Difficulties()->Get(0);
    auto monsters = Make<DifficultyFaction>();
    monsters->factionID = 2;
    difficulty->faction = {monsters};
    EXPECT_EQ(difficulty->GetMultipliers(2), monsters);
    // A faction without an entry gives null and not a set of neutral multipliers, so callers must
    // test for it.
    EXPECT_TRUE(difficulty->GetMultipliers(1).IsNull());
    EXPECT_EQ(difficulty->GetIconTextCode(), "#difficulty.icon0#");
}

TEST_F(DifficultyTest, AChecksRangeTakesItsBoundsAndItsTextNamesThem) {
    StartWithDifficulties({"Easy", "Normal", "Hard"});
    struct Case {
        ValueCheckType type;
        int difficulty, difficulty2;
        bool passes;
        std::string text;
    };
    // The game stands at difficulty 0 throughout. The inclusive range 0 to 2 passes on its lower
    // bound, 1 to 2 fails because 0 lies below it, and the exclusive range 0 to 2 fails because a
    // bound itself does not count. IsEqual looks at the first difficulty alone, so its text leaves
    // the second out.
    for (const auto& c : {Case{ValueCheckType::RangeInclusive, 0, 2, true, "RangeInclusive Easy ~ Hard"},
                          Case{ValueCheckType::RangeInclusive, 1, 2, false, "RangeInclusive Normal ~ Hard"},
                          Case{ValueCheckType::RangeExclusive, 0, 2, false, "RangeExclusive Easy ~ Hard"},
                          Case{ValueCheckType::IsEqual, 0, 2, true, "IsEqual Easy"}}) {
        auto check = Make<DifficultyCheck>();
        check->type = c.type;
        check->difficulty = c.difficulty;
        check->difficulty2 = c.difficulty2;
        EXPECT_EQ(check->Check(), c.passes) << c.text;
        EXPECT_EQ(check->ToString(), c.text);
    }
}

TEST_F(DifficultyTest, OlderChecksAreNumberedAndNameTheirDifficultiesById) {
    StartWithDifficulties({"Easy", "Normal"});
    auto older = Make<DataObject>();
    // In the older form the kind of check is a plain number, where 2 has to become IsGreater, and
    // the ids have keys of their own. Reordering the mapping would change the meaning of stored
    // checks.
    older->Set("check", 2);
    older->Set("id", 1);
    older->Set("id2", 1);
    auto check = Make<DifficultyCheck>();
    check->SetData(older);
    EXPECT_EQ(check->type, ValueCheckType::IsGreater);
    EXPECT_EQ(check->difficulty, 1);
    EXPECT_EQ(check->difficulty2, 1);
}

TEST_F(DifficultyTest, TheGameRunningConditionFailsWhenTheGameIsNotAsAskedAndOtherwiseDefersAndSaysWhy) {
    Start();
    struct Case {
        Consider running;
        bool gameRuns, inPause, passes;
        const char* failure;  ///< The play trace's words for why it fails.
    };
    // A passing state must leave the failure text empty. Ignore passes whatever the game does. In
    // the last case the game runs as asked, so the text has to name the pause as the part that
    // failed.
    for (auto [running, gameRuns, inPause, passes, failure] :
         {Case{Consider::No, true, false, false, "gameRunning is No, and a game runs"},
          Case{Consider::No, false, false, true, ""},
          Case{Consider::Yes, false, false, false, "gameRunning is Yes, and no game runs"},
          Case{Consider::Ignore, false, false, true, ""},
          Case{Consider::Yes, true, true, false, "inPause is Yes, and the game is not paused"}}) {
        // The game handler is shared by all the cases, so the running state is set anew each time
        // and does not carry over from the case before.
        Qarn::Game()->SetRunning(gameRuns);
        auto state = Make<GameRunningState>();
        state->gameRunning = running;
        state->inPause = inPause ? Consider::Yes : Consider::Ignore;
        EXPECT_EQ(state->Check(), passes) << static_cast<int>(running) << gameRuns << inPause;
        EXPECT_EQ(state->Failure(), failure) << static_cast<int>(running) << gameRuns << inPause;
    }
}

}  // namespace
}  // namespace QarnFramework
