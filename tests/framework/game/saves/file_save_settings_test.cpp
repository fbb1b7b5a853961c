/*
 * Exercises the settings that keep a named text either in a file below a base folder or in the
 * preference store. The fixture starts the framework for each test, and a small factory hands out
 * a storage object of a chosen kind and folder, on which the tests save, look up, load and delete.
 * One test covers the round trip and the paths that result. The other two use names and folders
 * that lead out of the base and check that each operation declines, warns and leaves outside files
 * as they were.
 */
#include "framework/game/saves/file_save_settings.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class FileSaveSettingsTest : public FrameworkTest {
protected:
    FileSaveSettingsTest() { Start(); }

    static Ref<FileSaveSettings> Storage(SaveGameType type, const std::string& folder) {
        auto storage = Make<FileSaveSettings>();
        storage->type = type;
        storage->saveFolder = folder;
        return storage;
    }
};

TEST_F(FileSaveSettingsTest, TextsAreKeptUnderTheirNamesInEachKind) {
    for (const auto type : {SaveGameType::FilePersistentDataPath, SaveGameType::PreferenceStore}) {
        const auto storage = Storage(type, "boxes");
        EXPECT_FALSE(storage->Exists("chest"));
        // A missing name loads as an empty text, so a caller that must tell it from a saved empty
        // text has to ask Exists.
        EXPECT_EQ(storage->Load("chest"), "");
        EXPECT_TRUE(storage->Save("chest", "three potions"));
        EXPECT_TRUE(storage->Exists("chest"));
        EXPECT_EQ(storage->Load("chest"), "three potions");
        storage->Delete("chest");
        EXPECT_FALSE(storage->Exists("chest"));
    }
    // A file kind's path ends in a slash, ready for a name to be appended; the preference store
    // has no path at all.
    EXPECT_EQ(Storage(SaveGameType::FileDataPath, "")->GetSavePath(), GameFolder() + "/");
    EXPECT_EQ(Storage(SaveGameType::FilePersistentDataPath, "boxes")->GetSavePath(), UserFolder() + "/boxes/");
    EXPECT_EQ(Storage(SaveGameType::PreferenceStore, "boxes")->GetSavePath(), "");
    EXPECT_EQ(Storage(SaveGameType::Custom, "")->GetInfoText(), "Custom");
}

TEST_F(FileSaveSettingsTest, ANameThatLeavesTheFolderIsRefusedForEveryUse) {
    const auto storage = Storage(SaveGameType::FilePersistentDataPath, "boxes");
    const std::string victim = UserFolder() + "/victim.txt";
    Engine::Files::Write(victim, "the player's own file");
    // The first name, taken from "boxes", lands on the victim file, so a load that followed it
    // would return that file's text.
    for (const std::string name : {"../victim.txt", "/tmp/elsewhere.txt", "../../escape.txt"}) {
        EXPECT_FALSE(storage->Save(name, "overwritten")) << name;
        EXPECT_FALSE(storage->Exists(name)) << name;
        EXPECT_EQ(storage->Load(name), "") << name;
        storage->Delete(name);
        EXPECT_FALSE(TestLog::TakeWarnings().IsEmpty()) << name;
    }
    EXPECT_EQ(Engine::Files::Read(victim), "the player's own file");
    EXPECT_FALSE(Engine::Files::Exists("/tmp/elsewhere.txt"));
    // The same storage object still takes an ordinary name after the refusals.
    EXPECT_TRUE(storage->Save("chest", "kept"));
    EXPECT_EQ(storage->Load("chest"), "kept");
}

TEST_F(FileSaveSettingsTest, AFolderThatLeavesItsBaseIsRefusedForEveryUse) {
    const std::string planted = GameFolder() + "/planted.txt";
    Engine::Files::Write(planted, "<variables />");
    // A climb at the start, a climb behind an ordinary first part, an absolute path, and a climb
    // to a folder that must not come into being.
    for (const std::string& folder : List<std::string>{"../game", "boxes/../../game", GameFolder(), "../escape"}) {
        const auto storage = Storage(SaveGameType::FilePersistentDataPath, folder);
        EXPECT_FALSE(storage->Save("planted.txt", "overwritten")) << folder;
        EXPECT_FALSE(storage->Exists("planted.txt")) << folder;
        EXPECT_EQ(storage->Load("planted.txt"), "") << folder;
        storage->Delete("planted.txt");
        const auto warnings = TestLog::TakeWarnings();
        ASSERT_FALSE(warnings.IsEmpty()) << folder;
        EXPECT_THAT(warnings[0], testing::HasSubstr("fileSettings.saveFolder \"" + folder + "\": the path leads out"));
    }
    EXPECT_EQ(Engine::Files::Read(planted), "<variables />");
    EXPECT_FALSE(std::filesystem::exists(UserFolder() + "/../escape"));
}

}  // namespace
}  // namespace QarnFramework
