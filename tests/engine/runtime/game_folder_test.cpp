/*
 * Writes small games into a folder, opens them through the runtime and checks the settings, scenes
 * and limits that come out, or the error text where a game is refused. The fixture puts a valid
 * scene on disk before a test body runs, and its one helper wraps a test's keys into game.json,
 * resets the runtime, opens the folder and starts. Because that reset comes first, one test can
 * start many games in a row.
 */
#include "engine/input/input.h"
#include "engine/model/model_limits.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "support/engine_test.h"
#include "support/test_log.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class GameFolderTest : public EngineTest {
protected:
    // Runs anew for each test, so a test that overwrites town.scene leaves the next one with the
    // Well again.
    GameFolderTest() { WriteGameFile("scenes/town.scene", R"({"objects": [{"name": "Well"}]})"); }

    // The keys are the inside of a JSON object without its braces, and follow a comma. The text
    // before them is 18 characters long, so they begin at column 19, and the columns in the
    // expected messages count from there: in "scenes": ["none.scene"] the bracket stands at column
    // 29 and the name at 30, hence 1:30.
    void Start(const std::string& keys) {
        WriteGameFile("game.json", R"({"title": "Test", )" + keys + "}");
        // The table test calls Start once per row on the same runtime, and its rows end in errors,
        // so what a refused game left behind has to go first.
        runtime.Reset();
        runtime.OpenGame(GameFolder(), UserFolder());
        runtime.Start();
    }
};

TEST_F(GameFolderTest, TheGameFileSetsTheEngineUpUntilItIsReset) {
    Start(R"("scenes": ["scenes/town.scene"], "screen": {"width": 640, "height": 480},
             "axes": [{"name": "Lean", "positive": ["E"], "negative": ["Q"]}],
             "quality": [{"name": "Plain", "shadowResolution": "medium"}], "models": {"maxNodes": 12, "maxTextBytes": 4096},
             "advertising": {"gameID": "42", "testMode": true})");
    // Comes after Start, because the Reset in there lets go of held keys, as the checks after the
    // later Reset show. Q is the negative key of Lean, so the axis reads -1.
    Input::Press(KeyCode::Q);
    Step();
    EXPECT_TRUE(Scenes::Active().name == "town" && Scenes::Find("Well"));
    EXPECT_EQ(Screen::Size(), Vector2(640, 480));
    EXPECT_EQ(Input::RawAxis("Lean"), -1);
    EXPECT_EQ(Quality::Current().shadowResolution, ShadowResolution::Medium);
    // A dotted path reaches into a nested object, and a boolean comes back as text: "42" and
    // "true" join to "42true".
    EXPECT_EQ(Application::Setting("advertising.gameID") + Application::Setting("advertising.testMode"), "42true");
    EXPECT_EQ(ModelLimits::Current().maxNodes, 12);
    EXPECT_EQ(ModelLimits::Current().maxTextBytes, 4096);

    runtime.Reset();
    EXPECT_TRUE(Scenes::Count() == 0 && Scenes::Roots().IsEmpty() && Time::FrameCount() == 0);
    EXPECT_TRUE(Screen::Width() != 640 && !Input::KeyHeld(KeyCode::Q) && Application::Setting("title").empty());
    // Compared with a default-constructed ModelLimits instead of a number, so the test still holds
    // when the default changes.
    EXPECT_EQ(ModelLimits::Current().maxNodes, ModelLimits().maxNodes);
}

// A file of the folder that gives a key twice still plays, and the designer is told at the key in each file.
TEST_F(GameFolderTest, AKeyGivenTwiceInAGameFileIsToldAtItsPlaceAndItsLastValueCounts) {
    WriteGameFile("scenes/town.scene", "{\"objects\": [\n  {\"name\": \"Well\", \"name\": \"Pump\"}]}");
    // Start has already written a title at column 2, so this one is the second and lands at column
    // 52.
    Start(R"("scenes": ["scenes/town.scene"], "title": "Again")");
    Step();
    EXPECT_EQ(Application::Setting("title"), "Again");
    EXPECT_TRUE(Scenes::Find("Pump") && !Scenes::Find("Well"));
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>({"game.json:1:52: the key \"title\" is given again, first at line 1, column 2: only "
                                 "its last value is read",
                                 "scenes/town.scene:2:20: the key \"name\" is given again, first at line 2, column 4: "
                                 "only its last value is read"}));
}

