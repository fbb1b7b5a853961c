/*
 * Checks the type settings that several menu parts share through TypeBrowsingOptions. The first
 * two tests run over the table from TypedParts: they make each part, feed it data through SetData
 * and read the result back as options or through GetData. The other tests use the options alone,
 * without a menu part, and check the list of types, its entries, the title and the types whose
 * content is gathered. Types have IDs from 0 up, while -2 marks the all-types entry.
 */
#include "framework/menu/parts/type_browsing_options.h"

#include "engine/gui/display_content.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/journal/logs/log.h"
#include "framework/menu/parts/ability_menu_part.h"
#include "framework/menu/parts/bestiary_area_menu_part.h"
#include "framework/menu/parts/bestiary_type_menu_part.h"
#include "framework/menu/parts/inventory_exchange_menu_part.h"
#include "framework/menu/parts/inventory_menu_part.h"
#include "framework/menu/parts/log_menu_part.h"
#include "framework/menu/parts/quest_menu_part.h"
#include "framework/menu/parts/research_menu_part.h"
#include "framework/menu/parts/teleport_menu_part.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

using namespace Menu::Parts;

/// Which older type keys a part reads.
enum class OlderTypeKeys { None, AllTypesEntry, AllTypesEntryAndDisplay };

/// A part that browses types, made new, and its type settings.
struct TypedPart {
    std::string name;
    /// The key under which the part stores how its type box hands over to the next box.
    std::string displayKey;
    // AllTypesEntry covers the all-types button stored as a list; AllTypesEntryAndDisplay adds
    // showTypeBox and mergeTypes. Parts with None ignore these older forms.
    OlderTypeKeys olderKeys = OlderTypeKeys::AllTypesEntryAndDisplay;
    /// Whether types with new content can have a layout of their own.
    bool storesNewTypeLayout = true;
    Ref<BaseMenuPart> (*make)() = nullptr;
    // The reference points into the part passed in, so that part has to outlive it.
    TypeBrowsingOptions& (*options)(Ref<BaseMenuPart>) = nullptr;
};

template <class Part>
TypedPart Typed(std::string name, std::string displayKey,
                OlderTypeKeys olderKeys = OlderTypeKeys::AllTypesEntryAndDisplay, bool storesNewTypeLayout = true) {
    return {std::move(name),
            std::move(displayKey),
            olderKeys,
            storesNewTypeLayout,
            [] { return Ref<BaseMenuPart>(Make<Part>()); },
            [](Ref<BaseMenuPart> part) -> TypeBrowsingOptions& { return *As<Part>(part); }};
}

// A menu part that gains type browsing needs a line here to be covered by the first two tests,
// with the display key it really stores: research and bestiary area don't use "display".
List<TypedPart> TypedParts() {
    return {Typed<ResearchMenuPart>("research", "displayTree", OlderTypeKeys::AllTypesEntry),
            Typed<QuestMenuPart>("quest", "display"),
            Typed<LogMenuPart>("log", "display"),
            Typed<BestiaryAreaMenuPart>("bestiary area", "displayArea"),
            Typed<BestiaryTypeMenuPart>("bestiary type", "display"),
            Typed<InventoryMenuPart>("inventory", "display"),
            Typed<AbilityMenuPart>("ability", "display"),
            Typed<InventoryExchangeMenuPart>("inventory exchange", "display", OlderTypeKeys::None),
            Typed<TeleportMenuPart>("teleport", "display", OlderTypeKeys::None, /*storesNewTypeLayout=*/false)};
}

/// The type settings of a project, none of them at its default.
Ref<DataObject> TypeSettingsData(const std::string& displayKey) {
    auto data = Make<DataObject>();
    for (const char* key :
         {"mergeSubTypes", "enableTypeTooltip", "setStartParentType", "addAllTypeChoice", "useTypeKeys",
          "showEmptyTypes", "activeEmptyTypes", "useTypeTitle", "useNewTypeContentLayout"}) {
        data->Set(key, true);
    }
    // These two are true by default, so false is the value that proves they are read.
    data->Set("allTypes", false);
    data->Set("allTypeChoiceFirst", false);
    data->Set("startParentTypeID", 3);
    data->Set("nextTypeKey", 4);
    data->Set("prevTypeKey", 5);
    data->Set("typeKeysAudioType", GUIBoxAudioType::Accept);
    data->Set("typeDisplay", MenuTypeDisplay::Tabs);
    data->Set(displayKey, MenuBoxDisplay::Sequence);
    data->Set("guiBoxID", 6);
    data->Set("availableTypeID", List<int>{1, 2});
    data->Set("typeTitle", List<std::string>{"Kinds"});
    // The button is stored as one data object; older data holds a list of objects under the same
    // key.
    auto button = Make<ContentButton>("All of them")->GetData();
    data->Set("allTypeButton", button);
    auto back = Make<AddBackButton>();
    back->type = AddButtonType::First;
    data->Set("typeBackButton", back->GetData());
    return data;
}

