#include "engine/assets/assets.h"
#include "engine/model/model_limits.h"
#include "engine/storage/input_limits.h"
#include "model_test_file.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// A model's file and its buffer's file are held to the models' limit rather than to that of other files of the game.
class ModelFileSizeTest : public EngineTest {
protected:
    void TearDown() override {
        Limits() = {};
        ModelLimits::Current() = {};
        EngineTest::TearDown();
    }
};

TEST_F(ModelFileSizeTest, AModelItsTextAndItsBufferAreHeldToTheModelsLimitsBeforeTheyAreRead) {
    const ModelTestFile file;
    const std::string text = file.Beside("hero.bin");
    WriteGameFile("hero.gltf", text);
    // A buffer's file may be longer than the buffer; this one is longer than the text, which it has to pass.
    const std::string bin = file.buffer + std::string(2 * text.size(), '\0');
    WriteGameFile("hero.bin", bin);
    WriteGameFile("hero.glb", file.Binary());
    const auto bytes = [](std::size_t count) { return ToString(static_cast<std::int64_t>(count)); };

    // Far below both files, the limit of other files does not touch them.
    Limits().gameFileBytes = 10;
    ModelLimits::Current().maxBytes = static_cast<std::int64_t>(bin.size());
    EXPECT_TRUE(Assets::Load("hero.gltf") && Assets::Load("hero.glb"));
    Assets::UnloadUnused();

    struct Case {
        std::string path;
        ModelLimits limits;
        std::string error;
    };
    const auto limit = [](std::size_t count) { return static_cast<std::int64_t>(count); };
    const std::int64_t chunk =
        static_cast<unsigned char>(file.Binary()[12]) | static_cast<unsigned char>(file.Binary()[13]) << 8;
    const Case cases[] = {
        {"hero.gltf",
         {.maxBytes = limit(text.size() - 1)},
         "hero.gltf: the file is too large: it is longer than " + bytes(text.size() - 1)},
        {"hero.gltf",
         {.maxBytes = limit(bin.size() - 1)},
         "hero.bin: the file is too large: it is longer than " + bytes(bin.size() - 1)},
        {"hero.glb",
         {.maxBytes = limit(file.Binary().size() - 1)},
         "hero.glb: the file is too large: it is longer than " + bytes(file.Binary().size() - 1)},
        // A `.gltf` is all text, and is measured against the limit of a model's text before it is read; a `.glb`'s
        // text is its first chunk, which says how long it is.
        {"hero.gltf",
         {.maxTextBytes = limit(text.size() - 1)},
         "hero.gltf: the file is too large: it is longer than " + bytes(text.size() - 1)},
        {"hero.glb",
         {.maxTextBytes = chunk - 1},
         "hero.glb: the file says that its text has " + bytes(chunk) + " bytes, more than the limit of " +
             bytes(chunk - 1) + " bytes"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        ModelLimits::Current() = test.limits;
        EXPECT_THAT(ErrorOf([&] { Assets::Load(test.path); }),
                    testing::AllOf(testing::StartsWith(test.path), testing::HasSubstr(test.error)));
    }
    // Below both files, the limit of a model's text leaves the buffer's file alone.
    ModelLimits::Current() = {.maxTextBytes = limit(text.size())};
    EXPECT_TRUE(Assets::Load("hero.gltf"));
}

}  // namespace
}  // namespace Engine
