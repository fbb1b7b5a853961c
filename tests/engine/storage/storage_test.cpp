#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/storage/crc32.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/growth.h"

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
    EXPECT_THAT(ErrorOf([&] { Files::Read(UserFolder()); }), HasSubstr("a folder stands in the place of the file"));
    EXPECT_EQ(ErrorOf([&] { Files::Read("/dev/null"); }), "/dev/null: a device stands in the place of the file");
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(UserFolder()), {}), 2);
}

/// CRC-32 by its definition, a bit at a time.
std::uint32_t BitwiseCrc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1U) != 0 ? 0xEDB88320U : 0U);
        }
    }
    return ~crc;
}

// Long texts are summed many bytes at a time and short ones byte by byte: every length up to a few folds, and large
// ones, give the sum by the definition, in one piece or in pieces cut anywhere.
TEST(Crc32Test, TheSumIsTheDefinitionsAtEveryLengthAndInPieces) {
    std::string bytes(70000, ' ');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245U + 12345U;
        byte = static_cast<char>(state >> 24);
    }
    for (std::size_t length = 0; length <= 1100; ++length) {
        const std::string_view text(bytes.data(), length);
        ASSERT_EQ(Crc32(0, text), BitwiseCrc32(text)) << length;
    }
    for (const std::size_t length : {4095UL, 4096UL, 4097UL, 65536UL, 70000UL}) {
        const std::string_view text(bytes.data(), length);
        EXPECT_EQ(Crc32(0, text), BitwiseCrc32(text)) << length;
        for (const std::size_t cut : {1UL, 15UL, 64UL, 1000UL, length / 2, length - 1}) {
            EXPECT_EQ(Crc32(Crc32(0, text.substr(0, cut)), text.substr(cut)), BitwiseCrc32(text))
                << length << " " << cut;
        }
    }
    // Unaligned starts.
    for (std::size_t from = 1; from < 16; ++from) {
        const std::string_view text(bytes.data() + from, 5000);
        EXPECT_EQ(Crc32(0, text), BitwiseCrc32(text)) << from;
    }
}

