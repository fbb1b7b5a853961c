#include "foundation/byte_order_mark.h"

#include "engine/input/input_script.h"
#include "engine/render/shader.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/json_place.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

/// What a reader made of a text: its values and the places of what it refused, as a test compares them.
using Reader = std::function<std::string(const std::string& text)>;

std::string ReadOrRefusal(FunctionRef<std::string()> read) {
    try {
        return read();
    } catch (const Error& error) {
        return std::string("refused: ") + error.what();
    }
}

/// Each text format that a designer or a player may edit by hand: a text as the examples ship it; one with a fault or
/// a value on its first line, whose place must not move when an editor begins the text with a mark; and marks where
/// the format holds none, a second one at the start among them, with what its reader says of each, unless the format
/// leaves that to another reader. Data files and saves, read through the framework, have tests of their own.
struct Refused {
    std::string text;
    std::string refusal;
};
struct Format {
    std::string kind;
    Reader read;
    std::string text;
    std::string onFirstLine;
    std::vector<Refused> refused;
};

class ByteOrderMarkTest : public EngineTest {
protected:
    std::string ReadPreferences(const std::string& text) {
        const std::string path = UserFolder() + "/preferences.txt";
        Files::Write(path, text);
        Preferences::Open(path);
        if (!Preferences::HasKey("languageID")) {
            return TestLog::TakeWarning("are damaged") ? "refused: damaged" : "nothing";
        }
        return ToString(Preferences::GetInt("languageID")) + " " + Preferences::GetString("name");
    }

    static std::string ReadScript(const std::string& text) {
        InputScript script(text, "playthrough.txt", 0.1f);
        std::string read;
        for (int frame = 0; !script.IsFinished(); ++frame) {
            script.Feed(frame);
            for (const ScriptCommand& command : script.CommandsAt(frame)) {
                read += ToString(frame) + " " + command.name + " " + command.place + "; ";
            }
            for (const std::string& file : script.ScreenshotsAfter(frame)) {
                read += ToString(frame) + " " + file + "; ";
            }
        }
        return read;
    }

    static std::string ReadPlace(const std::string& text) {
        const auto place = JsonPlace::Find(text, "objects[1].layer");
        return place ? ToString(place->line) + ":" + ToString(place->column) + " " + place->shown : "not found";
    }

    std::vector<Format> Formats() {
        const std::string mark(kByteOrderMark);
        const std::string scene = "{\"objects\": [{\"name\": \"Well\"}, {\"name\": \"Rübe\", \"layer\": 4}]}\n";
        return {
            {"a game's, scene's or asset's JSON",
             [](const std::string& text) { return Json::Parse(text).Spelling(); },
             "{\n  \"title\": \"Village\",\n  \"scenes\": [\"scenes/village.scene\"]\n}\n",
             "{\"title\": x}",
             {{"{\n  \"title\": \"Village\",\n" + mark + "  \"scenes\": []\n}",
               "refused: parse error at line 3, column 1: JSON holds no byte-order mark (U+FEFF, which an editor does "
               "not show) but at its very start"},
              {mark + mark + "{\"title\": \"Village\"}",
               "refused: parse error at line 1, column 1: JSON holds no byte-order mark (U+FEFF, which an editor does "
               "not show) but at its very start"}}},
            {"a place in a scene, as --check shows it", ReadPlace, scene, "{\"objects\": [{}, {\"layer\": 4}]}", {}},
            {"an input script",
             ReadScript,
             "# From the title menu\n1 where\n+2 screenshot a.png\n",
             "1 wher\n2 where\n",
             {{"1 where\n" + mark + "2 where\n",
               "refused: playthrough.txt:2: input scripts hold no byte-order mark (U+FEFF, which an editor does not "
               "show) but at their very start: one stands in \"2\""},
              {mark + mark + "1 where\n",
               "refused: playthrough.txt:1: input scripts hold no byte-order mark (U+FEFF, which an editor does not "
               "show) but at their very start: one stands in \"1\""}}},
            // The player's preferences are written by the player, and a store that does not read whole is set aside.
            {"the player's preferences",
             [&](const std::string& text) { return ReadPreferences(text); },
             "qarn-preferences-1\nint \"languageID\" \"1\"\ntext \"name\" \"Mara\"\nend\n",
             "qarn-preferences-1\nint \"languageID\" \"one\"\nend\n",
             {{"qarn-preferences-1\n" + mark + "int \"languageID\" \"1\"\nend\n", "refused: damaged"},
              {mark + mark + "qarn-preferences-1\nint \"languageID\" \"1\"\nend\n", "refused: damaged"}}},
            // The graphics driver compiles the shader and places what it refuses.
            {"a shader",
             [](const std::string& text) {
                 const auto shader = Make<Shader>(text);
                 return shader->Source() + (shader->DeclaresUniform("tint") ? "tint" : "");
             },
             "uniform vec4 tint;\nvec4 Shade() { return tint; }\n",
             "uniform vec4 tint;",
             {}},
        };
    }
};

TEST_F(ByteOrderMarkTest, ATextBeginningWithAMarkReadsAsWithoutItAndAMarkElsewhereIsRefusedAtItsPlace) {
    for (const Format& format : Formats()) {
        SCOPED_TRACE(format.kind);
        const std::string mark(kByteOrderMark);
        const std::string read = ReadOrRefusal([&] { return format.read(format.text); });
        EXPECT_THAT(read, testing::Not(HasSubstr("refused")));
        EXPECT_EQ(ReadOrRefusal([&] { return format.read(mark + format.text); }), read);
        EXPECT_EQ(ReadOrRefusal([&] { return format.read(mark + format.onFirstLine); }),
                  ReadOrRefusal([&] { return format.read(format.onFirstLine); }));
        EXPECT_EQ(ReadOrRefusal([&] { return format.read(mark); }), ReadOrRefusal([&] { return format.read(""); }));
        for (const Refused& refused : format.refused) {
            EXPECT_EQ(ReadOrRefusal([&] { return format.read(refused.text); }), refused.refusal);
        }
    }
}

}  // namespace
}  // namespace Engine