class TypeBrowsingOptionsTest : public FrameworkTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(TypeBrowsingOptionsTest, EveryPartReadsAndWritesTheTypeSettingsUnderTheirKeys) {
    for (const TypedPart& typed : TypedParts()) {
        auto data = TypeSettingsData(typed.displayKey);
        auto part = typed.make();
        part->SetData(data);
        const TypeBrowsingOptions& options = typed.options(part);
        EXPECT_FALSE(options.allTypes) << typed.name;
        EXPECT_TRUE(options.mergeSubTypes && options.enableTypeTooltip && options.setStartParentType &&
                    options.addAllTypeChoice && options.useTypeKeys && options.showEmptyTypes &&
                    options.activeEmptyTypes && options.useTypeTitle)
            << typed.name;
        // The teleport part has no layout for new types, so it has to ignore the stored true and
        // leave the option false.
        EXPECT_EQ(options.useNewTypeContentLayout, typed.storesNewTypeLayout) << typed.name;
        EXPECT_FALSE(options.allTypeChoiceFirst) << typed.name;
        EXPECT_EQ(options.startParentTypeID, 3) << typed.name;
        EXPECT_EQ(options.nextTypeKey, 4) << typed.name;
        EXPECT_EQ(options.prevTypeKey, 5) << typed.name;
        EXPECT_EQ(options.typeKeysAudioType, GUIBoxAudioType::Accept) << typed.name;
        EXPECT_EQ(options.typeDisplay, MenuTypeDisplay::Tabs) << typed.name;
        EXPECT_EQ(options.availableTypeID, (List<int>{1, 2})) << typed.name;
        EXPECT_EQ(options.typeTitle, (List<std::string>{"Kinds"})) << typed.name;
        ASSERT_TRUE(options.allTypeButton) << typed.name;
        // The two buttons are compared by their XML, so the tag "b" just has to be the same on
        // both sides.
        EXPECT_EQ(options.allTypeButton->GetData()->ToXML("b"), data->GetFile("allTypeButton")->ToXML("b"));
        EXPECT_TRUE(options.typeBackButton->First()) << typed.name;

        auto written = part->GetData();
        for (const char* key : {"startParentTypeID", "nextTypeKey", "prevTypeKey", "typeKeysAudioType", "typeDisplay",
                                typed.displayKey.c_str(), "guiBoxID"}) {
            // The fallbacks differ so that a key which both sides lack compares -1 with -2 and
            // fails instead of passing. None of the stored values is -1.
            EXPECT_EQ(written->GetOr(key, -1), data->GetOr(key, -2)) << typed.name << " " << key;
        }
        // Takes the keys from the data itself, so a bool added to TypeSettingsData is checked here
        // without a further change. useNewTypeContentLayout is left out because the teleport part
        // doesn't write it; it is checked below.
        for (const std::string& key : data->Keys(DataKind::Bool)) {
            if (key != "useNewTypeContentLayout") {
                EXPECT_EQ(written->GetOr(key, false), data->GetOr(key, false)) << typed.name << " " << key;
            }
        }
        for (const char* key :
             {"allTypeButton", "typeBackButton", "typeSorter", "typeContentLayout", "typeHeaderTexts"}) {
            EXPECT_TRUE(written->GetFile(key)) << typed.name << " " << key;
        }
        EXPECT_EQ(written->Contains<bool>("useNewTypeContentLayout"), typed.storesNewTypeLayout) << typed.name;
        EXPECT_EQ(written->Contains<Ref<DataObject>>("newTypeContentLayout"), typed.storesNewTypeLayout) << typed.name;
        // Read again, what was written stays as it is.
        auto again = typed.make();
        // A fresh part that reads the written data must write the same XML again, so that repeated
        // saving doesn't alter a project.
        again->SetData(written);
        EXPECT_EQ(again->GetData()->ToXML("part"), written->ToXML("part")) << typed.name;
    }
}