TEST_F(StorageTest, AFileIsReadWholeUpToItsLimit) {
    // Into a text, and into bytes that are not cleared first: the two must read the same.
    const std::function<std::string(const std::string&, std::size_t)> readers[] = {
        [](const std::string& path, std::size_t limit) { return Files::Read(path, limit); },
        [](const std::string& path, std::size_t limit) { return std::string(Files::ReadBytes(path, limit).View()); },
    };
    const std::string file = UserFolder() + "/whole";
    for (const auto& read : readers) {
        // Around the reading's steps and its spare byte; each byte tells its place, so that a piece read twice or left
        // out shows.
        for (const std::size_t size : {0UL, 1UL, 65535UL, 65536UL, 65537UL, 300001UL}) {
            std::string content(size, ' ');
            for (std::size_t i = 0; i < size; ++i) {
                content[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
            }
            Files::Write(file, content);
            EXPECT_EQ(read(file, std::numeric_limits<std::size_t>::max()), content) << size;
            EXPECT_EQ(read(file, size), content) << size;
            if (size > 0) {
                EXPECT_THAT(ErrorOf([&] { read(file, size - 1); }), HasSubstr("the file is too large")) << size;
            }
        }
        // A file that gives its size as none, as the system's own do, is read to its end all the same, and what was
        // read before the room grew is kept.
        ASSERT_EQ(fs::file_size("/proc/self/status"), 0U);
        const std::string status = read("/proc/self/status", std::numeric_limits<std::size_t>::max());
        EXPECT_TRUE(status.starts_with("Name:")) << status.substr(0, 20);
        EXPECT_EQ(status.back(), '\n');
    }
}

TEST_F(StorageTest, ASaveIsTheOwnersAloneAndAPictureAnyonesToRead) {
    using enum fs::perms;
    const std::string save = UserFolder() + "/save";
    const std::string picture = UserFolder() + "/picture.png";
    for (int again = 0; again < 2; ++again) {
        Files::Write(save, "slot");
        Files::WriteReadable(picture, "pixels");
        EXPECT_EQ(fs::status(save).permissions() & all, owner_read | owner_write);
        EXPECT_EQ(fs::status(picture).permissions() & all, owner_read | owner_write | group_read | others_read);
    }
    EXPECT_EQ(Files::Read(picture), "pixels");
}

// A picture named on the command line goes where a link at its name leads, and never replaces anything but a file.
TEST_F(StorageTest, APictureIsWrittenThroughALinkAndNothingButAFileIsReplacedByIt) {
    const std::string folder = UserFolder() + "/shots";
    fs::create_directories(folder + "/real");
    Files::Write(folder + "/real/old.png", "old");
    fs::create_symlink("real/old.png", folder + "/link.png");
    fs::create_symlink("link.png", folder + "/chain.png");
    fs::create_symlink("real/new.png", folder + "/dangling.png");
    fs::create_symlink("/dev/null", folder + "/device.png");
    ASSERT_EQ(mkfifo((folder + "/pipe.png").c_str(), 0600), 0);
    fs::create_directory(folder + "/folder.png");
    struct Case {
        std::string name, error, target;
    };
    for (const Case& c : {
             Case{"link.png", "", "real/old.png"},
             Case{"chain.png", "", "real/old.png"},
             Case{"dangling.png", "", "real/new.png"},
             Case{"device.png", "a device stands in the place of the file", ""},
             Case{"pipe.png", "a pipe stands in the place of the file", ""},
             Case{"folder.png", "a folder stands in the place of the file", ""},
         }) {
        const std::string path = folder + "/" + c.name;
        const auto before = fs::symlink_status(path).type();
        EXPECT_EQ(ErrorOf([&] { Files::WriteReadable(path, c.name); }), c.error.empty() ? "" : path + ": " + c.error);
        EXPECT_EQ(fs::symlink_status(path).type(), before) << c.name << " is what it was";
        if (!c.target.empty()) {
            EXPECT_EQ(Files::Read(folder + "/" + c.target), c.name);
        }
    }
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

TEST_F(StorageTest, PathsFromDataStayInTheirFolders) {
    fs::create_directory_symlink("/", GameFolder() + "/link");
    const List<std::string> outside = {
        "../other",      "/etc/passwd",           "a/../../other", "link/etc", "missing/../link/etc",
        "../game2/file", std::string("..\0/a", 5)};
    for (auto path : outside) {
        EXPECT_NE(ErrorOf([&] { Files::JoinInside(GameFolder(), path, "folder"); }), "") << path;
        EXPECT_NE(ErrorOf([&] { Folders::Confine(path, "bundle"); }), "") << path;
    }
    EXPECT_EQ(Folders::Confine("new/file", "bundle"), GameFolder() + "/new/file");
    EXPECT_EQ(Folders::Confine(Folders::TemporaryCache(), "bundle"), UserFolder() + "/cache");
    EXPECT_EQ(Files::JoinInside(GameFolder(), "new/file", "folder"), GameFolder() + "/new/file");
}

TEST_F(StorageTest, ARefusedPathNamesItsSettingAndThePathWhole) {
    fs::create_directory(GameFolder() + "/a");
    struct Case {
        std::string path, message;
    };
    for (const auto& [path, message] : {
             // Even a climb that comes back in is refused: no setting needs one.
             Case{"a/../b", R"(saveFolder "a/../b": the path leads out of its folder)"},
             Case{"/tmp", R"(saveFolder "/tmp": the path leads out of its folder)"},
             Case{std::string("a\0/../x\n", 8), R"(saveFolder "a\x00/../x\x0a": the path holds a zero byte)"},
         }) {
        EXPECT_EQ(ErrorOf([&] { Files::JoinInside(GameFolder(), path, "saveFolder"); }), message) << path;
    }
    const std::string zero(GameFolder() + std::string("/a\0b", 4));
    EXPECT_THAT(ErrorOf([&] { Files::Read(zero); }), HasSubstr("/a\\x00b: the path holds a zero byte"));
    // The system would look at "b", which is there.
    Files::Write(GameFolder() + "/b", "");
    EXPECT_FALSE(Files::Exists(GameFolder() + std::string("/b\0x", 4)));
    EXPECT_EQ(Files::Shown("tab\tback\\slash"), "tab\\x09back\\\\slash");
}

TEST_F(StorageTest, WhatAWriteCutShortLeftIsRemovedWhenTheFileIsNextWrittenOrTidied) {
    const std::string folder = UserFolder() + "/saves";
    const std::string file = folder + "/slot.save";
    Files::Write(file, "whole");
    const List<std::string> stale = {"slot.save.Ab12Cd", "slot.save.000000"};
    // Near misses of the writer's pattern, and a link and a folder of its very form.
    const List<std::string> others = {"slot.save.Ab12C", "slot.save.Ab12Cd7", "slot.save.Ab-2Cd", "other.save.Ab12Cd",
                                      "xslot.save.Ab12Cd"};
    const auto names = [&] {
        List<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            found.Add(entry.path().filename());
        }
        found.Sort();
        return found;
    };
    for (const bool byWrite : {false, true}) {
        List<std::string> planted = stale;
        planted.AddRange(others);
        for (const auto& name : planted) {
            std::ofstream(folder + "/" + name) << "part";
        }
        std::error_code exists;
        fs::create_symlink(preferences, folder + "/slot.save.linked", exists);
        fs::create_directory(folder + "/slot.save.folder");
        mkfifo((folder + "/slot.save.pipe01").c_str(), 0600);
        if (byWrite) {
            Files::Write(file, "again");
        } else {
            Files::RemoveTemporaries(file);
        }
        List<std::string> kept = others;
        kept.AddRange({"slot.save", "slot.save.linked", "slot.save.folder", "slot.save.pipe01"});
        kept.Sort();
        EXPECT_EQ(names(), kept) << byWrite;
    }
    EXPECT_EQ(Files::Read(file), "again");
}

// Two players that save into one folder at once each tidy the other's temporaries away before writing their own.
TEST_F(StorageTest, ATemporaryIsLeftToItsWriterWhileItLivesAndTwoWritersAtOnceEachLandWhole) {
    const std::string folder = UserFolder() + "/saves";
    const std::string file = folder + "/slot.save";
    Files::Write(file, "whole");
    const std::string live = folder + "/slot.save.Live01";
    std::ofstream(live) << "part";
    {
        // The lock of another writer of the same file, which lives as long as the descriptor is open.
        const int writer = open(live.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(flock(writer, LOCK_EX), 0);
        Files::Write(file, "again");
        Files::RemoveTemporaries(file);
        EXPECT_TRUE(fs::exists(live)) << "its writer lives";
        close(writer);
    }
    Files::RemoveTemporaries(file);
    EXPECT_FALSE(fs::exists(live)) << "its writer is gone";

    constexpr int kWrites = 200;
    const auto write = [&](char mark) {
        for (int round = 0; round < kWrites; ++round) {
            Files::Write(file, std::string(4096, mark) + std::to_string(round));
        }
    };
    std::string failure;
    const auto writeCatching = [&](char mark) {
        try {
            write(mark);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    };
    std::thread other(writeCatching, 'b');
    writeCatching('a');
    other.join();
    EXPECT_EQ(failure, "");
    const std::string last = Files::Read(file);
    EXPECT_TRUE(last == std::string(4096, 'a') + std::to_string(kWrites - 1) ||
                last == std::string(4096, 'b') + std::to_string(kWrites - 1))
        << last.size();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "nothing is left beside it";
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

TEST_F(StorageTest, APreferencesFileEditedByHandIsReadAsWrittenOrSetAsideWithTheLineAndWhy) {
    const std::string header = "qarn-preferences-1\n";
    const std::pair<std::string, std::string> cases[] = {
        {header + "\tint  \"volume\"   \"80\" \r\n\r\ntext \"name\" \"Aldric \\\"the Bold\\\"\"\nend\r\n", ""},
        {header + "int \"volume\" \"80\"\nint \"music\" \"80.5\"\nend\n", "at line 3: \"80.5\" is no whole number"},
        {header + "float \"gamma\" \"1,5\"\nend\n", "at line 2: \"1,5\" is no number"},
        {header + "bool \"mute\" \"true\"\nend\n", "at line 2: \"bool\" is no kind of preference: int, float or text"},
        {header + "int \"volume\" 80\nint\nend\n",
         "at line 3: a line is a kind, a key and a value, like int \"volume\" \"80\""},
        {header + "\n# the player's settings\nend\n", "at line 3: \"#\" is no kind of preference"},
        {header + "int \"volume\" \"80\"\n", "at its end: the file is cut short, before its last line, \"end\""},
        {header + "end\nint \"volume\" \"80\"\n", "at line 3: the file goes on after its last line, \"end\""},
        {"preferences\nend\n", "at line 1: the file does not begin with qarn-preferences-1"},
    };
    for (const auto& [text, mistake] : cases) {
        Files::Write(preferences, text);
        Preferences::Open(preferences);
        if (mistake.empty()) {
            EXPECT_EQ(Preferences::GetInt("volume"), 80);
            EXPECT_EQ(Preferences::GetString("name"), "Aldric \"the Bold\"");
            EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>());
        } else {
            EXPECT_TRUE(TestLog::TakeWarning("The preferences in " + preferences + " are damaged " + mistake)) << text;
            EXPECT_FALSE(Files::Exists(preferences));
        }
        Preferences::Reset();
    }
}

TEST_F(StorageTest, APreferencesFilePastItsLimitIsSetAsideUnreadAndTheLimitIsASetting) {
    Preferences::SetInt("a", 1);
    Preferences::Save();
    const std::string whole = Files::Read(preferences);
    const InputLimits before = Limits();
    Limits().preferencesBytes = whole.size();
    Preferences::Open(preferences);
    EXPECT_EQ(Preferences::GetInt("a"), 1);

    Limits().preferencesBytes = whole.size() - 1;
    Preferences::Open(preferences);
    EXPECT_TRUE(TestLog::TakeWarning("The preferences in " + preferences + " are too large: the file is longer than " +
                                     ToString(static_cast<int>(whole.size()) - 1) + " bytes. They were set aside as " +
                                     preferences + ".damaged"));
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Files::Exists(preferences));
    EXPECT_EQ(Files::Read(preferences + ".damaged"), whole);
    Limits() = before;
}

TEST_F(StorageTest, AFolderOpenedOnceReadsItsOwnFilesWhereverItsPathLeadsAndFollowsNoLink) {
    const std::string outside = GameFolder() + "/outside";
    fs::create_directories(outside);
    Files::Write(outside + "/slot", "outside");
    Files::Write(UserFolder() + "/saves/slot", "inside");
    fs::create_symlink(outside + "/slot", UserFolder() + "/saves/link");

    const Files::Folder saves(UserFolder(), "saves", /*create=*/false);
    EXPECT_TRUE(saves.Exists("slot") && !saves.Exists("link") && !saves.Exists("none"));
    EXPECT_THAT(ErrorOf([&] { saves.Read("link", 100); }),
                HasSubstr("/saves/link: a link stands in the place of the file"));
    EXPECT_THAT(ErrorOf([&] { saves.Read("none", 100); }), HasSubstr("/saves/none: No such file"));
    EXPECT_THAT(ErrorOf([&] { saves.Read("slot", 5); }), HasSubstr("the file is too large"));

    // The folder is moved away and a link to another takes its place: what was opened reads on where it went.
    fs::rename(UserFolder() + "/saves", UserFolder() + "/moved");
    fs::create_directory_symlink(outside, UserFolder() + "/saves");
    EXPECT_EQ(saves.Read("slot", 100), "inside");
    EXPECT_EQ(saves.ReadBytes("slot", 100).View(), "inside");
    // Opened now, the link is refused.
    EXPECT_THAT(ErrorOf([&] { Files::Folder(UserFolder(), "saves", /*create=*/false); }),
                HasSubstr("/saves: a link stands in the place of a folder"));
    const Files::Folder user(UserFolder(), "", /*create=*/false);
    EXPECT_THAT(ErrorOf([&] { user.Read("saves/slot", 100); }), HasSubstr("a link stands in the place of a folder"));
    EXPECT_THAT(ErrorOf([&] { user.Exists("saves/slot"); }), HasSubstr("a link stands in the place of a folder"));
}

// The file is read through its folder: a link in its place leads nowhere, and the next save takes the link's place.
TEST_F(StorageTest, ALinkInThePlaceOfThePreferencesFileIsNotFollowed) {
    Preferences::SetInt("a", 1);
    Preferences::Save();
    const std::string outside = GameFolder() + "/elsewhere.txt";
    fs::rename(preferences, outside);
    const std::string held = Files::Read(outside);
    fs::create_symlink(outside, preferences);

    Preferences::Open(preferences);
    EXPECT_FALSE(Preferences::HasKey("a"));
    Preferences::SetInt("b", 2);
    Preferences::Save();
    EXPECT_FALSE(fs::is_symlink(preferences));
    EXPECT_EQ(Files::Read(outside), held);
    Preferences::Open(preferences);
    EXPECT_TRUE(!Preferences::HasKey("a") && Preferences::GetInt("b") == 2);
}

// Written, such a file would be set aside at the next start, and every preference with it.
TEST_F(StorageTest, PreferencesTooLargeToBeReadAgainAreNotWrittenAndTheFileKeepsWhatItHeld) {
    const InputLimits before = Limits();
    const std::string text(100, 'x');
    const std::string longer = text + 'x';
    Preferences::SetInt("a", 1);
    Preferences::SetString("text", text);
    Preferences::Save();
    const std::string held = Files::Read(preferences);
    Limits().preferencesBytes = held.size();

    Preferences::SetString("text", longer);
    Preferences::Save();
    const std::string refusal = "The preferences could not be saved in " + preferences + ": they are " +
                                ToString(static_cast<int>(held.size()) + 1) + " bytes long, more than the " +
                                ToString(static_cast<int>(held.size())) +
                                " bytes that the file may be read at. It keeps what it held.";
    EXPECT_EQ(TestLog::TakeErrors(), List<std::string>{refusal});
    EXPECT_EQ(Files::Read(preferences), held);
    // Unchanged, the same entries are not tried again: neither once a second nor when the engine stops.
    StepSeconds(3);
    RestartEngine();
    EXPECT_TRUE(TestLog::TakeErrors().IsEmpty());
    EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetString("text"), text);

    // Saved at once, a change that does not fit is taken back; once the store has shrunk, it fits.
    EXPECT_FALSE(Preferences::SetStringAndSave("text", longer));
    EXPECT_FALSE(Preferences::SetIntAndSave("added", 2));
    EXPECT_EQ(TestLog::TakeErrors().Count(), 2);
    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_FALSE(Preferences::HasKey("added"));
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::Read(preferences), held);
    Preferences::DeleteKey("a");
    EXPECT_TRUE(Preferences::SetStringAndSave("text", longer));
    RestartEngine();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetString("text"), longer);
    Limits() = before;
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

