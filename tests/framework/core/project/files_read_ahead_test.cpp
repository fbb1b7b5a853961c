#include "framework/core/project/files_read_ahead.h"

#include <cstdlib>
#include <random>

#include "engine/runtime/application.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/read_ahead.h"
#include "framework/core/data/security_handler.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "support/framework_test.h"

namespace {

/// How many more allocations of this thread succeed before one fails; none fails while it is below zero.
thread_local long allocationsLeft = -1;

}  // namespace

// Under the address or thread checker the program keeps the checker's own new and delete, which look at how every
// block of every test is made, shared and freed; the test that makes allocations fail is left out there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QARN_CHECKED_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QARN_CHECKED_ALLOCATIONS 1
#endif
#endif

#ifndef QARN_CHECKED_ALLOCATIONS
// Allocations of the whole program go through these so that a test can make one of its own thread's fail. They are
// kept apart from their callers, where the compiler would take the pairing of malloc and delete for a fault.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (allocationsLeft >= 0 && allocationsLeft-- == 0) {
        throw std::bad_alloc();
    }
    if (void* storage = std::malloc(size != 0 ? size : 1)) {
        return storage;
    }
    throw std::bad_alloc();
}

// What the one form makes, the other may free.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return std::malloc(size != 0 ? size : 1);
}

[[gnu::noinline]] void operator delete(void* storage, const std::nothrow_t& /*tag*/) noexcept {
    std::free(storage);
}

[[gnu::noinline]] void operator delete(void* storage) noexcept {
    std::free(storage);
}

[[gnu::noinline]] void operator delete(void* storage, std::size_t /*size*/) noexcept {
    std::free(storage);
}
#endif

namespace QarnFramework {
namespace {

/// A project's files read side by side give what reading them in turn gives: the same settings, the same messages in
/// the same order, and the same objects made in the same order.
class FilesReadAheadTest : public FrameworkTest {
protected:
    ~FilesReadAheadTest() override {
        FilesReadAhead::mostThreads = kThreads;
        ReadAhead::leastPart = ReadAhead::kLeastPart;
    }

    struct Load {
        List<std::string> messages;
        List<std::string> texts;
        List<std::string> madeClasses;
        List<bool> read;
    };

    /// Loads a project made anew from `texts`, with that many threads at most reading ahead, and tells what came of it.
    /// The reads may or may not have begun when the load asks for a file, which must make no difference.
    Load LoadWith(int threads, const OrderedMap<std::string, std::pair<std::string, bool>>& texts,
                  const std::function<void(const QarnProjectAsset&)>& before = {}) {
        auto project = Make<QarnProjectAsset>();
        for (const auto& [key, text] : texts) {
            auto file = Make<QarnDataFile>(key, /*encrypted=*/text.second);
            file->xmlData = text.first;
            project->AddData(key, file);
        }
        // The same file twice, under a key that no kind has.
        project->AddData("itemsAgain", project->data[0]);
        Heap::FreeUnreferenced();
        if (before) {
            before(*project);
        }
        const int live = Heap::LiveCount();
        Load load;
        FilesReadAhead::mostThreads = threads;
        const auto sink = SetLogSink([&](LogLevel level, std::string_view message) {
            load.messages.Add(ToString(static_cast<int>(level)) + " " + std::string(message));
        });
        Qarn::Data()->SetProject(project);
        SetLogSink(sink);
        const auto objects = Heap::LiveObjects();
        for (int index = live; index < objects.Count(); ++index) {
            load.madeClasses.Add(objects[index].Owner()->GetClassInfo().FullName());
        }
        for (auto settings : Qarn::Data()->All()) {
            load.texts.Add(settings ? settings->GetData()->ToXML(settings->FILENAME()) : "");
        }
        for (auto file : project->data) {
            load.read.Add(file->IsRead());
        }
        return load;
    }

    /// The second load, since the first makes some objects once for all.
    Load LoadTwiceInTurn(const OrderedMap<std::string, std::pair<std::string, bool>>& texts) {
        LoadWith(0, texts);
        return LoadWith(0, texts);
    }

