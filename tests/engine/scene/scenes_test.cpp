#include "engine/assets/load_request.h"
#include "engine/scene/probe.h"

namespace SceneTests {
namespace {

class ScenesTest : public ProbeTest {
protected:
    ScenesTest() {
        for (const std::string name : {"a", "b"}) {
            Scenes::Define(
                name, [](const std::string& name) { NewObject("unnamed")->AddComponent<Probe>()->SetName(name); },
                name);
        }
        Scenes::Loaded() +=
            [](const SceneInfo& scene, SceneLoadMode) { Probe::journal += "loaded:" + scene.name + " "; };
        Scenes::LoadNow("a");
    }
};

TEST_F(ScenesTest, ASingleLoadReplacesAllButKeptObjectsBeforeTheNextFrame) {
    const auto kept = NewObject("kept");
    kept->KeepAcrossLoads();
    const auto keptChild = NewChild(kept);
    Scenes::Load(1);
    EXPECT_EQ(Scenes::Active().name, "a");
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:off a:gone b:wake b:on loaded:b b:first b:frame b:end");
    EXPECT_TRUE(kept && keptChild);
    EXPECT_EQ(Scenes::Active().index, 1);
}

TEST_F(ScenesTest, ASceneDefinedAgainIsBuiltTheNewWayInItsOldPlace) {
    Scenes::Define(
        "a", [](const std::string& name) { NewObject("unnamed")->AddComponent<Probe>()->SetName(name); },
        std::string("c"));
    Scenes::Load("a");
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "a:off a:gone c:wake c:on loaded:a c:first c:frame c:end");
    EXPECT_EQ(Scenes::Count(), 2);
    EXPECT_EQ(Scenes::Active().index, 0);
}

TEST_F(ScenesTest, AnAdditiveLoadOverFramesKeepsTheActiveScene) {
    const auto request = Scenes::LoadAsync("b", SceneLoadMode::Additive);
    Step();
    EXPECT_TRUE(!request->IsDone() && request->Progress() > 0 && !Scenes::Find("b"));
    Step();
    EXPECT_TRUE(request->IsDone() && Scenes::Find("a") && Scenes::Find("b"));
    EXPECT_EQ(Scenes::Active().name, "a");
}

TEST_F(ScenesTest, AFailedLoadChangesNothing) {
    WriteGameFile("bad.scene", R"({"objects": [{"components": [{"class": "Probe"}]}, 7]})");
    Scenes::Add("bad", "bad.scene");
    Scenes::Load("missing");
    Scenes::Load(9);
    Scenes::Load("bad");
    const auto request = Scenes::LoadAsync("bad");
    Step();
    EXPECT_EQ(TestLog::TakeErrors().Count(), 4);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(Probe::TakeJournal(), "a:first a:frame a:end");
}

TEST_F(ScenesTest, StoppingTellsTheComponentsAndWakesNothingNew) {
    Scenes::FindComponent<Probe>()->On("gone", [] { NewObject("late")->AddComponent<Probe>(); });
    runtime.Stop();
    EXPECT_EQ(Probe::TakeJournal(), "a:quit a:off a:gone");
    EXPECT_TRUE(Scenes::Roots().IsEmpty());
}

}  // namespace
}  // namespace SceneTests