/// A JSON text of `size` objects, each a name and a position, in a list.
std::string ObjectsText(int size) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < size; ++i) {
        text += std::string(i == 0 ? "" : ", ") + R"({"name": "slime", "position": [1, 0, 2]})";
    }
    return text + "]}";
}

// The reader used to look through the whole list of objects read so far at the end of each.
TEST_F(StorageTest, AJsonTextIsReadInTimeInProportionToItsObjects) {
    std::string text;
    std::size_t read = 0;
    const double growth = Growth(
        2000, 8, [&](int size) { text = ObjectsText(size); },
        [&] { read = Json::Parse(text).At("objects").Items().size(); });
    EXPECT_EQ(read, 16000u);
    EXPECT_LT(growth, 24) << "8 times the objects";
    EXPECT_THAT(ErrorOf([&] { Json::Parse("[1, 2"); }), HasSubstr("parse error"));
}

// The readers of a document go down the stack by a level for each list or object, as deep as the setting lets it be,
// and no deeper than its ceiling, whatever the setting says.
TEST_F(StorageTest, AJsonTextIsRefusedAtItsPlacePastTheDepthThatTheSettingAllows) {
    const auto nested = [](int depth, std::string_view inside) {
        return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
    };
    const InputLimits before = Limits();
    EXPECT_EQ(Limits().jsonDepth, 100);
    for (const int setting : {3, 100, kMostJsonDepth, kMostJsonDepth * 1000}) {
        SCOPED_TRACE(setting);
        Limits().jsonDepth = setting;
        const int depth = std::min(setting, kMostJsonDepth);
        EXPECT_EQ(ErrorOf([&] { Json::Parse(nested(depth + 1, "")); }), "");
        EXPECT_EQ(ErrorOf([&] {
                      EXPECT_EQ(Json::Parse(nested(depth - 1, R"({"a": 1})")).Spelling(),
                                nested(depth - 1, R"({"a":1})"));
                  }),
                  "");
        // At the list that opens too deep, or just after the value.
        for (const auto& [text, column] :
             {std::pair{nested(depth + 2, ""), depth + 2}, {nested(depth + 1, "1"), depth + 3}}) {
            EXPECT_EQ(ErrorOf([&] { Json::Parse(text); }),
                      "parse error at line 1, column " + std::to_string(column) +
                          ": the document is nested too deeply: more than " + std::to_string(depth) +
                          " lists and objects stand one inside another, the limit");
        }
    }
    Limits() = before;
}

