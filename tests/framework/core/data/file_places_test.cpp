#include "engine/assets/assets.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "support/framework_test.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// Messages about a game's files name the file from the game folder, and the line and column where the text has them.
class FilePlacesTest : public FrameworkTest {
protected:
    void OpenGame(std::string_view items) {
        WriteGameFile("game.json", R"({"title": "Test", "scenes": ["scenes/first.scene"]})");
        WriteGameFile("scenes/first.scene", R"({"objects": [{"name": "Game", "components": [
            {"class": "GameStarter", "project": "data/project.asset"}]}]})");
        WriteGameFile("data/project.asset", R"({"class": "QarnProjectAsset", "keys": ["items"],
            "data": ["data/items.xml"]})");
        WriteGameFile("data/items.xml", items);
        runtime.Reset();
        runtime.OpenGame(GameFolder(), UserFolder());
        runtime.Start();
        Step();
    }
};

TEST_F(FilePlacesTest, AClosingTagOfAnotherNameIsWarnedOnceForEachCauseWithItsPlace) {
    OpenGame(
        "<items>\n\t<_subarrays>\n\t\t<data>\n"
        "\t\t\t<0>\n\t\t\t\t<buyPriseValue>\n\t\t\t\t</buyPriceValue>\n\t\t\t</0>\n"
        "\t\t\t<1>\n\t\t\t\t<buyPriseValue>\n\t\t\t\t</buyPriceValue>\n\t\t\t</1>\n"
        "\t\t</data>\n\t</_subarrays>\n</items>\n");
    ASSERT_TRUE(Qarn::Initialized());
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"data/items.xml:6:5: the closing tag </buyPriceValue> ends <buyPriseValue>"});
}

TEST_F(FilePlacesTest, ADamagedSettingsFileIsNamedWithTheLineAndTheCause) {
    OpenGame("<items>\n\t<_subarrays>\n\t\t<data>\n\t\t\t<0 inventoryAddType=\"x\" >\n");
    EXPECT_TRUE(TestLog::TakeError("Error while parsing XML data: "));
    EXPECT_TRUE(TestLog::TakeError(
        "The data file 'items' is damaged; only what comes before the damage is used. (data/items.xml:4:4: Input "
        "string was not in a correct format: \"x\")"));
}

TEST_F(FilePlacesTest, AnEventAssetCutShortIsDamagedAndNamed) {
    OpenGame("<items>\n</items>\n");
    const std::string whole =
        "<event startIndex=\"0\" >\n\t<_subarrays>\n\t\t<step>\n\t\t\t<0>\n\t\t\t\t<_string>\n"
        "\t\t\t\t\t<_type><![CDATA[WaitStep]]></_type>\n\t\t\t\t</_string>\n\t\t\t</0>\n\t\t</step>\n"
        "\t</_subarrays>\n</event>\n";
    WriteGameFile("events/talk.asset", R"({"class": "QarnGameEvent", "data": "events/talk.xml"})");
    WriteGameFile("events/talk.xml", whole.substr(0, whole.find("</_string>")));
    const auto asset = As<QarnEventAsset>(Engine::Assets::Load("events/talk.asset"));
    ASSERT_TRUE(asset);
    Make<GameEvent>()->Load(asset);
    EXPECT_EQ(TestLog::TakeErrors(),
              List<std::string>{"The data file 'talk' is damaged; only what comes before the damage is used. "
                                "(events/talk.xml:4:4: <0> is not closed before the text ends)"});
    Make<GameEvent>()->Load(asset);
    EXPECT_TRUE(TestLog::TakeErrors().IsEmpty()) << "a file is read once, and said to be damaged once";
}

}  // namespace
}  // namespace QarnFramework