TEST_F(GameFolderTest, AGameThatCannotStartSaysWhy) {
    // Ends in a comma so that one more key can follow. A row built on it has a valid scene list,
    // so its error comes from the added key, which begins at column 52.
    const std::string scenes = R"("scenes": ["scenes/town.scene"], )";
    const std::pair<std::string, std::string> cases[] = {
        {R"("screen": {})", "game.json:1:1: \"scenes\" is missing"},
        {R"("scenes": [])", "a game needs a scene"},
        {R"("scenes": ["none.scene"])", "game.json:1:30: scenes[0]: none.scene: there is no such file"},
        {R"("scenes": ["scenes"])", "game.json:1:30: scenes[0]: scenes: a folder stands in the place of the file"},
        {R"("scenes": ["../town.scene"])", "leads out"},
        // The system would find the file before the zero byte; the message shows the path whole.
        {R"("scenes": ["scenes/town.scene\u0000x"])", "scenes[0]: scenes/town.scene\\x00x: there is no such file"},
        {R"("scenes": ["scenes/town.scene", "./scenes/town.scene"])",
         "game.json:1:51: scenes[1]: two scenes are called \"town\", this one and scenes[0] (scenes/town.scene): a "
         "scene is known by its file's name without its folder"},
        {scenes + R"("axis": [])", "axis: unknown key"},
        {scenes + R"("axes": [{"name": "A", "positive": ["Any"]}])",
         "game.json:1:88: axes \"A\", positive[0]: there is no key \"Any\""},
        {scenes + R"("axes": [{"name": "A", "positive": ["Escap"]}])",
         "positive[0]: there is no key \"Escap\"; did you mean \"Escape\"?"},
        {scenes + R"("axes": [{"name": "A", "source": "mind"}])", "expected one of keys, "},
        {scenes + R"("screen": {"width": 0})", "expected sides from 1"},
        {scenes + R"("models": {"maxNode": 1})", "maxNode: unknown key"},
        {scenes + R"("models": {"maxJoints": 257})", "maxJoints: expected at most 256"},
        {scenes + R"("models": {"maxBytes": -1})", "maxBytes: expected a number of at least 0"},
        {scenes + R"("models": {"maxDepth": -1})", "maxDepth: expected a number of at least 0"},
        {scenes + R"("quality": [{"name": "Fine", "shadowResolution": "High"}])",
         "shadowResolution: expected one of low, medium, high, veryHigh; did you mean \"high\"?"},
        {scenes +
             R"("cipher": {"saveKey": "abc", "saveIV": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"})",
         "game.json:1:74: cipher.saveKey: expected 64 hexadecimal digits, where this has 3"},
        {scenes +
             R"("cipher": {"saveKey": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdeg", "saveIV": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"})",
         "cipher.saveKey: expected 64 hexadecimal digits, where this has 64 characters, and its character 64 is no "
         "hexadecimal digit"},
        {scenes + R"("cipher": {"projectKey": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"})",
         "cipher.projectKey: is given without projectIV, and the two encipher together"},
        {scenes +
             R"("cipher": {"saveKey": "", "saveIV": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"})",
         "cipher.saveIV: is given without saveKey, and the two encipher together"},
        {scenes +
             R"("cipher": {"savekey": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", "saveIV": "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"})",
         "cipher.savekey: unknown key; did you mean \"saveKey\"?"},
    };
    for (const auto& [keys, message] : cases) {
        // The message is matched in part, so a row gives its file position only where the position
        // is what it tests.
        const std::string error = ErrorOf([&] { Start(keys); });
        EXPECT_THAT(error, HasSubstr(message));
        // A cipher key is a secret, which no message shows, not even in part.
        EXPECT_THAT(error, testing::Not(HasSubstr("abcde"))) << keys;
    }
    // Keys in pairs, or none at all, are taken.
    const std::string key = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";
    // The first element is spelled as a std::string because the braces need one element type; a
    // bare literal beside the joined string would not compile. The second uses capital digits,
    // which are taken like small ones.
    for (const std::string& cipher : {std::string(R"({"saveKey": "", "saveIV": ""})"),
                                      R"({"saveKey": ")" + key + R"(", "saveIV": ")" + key + R"("})"}) {
        EXPECT_EQ(ErrorOf([&] { Start(scenes + R"("cipher": )" + cipher); }), "") << cipher;
    }
    EXPECT_THAT(ErrorOf([&] { runtime.OpenGame(GameFolder() + "/none"); }), HasSubstr("none: there is no such folder"));
    // This folder exists but holds no game.json, so the complaint is about the file and not the
    // folder.
    EXPECT_EQ(ErrorOf([&] { runtime.OpenGame(GameFolder() + "/scenes"); }), "game.json: there is no such file");
}

}  // namespace
}  // namespace Engine