// Each key used to be looked for among all those before it in its object.
TEST_F(StorageTest, AJsonObjectOfManyKeysIsReadInTimeInProportionToThemInTheirOrder) {
    std::string text;
    std::vector<std::pair<std::string, Json>> members;
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            text = "{";
            for (int i = 0; i < size; ++i) {
                text += std::string(i == 0 ? "" : ", ") + "\"k" + std::to_string((i * 7919) % size) +
                        "\": " + std::to_string(i);
            }
            text += "}";
        },
        [&] { members = Json::Parse(text).Members(); });
    ASSERT_EQ(members.size(), 16000u);
    EXPECT_EQ(members[1].first, "k7919");
    EXPECT_EQ(members[1].second.Int(), 1);
    EXPECT_EQ(members.back().first, "k" + std::to_string((15999 * 7919) % 16000));
    EXPECT_LT(growth, 24) << "8 times the keys";
}

// A key that an object has more than once is one member, where it first stands, with the value it last has, whether the
// object has few members or many.
TEST_F(StorageTest, AKeyThatAJsonObjectRepeatsKeepsItsFirstPlaceAndItsLastValue) {
    std::string many;
    std::string kept;
    for (int i = 0; i < 40; ++i) {
        many += "\"m" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
        kept += std::string(i == 0 ? "" : ",") + "\"m" + std::to_string(i) + "\":" +
                (i == 3   ? "[7]"
                 : i == 5 ? "{\"a\":2}"
                          : std::to_string(i));
    }
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a": 1, "b": 2, "a": 3})", R"({"a":3,"b":2})"},
        {R"({"a": {"x": 1}, "b": 2, "a": {"y": 2}, "c": [1], "b": [3, 4]})", R"({"a":{"y":2},"b":[3,4],"c":[1]})"},
        {R"({"a": 1, "a": 2, "a": 3})", R"({"a":3})"},
        {R"([{"a": 1, "a": {"a": 4, "a": 5}}])", R"([{"a":{"a":5}}])"},
        {"{" + many + R"("m3": [7], "m5": {"a": 1, "a": 2}})", "{" + kept + "}"},
    };
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(Json::Parse(text).Spelling(), read) << text;
    }
}

