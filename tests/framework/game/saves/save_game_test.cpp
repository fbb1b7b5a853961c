/*
 * Drives the save game handler from a game's state to its stored text and back. The fixture sets a
 * storage kind, starts the framework and hands over the handler; the tests save, disturb the
 * running state or the stored text, and load again. The variable "gold" is the usual witness: its
 * value after a load tells whether the save came back or the running game was kept. The dialogue
 * tests need a fixed order: show, step until the box has the focus, choose, step until it closes,
 * and report the closing.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>

#include "engine/gui/display_content.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/preferences.h"
#include "foundation/byte_order_mark.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/qarn.h"
#include "framework/core/save_data.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/saves/save_checksum.h"
#include "framework/game/saves/save_dialogue.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/saves/save_point.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/choice_skin.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/text_image_content.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// A compressor that anybody can read: it marks the text and turns it around.
class MirrorCompressor : public Managed, public virtual ICompressionHandler {
    QARN_DECLARE(MirrorCompressor);

public:
    // The reversal makes the packed text unreadable as a save, so a load that forgot to unpack
    // would fail. For example, "<a>" becomes "packed:>a<".
    std::string CompressString(const std::string& text) override {
        return "packed:" + std::string(text.rbegin(), text.rend());
    }
    std::string DecompressString(const std::string& text) override {
        // A text without the mark is refused with an exception instead of being passed through, so
        // unpacking something that was never packed cannot go unnoticed.
        if (!text.starts_with("packed:")) {
            throw Error("not packed");
        }
        // Walks backwards from the end and stops seven characters short of the front, which leaves
        // out the seven characters of "packed:". So "packed:>a<" gives "<a>" again.
        return std::string(text.rbegin(), text.rend() - 7);
    }
};

QARN_CLASS(MirrorCompressor, Managed) {}

/// A game's own storage, reached through the names of its functions. While `failing`, every call throws.
class GameSaves : public Managed {
    QARN_DECLARE(GameSaves);

public:
    // Static, because the functions are called by class and function name without an instance. It
    // therefore outlives a test, and the test that uses it empties it and resets `failing` first.
    static inline OrderedMap<int, std::string> stored;
    static inline bool failing = false;

    static void Store(int index, std::string data) {
        Check();
        stored[index] = data;
    }
    static std::string Fetch(int index) {
        Check();
        // An empty slot gives an empty text, not an error; whether a slot exists is a separate
        // question that Has answers.
        return stored.Contains(index) ? stored[index] : "";
    }
    static bool Has(int index) {
        Check();
        return stored.Contains(index);
    }
    static void Drop(int index) {
        Check();
        stored.Remove(index);
    }

private:
    // Each of the four functions calls this before it touches the map, so a call that throws has
    // changed nothing.
    static void Check() {
        if (failing) {
            throw Error("the storage is gone");
        }
    }
};

// The storage test gives these four names to the settings as strings, so renaming a function here
// means changing the strings there too.
QARN_CLASS(GameSaves, Managed) {
    QARN_STATICS(Store, Fetch, Has, Drop);
}

/// Lets no file grow beyond a few bytes while it lives, so that every write fails.
class FileSizeLimit {
public:
    // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. The signal
    // is ignored before the limit goes down, so that such a write fails with an ordinary error
    // that the code under test can report.
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &old);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        // Lowers the soft limit and leaves the hard one, because a process without privileges may
        // raise its soft limit again up to the hard one; the destructor depends on that. A save's
        // opening tag alone is longer than 16 bytes, so no plain save fits.
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // A copy would put the limit and the signal handler back a second time, at the end of its own
    // life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        // The limit goes back first. In the other order there would be a moment when the small
        // limit still holds and the signal is no longer ignored.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
    }

private:
    rlimit old{};
    void (*previous)(int) = nullptr;
};

/// Notes what the game was like when the dialogue handed back.
class EndWatcher : public Managed, public virtual IEventStarter {
    QARN_DECLARE(EndWatcher);

public:
    int ended = 0;
    bool pausedAtEnd = false;
    bool inMenuAtEnd = false;

    void EventEnded() override {
        ++ended;
        // Read inside the callback, since the state passes: a little later the menu has let go of
        // control and the order of events could not be seen any more.
        pausedAtEnd = Qarn::Game()->Paused();
        inMenuAtEnd = Qarn::Control()->InMenu();
    }
};

QARN_CLASS(EndWatcher, Managed) {}

// Starts nothing by itself. Each test calls StartWith, directly or through a helper, before it
// uses `saves`, which is empty until then.
class SaveGameTest : public FrameworkTest {
protected:
    // The settings are put in place before Start, and the handler is fetched after it. Without
    // `settings` a default set is made; given ones are kept, except that their storage kind and
    // encryption are overwritten. The counter is reset here because it is static and would carry
    // over from the test before.
    void StartWith(SaveGameType type, bool encrypt = false, Ref<SaveGameMenuSettings> settings = {}) {
        if (!settings) {
            settings = Make<SaveGameMenuSettings>();
        }
        settings->saveGameType = type;
        settings->encryptData = encrypt;
        SetData(SettingsKind::SaveGameMenuSettings, settings);
        // The cipher settings are given for plain starts as well, because several tests switch
        // `encryptData` on later, when the framework is already running.
        Engine::Application::SetSetting("cipher.saveKey", std::string(64, 'a'));
        Engine::Application::SetSetting("cipher.saveIV", std::string(64, 'b'));
        Start();
        saves = Qarn::SaveGame();
        savedCount = 0;
        saves->GameSaved() += &CountSave;
    }

    static void SetGold(float gold) { Qarn::Game()->Variables()->Set("gold", gold); }
    static float Gold() { return Qarn::Game()->Variables()->GetFloat("gold"); }
    // Fits the user's folder without a save folder in the settings. The name comes from the
    // handler, so auto save slots work too: index -2 gives "savegameAUTO.save".
    std::string SlotFile(int index) const { return UserFolder() + "/" + saves->GetFileName(index) + ".save"; }
    void ExpectAFailedWriteKeepsTheOldSave(SaveGameType type);
    void ExpectAKilledSaveLeavesAWholeOne(SaveGameType type);

    static void CountSave() { ++savedCount; }
    /// How many boxes have been made to show the text, whether still open or not.
    static int Shown(const std::string& text) {
        // Searches the live objects instead of the focused box, so that a text behind another box
        // counts as well. The cast gives null for objects of other classes, which are skipped. A
        // test that may have older boxes around has to compare the counts before and after.
        return LiveCount([&](Managed* object) {
            const auto content = dynamic_cast<DialogueContent*>(object);
            return content && content->Message() == text;
        });
    }
    /// The gold that a save holds, as a load would give it back.
    static float SavedGold(Ref<DataObject> data) {
        // Reads into a variable handler of its own, so the running game's variables stay as they
        // are.
        auto variables = Make<VariableHandler>();
        variables->LoadGame(data->GetFile("game")->GetFile("variables"));
        return variables->GetFloat("gold");
    }

    Ref<SaveGameHandler> saves;
    static inline int savedCount = 0;
};

TEST_F(SaveGameTest, SlotsAreNamedAndNumberedByKind) {
    StartWith(SaveGameType::FilePersistentDataPath);
    struct Case {
        int index;
        std::string name, number;
    };
    // Shown numbers begin at one, indexes at zero. From -2 downwards the slots are auto saves: -2
    // is the first and has no digit in its name, -3 has the digit 1, and -10 gives 10 - 2 = 8,
    // hence "savegameAUTO8", which is shown as AUTO 9.
    for (const auto& [index, name, number] :
         {Case{0, "savegame0", "1"}, Case{2, "savegame2", "3"}, Case{-1, "savegame-1", "0"},
          Case{-2, "savegameAUTO", "AUTO 1"}, Case{-3, "savegameAUTO1", "AUTO 2"},
          Case{-10, "savegameAUTO8", "AUTO 9"}}) {
        EXPECT_EQ(saves->GetFileName(index), name) << index;
        EXPECT_EQ(saves->GetFileNumberText(index), number) << index;
    }
}

TEST_F(SaveGameTest, AFileSaveIsPlainTextThatLoadsBack) {
    StartWith(SaveGameType::FilePersistentDataPath);
    SetGold(12);
    Qarn::Game()->SetGameTime(3725);
    ASSERT_TRUE(saves->Save(0));
    EXPECT_EQ(savedCount, 1);
    EXPECT_TRUE(Engine::Files::Read(SlotFile(0)).starts_with("<savegame0"));
    EXPECT_TRUE(saves->FileExists(0));
    EXPECT_FALSE(saves->FileExists(1));
    // To the second, as the newest save is found by it.
    const int stamp = saves->LoadFile(0)->GetOr("savetimestamp", 0);
    // A minute of leeway covers the time that the start and the save take, and is still narrow
    // enough to show a stamp whose seconds were rounded away.
    EXPECT_GE(stamp, static_cast<int>(kStartDate));
    EXPECT_LT(stamp, static_cast<int>(kStartDate) + 60);

    // Both values are changed between save and load; otherwise a load that restored nothing would
    // pass too.
    SetGold(99);
    Qarn::Game()->SetGameTime(1);
    ASSERT_TRUE(saves->Load(0));
    EXPECT_EQ(Gold(), 12);
    EXPECT_EQ(Qarn::Game()->GameTime(), 3725);
    EXPECT_EQ(saves->LastIndex(), 0);
}

TEST_F(SaveGameTest, AnEncipheredSaveInTheGamesOwnFolderLoadsBack) {
    StartWith(SaveGameType::FileDataPath, true);
    // Set on the live settings after the start, which is enough, because the next save already
    // goes to this folder.
    Qarn::SaveGameMenu()->saveFolder = "saves";
    SetGold(4);
    ASSERT_TRUE(saves->Save(0));
    EXPECT_TRUE(Engine::Files::Exists(GameFolder() + "/saves/savegame0.save"));
    SetGold(1);
    ASSERT_TRUE(saves->Load(0));
    EXPECT_EQ(Gold(), 4);
}

TEST_F(SaveGameTest, TheRetrySlotStaysInMemoryAndFallsBackToTheLastSlot) {
    StartWith(SaveGameType::FilePersistentDataPath);
    // There is neither retry data nor a slot used before, so there is nothing to fall back on and
    // the load is refused with a warning.
    EXPECT_FALSE(saves->FileExists(SaveGameHandler::RETRY_INDEX));
    EXPECT_FALSE(saves->Load(SaveGameHandler::RETRY_INDEX));
    EXPECT_TRUE(TestLog::TakeWarning("The game in the retry slot cannot be loaded"));
    ASSERT_TRUE(saves->Save(SaveGameHandler::RETRY_INDEX));
    EXPECT_EQ(savedCount, 1);
    EXPECT_FALSE(Engine::Files::Exists(SlotFile(-1)));
    EXPECT_TRUE(saves->FileExists(SaveGameHandler::RETRY_INDEX));
    EXPECT_TRUE(saves->RetryAvailable());

    saves->DeleteFile(SaveGameHandler::RETRY_INDEX);
    EXPECT_FALSE(saves->RetryAvailable());
    ASSERT_TRUE(saves->Save(1));
    ASSERT_TRUE(saves->Load(1));
    // Without retry data of its own, the retry slot is the slot last used.
    EXPECT_TRUE(saves->FileExists(SaveGameHandler::RETRY_INDEX));
}

// The retry slot keeps its text where the writer wrote it; the writer's later texts, saved or not, go elsewhere.
TEST_F(SaveGameTest, TheRetrySlotKeepsItsSaveWhileOtherTextsAreWritten) {
    StartWith(SaveGameType::FilePersistentDataPath);
    SetGold(5);
    ASSERT_TRUE(saves->Save(SaveGameHandler::RETRY_INDEX));
    // Kept as a whole text and not just as its gold, so that a change anywhere in the retry save
    // shows in the loop below.
    const std::string retry = saves->LoadFile(SaveGameHandler::RETRY_INDEX)->ToXML("retry");
    for (int i = 0; i < 3; ++i) {
        // Slot 0 receives 10, 11 and then 12, while the retry slot keeps 5. The two loads at the
        // end tell them apart by these numbers.
        SetGold(static_cast<float>(10 + i));
        // A text far longer than the save, so that the writer's memory grows and moves.
        auto large = Make<DataObject>();
        large->Set("filler", std::string_view(std::string(256 * 1024, 'x')));
        EXPECT_GT(large->ToXML("large").size(), 256 * 1024);
        ASSERT_TRUE(saves->Save(0));
        EXPECT_EQ(saves->LoadFile(SaveGameHandler::RETRY_INDEX)->ToXML("retry"), retry) << i;
    }
    SetGold(0);
    ASSERT_TRUE(saves->Load(SaveGameHandler::RETRY_INDEX));
    EXPECT_EQ(Gold(), 5);
    ASSERT_TRUE(saves->Load(0));
    EXPECT_EQ(Gold(), 12);
}

/// The text without what differs from one moment to the next: its time stamp and the checksum that covers it.
std::string Steady(std::string text) {
    // Removes what stands between the quotes and keeps the key, so checksum="12" becomes
    // checksum="", and a text that lacks the key still differs from one that has it. The first
    // occurrence of each key is the one treated, which in a save is the one in the root's tag.
    for (const std::string_view key : {"savetimestamp=\"", "checksum=\""}) {
        if (const auto at = text.find(key); at != std::string::npos) {
            text.erase(at + key.size(), text.find('"', at + key.size()) - at - key.size());
        }
    }
    return text;
}

/// A stack of a class that saves more than an item's stack.
class MarkedStack : public ItemShortcut {
    QARN_DECLARE(MarkedStack);

public:
    using ItemShortcut::ItemShortcut;

    Ref<DataObject> SaveGame() override {
        // Extends the data of the base class. A writer that wrote each stack from its item and
        // quantity alone would lose the mark, and the test looks for it in the text.
        auto data = ItemShortcut::SaveGame();
        data->Set("mark", 7);
        return data;
    }
};

QARN_CLASS(MarkedStack, ItemShortcut) {}

// A save leaves the lists of the game's variables and of the player group's stacks to its writer, which makes each
// entry where it writes it; the text is the one that its data gathered whole gives.
TEST_F(SaveGameTest, ASavesTextIsThatOfItsDataGatheredWhole) {
    // `listed` means different things for different selectors: with All the listed names are left
    // out, with Select they are the ones saved, and with None nothing is saved. With All and "s2",
    // "f1" listed, for instance, the other four names appear in the text.
    struct Case {
        Selector selector;
        List<std::string> listed;
        List<std::string> saved, left;
    };
    // The selector chooses a stack's variables too.
    const List<Case> cases{
        {Selector::All, {}, {"s1", "s2", "b1", "f1", "v1", "charge"}, {}},
        {Selector::All, {"s2", "f1"}, {"s1", "b1", "v1", "charge"}, {"s2", "f1"}},
        {Selector::Select, {"b1", "v1", "s2"}, {"b1", "v1", "s2"}, {"s1", "f1", "charge"}},
        {Selector::None, {}, {}, {"s1", "s2", "b1", "f1", "v1", "charge"}},
    };
    // Three items, so that the stacks below with the ids 0, 1 and 2 each have an item to refer to.
    // They are registered before the start, like the other settings.
    auto items = Make<ItemsSettings>();
    for (int i = 0; i < 3; ++i) {
        items->data.Add(Make<Item>());
    }
    SetData(SettingsKind::ItemsSettings, items);
    StartWith(SaveGameType::FilePersistentDataPath);
    const auto inventory = Qarn::Game()->ActiveGroup()->Inventory();
    // Two pieces of item 1 with a variable of their own. It is stored with the stack and not with
    // the game's variables, yet it appears in the cases' lists beside them.
    const auto charged = Make<ItemShortcut>(1, 2);
    charged->Variables()->Set("charge", 2.5f);
    for (const Ref<IShortcut> stack :
         List<Ref<IShortcut>>{Make<ItemShortcut>(0, 3), charged, Make<MarkedStack>(2, 1)}) {
        ASSERT_TRUE(inventory->Add(stack, false, false, false));
    }
    const auto variables = Qarn::Game()->Variables();
    // The values include awkward ones: a text that holds the end mark of a CDATA section, an empty
    // text, and 0.1, which a float cannot hold exactly.
    variables->Set("s1", std::string("one ]]> two"));
    variables->Set("s2", std::string());
    variables->Set("b1", true);
    variables->Set("f1", 0.1f);
    variables->Set("v1", Vector3(1, 2.5f, -3));
    for (const auto& [selector, listed, saved, left] : cases) {
        Qarn::SaveGameMenu()->gameVariableSelector = selector;
        Qarn::SaveGameMenu()->gameVariableList = listed;
        ASSERT_TRUE(saves->Save(0));
        const std::string text = Engine::Files::Read(SlotFile(0));
        // Makes the expected text by the other route: the data is gathered into one tree, written
        // and then sealed. It is made a moment after the save, which is why both sides go through
        // Steady before they are compared.
        const std::string whole =
            SaveChecksum::Seal(XMLWriter::Write(*saves->GetSaveData(), saves->GetFileName(0)).View());
        EXPECT_EQ(Steady(text), Steady(whole)) << static_cast<int>(selector);
        for (const auto& key : saved) {
            EXPECT_NE(text.find("<key><![CDATA[" + key + "]]></key>"), std::string::npos) << key;
        }
        for (const auto& key : left) {
            EXPECT_EQ(text.find("<key><![CDATA[" + key + "]]></key>"), std::string::npos) << key;
        }
        // The stacks are written whatever the selector says, as it chooses among variables only.
        // Each tag is named after the stack's position in the list.
        for (const std::string piece : {"<0 id=\"0\" quantity=\"3\" >", "<2 id=\"2\" quantity=\"1\" mark=\"7\" >"}) {
            EXPECT_NE(text.find(piece), std::string::npos) << piece;
        }
    }
}

TEST_F(SaveGameTest, ThePreferenceStoreKeepsSavesUnderTheirNames) {
    StartWith(SaveGameType::PreferenceStore);
    ASSERT_TRUE(saves->Save(-2));
    ASSERT_TRUE(saves->Save(-3));
    EXPECT_TRUE(Engine::Preferences::GetString("savegameAUTO").starts_with("<savegameAUTO"));
    EXPECT_TRUE(Engine::Preferences::GetString("savegameAUTO1").starts_with("<savegameAUTO1"));
    EXPECT_FALSE(Engine::Files::Exists(UserFolder() + "/savegameAUTO.save"));
    saves->DeleteFile(-2);
    EXPECT_FALSE(Engine::Preferences::HasKey("savegameAUTO"));
}

TEST_F(SaveGameTest, ASaveFolderThatLeadsOutOfItsBaseIsRefusedAndNothingIsWrittenThere) {
    StartWith(SaveGameType::FilePersistentDataPath);
    const std::string outside = GameFolder() + "/../elsewhere";
    // A climb at the start, a climb behind an ordinary folder name, and an absolute path.
    for (const std::string& folder : List<std::string>{"../elsewhere", "saves/../../elsewhere", outside}) {
        Qarn::SaveGameMenu()->saveFolder = folder;
        EXPECT_FALSE(saves->Save(0)) << folder;
        EXPECT_TRUE(TestLog::TakeError("saveGameMenu.saveFolder \"" + folder + "\": the path leads out")) << folder;
        EXPECT_FALSE(saves->FileExists(0)) << folder;
        // Listing the slots has to cope with the refusal as well: a slot in a refused folder is
        // shown as empty, not as damaged, and offers nothing to continue from.
        saves->CreateInfos();
        EXPECT_EQ(saves->GetFileInfo(0)->text, "Empty 1") << folder;
        EXPECT_FALSE(saves->HasContinue()) << folder;
        EXPECT_FALSE(TestLog::TakeWarnings().IsEmpty()) << folder;
        EXPECT_FALSE(std::filesystem::exists(outside)) << folder;
    }
}

TEST_F(SaveGameTest, ASlotThatIsALinkOutOfTheFolderIsRefusedAndTheOthersStayUsable) {
    StartWith(SaveGameType::FilePersistentDataPath);
    const std::string outside = GameFolder() + "/passwords";
    Engine::Files::Write(outside, "the player's own file");
    // Nothing has been saved yet, so the folder may not exist, and create_symlink does not make
    // the folders above a link.
    std::filesystem::create_directories(UserFolder());
    // The slot's name stays inside the folder; it is the link's target that leads out. A check of
    // the name alone would let the save overwrite the outside file.
    std::filesystem::create_symlink(outside, SlotFile(0));
    SetGold(3);

    saves->CreateInfos();
    // Messages count slots from one, so index 0 appears as slot 1, while the file name keeps the
    // zero.
    EXPECT_TRUE(TestLog::TakeWarning("The save game in slot 1 is refused: save file \"savegame0.save\""));
    EXPECT_EQ(saves->GetFileInfo(0)->text, "Empty 1");
    EXPECT_FALSE(saves->Save(0));
    EXPECT_TRUE(TestLog::TakeError("could not be saved in slot 1"));
    EXPECT_FALSE(saves->Load(0));
    TestLog::TakeWarnings();
    EXPECT_EQ(Engine::Files::Read(outside), "the player's own file");

    ASSERT_TRUE(saves->Save(1));
    SetGold(8);
    ASSERT_TRUE(saves->Load(1));
    EXPECT_EQ(Gold(), 3);
    EXPECT_TRUE(saves->HasContinue());
    TestLog::TakeWarnings();
}

TEST_F(SaveGameTest, WhatSavesCutShortLeftIsRemovedWhenTheSlotsAreListedOrWritten) {
    StartWith(SaveGameType::FilePersistentDataPath);
    ASSERT_TRUE(saves->Save(0));
    // A leftover is named like the save's file with a dot and six characters added. The three
    // belong to a slot that holds a save, to an empty slot and to an auto save slot, so the
    // clean-up cannot stop at the slots in use.
    const List<std::string> stale = {SlotFile(0) + ".aB3xYz", SlotFile(1) + ".Qw12Er", SlotFile(-2) + ".000abc"};
    for (const auto& file : stale) {
        Engine::Files::Write(UserFolder() + "/planted", "half a save");
        std::filesystem::rename(UserFolder() + "/planted", file);
    }
    // The same ending on a name that is no save's. The clean-up has to go by the whole name, or it
    // would delete files that belong to somebody else.
    const std::string foreign = UserFolder() + "/notes.txt.aB3xYz";
    Engine::Files::Write(foreign, "not a save");
    saves->CreateInfos();
    for (const auto& file : stale) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    }
    EXPECT_TRUE(Engine::Files::Exists(foreign));
    EXPECT_EQ(saves->GetFileInfo(0)->text, "File 1");

    // This time the slots are not listed in between, so it is the save itself that removes the
    // leftover.
    Engine::Files::Write(UserFolder() + "/planted", "half a save");
    std::filesystem::rename(UserFolder() + "/planted", stale[0]);
    ASSERT_TRUE(saves->Save(0));
    EXPECT_FALSE(std::filesystem::exists(stale[0]));
}

TEST_F(SaveGameTest, ADamagedOrMissingSaveChangesNothingAndHidesNoOtherSlot) {
    StartWith(SaveGameType::FilePersistentDataPath);
    SetGold(5);
    ASSERT_TRUE(saves->Save(0));
    ASSERT_TRUE(saves->Save(1));
    const std::string whole = Engine::Files::Read(SlotFile(1));
    Engine::Files::Write(SlotFile(1), whole.substr(0, whole.size() / 2));
    Engine::Files::Write(SlotFile(2), "not a save game at all");
    // Values that none of the saves holds, so that even a load that was applied in part before it
    // failed would show.
    SetGold(7);
    Qarn::Game()->SetGameTime(42);

    // Index 1 is cut in half, 2 was never a save, and 3 does not exist. All three have to fail in
    // the same way: false, a warning, and an unchanged game.
    for (const int index : {1, 2, 3}) {
        EXPECT_FALSE(saves->Load(index)) << index;
        EXPECT_TRUE(TestLog::TakeWarning("cannot be loaded")) << index;
        TestLog::TakeErrors();
        EXPECT_EQ(Gold(), 7) << index;
        EXPECT_EQ(Qarn::Game()->GameTime(), 42) << index;
    }
    saves->CreateInfos();
    TestLog::TakeWarnings();
    TestLog::TakeErrors();
    EXPECT_EQ(saves->GetFileInfo(0)->text, "File 1");
    EXPECT_TRUE(saves->HasContinue());
    ASSERT_TRUE(saves->Load(0));
    EXPECT_EQ(Gold(), 5);

    // Damaged slots alone offer nothing to continue from.
    saves->DeleteFile(0);
    TestLog::TakeWarnings();
    // FileExists asks whether a slot holds anything, so the damaged ones still count. HasContinue
    // asks for one that can be read, and therefore says no.
    EXPECT_TRUE(saves->FileExists());
    EXPECT_FALSE(saves->HasContinue());
    TestLog::TakeWarnings();
}

TEST_F(SaveGameTest, ASaveChangedInAnyOneBitIsRefusedWithItsSlotNamed) {
    // The preference store keeps its texts in memory until it is saved, which makes a few thousand reads quick.
    StartWith(SaveGameType::PreferenceStore);
    SetGold(5);
    ASSERT_TRUE(saves->Save(1));
    const std::string whole = Engine::Preferences::GetString("savegame1");
    ASSERT_TRUE(whole.starts_with("<savegame1 ")) << whole.substr(0, 80);
    // Every byte in turn, each with another of its bits flipped: every one of them is a save that was never written.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // The flipped bit moves along with the position: byte 0 gets bit 0 flipped and byte 9 gets
        // bit 1, as 9 % 8 is 1. All eight bits take their turn without eight reads for each byte.
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << (at % 8)));
        Engine::Preferences::SetString("savegame1", damaged);
        std::string error;
        EXPECT_FALSE(saves->ReadSave(1, error)) << "byte " << at << " of " << whole.size();
        TestLog::TakeErrors();
    }

    SetGold(7);
    EXPECT_FALSE(saves->Load(1));
    EXPECT_TRUE(TestLog::TakeWarning("The game in slot 2 cannot be loaded: the save game is damaged"));
    EXPECT_EQ(Gold(), 7);
    // Putting the untouched text back shows that the refusals came from the damage and not from
    // something the many failed reads left behind.
    Engine::Preferences::SetString("savegame1", whole);
    ASSERT_TRUE(saves->Load(1));
    EXPECT_EQ(Gold(), 5);
}

TEST_F(SaveGameTest, AnEndMarkTypedIntoASavedTextOrAChangedLetterOfAnEncipheredSaveIsRefused) {
    StartWith(SaveGameType::FilePersistentDataPath);
    Qarn::Game()->Variables()->Set("motto", std::string("a ]]> b"));
    SetGold(5);
    ASSERT_TRUE(saves->Save(0));
    // Switched between the two saves, so that slot 0 holds plain text and slot 1 an enciphered one
    // of the same game.
    Qarn::SaveGameMenu()->encryptData = true;
    ASSERT_TRUE(saves->Save(1));
    const std::string plain = Engine::Files::Read(SlotFile(0));
    const std::string enciphered = Engine::Files::Read(SlotFile(1));

    // A text that holds the end mark is written so that it reads back whole.
    SetGold(0);
    ASSERT_TRUE(saves->Load(0));
    EXPECT_EQ(Qarn::Game()->Variables()->GetString("motto"), "a ]]> b");

    const auto info = plain.find("<fileInfo><![CDATA[");
    ASSERT_NE(info, std::string::npos);
    std::string typed = plain;
    // The opening `<fileInfo><![CDATA[` is 10 + 9 = 19 characters long, so an offset of 20 puts
    // the end mark behind the first character of the text. The section then ends too early.
    typed.insert(info + 20, "]]>");
    std::string letter = enciphered;
    // Changes one letter in the middle. An A becomes a B and anything else becomes an A, so the
    // text differs from the saved one whatever stood there.
    letter[letter.size() / 2] = letter[letter.size() / 2] == 'A' ? 'B' : 'A';
    for (const auto& [slot, text] : {std::pair(0, typed), std::pair(1, letter)}) {
        Engine::Files::Write(SlotFile(slot), text);
        SetGold(9);
        EXPECT_FALSE(saves->Load(slot)) << slot;
        EXPECT_TRUE(TestLog::TakeWarning("The game in slot " + ToString(slot + 1) + " cannot be loaded")) << slot;
        EXPECT_EQ(Gold(), 9) << slot;
    }
}

TEST_F(SaveGameTest, ASaveSavedUnchangedByAnEditorThatBeginsItWithAMarkLoadsAndOneChangedThereIsStillRefused) {
    StartWith(SaveGameType::FilePersistentDataPath);
    SetGold(5);
    ASSERT_TRUE(saves->Save(0));
    Qarn::SaveGameMenu()->encryptData = true;
    ASSERT_TRUE(saves->Save(1));
    const std::string mark(kByteOrderMark);
    const std::string plain = Engine::Files::Read(SlotFile(0));
    const std::string enciphered = Engine::Files::Read(SlotFile(1));
    std::string changed = plain;
    const auto gold = changed.find("value=\"5\"");
    ASSERT_NE(gold, std::string::npos);
    // Seven characters, value=", come before the digit, so this turns the 5 into a 9. The text
    // stays well formed and it takes the checksum to notice the change.
    changed[gold + 7] = '9';

    struct Case {
        int slot;
        std::string text, error;
    };
    // One mark is skipped, before plain and enciphered text alike, and the checksum still applies
    // to what follows it. With two marks the text no longer begins like a plain save, so it is
    // treated as an enciphered one, which explains the error expected in the last case.
    for (const Case& test :
         {Case{0, mark + plain, ""}, Case{1, mark + enciphered, ""},
          Case{0, mark + changed, "the save game is damaged: its text is not the one that was saved"},
          Case{0, mark + mark + plain, "the save game cannot be deciphered"}}) {
        SCOPED_TRACE(test.text.substr(0, 20));
        Engine::Files::Write(SlotFile(test.slot), test.text);
        SetGold(1);
        std::string error;
        EXPECT_EQ(saves->ReadSave(test.slot, error).IsNull(), !test.error.empty());
        // For the cases that load, the expected beginning is empty and this holds for any text;
        // there the check of the returned data decides.
        EXPECT_THAT(error, testing::StartsWith(test.error));
        EXPECT_EQ(saves->Load(test.slot), test.error.empty());
        EXPECT_EQ(Gold(), test.error.empty() ? 5 : 1);
        if (!test.error.empty()) {
            EXPECT_TRUE(TestLog::TakeWarning("cannot be loaded: " + test.error));
        }
    }
}

TEST_F(SaveGameTest, ASaveFromBeforeChecksumsLoadsButNotOneWhoseChecksumWasDamaged) {
    StartWith(SaveGameType::FilePersistentDataPath);
    SetGold(5);
    ASSERT_TRUE(saves->Save(0));
    const std::string sealed = Engine::Files::Read(SlotFile(0));
    const std::string head = sealed.substr(0, sealed.find('>'));
    // Finds the space before the attribute. The older text keeps sum + 1 characters, that space
    // included, and goes on at the tag's end: `<s a="1" checksum="2" >` becomes `<s a="1" >`.
    const auto sum = head.find(" checksum=\"");
    ASSERT_NE(sum, std::string::npos) << head;
    // As saves were written before: the root's ints end with a space.
    const std::string older = sealed.substr(0, sum + 1) + sealed.substr(head.size());
    ASSERT_TRUE(older.starts_with("<savegame0 savetimestamp=\"")) << older.substr(0, 80);
    std::string renamed = sealed;
    // Turns the attribute's first letter into a k. A reader that took any save without a
    // `checksum` attribute for an older one would let this pass, so one damaged letter would
    // switch the check off.
    renamed[sum + 1] = 'k';

    struct Case {
        std::string text;
        bool loads;
    };
    for (const auto& [text, loads] : {Case{older, true}, Case{renamed, false}}) {
        Engine::Files::Write(SlotFile(0), text);
        SetGold(1);
        EXPECT_EQ(saves->Load(0), loads) << text.substr(0, 80);
        EXPECT_EQ(Gold(), loads ? 5 : 1) << text.substr(0, 80);
        EXPECT_EQ(TestLog::TakeWarning("cannot be loaded"), !loads);
    }
    // What a load gives back is what the game saved, without the checksum.
    Engine::Files::Write(SlotFile(0), sealed);
    EXPECT_FALSE(saves->LoadFile(0)->Contains<int>("checksum"));
}

TEST_F(SaveGameTest, AnUnreadableTextIsToldOfOnlyWhenNoChecksumRefusedItFirst) {
    StartWith(SaveGameType::FilePersistentDataPath);
    SetGold(5);
    ASSERT_TRUE(saves->Save(0));
    const std::string sealed = Engine::Files::Read(SlotFile(0));
    const std::string head = sealed.substr(0, sealed.find('>'));
    const auto sum = head.find(" checksum=\"");
    ASSERT_NE(sum, std::string::npos) << head;
    // The same cut as in the test before: the attribute goes and the space in front of it stays,
    // which gives a save as it was written without a checksum.
    const std::string older = sealed.substr(0, sum + 1) + sealed.substr(head.size());
    // A stored int that is no number stops the reading of its object.
    const auto unreadable = [](std::string text) {
        const auto at = text.find(" language=\"0\"");
        EXPECT_NE(at, std::string::npos);
        // Offset 11 is the digit: a space, the eight letters of the name, the equals sign and the
        // quote come before it.
        text[at + 11] = 'x';
        return text;
    };

    // A damaged save is refused before its text is read, so nothing of the reading is told; an older save without a
    // checksum is read, and what stopped the reading is told once.
    struct Case {
        std::string text;
        std::string cause;
        int errors;
    };
    for (const auto& [text, cause, errors] :
         {Case{unreadable(sealed), "the save game is damaged: its text is not the one that was saved", 0},
          Case{unreadable(older), "the save game is damaged", 1}}) {
        Engine::Files::Write(SlotFile(0), text);
        SetGold(1);
        EXPECT_FALSE(saves->Load(0)) << cause;
        EXPECT_EQ(Gold(), 1) << cause;
        // All warnings are taken at once, so the count also rules out that the same refusal is
        // told twice.
        const auto warned = TestLog::TakeWarnings();
        ASSERT_EQ(warned.Count(), 1) << cause;
        EXPECT_EQ(warned[0], "The game in slot 1 cannot be loaded: " + cause);
        const auto told = TestLog::TakeErrors();
        EXPECT_EQ(told.Count(), errors) << cause;
        for (const auto& error : told) {
            EXPECT_TRUE(error.starts_with("Error while parsing XML data: ")) << error;
        }
    }
}

// Saves gold 1, then tries to save gold 2 while writes fail. Loading 1 afterwards shows that the
// attempt neither emptied nor replaced the old save, and the count of 1 shows that a failed save
// is not announced as a saved game.
void SaveGameTest::ExpectAFailedWriteKeepsTheOldSave(SaveGameType type) {
    StartWith(type);
    SetGold(1);
    ASSERT_TRUE(saves->Save(0));
    SetGold(2);
    {
        // The block confines the limit to this one save; the load further down runs under the
        // normal limit again.
        const FileSizeLimit limit;
        EXPECT_FALSE(saves->Save(0));
    }
    EXPECT_TRUE(TestLog::TakeError("could not be saved"));
    EXPECT_EQ(savedCount, 1);
    ASSERT_TRUE(saves->Load(0));
    EXPECT_EQ(Gold(), 1);
}

TEST_F(SaveGameTest, AFailedWriteToAFileKeepsTheOldSaveAndIsReported) {
    ExpectAFailedWriteKeepsTheOldSave(SaveGameType::FilePersistentDataPath);
}

TEST_F(SaveGameTest, AFailedWriteToThePreferenceStoreKeepsTheOldSaveAndIsReported) {
    // The store's own memory went back too, or its next save would write the save that failed.
    ExpectAFailedWriteKeepsTheOldSave(SaveGameType::PreferenceStore);
}

TEST_F(SaveGameTest, EncipheredSavesLoadWhateverTheSettingSaysNow) {
    // Each slot is loaded with the setting turned the other way: slot 1 is written plain and read
    // with encryption on, slot 0 is written enciphered and read with it off. The reader has to
    // judge by the text itself.
    StartWith(SaveGameType::FilePersistentDataPath, /*encrypt=*/true);
    SetGold(3);
    ASSERT_TRUE(saves->Save(0));
    EXPECT_FALSE(Engine::Files::Read(SlotFile(0)).starts_with("<savegame"));
    Qarn::SaveGameMenu()->encryptData = false;
    SetGold(4);
    ASSERT_TRUE(saves->Save(1));
    Qarn::SaveGameMenu()->encryptData = true;
    ASSERT_TRUE(saves->Load(1));
    EXPECT_EQ(Gold(), 4);
    Qarn::SaveGameMenu()->encryptData = false;
    ASSERT_TRUE(saves->Load(0));
    EXPECT_EQ(Gold(), 3);
}

