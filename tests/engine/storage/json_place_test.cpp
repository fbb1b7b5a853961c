#include "engine/storage/json_place.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

// Blank lines, comments and texts that look like keys stand before the values, so that only a walk that skips them
// as the reader does finds the right ones.
constexpr std::string_view kScene = R"({
  // "objects": [{"name": "Decoy"}],
  "objects": [
    {"name": "Square", "note": "a \"name\": \"x\", here", "children": [
      /* first */ {"name": "Well", "components": [{"class": "Light"}, {"class": "SceneChanger", "target": [{"sceneName": "hosue"}]}]}
    ]},
    {"position": [0, 1, 2], "components": [{"startType": "Sometimes"}]},
    {"name": "Rübe", "layer": 40}
  ],
  "axes": [{"name": "Jump", "keys": [1]}]
})";

TEST(JsonPlaceTest, AValueIsFoundAtItsLineAndColumnAndShownByTheNamesOnTheWay) {
    struct Case {
        std::string location;
        int line, column;
        std::string shown;
    };
    const Case cases[] = {
        {"objects[0].children[0].components[1].target[0].sceneName", 5, 122,
         R"("Square/Well", SceneChanger.target[0].sceneName)"},
        {"objects[0].children[0]", 5, 19, R"("Square/Well")"},
        {"objects[1].position[2]", 7, 25, "objects[1].position[2]"},
        {"objects[1].components[0].startType", 7, 58, "objects[1].components[0].startType"},
        {"objects[2].layer", 8, 31, R"("Rübe", layer)"},
        {"axes[0].keys[0]", 10, 38, R"(axes "Jump", keys[0])"},
        {"", 1, 1, ""},
    };
    for (const auto& [location, line, column, shown] : cases) {
        const auto place = JsonPlace::Find(kScene, location);
        ASSERT_TRUE(place) << location;
        EXPECT_EQ(place->line, line) << location;
        EXPECT_EQ(place->column, column) << location;
        EXPECT_EQ(place->shown, shown) << location;
    }
}

// As in the reader of data files, a column counts characters, a tab as one, and a byte that is no part of a character
// as one, which an editor shows in its place.
TEST(JsonPlaceTest, AColumnCountsTheCharactersBeforeTheValueOnItsLine) {
    const std::pair<std::string_view, int> cases[] = {
        {"{\"note\": \"5 €, 𝄞\",\t\"layer\": 4}", 29},
        {"{\"note\": \"\x80\", \"layer\": 4}", 24},
    };
    for (const auto& [text, column] : cases) {
        const auto place = JsonPlace::Find(text, "layer");
        ASSERT_TRUE(place) << text;
        EXPECT_EQ(place->column, column) << text;
    }
}

TEST(JsonPlaceTest, ALocationThatTheTextLacksIsNotFound) {
    for (const std::string location : {"objects[3]", "objects[0].colour", "objects.name", "[0]", "objects[x]"}) {
        EXPECT_FALSE(JsonPlace::Find(kScene, location)) << location;
    }
    EXPECT_FALSE(JsonPlace::Find("{\"objects\": [", "objects[0]"));
}

}  // namespace
}  // namespace Engine