// Each key given again is told at its opening quote, as an editor places it, with the place of its first, in the order
// of the text; the document reads as without the warning.
TEST_F(StorageTest, AKeyThatAJsonObjectRepeatsIsToldAtItsPlaceWithItsFirst) {
    const auto again = [](const std::string& key, int line, int column) {
        return "the key \"" + key + "\" is given again, first at line " + std::to_string(line) + ", column " +
               std::to_string(column) + ": only its last value is read";
    };
    std::string many;
    for (int i = 0; i < 40; ++i) {
        many += "\"m" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    }
    const struct {
        std::string text;
        std::vector<std::string> told;
    } cases[] = {
        {"{\"a\": 1, \"b\": 2, \"a\": 3}", {"1:18: " + again("a", 1, 2)}},
        {"{\n  \"x\": {\"a\": 1,\n         \"a\": 2}\n}", {"3:10: " + again("a", 2, 9)}},
        {"{\"a\": 1,\n \"a\": 2,\n \"a\": 3}", {"2:2: " + again("a", 1, 2), "3:2: " + again("a", 1, 2)}},
        {R"([{"a": 1}, {"a": 2}, {"b": {"a": 3}, "a": 4}])", {}},
        {R"({"name": 1, "na\u006De": 2})", {"1:13: " + again("name", 1, 2)}},
        {R"({"q\"": 1, "q\"": 2})", {"1:12: " + again("q\\\"", 1, 2)}},
        {R"({"\\\"\\": 1, "\\\"\\": 2})", {"1:15: " + again(R"(\\\"\\)", 1, 2)}},
        {"{\"ü€𝄞\": 1, /* \"ü€𝄞\": 0 */ \"ü€𝄞\": 2}", {"1:27: " + again("ü€𝄞", 1, 2)}},
        // Inner objects end first; the warnings still follow the text.
        {"{\"a\": 1, \"o\": {\"b\": 1, \"b\": 2}, \"a\": 2}",
         {"1:24: " + again("b", 1, 16), "1:33: " + again("a", 1, 2)}},
        {"{" + many + "\"m3\": 7}", {"1:" + std::to_string(many.size() + 2) + ": " + again("m3", 1, 29)}},
    };
    for (const auto& test : cases) {
        std::vector<std::string> told;
        const Json json = Json::Parse(test.text, {}, [&](const JsonWarning& warning) {
            told.push_back(std::to_string(warning.line) + ":" + std::to_string(warning.column) + ": " + warning.reason);
        });
        EXPECT_EQ(told, test.told) << test.text;
        EXPECT_EQ(json.Spelling(), Json::Parse(test.text).Spelling()) << test.text;
    }
}