TEST_F(SaveGameTest, APackedSaveLoadsWithOrWithoutACipher) {
    StartWith(SaveGameType::PreferenceStore);
    saves->SetCompression(Make<MirrorCompressor>());
    for (const bool encrypt : {false, true}) {
        Qarn::SaveGameMenu()->encryptData = encrypt;
        // A different amount in each round, so that a save left over from the first round cannot
        // pass for the second.
        SetGold(encrypt ? 8 : 9);
        ASSERT_TRUE(saves->Save(0));
        const std::string stored = Engine::Preferences::GetString("savegame0");
        // With the cipher on, the compressor's mark must not show in the stored text. The cipher
        // lies outside the packing, and a load has to undo the two in the opposite order.
        EXPECT_EQ(stored.starts_with("packed:"), !encrypt);
        SetGold(0);
        ASSERT_TRUE(saves->Load(0)) << encrypt;
        EXPECT_EQ(Gold(), encrypt ? 8 : 9);
    }
}

TEST_F(SaveGameTest, TheGamesOwnStorageKeepsPlainAndEncipheredSavesAndReportsItsFailures) {
    GameSaves::stored = {};
    GameSaves::failing = false;
    auto settings = Make<SaveGameMenuSettings>();
    // The class is named with its namespace and a dot between the two, not with the colons of C++.
    settings->className = "QarnFramework.GameSaves";
    settings->saveFunctionName = "Store";
    settings->loadFunctionName = "Fetch";
    settings->existsFunctionName = "Has";
    settings->deleteFunctionName = "Drop";
    StartWith(SaveGameType::Custom, false, settings);
    for (const bool encrypt : {false, true}) {
        Qarn::SaveGameMenu()->encryptData = encrypt;
        SetGold(encrypt ? 2 : 1);
        ASSERT_TRUE(saves->Save(0)) << encrypt;
        EXPECT_EQ(GameSaves::stored[0].starts_with("<savegame0"), !encrypt);
        EXPECT_TRUE(saves->FileExists(0));
        EXPECT_FALSE(saves->FileExists(1));
        SetGold(0);
        ASSERT_TRUE(saves->Load(0)) << encrypt;
        EXPECT_EQ(Gold(), encrypt ? 2 : 1);
    }

    // A text that the game's storage hands back and that does not read is its load's failure.
    GameSaves::stored[1] = "no save game";
    EXPECT_FALSE(saves->Load(1));
    EXPECT_TRUE(TestLog::TakeWarning("Error occured while calling custom load function: "));
    EXPECT_TRUE(TestLog::TakeWarning("cannot be loaded"));
    // The gold is still the 2 that the loop's last load brought back, so the unreadable text
    // changed nothing.
    EXPECT_EQ(Gold(), 2);

    // From here on the storage itself throws. No exception may reach the caller: a save returns
    // false, a question for a slot is answered with no, and each leaves a warning that carries the
    // storage's own message.
    GameSaves::failing = true;
    EXPECT_FALSE(saves->Save(0));
    EXPECT_TRUE(TestLog::TakeWarning("Error occured calling custom save function: the storage is gone"));
    EXPECT_FALSE(saves->FileExists(0));
    EXPECT_TRUE(TestLog::TakeWarning("Error occured while calling custom file exists function: the storage is gone"));
    GameSaves::failing = false;
    // The two saves of the loop; the one that failed is not counted.
    EXPECT_EQ(savedCount, 2);

    saves->DeleteFile(0);
    EXPECT_FALSE(GameSaves::stored.Contains(0));
    TestLog::TakeWarnings();
}

