#include "engine/storage/json_place.h"

#include "support/engine_test.h"
#include "support/growth.h"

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

// The locations of each text in one call, some more than once, in and out of the order of the text, and some that it
// lacks or that no location writes.
TEST(JsonPlaceTest, ManyLocationsAreFoundInOneWalkAsEachIsAlone) {
    const std::string_view texts[] = {
        kScene,
        R"({"objects":[{"name":"A","layer":1},{"name":"B","children":[{"name":"C","layer":2}]}],"axes":[]})",
        "\xEF\xBB\xBF{\"a\": 1, \"a\": {\"b\": 2}, \"é\": [3, {\"c\": \"x\"}], \"d\": [1, 2,]}",
        "{\"objects\": [{\"name\": \"Open\"}, ",
        "[1, [2, {\"k\": 3}]]",
    };
    const std::vector<std::string> locations = {
        "objects[2].layer",
        "objects[0]",
        "objects[1].children[0].layer",
        "objects[0].children[0].components[1].target[0]",
        "axes[0].keys[0]",
        "axes[0]",
        "",
        "objects[0]",
        "a",
        "a.b",
        "é[1].c",
        "d[2]",
        "d[1]",
        "objects[1]",
        "objects[x]",
        "[1][1].k",
        "[0]",
        "objects[0].name",
        "axes",
        "objects[1].children[0]",
    };
    for (const std::string_view text : texts) {
        const auto all = JsonPlace::FindAll(text, locations);
        ASSERT_EQ(all.size(), locations.size());
        for (std::size_t i = 0; i < locations.size(); ++i) {
            const auto alone = JsonPlace::Find(text, locations[i]);
            ASSERT_EQ(all[i].has_value(), alone.has_value()) << text << " at " << locations[i];
            if (alone) {
                EXPECT_EQ(all[i]->line, alone->line) << text << " at " << locations[i];
                EXPECT_EQ(all[i]->column, alone->column) << text << " at " << locations[i];
                EXPECT_EQ(all[i]->shown, alone->shown) << text << " at " << locations[i];
            }
        }
    }
}

TEST(JsonPlaceTest, TheStatesOfALongListAreFoundInTimeInProportionToThem) {
    std::string text;
    std::vector<std::string> locations;
    std::size_t found = 0;
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            // On one line, as a tool may write it, and on lines of their own.
            text = R"({"layers": [{"states": [)";
            locations.clear();
            for (int i = 0; i < size; ++i) {
                text += (i == 0  ? ""
                         : i % 2 ? ",\n  "
                                 : ", ") +
                        std::string(R"({"name": "S)") + std::to_string(i) + R"(", "clipName": "Missing"})";
                locations.push_back("layers[0].states[" + std::to_string(i) + "].clipName");
            }
            text += "]}]}";
        },
        [&] {
            found = std::ranges::count_if(JsonPlace::FindAll(text, locations),
                                          [](const auto& place) { return place.has_value(); });
        });
    EXPECT_LT(growth, 24) << "8 times the states";
    EXPECT_EQ(found, locations.size());
}

}  // namespace
}  // namespace Engine