TEST_F(TypeBrowsingOptionsTest, OlderDataUpgradesTheAllTypesEntryAndTheTypeDisplayWhereThePartReadsIt) {
    for (const TypedPart& typed : TypedParts()) {
        auto entry = Make<DataObject>();
        entry->Set("text", std::string_view("All"));
        auto data = Make<DataObject>();
        data->Set("addAllTypeChoice", true);
        data->Set("allTypeButton", List<Ref<DataObject>>{entry});
        // Merged comes from showTypeBox false together with mergeTypes true. The research part
        // upgrades the button but not the display, and parts with None upgrade neither, so these
        // keep the default GUIBox.
        data->Set("showTypeBox", false);
        data->Set("mergeTypes", true);
        auto part = typed.make();
        part->SetData(data);
        const TypeBrowsingOptions& options = typed.options(part);
        EXPECT_EQ(!options.allTypeButton.IsNull(), typed.olderKeys != OlderTypeKeys::None) << typed.name;
        EXPECT_EQ(options.typeDisplay, typed.olderKeys == OlderTypeKeys::AllTypesEntryAndDisplay
                                           ? MenuTypeDisplay::Merged
                                           : MenuTypeDisplay::GUIBox)
            << typed.name;

        // Without addAllTypeChoice in the data, the old button is dropped even by parts that can
        // upgrade it.
        auto unoffered = typed.make();
        data = Make<DataObject>();
        data->Set("allTypeButton", List<Ref<DataObject>>{entry});
        unoffered->SetData(data);
        EXPECT_FALSE(typed.options(unoffered).allTypeButton) << typed.name << ": no all-types entry is offered";
    }
}

TEST_F(TypeBrowsingOptionsTest, TypeEntriesTakeTheNewLayoutAndGoInactiveOnlyWhereTheSettingsSay) {
    struct Case {
        bool useNew, holdsNew, showEmpty, activeEmpty, holdsAny;
        std::string text;
        bool active;
    };
    auto type = Make<LogType>("Herbs");
    // The new layout needs both the setting and new content: case 1 has just the content and keeps
    // "Herbs", case 2 has both and turns "New %n" into "New Herbs". An entry goes inactive when
    // empty types are shown, aren't kept active and the type holds nothing, as in case 3. Case 4
    // stays active through activeEmptyTypes, case 5 through its content.
    for (auto [useNew, holdsNew, showEmpty, activeEmpty, holdsAny, text, active] :
         {Case{false, true, false, false, false, "Herbs", true},
          Case{true, true, false, false, false, "New Herbs", true},
          Case{true, false, true, false, false, "Herbs", false}, Case{false, false, true, true, false, "Herbs", true},
          Case{false, false, true, false, true, "Herbs", true}}) {
        TypeBrowsingOptions options;
        options.useNewTypeContentLayout = useNew;
        options.newTypeContentLayout->type = ContentLayoutType::Custom;
        options.newTypeContentLayout->text = {"New %n"};
        options.showEmptyTypes = showEmpty;
        options.activeEmptyTypes = activeEmpty;
        // The button carries the name of the type, so one expected text serves both entries.
        options.allTypeButton = Make<ContentButton>("Herbs");
        for (auto entry : {options.TypeChoice(
                               type, {}, [&] { return holdsNew; }, [&] { return holdsAny; }),
                           options.AllTypesChoice([&] { return holdsNew; }, [&] { return holdsAny; })}) {
            EXPECT_EQ(entry->Content()->text, text) << useNew << holdsNew << showEmpty << activeEmpty << holdsAny;
            EXPECT_EQ(entry->Active(), active) << useNew << holdsNew << showEmpty << activeEmpty << holdsAny;
            EXPECT_FALSE(entry->isTooltip);
        }
    }
    TypeBrowsingOptions options;
    options.enableTypeTooltip = true;
    auto entry = options.TypeChoice(
        type, {}, [] { return false; }, [] { return false; });
    EXPECT_TRUE(entry->isTooltip);
    EXPECT_TRUE(entry->Data());
}