/// Kills a process that saves over and over at random moments. Whatever moment it dies at, the slot holds the old save
/// or the new one, and it reads in full.
void SaveGameTest::ExpectAKilledSaveLeavesAWholeOne(SaveGameType type) {
    StartWith(type);
    SetGold(0);
    // The moments of the kills spread over a few saves, however fast this machine saves.
    ASSERT_TRUE(saves->Save(0));
    // The second save is the one that is timed, so that one-off work of a first save does not
    // stretch the measure.
    const auto begin = std::chrono::steady_clock::now();
    ASSERT_TRUE(saves->Save(0));
    const auto once = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    // The fixed seed gives the same sequence of random numbers in each run. The delays are in
    // microseconds and reach past three saves: if one save takes 1000, they lie between 0 and
    // 3200.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delay(0, static_cast<int>(once.count()) * 3 + 200);
    float last = 0;
    for (int round = 0; round < 200; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        // The child inherits the started framework and the current `last`. It never leaves its
        // loop, so the kill is what ends it and none of the checks below run in two processes.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            // Starts above everything the slot has held and grows by one with each save, so any
            // value above `last` must have been written by this child.
            for (float gold = last + 1;; ++gold) {
                SetGold(gold);
                saves->Save(0);
                // The parent starts its clock once a first save is whole, so a slow machine cannot kill every
                // child before it has saved anything.
                if (saved[1] >= 0 && write(saved[1], "s", 1) == 1) {
                    close(saved[1]);
                    // The value -1 notes that the pipe is closed, so the following passes through
                    // the loop skip the write.
                    saved[1] = -1;
                }
            }
        }
        // The parent gives up its own copy of the writing end. Otherwise the read below would wait
        // for ever if the child died before its first save; this way it returns 0 and the round
        // fails.
        close(saved[1]);
        char mark = 0;
        ASSERT_EQ(read(saved[0], &mark, 1), 1) << "round " << round;
        close(saved[0]);
        usleep(delay(random));
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing writes to the slot while it is
        // being read, and no dead process is left over from the round.
        waitpid(child, nullptr, 0);

        if (type == SaveGameType::PreferenceStore) {
            // What the child wrote is on disk only.
            Engine::Preferences::Open(UserFolder() + "/preferences.txt");
        }
        std::string error;
        const auto data = saves->ReadSave(0, error);
        ASSERT_TRUE(data) << "round " << round << ": " << error;
        // A save without variables gives -1, which fails the check below with the round's number
        // instead of reading from a part that is not there.
        const float gold = data->GetFile("game")->GetFile("variables") ? SavedGold(data) : -1;
        // At least the child's first save is in; a kill during a later one leaves that one or the one before.
        ASSERT_GT(gold, last) << "round " << round;
        // What the slot holds now is the mark to beat in the next round, whose child begins one
        // above it.
        last = gold;
    }
    TestLog::TakeWarnings();
}

