#include "framework/core/engine_wrapper.h"

#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// The functions that a game could route the engine's calls to.
class CustomEngine : public Managed {
    QARN_DECLARE(CustomEngine);

public:
    static inline List<std::string> destroyed;

    static Ref<WorldObject> Instantiate(Ref<WorldObject> model) {
        auto copy = Engine::Instantiate(model);
        copy->SetName("Routed");
        return copy;
    }
    static void Destroy(Ref<WorldObject> object) { destroyed.Add(object->Name()); }
    static int Roll(int /*min*/, int /*max*/) { return 42; }
    static float Fail(float /*min*/, float /*max*/) { throw Error("no dice"); }
};

QARN_CLASS(CustomEngine, Managed) {
    QARN_STATICS(Instantiate, Destroy, Roll, Fail);
}

namespace {

class EngineWrapperTest : public FrameworkTest {
protected:
    EngineWrapperTest() {
        CustomEngine::destroyed = {};
        Start();
        wrapper = Qarn::GameSettings()->engineWrapper;
    }

    Ref<EngineWrapper> wrapper;
};

TEST_F(EngineWrapperTest, UnroutedCallsGoToTheEngine) {
    const auto model = Make<WorldObject>("Model", WorldObject::Placement::Model);
    const auto copy = EngineWrapper::Instantiate(model);
    EXPECT_TRUE(copy && copy != model);
    EngineWrapper::Destroy(copy);
    Step();
    EXPECT_FALSE(copy);

    Engine::Random::Inject({1});
    EXPECT_EQ(EngineWrapper::Range(0, 10), 9);
}

TEST_F(EngineWrapperTest, RoutedCallsReachTheGamesFunctions) {
    wrapper->useCustomInstantiate = wrapper->useCustomDestroy = wrapper->useCustomRandomNumber = true;
    wrapper->instantiateClassName = wrapper->destroyClassName = wrapper->randomNumberClassName =
        "QarnFramework.CustomEngine";
    wrapper->instantiateFunctionName = "Instantiate";
    wrapper->destroyFunctionName = "Destroy";
    wrapper->randomNumberIntFunctionName = "Roll";

    const auto copy = EngineWrapper::Instantiate(Make<WorldObject>("Model", WorldObject::Placement::Model));
    EXPECT_EQ(copy->Name(), "Routed");
    EngineWrapper::Destroy(copy);
    Step();
    EXPECT_TRUE(copy);
    EXPECT_EQ(CustomEngine::destroyed, List<std::string>{"Routed"});
    EXPECT_EQ(EngineWrapper::Range(0, 10), 42);
}

/// Kept draws are given back when the keeping ends: the engine's stream and the count of the game's own draws, though
/// not what the game's own function made of its draws.
TEST_F(EngineWrapperTest, KeptDrawsGiveBackTheEnginesStreamAndTheCountOfRoutedDraws) {
    wrapper->randomNumberClassName = "QarnFramework.CustomEngine";
    wrapper->randomNumberIntFunctionName = "Roll";
    EngineWrapper::Range(0, 10);
    const std::int64_t before = EngineWrapper::DrawCount();
    const float next = [] {
        const EngineWrapper::KeptDraws peek;
        return Engine::Random::Value();
    }();
    {
        const EngineWrapper::KeptDraws kept;
        EngineWrapper::Range(0.0f, 1.0f);
        wrapper->useCustomRandomNumber = true;
        EXPECT_EQ(EngineWrapper::Range(0, 10), 42);
        wrapper->useCustomRandomNumber = false;
        EXPECT_EQ(EngineWrapper::DrawCount(), before + 2);
    }
    EXPECT_EQ(EngineWrapper::DrawCount(), before);
    EXPECT_EQ(Engine::Random::Value(), next);
}

/// A debug build checks that the trace only looks: a line worded with draws that are not kept is an error, whether
/// they were drawn by the engine or by the game's own function; draws kept while the line is worded, and the game's
/// own draws before the trace is asked, are none.
TEST_F(EngineWrapperTest, ATraceLineWordedWithDrawsNotKeptIsAnErrorInADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "only a debug build checks the trace's draws";
#endif
    wrapper->randomNumberClassName = "QarnFramework.CustomEngine";
    wrapper->randomNumberIntFunctionName = "Roll";
    const auto testAgain = [this](bool routed) {
        wrapper->useCustomRandomNumber = routed;
        return "the roll gives " + ToString(EngineWrapper::Range(0, 10));
    };
    struct Case {
        const char* explanation;
        bool keeps;
        bool routed;
        bool drawsBeforeAsking;
        bool errs;
    };
    const Case cases[] = {
        {"tests again and forgets to keep the draws", false, false, false, true},
        {"tests again through the game's own function and forgets", false, true, false, true},
        {"tests again, keeping the draws", true, false, false, false},
        {"tests again through the game's own function, keeping the draws", true, true, false, false},
        {"names what the game drew before it was asked", false, false, true, false},
    };
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.explanation);
        std::string reason = test.drawsBeforeAsking ? testAgain(false) : std::string();
        if (PlayTrace::Events()) {
            if (test.keeps) {
                const EngineWrapper::KeptDraws kept;
                PlayTrace::Write("roll: " + testAgain(test.routed));
            } else {
                PlayTrace::Write("roll: " + (reason.empty() ? testAgain(test.routed) : reason));
            }
        }
        EXPECT_EQ(TestLog::TakeError("must hold an EngineWrapper::KeptDraws"), test.errs);
        EXPECT_EQ(TestLog::TakeInfos().Count(), 1);
    }
    PlayTrace::Set(false, false);
}