    static void ExpectSame(const Load& inTurn, const Load& sideBySide) {
        EXPECT_EQ(sideBySide.messages, inTurn.messages);
        EXPECT_EQ(sideBySide.texts, inTurn.texts);
        EXPECT_EQ(sideBySide.read, inTurn.read);
        EXPECT_EQ(sideBySide.madeClasses.Count(), inTurn.madeClasses.Count());
        EXPECT_TRUE(sideBySide.madeClasses == inTurn.madeClasses) << "the objects are made in another order";
    }

    template <class Registry, class Entry>
    static std::string RegistryText(int count) {
        auto registry = Make<Registry>();
        for (int i = 0; i < count; ++i) {
            registry->data.Add(Make<Entry>());
        }
        return registry->GetData()->ToXML(registry->FILENAME());
    }

    static constexpr int kThreads = FilesReadAhead::kMostThreads;
};

TEST_F(FilesReadAheadTest, FilesReadSideBySideGiveWhatReadingInTurnGives) {
    Engine::Application::SetSetting("cipher.projectKey", std::string(64, '1'));
    Engine::Application::SetSetting("cipher.projectIV", std::string(64, '2'));
    Start();
    std::string items = RegistryText<ItemsSettings, Item>(40);
    items.insert(items.find('\n') + 1, "\t<strayObject>\n\t</strayObject>\n");
    const std::string abilities = RegistryText<AbilitiesSettings, Ability>(40);
    std::string combatants = RegistryText<CombatantsSettings, CombatantSetting>(40);
    const auto closing = combatants.rfind("</_subarrays>");
    combatants.replace(closing, 13, "</_subarrayz>");
    auto game = Make<GameSettings>();
    game->accessHandlerType = "Enciphered";
    const std::string enciphered = SecurityHandler::ForGame()->SaveData(game->GetData()->ToXML("gameSettings"));
    const OrderedMap<std::string, std::pair<std::string, bool>> texts{
        {FileKey(SettingsKind::ItemsSettings), {items, false}},
        {FileKey(SettingsKind::AbilitiesSettings), {abilities.substr(0, abilities.size() / 2), false}},
        {FileKey(SettingsKind::CombatantsSettings), {combatants, false}},
        {FileKey(SettingsKind::GameSettings), {enciphered, true}},
        {"itemz", {RegistryText<ItemsSettings, Item>(3), false}},
    };
    const Load inTurn = LoadTwiceInTurn(texts);
    const Load sideBySide = LoadWith(kThreads, texts);
    ExpectSame(inTurn, sideBySide);
    // What each case is there for.
    const auto told = [&](std::string_view part) {
        return sideBySide.messages.Any(
            [&](const std::string& message) { return message.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(told("no class reads the key strayObject"));
    EXPECT_TRUE(told("The data file 'abilities' is damaged"));
    EXPECT_TRUE(told("the closing tag </_subarrayz> ends <_subarrays>"));
    EXPECT_TRUE(told("no kind of settings is called 'itemz'"));
    EXPECT_EQ(Qarn::Data()->Get<GameSettings>()->accessHandlerType, "Enciphered");
    EXPECT_EQ(Qarn::Items()->Count(), 40);
    EXPECT_EQ(sideBySide.read, (List<bool>{true, true, true, true, false, true}));
}

// Every file that a kind asks for as it loads, the first under its key, is read ahead, however many keys that no kind
// has name one file before it; of the others, each file is read once at most, and none that no key's first place
// holds. The projects mix the kinds' keys with others, given again, many of them ahead of the kinds, with files
// missing, left null, past the keys, given for two keys or given again with the same path. As many files as there are
// kinds are read ahead at most, whatever the project lists.
TEST_F(FilesReadAheadTest, EveryFileThatAKindAsksForIsReadAheadAndEachFileOnce) {
    List<std::string> kinds;
    for (int index = 0; index < kSettingsKindCount; ++index) {
        kinds.Add(FileKey(static_cast<SettingsKind>(index)));
    }
    List<std::string> names = kinds;
    for (int index = 0; index < kSettingsKindCount; ++index) {
        names.Add("itemz" + ToString(index));
    }
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        auto project = Make<QarnProjectAsset>();
        const auto listedAgain = Make<QarnDataFile>("<a/>", /*encrypted=*/false);
        for (int index = 0; index < (round % 4 == 0 ? 2 * kSettingsKindCount : 0); ++index) {
            project->keys.Add("unknown" + ToString(index));
            project->data.Add(listedAgain);
        }
        const int keys = static_cast<int>(random() % 80);
        for (int index = 0; index < keys; ++index) {
            project->keys.Add(names[static_cast<int>(random() % names.Count())]);
        }
        const int files = project->keys.Count() + static_cast<int>(random() % 5) - 2;
        while (project->data.Count() < files) {
            const auto choice = random() % 8;
            const int count = project->data.Count();
            auto file = Make<QarnDataFile>("<a/>", /*encrypted=*/false);
            file->SetOrigin(choice == 2 ? "same.xml" : "file" + ToString(count) + ".xml");
            project->data.Add(choice == 0                ? nullptr
                              : choice == 1 && count > 0 ? project->data[random() % count]
                                                         : file);
        }
        const List<Ref<QarnDataFile>> ahead = DataHandler::FilesToReadAhead(*project);
        List<std::string> origins;
        for (const auto& file : ahead) {
            bool firstUnderAKey = false;
            for (int index = 0; index < std::min(project->keys.Count(), project->data.Count()); ++index) {
                firstUnderAKey |= project->data[index] == file && project->keys.IndexOf(project->keys[index]) == index;
            }
            EXPECT_TRUE(firstUnderAKey) << "round " << round;
            EXPECT_FALSE(origins.Contains(file->Origin())) << "round " << round;
            origins.Add(file->Origin());
        }
        for (const std::string& kind : kinds) {
            const int index = project->keys.IndexOf(kind);
            const auto asked = project->GetData(kind);
            if (index >= 0 && index < project->data.Count() && project->data[index] == asked) {
                EXPECT_TRUE(ahead.Contains(asked) || origins.Contains(asked->Origin()))
                    << "round " << round << ", " << kind << " at keys[" << index << "]";
            }
        }
    }
    auto many = Make<QarnProjectAsset>();
    for (int index = 0; index < 2 * kSettingsKindCount; ++index) {
        many->AddData("unknown" + ToString(index), Make<QarnDataFile>("<a/>", /*encrypted=*/false));
        many->data.Last()->SetOrigin("file" + ToString(index) + ".xml");
    }
    EXPECT_EQ(DataHandler::FilesToReadAhead(*many).Count(), kSettingsKindCount);
}

// Every file is read in as many parts as there are threads, cut where an item likely begins: within a text too, and
// in a file that is damaged further on.
TEST_F(FilesReadAheadTest, FilesReadInPartsGiveWhatReadingInTurnGives) {
    Start();
    ReadAhead::leastPart = 1;
    std::string items = RegistryText<ItemsSettings, Item>(40);
    const auto text = items.find("<![CDATA[", items.size() / 3);
    ASSERT_NE(text, std::string::npos);
    items.insert(text + 9, "\n\t\t\t<7 >\n\t\t\t</7>\n");
    // A key that no class reads, in the last item, which a part that the first one takes holds.
    items.insert(items.rfind("\n\t\t\t</"), "\n\t\t\t\t<strayLate>\n\t\t\t\t</strayLate>");
    const std::string abilities = RegistryText<AbilitiesSettings, Ability>(40);
    const OrderedMap<std::string, std::pair<std::string, bool>> texts{
        {FileKey(SettingsKind::ItemsSettings), {items, false}},
        {FileKey(SettingsKind::AbilitiesSettings), {abilities.substr(0, abilities.size() * 3 / 4), false}},
        {FileKey(SettingsKind::CombatantsSettings), {RegistryText<CombatantsSettings, CombatantSetting>(40), false}},
    };
    const Load inTurn = LoadTwiceInTurn(texts);
    for (const int threads : {2, kThreads}) {
        SCOPED_TRACE(threads);
        ExpectSame(inTurn, LoadWith(threads, texts));
    }
    for (const char* told : {"'abilities' is damaged", "no class reads the key strayLate"}) {
        EXPECT_TRUE(inTurn.messages.Any([&](const std::string& message) {
            return message.find(told) != std::string::npos;
        })) << told;
    }
    EXPECT_EQ(Qarn::Items()->Count(), 40);
}

TEST_F(FilesReadAheadTest, AFileThatCannotBeReadIsLeftOutAsEver) {
    Start();
    const OrderedMap<std::string, std::pair<std::string, bool>> texts{
        {FileKey(SettingsKind::ItemsSettings), {RegistryText<ItemsSettings, Item>(5), false}},
        {FileKey(SettingsKind::AbilitiesSettings), {"not enciphered at all", true}},
        {FileKey(SettingsKind::CombatantsSettings), {RegistryText<CombatantsSettings, CombatantSetting>(5), false}},
    };
    const Load inTurn = LoadTwiceInTurn(texts);
    const Load sideBySide = LoadWith(kThreads, texts);
    ExpectSame(inTurn, sideBySide);
    EXPECT_TRUE(sideBySide.messages.Any(
        [](const std::string& message) { return message.find("can't be read and is left out") != std::string::npos; }));
    EXPECT_EQ(Qarn::Combatants()->Count(), 5);
}

// Memory that runs out at any point while the reads are made leaves no file pointing at a read that went and no thread
// reading: the failure goes to the caller, and the files read in turn then give what they always give.
TEST_F(FilesReadAheadTest, MemoryRunningOutWhileTheReadsAreMadeLeavesTheFilesAsTheyWere) {
#ifdef QARN_CHECKED_ALLOCATIONS
    GTEST_SKIP() << "the checker's own allocations are kept";
#endif
    Start();
    ReadAhead::leastPart = 1;
    const OrderedMap<std::string, std::pair<std::string, bool>> texts{
        {FileKey(SettingsKind::ItemsSettings), {RegistryText<ItemsSettings, Item>(20), false}},
        {FileKey(SettingsKind::AbilitiesSettings), {RegistryText<AbilitiesSettings, Ability>(20), false}},
    };
    const Load inTurn = LoadTwiceInTurn(texts);
    int failures = 0;
    for (long allowed = 0;; ++allowed) {
        SCOPED_TRACE(allowed);
        bool failed = false;
        const Load load = LoadWith(0, texts, [&](const QarnProjectAsset& project) {
            FilesReadAhead::mostThreads = kThreads;
            allocationsLeft = allowed;
            std::optional<FilesReadAhead> readAhead;
            try {
                readAhead.emplace(DataHandler::FilesToReadAhead(project));
            } catch (const std::bad_alloc&) {
                EXPECT_LT(allocationsLeft, 0);
            }
            // Threads that could not start are no failure of the whole.
            failed = allocationsLeft < 0;
            allocationsLeft = -1;
            readAhead.reset();
            FilesReadAhead::mostThreads = 0;
        });
        ExpectSame(inTurn, load);
        if (!failed) {
            break;
        }
        ++failures;
    }
    // The reads are made in parts, for several threads, at many points of which the memory ran out.
    EXPECT_GT(failures, 10);
}

// A load asks for each kind's file as the references of that kind are checked, so that a file that the project lacks
// is made among the objects that the checks make, kind by kind, as when each kind was checked on its own.
TEST_F(FilesReadAheadTest, TheReferenceCheckAsksForEachKindsFileInItsTurn) {
    Start();
    // An item that heals a status value that is not there: the check of the items makes a record of the class that
    // holds the index, to compare the index with what a new one holds.
    const std::string items =
        "<items>\n<_subarrays>\n<data>\n<0>\n<_subarrays>\n<targetChange>\n<0>\n<_subarrays>\n<consume>\n"
        "<0 statusID=\"99\" >\n</0>\n</consume>\n</_subarrays>\n</0>\n</targetChange>\n</_subarrays>\n</0>\n"
        "</data>\n</_subarrays>\n</items>\n";
    for (const int threads : {0, kThreads}) {
        SCOPED_TRACE(threads);
        const Load load = LoadWith(threads, {{FileKey(SettingsKind::ItemsSettings), {items, false}}});
        ASSERT_TRUE(
            load.messages.Contains("1 items:10:4: item 0 (Default), targetChange[0].consume[0].statusID 99 is out "
                                   "of range (1 status value)"));
        // The last record of that class is the check's; the kinds after the items have no file.
        int made = -1;
        for (int index = 0; index < load.madeClasses.Count(); ++index) {
            if (load.madeClasses[index] == "QarnFramework.ValueChange") {
                made = index;
            }
        }
        ASSERT_GE(made, 0);
        const List<std::string> after = load.madeClasses.Slice(made, load.madeClasses.Count() - made);
        EXPECT_TRUE(after.Contains("QarnFramework.QarnDataFile"))
            << "the check of the items made its record after every file that the checks asked for";
    }
}

}  // namespace
}  // namespace QarnFramework