TEST_F(SaveGameTest, AFileSaveKilledAtAnyMomentLeavesAWholeSave) {
    ExpectAKilledSaveLeavesAWholeOne(SaveGameType::FilePersistentDataPath);
}

TEST_F(SaveGameTest, APreferenceSaveKilledAtAnyMomentLeavesAWholeSave) {
    ExpectAKilledSaveLeavesAWholeOne(SaveGameType::PreferenceStore);
}

/// What the window system tells a box's controller once the box has closed.
void ReportClosed(Ref<IChoice> dialogue, Ref<GUIBox> box) {
    dialogue->Closed(box);
}

/// The save menu's dialogues pause the game while they are open.
Ref<SaveGameMenuSettings> PausingDialogues() {
    auto settings = Make<SaveGameMenuSettings>();
    settings->pauseGame = true;
    // With the question and the information box off, a choice in the list acts at once, and a test
    // has just the list to deal with.
    settings->saveMenu->useQuestion = false;
    settings->saveMenu->useInfo = false;
    settings->loadMenu->useQuestion = false;
    settings->loadMenu->useInfo = false;
    return settings;
}

// A save whose text was a megabyte long held up the slot list, and loading any slot, for minutes.
TEST_F(SaveGameTest, ASlotShowsTheFirstTwoHundredCharactersOfItsSavedText) {
    auto settings = Make<SaveGameMenuSettings>();
    std::string longText = "File % ";
    for (int i = 0; i < 20000; ++i) {
        // Adds five characters but six bytes, since ä takes two bytes in UTF-8. A limit counted in
        // bytes would therefore show fewer than 200 characters, or cut a letter in half.
        longText += "äbcd ";
    }
    // One entry for each of two languages, both the same, as the length is what matters here.
    settings->fileInfo = {Make<TextImageContent>(longText), Make<TextImageContent>(longText)};
    StartWith(SaveGameType::FilePersistentDataPath, false, settings);
    ASSERT_TRUE(saves->Save(0));
    saves->CreateInfos();
    const std::string shown = saves->GetFileInfo(0)->text;
    EXPECT_EQ(Utf8::Length(shown), 200);
    // "File % " is seven characters long, and with the slot's number put in it becomes "File 1 ",
    // so the expected text joins that to the rest from position 7.
    EXPECT_EQ(shown, Utf8::Substring("File 1 " + longText.substr(7), 0, 200));
}