TEST_F(EngineWrapperTest, AMissingOrFailingFunctionFallsBackAsEachGroupSays) {
    wrapper->useCustomInstantiate = wrapper->useCustomDestroy = wrapper->useCustomRandomNumber = true;
    wrapper->instantiateClassName = wrapper->destroyClassName = "NoSuchClass";
    wrapper->randomNumberClassName = "QarnFramework.CustomEngine";
    wrapper->randomNumberIntFunctionName = "Roll";
    wrapper->randomNumberFloatFunctionName = "Fail";

    // Instantiation still happens; destruction does not.
    const auto copy = EngineWrapper::Instantiate(Make<WorldObject>("Model", WorldObject::Placement::Model));
    ASSERT_TRUE(copy);
    EngineWrapper::Destroy(copy);
    Step();
    EXPECT_TRUE(copy);

    // A function that fails warns on every call and leaves the draw to the engine.
    for (int call = 0; call < 2; ++call) {
        Engine::Random::Inject({0});
        EXPECT_EQ(EngineWrapper::Range(2.0F, 5.0F), 2.0F);
        EXPECT_TRUE(TestLog::TakeWarning("Method call failed (QarnFramework.CustomEngine): Fail\nno dice"));
    }
}

// A draw asks the settings loaded at that moment which wrapper they hold: one given to them, or the settings of
// another project or of a framework made again after a reset, and not one that an earlier draw found.
TEST_F(EngineWrapperTest, EachDrawAsksTheWrapperOfTheSettingsLoadedThen) {
    auto rolling = [] {
        auto routed = Make<EngineWrapper>();
        routed->useCustomRandomNumber = true;
        routed->randomNumberClassName = "QarnFramework.CustomEngine";
        routed->randomNumberIntFunctionName = "Roll";
        return routed;
    };
    Engine::Random::Inject({1});
    EXPECT_EQ(EngineWrapper::Range(0, 10), 9);

    Qarn::GameSettings()->engineWrapper = rolling();
    const std::int64_t before = EngineWrapper::DrawCount();
    EXPECT_EQ(EngineWrapper::Range(0, 10), 42);
    EXPECT_EQ(EngineWrapper::DrawCount(), before + 1);
    // The wrapper that the settings held before is not asked, whatever it says.
    wrapper->useCustomRandomNumber = false;
    EXPECT_EQ(EngineWrapper::Range(0, 10), 42);

    Qarn::Initialize(Make<QarnProjectAsset>());
    Engine::Random::Inject({1});
    EXPECT_EQ(EngineWrapper::Range(0, 10), 9);

    Qarn::GameSettings()->engineWrapper = rolling();
    EXPECT_EQ(EngineWrapper::Range(0, 10), 42);
    Qarn::Reset();
    EXPECT_FALSE(Qarn::Instantiated());
    Engine::Random::Inject({1});
    EXPECT_EQ(EngineWrapper::Range(0, 10), 9);
    EXPECT_TRUE(Qarn::Instantiated());
}

/// A wrapper that the game destroyed, which is still followed, and one whose construction failed, which cannot be.
class DestroyableWrapper : public EngineWrapper {
public:
    using Managed::MarkDestroyed;
};

class BrokenWrapper : public EngineWrapper {
public:
    explicit BrokenWrapper(Ref<EngineWrapper>* left) {
        *left = this;
        throw Error("broken");
    }
};

// Each draw of either kind follows the settings' wrapper as any other caller would, whatever state it is in.
TEST_F(EngineWrapperTest, ADrawFollowsADestroyedWrapperAndThrowsForAnUnusableOne) {
    auto destroyed = Make<DestroyableWrapper>();
    destroyed->useCustomRandomNumber = true;
    destroyed->randomNumberClassName = "QarnFramework.CustomEngine";
    destroyed->randomNumberIntFunctionName = "Roll";
    destroyed->MarkDestroyed();
    Qarn::GameSettings()->engineWrapper = destroyed;
    EXPECT_EQ(EngineWrapper::Range(0, 10), 42);
    Engine::Random::Inject({1});
    EXPECT_EQ(EngineWrapper::Range(0.0F, 2.0F), 2.0F);
    EXPECT_EQ(EngineWrapper::Range(0, 10), 42);

    Ref<EngineWrapper> husk;
    EXPECT_THROW(Make<BrokenWrapper>(&husk), Error);
    ASSERT_FALSE(husk.IsNull());
    const struct {
        Ref<EngineWrapper> held;
        const char* message;
    } cases[] = {
        {husk, "Used a QarnFramework.EngineWrapper whose construction failed"},
        {nullptr, "Followed an empty reference to QarnFramework.EngineWrapper"},
    };
    for (const auto& each : cases) {
        Qarn::GameSettings()->engineWrapper = each.held;
        const int drawn = Engine::Random::DrawCount();
        EXPECT_EQ(ErrorOf([] { EngineWrapper::Range(0, 10); }), each.message);
        EXPECT_EQ(ErrorOf([] { EngineWrapper::Range(0.0F, 1.0F); }), each.message);
        EXPECT_EQ(Engine::Random::DrawCount(), drawn);
    }
    Qarn::GameSettings()->engineWrapper = wrapper;
    Engine::Random::Inject({1});
    EXPECT_EQ(EngineWrapper::Range(0, 10), 9);
}

}  // namespace
}  // namespace QarnFramework