// Past the limit, the repeats that follow are counted in one warning at the first of them, in the order of the text.
TEST_F(StorageTest, TheKeysThatAJsonTextRepeatsPastTheLimitAreCountedInOneWarning) {
    const InputLimits before = Limits();
    const std::string text = "{\"a\": 1, \"o\": {\"b\": 1, \"b\": 2, \"b\": 3}, \"a\": 2, \"a\": 3}";
    const auto toldAt = [&](std::size_t limit) {
        Limits().repeatedKeysTold = limit;
        std::vector<std::string> told;
        Json::Parse(text, {}, [&](const JsonWarning& warning) {
            told.push_back(std::to_string(warning.column) + ": " + warning.reason.substr(0, warning.reason.find(',')));
        });
        return told;
    };
    const auto past = [](int more) { return std::to_string(more) + " more keys given again"; };
    EXPECT_EQ(toldAt(4),
              (std::vector<std::string>{"24: the key \"b\" is given again", "32: the key \"b\" is given again",
                                        "41: the key \"a\" is given again", "49: the key \"a\" is given again"}));
    EXPECT_EQ(toldAt(2), (std::vector<std::string>{"24: the key \"b\" is given again",
                                                   "32: the key \"b\" is given again", "41: " + past(2)}));
    EXPECT_EQ(toldAt(0), (std::vector<std::string>{"24: " + past(4)}));
    Limits().repeatedKeysTold = 1;
    std::string whole;
    Json::Parse(text, {}, [&](const JsonWarning& warning) { whole = warning.reason; });
    EXPECT_EQ(whole, "3 more keys given again, from this one on, are not told (repeatedKeysTold is 1)");
    Limits() = before;
}

// A member by its key after a dot, but at the top, and an item by its place in brackets; a repeated key's member stands
// where it first stood.
TEST_F(StorageTest, AJsonValueIsPlacedByTheKeysAndItemsThatLeadToItFromTheWholeDocument) {
    const Json document =
        Json::Parse(R"({"a": {"b": [1, {"c": [[2, 3]]}]}, "": {"d": true}, "e": 1, "e": [4, 5], "f": "x"})");
    struct Case {
        std::function<Json()> value;
        std::string place;
    };
    const Case cases[] = {
        {[&] { return document; }, ""},
        {[&] { return document.At("a"); }, "a"},
        {[&] { return document.At("a").At("b").Items()[1].At("c").Items()[0].Items()[1]; }, "a.b[1].c[0][1]"},
        {[&] { return document.At("").At("d"); }, "d"},
        {[&] { return document.At("e").Items()[1]; }, "e[1]"},
        {[&] { return document.Members()[2].second; }, "e"},
        {[&] { return *document.Find("f"); }, "f"},
        // Its document's first value is gone.
        {[] { return Json::Parse("[[{}], 7]").Items()[0].Items()[0]; }, "[0][0]"},
    };
    for (const auto& [value, place] : cases) {
        const Json json = value();
        EXPECT_EQ(json.Location(), place);
        EXPECT_EQ(ErrorOf([&] { json.Fail("no"); }), place.empty() ? "no" : place + ": no");
    }
    EXPECT_EQ(ErrorOf([&] { document.At("f").Int(); }), "f: expected a whole number");
    EXPECT_EQ(ErrorOf([&] { document.At("a").At("g"); }), "a: \"g\" is missing");
    EXPECT_EQ(ErrorOf([&] { document.At("a").At("b").Items()[1].Read("c", *std::make_unique<int>()); }),
              "a.b[1].c: expected a whole number");

    // Every value placed, as a file whose every object is warned of is.
    std::string text;
    std::size_t placed = 0;
    const double growth = Growth(
        2000, 8, [&](int size) { text = ObjectsText(size); },
        [&] {
            placed = 0;
            const std::vector<Json> objects = Json::Parse(text).At("objects").Items();
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const bool there =
                    objects[i].At("position").Items()[2].Location() == "objects[" + std::to_string(i) + "].position[2]";
                placed += there ? 1 : 0;
            }
        });
    EXPECT_EQ(placed, 16000u);
    EXPECT_LT(growth, 24) << "8 times the objects";
}