TEST_F(SaveGameTest, ADamagedSlotIsShownAsSuchAndAFailedSaveOrARefusedLoadIsToldThePlayer) {
    auto settings = PausingDialogues();
    // The lists run by language: entry 0 is shown at the start, entry 1 after SetLanguage(1)
    // further down.
    settings->damagedInfo = {Make<TextImageContent>("Damaged %"), Make<TextImageContent>("Beschädigt %")};
    settings->loadFailedMessage = {"File % cannot be loaded.", "Spielstand % kann nicht geladen werden."};
    settings->saveFileName = {"%", "%"};
    StartWith(SaveGameType::FilePersistentDataPath, false, settings);
    ASSERT_TRUE(saves->Save(0));
    ASSERT_TRUE(saves->Save(1));
    // A well-formed text with a checksum that does not belong to it, so the slot exists and can be
    // parsed but must not be accepted.
    Engine::Files::Write(SlotFile(1),
                         "<savegame1 savetimestamp=\"1\" saveCount=\"1\" checksum=\"1\" >\n</savegame1>\n");
    saves->CreateInfos();
    EXPECT_TRUE(TestLog::TakeWarning("The game in slot 2 cannot be read"));
    EXPECT_EQ(saves->GetFileInfo(0)->text, "File 1");
    EXPECT_EQ(saves->GetFileInfo(1)->text, "Damaged 2");
    EXPECT_EQ(saves->GetFileInfo(2)->text, "Empty 3");

    // Chosen from the load list, while the dialogue pauses the game, the slot is refused in a notice that stays.
    const auto dialogue = Qarn::SaveGameMenu()->loadMenu;
    dialogue->Show(nullptr, nullptr);
    Step(30);
    const auto list = Qarn::GUI()->Focus();
    ASSERT_TRUE(list);
    ASSERT_TRUE(Qarn::Game()->Paused());
    // No auto save is in use, so the list begins with the ordinary slots and its entry 1 is slot
    // index 1.
    dialogue->ChoiceSelected(1, list);
    EXPECT_TRUE(TestLog::TakeWarning("The game in slot 2 cannot be loaded"));
    EXPECT_EQ(Shown("File 2 cannot be loaded."), 1);
    Step(30);
    // The notice is in front, and once it is read the list has the focus again.
    const auto notice = Qarn::GUI()->Focus();
    ASSERT_TRUE(notice);
    ASSERT_NE(notice, list);
    EXPECT_FALSE(list->IsClosed());
    // The notice is answered through the same dialogue object as the list. The box handed in tells
    // it which of the two the choice belongs to.
    dialogue->ChoiceSelected(0, notice);
    Step(30);
    EXPECT_TRUE(notice->IsClosed());
    ReportClosed(dialogue, notice);
    EXPECT_EQ(Qarn::GUI()->Focus(), list);
    {
        const FileSizeLimit limit;
        EXPECT_FALSE(saves->Save(0));
    }
    EXPECT_TRUE(TestLog::TakeError("could not be saved"));
    EXPECT_EQ(Shown("The game could not be saved."), 1);

    // The slots' texts are made by CreateInfos, so it runs again after the change of language and
    // before the text is compared.
    Qarn::Game()->SetLanguage(1);
    saves->CreateInfos();
    TestLog::TakeWarnings();
    EXPECT_EQ(saves->GetFileInfo(1)->text, "Beschädigt 2");
    EXPECT_FALSE(saves->Load(1));
    TestLog::TakeWarnings();
    EXPECT_EQ(Shown("Spielstand 2 kann nicht geladen werden."), 1);
    // An empty slot is not loaded, as ever, and not shown as a failure either.
    EXPECT_FALSE(saves->Load(2));
    TestLog::TakeWarnings();
    EXPECT_EQ(Shown("Spielstand 3 kann nicht geladen werden."), 0);
}