// Letters and memos lie below books; notes are a root of their own.
TEST_F(TypeBrowsingOptionsTest, ALevelKeepsTheTypesBelowItsParentAndTheAllTypesEntryStaysOnTheStartLevel) {
    const List<Ref<TypeTreeData>> types = {Make<LogType>("Books"), Make<LogType>("Letters"), Make<LogType>("Memos"),
                                           Make<LogType>("Notes")};
    // The IDs equal the list indices, which lets the lookup below use an ID as an index.
    for (int id = 0; id < types.Count(); ++id) {
        types[id]->SetRealID(id);
    }
    // The flag alone puts these types below books (0), as no parent is named here.
    As<LogType>(types[1])->isSubType = true;
    As<LogType>(types[2])->isSubType = true;
    struct Case {
        int parent;
        bool holdsParentItself;
        List<int> kept;
    };
    // Parent -1 means the top level, which keeps the roots {0, 3}. Below books lie {1, 2}; books
    // themselves stay too when the last callback says that the parent holds something itself,
    // which gives {0, 1, 2}. Notes have no types below them, so {3} is left.
    for (auto [parent, holdsParentItself, kept] :
         {Case{-1, false, {0, 3}}, Case{0, false, {1, 2}}, Case{0, true, {0, 1, 2}}, Case{3, true, {3}}}) {
        List<int> list = {0, 1, 2, 3};
        TypeBrowsingOptions::KeepTypeLevelOf(
            list, parent, [&](int id) { return types[id]; }, [&](int) { return holdsParentItself; });
        EXPECT_EQ(list, kept) << parent << " " << holdsParentItself;
    }

    TypeBrowsingOptions options;
    options.addAllTypeChoice = true;
    options.setStartParentType = true;
    options.startParentTypeID = 0;
    List<int> list = {1, 2};
    // With setStartParentType the start level is the one below startParentTypeID, here 0, so the
    // top level gets no entry.
    options.AddAllTypesEntry(list, /*parent=*/-1);
    EXPECT_EQ(list, (List<int>{1, 2})) << "not the start level";
    options.AddAllTypesEntry(list, /*parent=*/0);
    EXPECT_EQ(list, (List<int>{-2, 1, 2}));
    options.allTypeChoiceFirst = false;
    // AddAllTypesEntry doesn't look for an entry already there: the earlier -2 stays in front and
    // a second one goes to the end. A caller who wants a single entry has to pass a list without
    // one.
    options.AddAllTypesEntry(list, /*parent=*/0);
    EXPECT_EQ(list, (List<int>{-2, 1, 2, -2}));
    options.allTypes = false;
    options.AddAllTypesEntry(list, /*parent=*/0);
    EXPECT_EQ(list.Count(), 4) << "only with all types";
}

// Letters (1) lie below books (0), notes (2) are a root; the user holds letters and notes only.
TEST_F(TypeBrowsingOptionsTest, TheTypeListComesFromTheRegistryTheUsersTypesOrTheAvailableOnes) {
    const List<Ref<TypeTreeData>> types = {Make<LogType>("Books"), Make<LogType>("Letters"), Make<LogType>("Notes")};
    for (int id = 0; id < types.Count(); ++id) {
        types[id]->SetRealID(id);
    }
    As<LogType>(types[1])->isSubType = true;
    struct Case {
        bool allTypes, showEmpty, grouped, everyType;
        std::optional<List<int>> only;
        int parent;
        List<int> listed;
    };
    // Case 1 lists the whole registry, 0 to count - 1. With everyTypeWhenEmptyShown off or empty
    // types hidden, cases 2 and 3 take what known returns for any level, {1, 2}. Cases 4 and 5 are
    // grouped and ask for one level. Cases 6 and 7 start from availableTypeID: books (0) fall out
    // unless empty types are shown, and {2, 0} comes out as {0, 2}. The last case starts from only
    // and drops books although empty types are shown.
    for (auto [allTypes, showEmpty, grouped, everyType, only, parent, listed] :
         {Case{true, true, false, true, {}, -1, {0, 1, 2}}, Case{true, true, false, false, {}, -1, {1, 2}},
          Case{true, false, false, true, {}, -1, {1, 2}}, Case{true, false, true, true, {}, -1, {0, 2}},
          Case{true, false, true, true, {}, 0, {1}}, Case{false, false, false, true, {}, -1, {2}},
          Case{false, true, false, true, {}, -1, {0, 2}}, Case{true, true, false, true, List<int>{0, 1}, -1, {1}}}) {
        TypeBrowsingOptions options;
        options.allTypes = allTypes;
        options.showEmptyTypes = showEmpty;
        options.availableTypeID = {2, 0};
        // Books hold nothing themselves and count as held just when the letters below them are
        // included.
        const auto holds = [&](int type, bool withSubTypes) { return type != 0 || withSubTypes; };
        const auto known = [&](int below) {
            // The user's types by level: letters and notes when the level doesn't matter, letters
            // below books, and otherwise the roots, where books appear because of their letters.
            return below == TypeTreeData::kAnyLevel ? List<int>{1, 2} : below == 0 ? List<int>{1} : List<int>{0, 2};
        };
        const auto listedNow = options.TypesOfLevel(parent, grouped,
                                                    {.kind = QarnDataType::LogType,
                                                     .count = types.Count(),
                                                     .known = known,
                                                     .holds = holds,
                                                     .typeAt = [&](int type) { return types[type]; },
                                                     .only = &only,
                                                     .everyTypeWhenEmptyShown = everyType});
        EXPECT_EQ(listedNow, listed) << allTypes << showEmpty << grouped << everyType << " below " << parent;
    }
}

