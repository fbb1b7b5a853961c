/*
 * Tests the fixture itself: scripted input and draws arrive as told, and nothing carries over from
 * an earlier test or from a game opened before.
 */
#include "support/framework_test.h"

#include "engine/input/input.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/startup/project_check.h"

namespace QarnFramework {
namespace {

class FrameworkFixtureTest : public FrameworkTest {};

TEST_F(FrameworkFixtureTest, ScriptedInputArrivesFrameByFrame) {
    Start();
    List<bool> held;
    Qarn::Core()->Tick() += Bind(Qarn::Core(), [&held] { held.Add(Engine::Input::KeyHeld(KeyCode::Space)); });
    PlayInput("0 down Space\n3 up Space");
    // The script covers frames 0 to 3, one tick each. The key is down for the first three, and the
    // tick of frame 3 already sees the release.
    EXPECT_EQ(held, List<bool>({true, true, true, false}));
}

TEST_F(FrameworkFixtureTest, DrawsAreScripted) {
    Start();
    Draws({0, 1});
    EXPECT_EQ(EngineWrapper::Range(1, 7), 1);
    // The upper end of a whole-number range is left out, so the highest draw from 1 to 7 gives 6.
    EXPECT_EQ(EngineWrapper::Range(1, 7), 6);
}

TEST_F(FrameworkFixtureTest, NothingOfAnEarlierTestIsLeft) {
    EXPECT_FALSE(Qarn::Instantiated());
    Start();
    EXPECT_EQ(LiveCount<QarnCore>(), 1);
}

// Each game that a test opens in turn is checked as itself, not as the first one: the project of one does not outlive
// the next opening.
TEST_F(FrameworkFixtureTest, EachGameOpenedAnewIsSeenAsItself) {
    // The files form a chain: the game names the scene, the scene's starter names the project, and
    // the project names the items file.
    WriteGameFile("game.json", R"({"title": "Test", "scenes": ["scenes/first.scene"]})");
    WriteGameFile("scenes/first.scene", R"({"objects": [{"name": "Game", "components": [
        {"class": "GameStarter", "project": "data/project.asset"}]}]})");
    WriteGameFile("data/project.asset",
                  R"({"class": "QarnProjectAsset", "keys": ["items"], "data": ["data/items.xml"]})");
    // The second text breaks off inside an attribute; the first and third are the same and well
    // formed.
    const List<std::string> items{"<items>\n</items>\n", "<items>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0 x=\"\n",
                                  "<items>\n</items>\n"};
    List<int> findings;
    for (const std::string& text : items) {
        WriteGameFile("data/items.xml", text);
        OpenGameAnew();
        findings.Add(ProjectCheck::Run().Count());
    }
    // The broken file gives one finding, and the last 0 shows that neither its text nor its
    // finding stays for the next opening.
    EXPECT_EQ(findings, List<int>({0, 1, 0}));
}

}  // namespace
}  // namespace QarnFramework