TEST_F(SaveGameTest, ASlotPastTheSizeLimitIsShownDamagedAsTooLargeWithoutBeingRead) {
    StartWith(SaveGameType::FilePersistentDataPath);
    // The limits are one object for the whole process, so they are copied here and put back at the
    // end for the tests that follow.
    const Engine::InputLimits before = Engine::Limits();
    ASSERT_TRUE(saves->Save(0));
    ASSERT_TRUE(saves->Save(1));
    // A slot of just the limit is read; one past it, sparse so that it holds nothing on disk, is not.
    Engine::Limits().saveFileBytes = std::filesystem::file_size(SlotFile(0));
    // 64 << 20 is 67,108,864 bytes, far past the limit, which was just set to the size of slot 0's
    // file.
    std::filesystem::resize_file(SlotFile(1), std::uintmax_t{64} << 20);
    const std::string tooLarge = "savegame1.save: the file is too large: it is longer than " +
                                 std::to_string(Engine::Limits().saveFileBytes) + " bytes";
    saves->CreateInfos();
    // Compared as a whole list: slot 2 gives exactly one warning, and slot 1, whose size equals
    // the limit, gives none.
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"The game in slot 2 cannot be read: " + UserFolder() + "/" + tooLarge});
    EXPECT_EQ(saves->GetFileInfo(1)->text, "Damaged 2");
    EXPECT_FALSE(saves->Load(1));
    EXPECT_TRUE(TestLog::TakeWarning("The game in slot 2 cannot be loaded: " + UserFolder() + "/" + tooLarge));
    EXPECT_TRUE(saves->Load(0));
    Engine::Limits() = before;
}

// A game that has grown past what a slot may be read at is not saved over the slot that can still be loaded: the save
// fails and says why, and the slot keeps what it held.
TEST_F(SaveGameTest, AGameTooLargeToBeReadAgainIsNotSavedOverItsSlot) {
    StartWith(SaveGameType::FilePersistentDataPath);
    const Engine::InputLimits before = Engine::Limits();
    ASSERT_TRUE(saves->Save(0));
    const std::string held = Engine::Files::Read(SlotFile(0));
    // Half the size of the save that was just made. Another save of the same unchanged game is
    // sure to be longer, and so is the one already in the slot, which is why the limits go back
    // before the final load.
    Engine::Limits().saveFileBytes = held.size() / 2;
    EXPECT_FALSE(saves->Save(0));
    const auto errors = TestLog::TakeErrors();
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_TRUE(errors[0].starts_with("The game could not be saved in ")) << errors[0];
    EXPECT_TRUE(errors[0].ends_with("more than the " + std::to_string(held.size() / 2) +
                                    " bytes that a saved file may be read at"))
        << errors[0];
    EXPECT_EQ(Engine::Files::Read(SlotFile(0)), held);
    // An empty slot is refused in the same way and stays without a file; a save that is too large
    // leaves nothing behind.
    EXPECT_FALSE(saves->Save(1));
    EXPECT_TRUE(TestLog::TakeError("could not be saved"));
    EXPECT_FALSE(std::filesystem::exists(SlotFile(1)));
    Engine::Limits() = before;
    EXPECT_TRUE(saves->Load(0));
}