TEST_F(StorageTest, AJsonTextIsReadWithoutTheMembersOfASkippedKeyWhereverTheyStandAndWhateverTheyHold) {
    constexpr std::string_view kSkipped[] = {"extras", "extensions"};
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a": 1, "extras": {"b": [1, {"extras": 2}], "c": "x"}, "d": [{"extras": [[]], "e": 2}]})",
         R"({"a": 1, "d": [{"e": 2}]})"},
        {R"({"extras": 5})", "{}"},
        {R"([{"extras": null, "f": true}, {"g": {"extras": {}}, "extras": "t"}])", R"([{"f": true}, {"g": {}}])"},
        {R"({"h": ["extras", {"x": "extras"}]})", R"({"h": ["extras", {"x": "extras"}]})"},
        {R"({"extensions": {"A": {"extras": 1}}, "i": {"extensions": [], "j": 3}, "k": "extensions"})",
         R"({"i": {"j": 3}, "k": "extensions"})"},
    };
    for (const auto& [text, without] : cases) {
        EXPECT_EQ(Json::Parse(text, kSkipped).Spelling(), Json::Parse(without).Spelling()) << text;
    }
    EXPECT_EQ(Json::Parse(R"({"extras": 1})").At("extras").Int(), 1) << "nothing is skipped unless asked";
    EXPECT_THAT(
        ErrorOf([&] { Json::Parse(R"({"extras": )" + std::string(101, '[') + std::string(101, ']') + "}", kSkipped); }),
        HasSubstr("nested too deeply"));
}

TEST_F(StorageTest, AJsonTextThatHoldsAZeroByteOrANumberPastADoubleIsRefusedWithItsPlace) {
    using namespace std::string_literals;
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        {"{}\0\0"s, "parse error at line 1, column 3: the text holds a zero byte"},
        {"{\"a\": 1}\n\0 x"s, "parse error at line 2, column 1: the text holds a zero byte"},
        {"[1,\n 2\0]"s, "parse error at line 2, column 3: the text holds a zero byte"},
        {"[\"a\0\"]"s, "parse error at line 1, column 4: the text holds a zero byte"},
        // A number too large for a double is placed as the library places what it cannot parse.
        {"[1,\n 1e400]"s, "parse error at line 2, column 6: number overflow parsing '1e400'"},
        // An editor's "Unicode": every other byte is a zero, after the mark that tells it.
        {"\xFF\xFE{\0}\0"s,
         "parse error at line 1, column 1: JSON is read as UTF-8, and this text is in UTF-16 (it "
         "begins with the bytes FF FE, which an editor writes before a text saved as \"Unicode\"): "
         "save it as UTF-8"},
        {"\xFE\xFF\0{\0}"s,
         "parse error at line 1, column 1: JSON is read as UTF-8, and this text is in UTF-16 (it "
         "begins with the bytes FE FF"},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(ErrorOf([&] { Json::Parse(test.text); }), testing::StartsWith(test.error));
    }
    EXPECT_THAT(ErrorOf([] { Json::Parse("{} x"); }), HasSubstr("parse error at line 1, column 4"));
}

// The library counts a line's bytes; an editor, and the reader of data files, count its characters, a tab as one. What
// a hand most likely wrote there follows the place and the reason.
TEST_F(StorageTest, AJsonErrorIsPlacedAtTheColumnThatAnEditorShowsWhateverCharactersStandBeforeIt) {
    using namespace std::string_literals;
    struct Case {
        std::string text, error;
    };
    const Case cases[] = {
        // After a number that ends its line the library places the mistake at column 0.
        {"[\"Anna\" 7\n]",
         "parse error at line 1, column 9: syntax error while parsing array - unexpected number literal; expected ']'"},
        {R"({"name": "Jürgen" x})",
         "parse error at line 1, column 19: syntax error while parsing object - invalid literal; last read: "
         "'\"Jürgen\" x'; expected '}'"},
        {R"(["5 €", tru])",
         "parse error at line 1, column 12: syntax error while parsing value - invalid literal; last read: '\"5 €\", "
         "tru]'"},
        {R"({"clef": "𝄞", "key": })",
         "parse error at line 1, column 22: syntax error while parsing value - unexpected '}'; expected '[', '{', or a "
         "literal"},
        {"{\t\"Straße\":\t1,\tx}",
         "parse error at line 1, column 16: syntax error while parsing object key - invalid literal; last read: "
         "'1,<U+0009>x'; expected string literal"},
        {"{\"Tür\": 1,\n \"Café\": x}",
         "parse error at line 2, column 10: syntax error while parsing value - invalid literal; last read: '\"Café\": "
         "x'"},
        // The library reads the text's end as one more character.
        {R"({"Grüße)",
         "parse error at line 1, column 8: syntax error while parsing object key - invalid string: missing closing "
         "quote; last read: '\"Grüße'; expected string literal"},
        {"[\"ü\0\"]"s, "parse error at line 1, column 4: the text holds a zero byte"},
        {R"(["Tür", 1e400])", "parse error at line 1, column 13: number overflow parsing '1e400'"},
        // A comment that runs to the text's end is read past it, and placed there.
        {"{\"Tür\": 1, //",
         "parse error at line 1, column 14: syntax error while parsing object key - unexpected end of input; expected "
         "string literal"},
    };
    for (const Case& test : cases) {
        const std::string error = ErrorOf([&] { Json::Parse(test.text); });
        EXPECT_EQ(error.substr(0, error.find("; ", test.error.size())), test.error) << test.text;
    }
}

