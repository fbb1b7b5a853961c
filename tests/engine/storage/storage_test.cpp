#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class StorageTest : public EngineTest {
protected:
    const std::string preferences = UserFolder() + "/preferences.txt";
};

TEST_F(StorageTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    const std::string file = UserFolder() + "/saves/one";
    Files::Write(file, "the old content");
    Files::Write(file, "new");
    EXPECT_EQ(Files::Read(file), "new");

    EXPECT_THAT(ErrorOf([&] { Files::Write(file + "/below", "x"); }), HasSubstr("saves/one/below: "));
    EXPECT_THAT(ErrorOf([&] { Files::Write(UserFolder() + "/saves", "x"); }), HasSubstr("saves: "));
    EXPECT_THAT(ErrorOf([&] { Files::Read(UserFolder()); }), HasSubstr("not a file"));
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(UserFolder()), {}), 2);
}

TEST_F(StorageTest, PathsFromDataStayInTheirFolders) {
    fs::create_directory_symlink("/", GameFolder() + "/link");
    const List<std::string> outside = {
        "../other",      "/etc/passwd",           "a/../../other", "link/etc", "missing/../link/etc",
        "../game2/file", std::string("..\0/a", 5)};
    for (auto path : outside) {
        EXPECT_NE(ErrorOf([&] { Files::JoinInside(GameFolder(), path); }), "") << path;
        EXPECT_NE(ErrorOf([&] { Folders::Confine(path); }), "") << path;
    }
    EXPECT_EQ(Folders::Confine("new/file"), GameFolder() + "/new/file");
    EXPECT_EQ(Folders::Confine(Folders::TemporaryCache()), UserFolder() + "/cache");
}

TEST_F(StorageTest, PreferencesOutlastTheRunExactly) {
    const std::string awkward("a \"b\"\\\nend\n\0\xff", 13);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("", 0.1f);
    Preferences::SetFloat("far", -Math::kInfinity);
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("int", 2), 2);
    EXPECT_EQ(Preferences::GetFloat(""), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("far"), -Math::kInfinity);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
}

TEST_F(StorageTest, EveryCutPreferenceFileIsSetAside) {
    Preferences::SetInt("a", 1);
    Preferences::Save();
    const std::string whole = Files::Read(preferences);
    for (std::size_t length = 0; length < whole.size() - 1; ++length) {
        Files::Write(preferences, whole.substr(0, length));
        Preferences::Open(preferences);
        EXPECT_TRUE(TestLog::TakeWarning("damaged") && !Preferences::HasKey("a") && !Files::Exists(preferences));
    }
    EXPECT_EQ(Files::Read(preferences + ".damaged3"), whole.substr(0, 2));
}

TEST_F(StorageTest, PreferencesAreSavedWhileTheGameRunsAndAFailureIsReportedOnce) {
    fs::create_directories(preferences);
    Preferences::SetInt("a", 1);
    EXPECT_NE(ErrorOf([] { Preferences::Save(); }), "");
    StepSeconds(3);
    EXPECT_EQ(TestLog::TakeErrors().Count(), 1);
    fs::remove(preferences);
    EXPECT_TRUE(StepUntil([&] { return Files::Exists(preferences); }, 2));
}

}  // namespace
}  // namespace Engine