TEST_F(SaveGameTest, AGameThatWouldMakeThePreferencesTooLargeToBeReadAgainIsNotKeptInThem) {
    StartWith(SaveGameType::PreferenceStore);
    SetGold(1);
    ASSERT_TRUE(saves->Save(0));
    const std::string file = UserFolder() + "/preferences.txt";
    const std::string held = Engine::Files::Read(file);
    const Engine::InputLimits before = Engine::Limits();
    // The limit is the file's present length. What is there can still be read, but one more save
    // would make it longer.
    Engine::Limits().preferencesBytes = held.size();
    SetGold(2);
    EXPECT_FALSE(saves->Save(1));
    Engine::Limits() = before;
    const auto errors = TestLog::TakeErrors();
    // Two errors in a fixed order: first the store tells that it could not be written, then the
    // handler tells which consequence this has for the game.
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_TRUE(errors[0].starts_with("The preferences could not be saved in " + file)) << errors[0];
    EXPECT_TRUE(errors[1].starts_with("The game could not be saved in ")) << errors[1];
    EXPECT_TRUE(errors[1].ends_with("kept with the preferences, it would make them longer than the " +
                                    std::to_string(held.size()) + " bytes that they may be read at"))
        << errors[1];
    EXPECT_EQ(Engine::Files::Read(file), held);
    // The refused save must be gone from the store's memory as well as from the disk, or the slot
    // would seem to exist until the next start.
    EXPECT_FALSE(saves->FileExists(1));
    ASSERT_TRUE(saves->Load(0));
    EXPECT_EQ(Gold(), 1);
}

TEST_F(SaveGameTest, AFailedSaveReturnsToTheListAndASavedOneEndsTheDialogue) {
    StartWith(SaveGameType::FilePersistentDataPath, false, PausingDialogues());
    const auto dialogue = Qarn::SaveGameMenu()->saveMenu;
    dialogue->Show(nullptr, nullptr, nullptr);
    Step(30);
    const auto list = Qarn::GUI()->Focus();
    ASSERT_TRUE(list);
    EXPECT_TRUE(Qarn::Game()->Paused());
    {
        const FileSizeLimit limit;
        // The same entry is chosen twice, first while writes fail and then under the normal limit.
        // The list must stay open with its hold on control after the first choice, and close after
        // the second.
        dialogue->ChoiceSelected(0, list);
    }
    EXPECT_TRUE(TestLog::TakeError("could not be saved"));
    Step(30);
    EXPECT_EQ(savedCount, 0);
    EXPECT_FALSE(list->IsClosed());
    EXPECT_TRUE(Qarn::Control()->InMenu());

    dialogue->ChoiceSelected(0, list);
    StepSeconds(2);
    EXPECT_EQ(savedCount, 1);
    EXPECT_TRUE(list->IsClosed());
    // The dialogue lets go of the menu's control and the pause after it has been told of the
    // closing, so the two checks come after this line.
    ReportClosed(dialogue, list);
    EXPECT_FALSE(Qarn::Control()->InMenu());
    EXPECT_FALSE(Qarn::Game()->Paused());
}

TEST_F(SaveGameTest, ASlotListCanceledEndsTheStartersEventUnpausedWhileTheMenuStillHoldsControl) {
    StartWith(SaveGameType::FilePersistentDataPath, false, PausingDialogues());
    const auto menus = Qarn::SaveGameMenu();
    for (const bool load : {false, true}) {
        // A new watcher for each round, so that its count begins at zero and one dialogue's end
        // cannot be taken for the other's.
        const auto starter = Make<EndWatcher>();
        if (load) {
            menus->loadMenu->Show(nullptr, starter);
        } else {
            menus->saveMenu->Show(nullptr, nullptr, starter);
        }
        Step(30);
        const auto list = Qarn::GUI()->Focus();
        ASSERT_TRUE(list) << load;
        // Cancels through the interface that the open list carries, so this line is the same for
        // both dialogues.
        list->Content()->ControlInterface()->Canceled(list);
        StepSeconds(1);
        EXPECT_EQ(starter->ended, 1) << load;
        // The three steps come in this order: the pause is lifted, the starter is told, and then
        // the menu gives up control. A starter that goes on with its event thus finds the game
        // running while the player cannot act yet.
        EXPECT_FALSE(starter->pausedAtEnd) << load;
        EXPECT_TRUE(starter->inMenuAtEnd) << load;
        EXPECT_FALSE(Qarn::Control()->InMenu()) << load;
        EXPECT_FALSE(Qarn::Game()->Paused()) << load;
    }
}

TEST_F(SaveGameTest, TheDeleteKeyDeletesTheSlotShownAsSelectedAndNothingOnTheCancelButton) {
    auto settings = PausingDialogues();
    settings->saveMenu->useDeleteKey = true;
    // The cancel button takes the first place, which moves each slot down by one: entry 0 is the
    // button and entry 1 is slot index 0.
    settings->saveMenu->cancelButton->type = AddButtonType::First;
    StartWith(SaveGameType::FilePersistentDataPath, false, settings);
    // Auto save and retry slots are filled because a wrong step from entry to slot could hit them.
    // The cancel button's action is -1 in a slot list, and -1 is also the index of the retry slot.
    ASSERT_TRUE(saves->Save(SaveGameHandler::AUTOSAVE_INDEX));
    ASSERT_TRUE(saves->Save(SaveGameHandler::RETRY_INDEX));
    ASSERT_TRUE(saves->Save(0));
    const auto dialogue = Qarn::SaveGameMenu()->saveMenu;
    dialogue->Show(nullptr, nullptr, nullptr);
    Step(30);
    const auto list = Qarn::GUI()->Focus();
    ASSERT_TRUE(list);
    const auto deleteKey = Qarn::InputKeys()->Get(Qarn::SaveGameMenu()->deleteFile->deleteKey);
    // The key is held through both ticks, so the selected entry is all that differs between them.
    deleteKey->SetAxis(1);

    // The list opens on the cancel button: the key finds no slot there.
    EXPECT_FALSE(dialogue->Tick(list));
    EXPECT_TRUE(saves->RetryAvailable());
    // Slot 1, the first after the cancel button.
    dialogue->SelectionChanged(1, list);
    // True tells that the key did something. The checks after it show that one slot went and that
    // its negative neighbours stayed.
    EXPECT_TRUE(dialogue->Tick(list));
    EXPECT_FALSE(saves->FileExists(0));
    EXPECT_TRUE(saves->FileExists(SaveGameHandler::AUTOSAVE_INDEX));
    EXPECT_TRUE(saves->RetryAvailable());
    deleteKey->SetAxis(0);
}

TEST_F(SaveGameTest, ALoadFromASingleBoxWithoutInformationLiftsThePause) {
    auto settings = PausingDialogues();
    // With a single box, no question and no information box, the list is all that the dialogue
    // shows, and the pause has to be lifted from its closing alone.
    settings->loadMenu->oneBox = true;
    StartWith(SaveGameType::FilePersistentDataPath, false, settings);
    ASSERT_TRUE(saves->Save(0));
    const auto dialogue = Qarn::SaveGameMenu()->loadMenu;
    dialogue->Show(nullptr, nullptr);
    Step(30);
    const auto list = Qarn::GUI()->Focus();
    ASSERT_TRUE(list);
    EXPECT_TRUE(Qarn::Game()->Paused());
    dialogue->ChoiceSelected(0, list);
    StepSeconds(1);
    EXPECT_TRUE(list->IsClosed());
    ReportClosed(dialogue, list);
    StepSeconds(2);
    TestLog::TakeWarnings();
    EXPECT_EQ(saves->LastIndex(), 0);
    EXPECT_FALSE(Qarn::Game()->Paused());
    EXPECT_FALSE(Qarn::Control()->InMenu());
}

// A project that writes no question or notice of its own was asked and told in empty boxes with only their buttons.
TEST_F(SaveGameTest, TheSaveAndLoadDialoguesAskAndTellInTheFrameworksWordsWhereTheProjectWritesNone) {
    // Questions and information boxes keep their defaults here, unlike in the tests that use
    // PausingDialogues, because their texts are what is being checked.
    auto made = Make<SaveGameMenuSettings>();
    made->pauseGame = true;
    StartWith(SaveGameType::FilePersistentDataPath, false, made);
    const auto settings = Qarn::SaveGameMenu();
    // The first text of each pair is the question, the second the notice after the deed. File 1 is
    // slot index 0.
    const std::pair<Ref<SlotDialogue>, List<std::string>> cases[] = {
        {settings->saveMenu, {"Save the game in file 1?", "The game is saved in file 1."}},
        {settings->loadMenu, {"Load the game of file 1?", "The game of file 1 is loaded."}},
    };
    for (const auto& [dialogue, texts] : cases) {
        // The two calls cannot be made through the common base, as the dialogues take different
        // arguments.
        if (dialogue == settings->saveMenu) {
            settings->saveMenu->Show(nullptr, nullptr, nullptr);
        } else {
            settings->loadMenu->Show(nullptr, nullptr);
        }
        Step(30);
        const auto list = Qarn::GUI()->Focus();
        ASSERT_TRUE(list) << texts[0];
        dialogue->ChoiceSelected(0, list);
        Step(30);
        EXPECT_EQ(Shown(texts[0]), 1);
        const auto question = Qarn::GUI()->Focus();
        ASSERT_TRUE(question && question != list) << texts[0];
        // Entry 0 accepts the question.
        dialogue->ChoiceSelected(0, question);
        StepSeconds(1);
        // Each box is reported as closed before the next one is looked for. The list stays behind
        // the question and the notice and is reported last.
        ReportClosed(dialogue, question);
        Step(30);
        EXPECT_EQ(Shown(texts[1]), 1);
        const auto notice = Qarn::GUI()->Focus();
        ASSERT_TRUE(notice && notice != list) << texts[1];
        dialogue->ChoiceSelected(0, notice);
        StepSeconds(1);
        ReportClosed(dialogue, notice);
        StepSeconds(1);
        ReportClosed(dialogue, list);
        StepSeconds(3);
        TestLog::TakeWarnings();
    }
    EXPECT_EQ(saves->LastIndex(), 0);
}

