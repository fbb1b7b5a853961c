#include "support/framework_test.h"

#include "engine/input/input.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"

namespace QarnFramework {
namespace {

class FrameworkFixtureTest : public FrameworkTest {};

TEST_F(FrameworkFixtureTest, ScriptedInputArrivesFrameByFrame) {
    Start();
    List<bool> held;
    Qarn::Core()->Tick() += Bind(Qarn::Core(), [&held] { held.Add(Engine::Input::KeyHeld(KeyCode::Space)); });
    PlayInput("0 down Space\n3 up Space");
    EXPECT_EQ(held, List<bool>({true, true, true, false}));
}

TEST_F(FrameworkFixtureTest, DrawsAreScripted) {
    Start();
    Draws({0, 1});
    EXPECT_EQ(EngineWrapper::Range(1, 7), 1);
    EXPECT_EQ(EngineWrapper::Range(1, 7), 6);
}

TEST_F(FrameworkFixtureTest, NothingOfAnEarlierTestIsLeft) {
    EXPECT_FALSE(Qarn::Instantiated());
    Start();
    EXPECT_EQ(LiveCount<QarnCore>(), 1);
}

}  // namespace
}  // namespace QarnFramework