TEST_F(TypeBrowsingOptionsTest, ATitleNamesTheTypeThatIsShown) {
    auto books = Make<LogType>("Books");
    TypeBrowsingOptions options;
    options.addAllTypeChoice = true;
    options.allTypeButton = Make<ContentButton>("Everything");
    // The entries match the actions -2, 0 and -1 by index. The last one has the text "Everything"
    // too, so an empty title shows that action -1 decides and not the text.
    const List<Ref<ChoiceContent>> choices = {options.AllTypesChoice([] { return false; }, [] { return false; }),
                                              options.TypeChoice(
                                                  books, {}, [] { return false; }, [] { return false; }),
                                              options.AllTypesChoice([] { return false; }, [] { return false; })};
    const List<int> actions = {-2, 0, -1};
    struct Case {
        MenuTypeDisplay display;
        int shown, current;
        std::string title;
    };
    // With None the shown type counts and current is ignored: shown 0 gives books although current
    // 2 points at action -1. With a box or tabs it is the reverse: current 1 gives books though
    // shown is -1. Merged shows no single type, so %n becomes empty.
    for (auto [display, shown, current, title] :
         {Case{MenuTypeDisplay::None, -2, 0, "All of Everything"}, Case{MenuTypeDisplay::None, 0, 2, "All of Books"},
          Case{MenuTypeDisplay::None, -1, 1, "All of "}, Case{MenuTypeDisplay::GUIBox, -1, 1, "All of Books"},
          Case{MenuTypeDisplay::Tabs, 0, 0, "All of Everything"}, Case{MenuTypeDisplay::GUIBox, 0, 2, "All of "},
          Case{MenuTypeDisplay::Merged, 0, 1, "All of "}}) {
        options.typeDisplay = display;
        EXPECT_EQ(options.TitleOfType(
                      {"All of %n"}, shown, [&](int) { return Ref<TypeTreeData>(books); }, choices, actions, current),
                  title)
            << static_cast<int>(display) << " " << shown << " " << current;
    }
}

TEST_F(TypeBrowsingOptionsTest, TheListBelowTheTypesGathersWhatTheTypeDisplayShows) {
    struct Case {
        MenuTypeDisplay display;
        bool allTypes;
        int current, shown;
        List<int> gathered;
    };
    const List<int> typeList = {-2, 3, 5};
    const List<int> typeAction = {-2, 3, 5, -1};
    // In the result, {-1} stands for all types at once, whereas an action or shown type of -1
    // gathers nothing. Merged gives {-1} with allTypes on, and otherwise the listed types without
    // the -2, {3, 5}. None goes by the shown type, so 5 gives {5}. A box or tabs go by the action
    // at current: index 2 gives {5}, index 3 gives {}. Index 9 lies past the four actions, so the
    // shown type 3 is used.
    for (auto [display, allTypes, current, shown, gathered] :
         {Case{MenuTypeDisplay::Merged, true, 1, 3, {-1}}, Case{MenuTypeDisplay::Merged, false, 1, 3, {3, 5}},
          Case{MenuTypeDisplay::None, false, 0, -2, {3, 5}}, Case{MenuTypeDisplay::None, true, 0, 5, {5}},
          Case{MenuTypeDisplay::None, true, 0, -1, {}}, Case{MenuTypeDisplay::GUIBox, true, 2, 3, {5}},
          Case{MenuTypeDisplay::Tabs, true, 0, 3, {-1}}, Case{MenuTypeDisplay::GUIBox, true, 3, 3, {}},
          Case{MenuTypeDisplay::GUIBox, true, 9, 3, {3}}}) {
        TypeBrowsingOptions options;
        options.typeDisplay = display;
        options.allTypes = allTypes;
        EXPECT_EQ(options.TypesToGather(typeList, typeAction, current, shown), gathered)
            << static_cast<int>(display) << " " << allTypes << " " << current << " " << shown;
    }
}

}  // namespace
}  // namespace QarnFramework