// A slip that a hand makes, where the text stops being JSON, is told with what to write, and at the slip's place.
TEST_F(StorageTest, AJsonSlipThatAHandMakesIsToldWithWhatToWrite) {
    struct Case {
        std::string text, at, says;
    };
    const Case cases[] = {
        {"{\"a\": 1,}", "column 9",
         "a comma stands before the '}', where JSON takes none after the last member of an object: take it out"},
        {"{\"a\": [1, 2,\n]}", "line 2, column 1",
         "a comma stands before the ']', where JSON takes none after the last item of a list: take it out"},
        {"{\"a\": 1,, \"b\": 2}", "column 9", "two commas stand together, where one parts two values: take one out"},
        {"[, 1]", "column 2", "a comma stands before the first value, where commas only part values: take it out"},
        {"{\"a\": 1\n \"b\": 2}", "line 2, column 4",
         "a comma is missing before it, which parts the members of an object"},
        {"[{\"a\": 1} {\"a\": 2}]", "column 11", "a comma is missing before it, which parts the items of a list"},
        {"{\"scenes\": [\"a.scene\",\n \"screen\": 1}", "line 2, column 10",
         "a key stands in a list: the list's ']' is missing before it, or the '{' of an object in it"},
        {"{\"a\": True}", "column 7", "JSON writes true in small letters: write true"},
        {"{\"a\": NULL}", "column 7", "JSON writes null in small letters: write null"},
        {"{\"a\": tru}", "column 10", "did you mean true?"},
        {"{\"a\": yes}", "column 7", "a flag is written true or false"},
        {"{\"a\": NaN}", "column 7", "JSON has no number that is not a number or infinite: write a number"},
        {"{\"a\": red}", "column 7", "a text is written in double quotes: \"red\""},
        {"{'a': 1}", "column 2", "JSON takes texts and keys in double quotes, \"...\", not in single ones"},
        {"{\"a\": 1, # note\n\"b\": 2}", "column 10", "a comment in JSON begins with // or stands between /* and */"},
        {"{\"a\": .5}", "column 7", "a number begins with a digit: write 0.5"},
        {"{\"a\": -.5}", "column 8", "a number begins with a digit: write -0.5"},
        {"{\"version\": 1.0.2}", "column 16",
         "a number has one point at most: a version or the like is a text, \"1.0.2\""},
        {"{\"layer\": 08}", "column 12",
         "a number begins with 0 only as 0 itself or before its point, as 0.5: write 8"},
        {"[-0012]", "column 4", "a number begins with 0 only as 0 itself or before its point, as 0.5: write -12"},
        {"{\"a\": +2}", "column 7", "a number has no sign of plus: write 2"},
        {"{\"a\": 0x10}", "column 8", "numbers are written in decimal digits: 0x10 is 16"},
        {"{\"width\": 1280,5}", "column 16",
         "a fraction is written after a point, as 1280.5, and a comma parts the members of an object"},
        {"", "column 1", "the text is empty, where a JSON file holds a value, as {}"},
        {"// the meadow, to come\n/* its objects */\n", "line 3, column 1",
         "the text holds comments alone, where a JSON file holds a value besides them, as {}"},
        {"/* {\"a\": 1} */", "column 15",
         "the text holds comments alone, where a JSON file holds a value besides them, as {}"},
        {"{\"a\": [1, 2]", "column 13",
         "the text ends before all that it opens is closed: a '}' or a ']' is missing at its end"},
        // A text saved in Latin-1 after a comment that holds a byte of it too: the byte told is the one that stops
        // the reading.
        {"// Gr\xFC\xDF"
         "e\n{\"name\": \"M\xFCller\"}",
         "line 2, column 12",
         "the byte FC is no UTF-8, as which JSON is read; the file was most likely saved in Latin-1 or "
         "Windows-1252, where FC is \"ü\": save it as UTF-8"},
        // The parser reads on past a byte that begins a character of three to the one after it; the place is its own.
        {"{\"name\": \"G\xE4me\"}", "column 12", "the byte E4 is no UTF-8, as which JSON is read"},
    };
    for (const Case& test : cases) {
        const std::string error = ErrorOf([&] { Json::Parse(test.text); });
        EXPECT_THAT(error, HasSubstr(std::string("parse error at ") + (test.at.starts_with("line") ? "" : "line 1, ") +
                                     test.at + ": "))
            << test.text;
        EXPECT_THAT(error, HasSubstr("; " + test.says)) << test.text;
    }
    // Where the text shows no slip that is known, the parser's own words stand alone: a sign within a number, and a
    // comma with a space after it, which parts two values rather than a number's fraction.
    EXPECT_EQ(ErrorOf([] { Json::Parse("{\"a\": 1+2}"); }),
              "parse error at line 1, column 8: syntax error while parsing object - invalid literal; last read: '1+'; "
              "expected '}'");
    EXPECT_EQ(ErrorOf([] { Json::Parse("{\"a\": 1, 2}"); }),
              "parse error at line 1, column 10: syntax error while parsing object key - unexpected number literal; "
              "expected string literal");
    // A text in quotes that holds what would be a slip outside them is no slip, nor is a comment.
    EXPECT_NO_THROW(Json::Parse("{\"a\": \"1,}\", /* 'b', */ \"c\": [1, 2] // True\n}"));
}

}  // namespace
}  // namespace Engine