TEST_F(SaveGameTest, AutoSaveAndRetryPointsSaveWithoutTouchingTheControlBlock) {
    StartWith(SaveGameType::FilePersistentDataPath);
    // Auto save slot 1 is the second one, index -3, which is why the file expected below is
    // "savegameAUTO1.save".
    Qarn::Game()->SetAutoSaveSlot(1);
    const auto control = Qarn::Control();
    // An event holds control while it walks the player over the point.
    control->SetBlockControl(1, true);
    for (const auto type : {SavePointType::AutoSave, SavePointType::RetryPoint}) {
        const auto point = Spawn<SavePoint>();
        point->savePointType = type;
        point->StartEvent(nullptr);
        // A point that gave back control without having taken it would lift the event's block
        // here, and the player could walk off in the middle of the event.
        EXPECT_TRUE(control->Blocked()) << static_cast<int>(type);
        // The point has finished by the time StartEvent returns: it opens no dialogue, so there is
        // nothing to wait for.
        EXPECT_FALSE(point->EventStarted());
    }
    EXPECT_TRUE(Engine::Files::Exists(UserFolder() + "/savegameAUTO1.save"));
    EXPECT_TRUE(saves->RetryAvailable());
    EXPECT_EQ(savedCount, 2);
}

TEST_F(SaveGameTest, TheAutoSaveNoticeShowsOnlyASaveThatWasMade) {
    auto settings = Make<SaveGameMenuSettings>();
    settings->showAutoSaveMessage = true;
    StartWith(SaveGameType::FilePersistentDataPath, false, settings);
    // The failing round comes first, while the auto save slot is still empty. After a successful
    // save the slot would exist in either case, and the last check could not tell the rounds
    // apart.
    for (const bool failing : {true, false}) {
        const auto point = Spawn<SavePoint>();
        point->savePointType = SavePointType::AutoSave;
        // Boxes made in the earlier round may still be alive and counted, so the checks look at
        // the difference.
        const int before = Shown("Autosave");
        const int failuresBefore = Shown("The game could not be saved.");
        {
            // The optional lets the limit be made on a condition and still last to the end of the
            // block; made directly inside the `if`, it would be gone before the point starts.
            std::optional<FileSizeLimit> limit;
            if (failing) {
                limit.emplace();
            }
            point->StartEvent(nullptr);
        }
        Step();
        EXPECT_EQ(failing, TestLog::TakeError("could not be saved"));
        EXPECT_EQ(Shown("Autosave") - before, failing ? 0 : 1) << failing;
        EXPECT_EQ(Shown("The game could not be saved.") - failuresBefore, failing ? 1 : 0) << failing;
        EXPECT_EQ(saves->FileExists(SaveGameHandler::AUTOSAVE_INDEX), !failing);
    }
}

TEST_F(SaveGameTest, TheLoadListShowsUsedAutoSavesFirstThenEverySlot) {
    StartWith(SaveGameType::FilePersistentDataPath);
    const auto list = [&](bool isLoad, bool allAutoSlots) {
        List<Ref<ChoiceContent>> choices;
        List<int> actions;
        auto cancel = Make<AddCancelButton>();
        cancel->type = AddButtonType::Last;
        saves->GetFileList(isLoad, allAutoSlots, choices, actions, cancel, Make<CustomChoiceSkin>(),
                           Make<CustomChoiceSkin>());
        List<std::string> shown;
        // Stops one short of the end to leave out the cancel button, which was asked for as the
        // last entry. The actions are returned whole and show it as -1.
        for (int i = 0; i + 1 < choices.Count(); ++i) {
            shown.Add(choices[i]->Content()->text + (choices[i]->Active() ? "" : " (inactive)"));
        }
        return std::pair(shown, actions);
    };
    ASSERT_TRUE(saves->Save(1));
    // A load list shows empty slots but makes them inactive, and leaves out unused auto save slots
    // unless it is asked for all of them. A save list has its slots active and shows no auto save
    // slots even when asked.
    EXPECT_EQ(list(true, false).first, List<std::string>({"Empty 1 (inactive)", "File 2", "Empty 3 (inactive)"}));
    EXPECT_EQ(list(true, false).second, List<int>({0, 1, 2, -1}));
    EXPECT_EQ(list(true, true).first[0], "Empty AUTO 1 (inactive)");
    EXPECT_EQ(list(false, true).first, List<std::string>({"Empty 1", "File 2", "Empty 3"}));

    ASSERT_TRUE(saves->Save(-2));
    EXPECT_EQ(list(true, false).first[0], "File AUTO 1");
    // The actions translate entries into slots. With an auto save in front, entry 0 means slot -2,
    // so from here on an entry's position is no longer its slot index.
    EXPECT_EQ(list(true, false).second, List<int>({-2, 0, 1, 2, -1}));
    EXPECT_TRUE(saves->HasContinue());
    saves->DeleteFile(-2);
    saves->DeleteFile(1);
    EXPECT_FALSE(saves->FileExists());
    EXPECT_FALSE(saves->HasContinue());
}

TEST_F(SaveGameTest, ContinueLoadsTheNewestSaveAlsoOneMadeSinceTheSlotsWereLastShown) {
    StartWith(SaveGameType::FilePersistentDataPath);
    SetGold(1);
    ASSERT_TRUE(saves->Save(0));
    // Asks while slot 0 is still the newest save. If the handler kept that answer, Continue would
    // go back to slot 0 and miss the auto save made after it.
    ASSERT_TRUE(saves->HasContinue());
    // The stamps count whole seconds, so two saves within the same second could not be told apart
    // by age.
    StepSeconds(2);
    SetGold(2);
    ASSERT_TRUE(saves->Save(SaveGameHandler::AUTOSAVE_INDEX));
    SetGold(0);
    saves->Continue();
    EXPECT_EQ(saves->LastIndex(), SaveGameHandler::AUTOSAVE_INDEX);
    EXPECT_EQ(Gold(), 2);
    StepSeconds(3);
    TestLog::TakeWarnings();
}

TEST_F(SaveGameTest, ALoadEndsWithTheSceneChangeAndTheGameRunsAgain) {
    StartWith(SaveGameType::FilePersistentDataPath, false, PausingDialogues());
    // Static, so that the callback can reach it without a capture that might outlive this test. It
    // is set to zero separately, since the initialiser runs just once when a test is repeated in
    // one process.
    static int loaded = 0;
    loaded = 0;
    saves->GameLoaded() += [] { ++loaded; };
    SetGold(21);
    ASSERT_TRUE(saves->Save(0));
    SetGold(0);
    // The saved scene is none of the game's, so the change completes the load at once.
    ASSERT_TRUE(saves->Load(0));
    EXPECT_EQ(Gold(), 21);
    StepSeconds(3);
    TestLog::TakeWarnings();
    EXPECT_FALSE(saves->IsLoading());
    // The end of a load is announced exactly once, although the game went on for three seconds.
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Qarn::Game()->Running());
    EXPECT_FALSE(Qarn::Game()->Paused());
}

TEST_F(SaveGameTest, ALoadFromASavePointGivesThePlayerControlBack) {
    StartWith(SaveGameType::FilePersistentDataPath, false, PausingDialogues());
    ASSERT_TRUE(saves->Save(0));
    const auto point = Spawn<SavePoint>();
    point->StartEvent(nullptr);
    Step(30);
    // The point holds control while its question is open. The last check asks that the load lets
    // go of this block as well, and not just of the menu's.
    EXPECT_TRUE(Qarn::Control()->Blocked());
    const auto question = Qarn::GUI()->Focus();
    ASSERT_TRUE(question);
    // Entry 1 of the save point's question leads to the load list, which comes up as a box of its
    // own.
    Qarn::SaveGameMenu()->savePoint->ChoiceSelected(1, question);
    StepSeconds(1);
    const auto list = Qarn::GUI()->Focus();
    ASSERT_TRUE(list);
    ASSERT_NE(list, question);
    Qarn::SaveGameMenu()->loadMenu->ChoiceSelected(0, list);
    StepSeconds(3);
    TestLog::TakeWarnings();
    EXPECT_TRUE(Qarn::Game()->Running());
    EXPECT_FALSE(saves->IsLoading());
    EXPECT_FALSE(Qarn::Control()->InMenu());
    EXPECT_FALSE(Qarn::Control()->Blocked());
}

}  // namespace
}  // namespace QarnFramework
