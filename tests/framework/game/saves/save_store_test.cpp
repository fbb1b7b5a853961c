#include "framework/game/saves/save_store.h"

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/engine_test.h"

namespace QarnFramework {
namespace {

namespace fs = std::filesystem;

class SaveStoreTest : public EngineTest {
protected:
    static SaveStore Store() {
        return SaveStore(SaveGameType::FilePersistentDataPath, "saves", "saveFolder", "save file");
    }

    static List<std::string> Names(const std::string& folder) {
        List<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.Add(entry.path().filename());
        }
        names.Sort();
        return names;
    }

    /// The save folder, a link beside it to a folder outside, and that folder.
    struct Exchanged {
        std::string saves, decoy, outside;

        Exchanged(const std::string& user, const std::string& game)
            : saves(user + "/saves"), decoy(user + "/decoy"), outside(game + "/outside") {
            fs::create_directories(saves);
            fs::create_directories(outside);
            fs::create_directory_symlink(outside, decoy);
        }
        /// Swaps the folder and the link, as another program of the player's might at any moment; true if it did.
        bool Exchange() const {
            return renameat2(AT_FDCWD, saves.c_str(), AT_FDCWD, decoy.c_str(), RENAME_EXCHANGE) == 0;
        }
    };
};

/// Another program of the player's keeps exchanging the save folder with a link to a folder outside, as fast as it
/// can, while slots are written, tidied and deleted: whatever fails, nothing outside is written or removed.
TEST_F(SaveStoreTest, AFolderExchangedForALinkAfterTheCheckLeadsNothingOutOfIt) {
    const Exchanged folders(UserFolder(), GameFolder());
    const std::string& saves = folders.saves;
    const std::string& outside = folders.outside;
    // What a write cut short would have left there, and a slot of the same name: the player's own files.
    const List<std::string> owned = {"savegame0.save.Ab12Cd", "savegame1.save"};
    for (const auto& name : owned) {
        std::ofstream(outside + "/" + name) << "the player's own";
    }

    std::atomic<bool> done = false;
    std::atomic<int> exchanges = 0;
    std::thread exchanger([&] {
        while (!done) {
            exchanges += folders.Exchange();
        }
    });
    int written = 0;
    for (int round = 0; round < 3000; ++round) {
        const auto attempt = [](auto work) {
            try {
                work();
                return 1;
            } catch (const std::exception&) {
                return 0;
            }
        };
        written += attempt([] { Store().Write("savegame0.save", "a whole save"); });
        attempt([] { Store().RemoveTemporaries("savegame0.save"); });
        attempt([] { Store().Delete("savegame1.save"); });
    }
    done = true;
    exchanger.join();

    EXPECT_GT(exchanges, 100);
    EXPECT_GT(written, 0);
    EXPECT_EQ(Names(outside), owned);
    // The folder is back in its place either way, and holds the save whole.
    if (fs::is_symlink(saves)) {
        ASSERT_TRUE(folders.Exchange());
    }
    EXPECT_EQ(Names(saves), List<std::string>{"savegame0.save"});
    EXPECT_EQ(Store().Read("savegame0.save"), "a whole save");
}

/// The same exchange while the slots are listed and read: nothing outside is read, and what is read is the save.
TEST_F(SaveStoreTest, AFolderExchangedForALinkAfterTheCheckLeadsNoReadOutOfIt) {
    const Exchanged folders(UserFolder(), GameFolder());
    const std::string& outside = folders.outside;
    Store().Write("savegame0.save", "a whole save");
    std::ofstream(outside + "/savegame0.save") << "the player's own";
    std::ofstream(outside + "/savegame1.save") << "the player's own";

    std::atomic<bool> done = false;
    std::atomic<int> exchanges = 0;
    std::thread exchanger([&] {
        while (!done) {
            exchanges += folders.Exchange();
        }
    });
    int read = 0, foreign = 0, listedOutside = 0;
    const auto reading = [&](auto readText) {
        try {
            foreign += readText() != "a whole save";
            ++read;
        } catch (const std::exception&) {
        }
    };
    for (int round = 0; round < 3000; ++round) {
        reading([] { return Store().Read("savegame0.save"); });
        reading([] {
            Engine::Files::Bytes buffer;
            return std::string(Store().View("savegame0.save", buffer));
        });
        try {
            listedOutside += Store().Exists("savegame1.save");
        } catch (const std::exception&) {
        }
    }
    done = true;
    exchanger.join();

    EXPECT_GT(exchanges, 100);
    EXPECT_GT(read, 0);
    EXPECT_EQ(foreign, 0) << "reads of a file outside the folder";
    EXPECT_EQ(listedOutside, 0) << "slots found outside the folder";
}

}  // namespace
}  // namespace QarnFramework
