/*
 * Runs control maps against scripted key input and checks in which frames they start something
 * and, with the controls' trace on, the exact sentence logged for a key. Two fixtures tick their
 * map directly from the core's tick. The third registers its map in the settings and gives it to
 * the group's leader, so that the game's own controls tick it and their reasons for trying no key
 * can be seen. Most keys are auto attack keys, which need neither an action nor a target to
 * succeed. Trace lines are compared as whole strings, so changing the wording in the traced code
 * means changing it here too.
 */
#include "framework/game/control/control_map.h"

#include "framework/battle/actions/action_selection.h"
#include "framework/battle/targeting/control_map_targeting.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/no_blocks.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// The position of the "Pair" key in the input key list that each fixture builds: D is its positive
// key and A its negative one. Position 0 holds the empty key.
constexpr int kPairKey = 1;

// A key that succeeds without any further setup. Its effect can be read back from the combatant's
// battle as EnableAutoAttack, which takes the value passed here.
Ref<ControlMapKey> AutoAttackKey(bool enable) {
    auto key = Make<ControlMapKey>();
    key->key = kPairKey;
    key->type = ControlMapKeyType::AutoAttack;
    key->enableAutoAttack = enable;
    return key;
}

class ControlMapTest : public FrameworkTest {
protected:
    void TearDown() override { ExpectNoControlBlocks(); }

    void SetUp() override {
        auto keys = Make<InputKeysSettings>();
        keys->data = {Make<InputKey>("None"), Make<InputKey>("Pair", KeyCode::D, KeyCode::A, InputHandling::Hold)};
        SetData(SettingsKind::InputKeysSettings, keys);
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        hero = Qarn::Combatants()->Create(0, Make<Group>(), /*showNotification=*/false, /*showConsole=*/false);
        map = Make<ControlMap>("Keys");
        // The hero is in no battle, and a map without field use does nothing outside one, so
        // without this line no key would ever trigger.
        map->field = true;
        // Adds one result per tick, so a position in the list is a frame number. The map and hero
        // are read through the fixture at each tick, so a test may change the map's keys between
        // two scripts.
        Qarn::Core()->Tick() += Bind(Qarn::Core(), [this] { results.Add(map->Tick(hero)); });
    }

    /// The frames in which the map started something.
    List<int> Started(const std::string& script) {
        // Starting from an empty list makes frame 0 of the script position 0. With D down at 0 and
        // up at 2, the results begin true, true, false, which gives the frames 0 and 1.
        results.Clear();
        PlayInput(script);
        List<int> frames;
        for (int i = 0; i < results.Count(); ++i) {
            if (results[i]) {
                frames.Add(i);
            }
        }
        return frames;
    }

    Ref<Combatant> hero;
    Ref<ControlMap> map;
    List<bool> results;
};

TEST_F(ControlMapTest, AFieldMapWorksOnlyWhileThePlayerHasControl) {
    map->controlKey = {AutoAttackKey(false)};
    // The input key is of the Hold kind, so the map starts something in each frame in which D is
    // held, not only in the first. The release in frame 2 already counts as not held.
    EXPECT_EQ(Started("0 down D\n2 up D"), List<int>({0, 1}));
    EXPECT_FALSE(hero->Battle()->EnableAutoAttack());

    Qarn::Control()->SetMenuBlock(1);
    EXPECT_TRUE(Started("0 down D\n2 up D").IsEmpty()) << "not while a menu is open";
    // Lowered before the next check, so that the blocked map alone accounts for the empty result
    // there.
    Qarn::Control()->SetMenuBlock(-1);

    map->SetBlocked(true);
    EXPECT_TRUE(Started("0 down D\n2 up D").IsEmpty()) << "nor while the map is blocked";
    map->SetBlocked(false);
    // The map is unblocked again by now, so the missing field use is the one thing left that can
    // stop the key.
    map->field = false;
    EXPECT_TRUE(Started("0 down D\n2 up D").IsEmpty()) << "nor outside battle without field use";
}

TEST_F(ControlMapTest, AnAxisKeyTriggersPastItsThresholdThenRestsForItsTimeout) {
    auto key = AutoAttackKey(true);
    key->isAxis = true;
    // A negative threshold is passed downwards: A drives the axis to the negative side and
    // triggers, while D drives it to the positive side and never gets there.
    key->triggerAt = -0.5f;
    key->axisTimeout = 0.5f;
    map->controlKey = {key};
    EXPECT_TRUE(Started("0 down D\n3 up D").IsEmpty()) << "the other direction does not trigger";
    // Frames 0 and 30 are one timeout of 0.5 seconds apart, which makes 60 frames a second. The
    // next trigger would come in frame 60, but A is released in frame 45.
    EXPECT_EQ(Started("0 down A\n45 up A"), List<int>({0, 30})) << "held, it triggers again after the timeout";
    key->triggerAt = 0;
    EXPECT_TRUE(Started("0 down A\n45 up A").IsEmpty()) << "a threshold of 0 never triggers";
}

TEST_F(ControlMapTest, AKeyThatFailsLetsTheNextOneTry) {
    // An event key that names no event takes the input but cannot do its deed. It shares the input
    // key with the auto attack key behind it, so both are tried in the same frame.
    auto failing = Make<ControlMapKey>();
    failing->key = kPairKey;
    failing->type = ControlMapKeyType::GameEvent;
    map->controlKey = {failing, AutoAttackKey(false)};
    // The frame counts as started because of the second key. Had the map stopped at the first key
    // that took input, the list would be empty.
    EXPECT_EQ(Started("0 press D"), List<int>({0}));
    EXPECT_FALSE(hero->Battle()->EnableAutoAttack());
}

/// Traced, each key that takes input says what it did, or why it did nothing; a key without input says nothing.
TEST_F(ControlMapTest, TheTraceTellsWhatEachKeyThatTookInputDidOrWhyNot) {
    struct Case {
        std::string name;
        // Reshapes a fresh auto attack key that would succeed as it is, so each case changes only
        // what its outcome is about.
        std::function<void(ControlMapKey&)> key;
        // Runs before the trace is switched on, to put the game or the map into the state the case
        // needs.
        std::function<void()> before;
        std::string script;
        // The part of the line after the hero's name. An empty text means that no line at all is
        // expected.
        std::string outcome;
    };
    const auto none = [] {};
    // Sets no kind, because a new ActionSelection is already of the Attack type, as the expected
    // "Action: Attack" shows. It names no attack record, which is the reason that the trace must
    // give.
    const auto asAttack = [](ControlMapKey& key) {
        key.type = ControlMapKeyType::Action;
        key.actionSettings = Make<ActionSelection>();
    };
    const auto asKind = [&](ControlMapKey& key, ActionSelectType kind) {
        asAttack(key);
        key.actionSettings->type = kind;
    };
    // The cases go from the outside in: first what stops the whole map, then what stops the
    // controls, then what the key's own action lacks. A block is named by its cause, so the menu,
    // the shop and the player block each need their own text.
    const List<Case> cases = {
        {"started", [](ControlMapKey&) {}, none, "0 press D", "input key 1 \"Pair\" (AutoAttack) does its deed"},
        {"no input", [](ControlMapKey&) {}, none, "0 press Q", ""},
        {"blocked map", [](ControlMapKey&) {}, [this] { map->SetBlocked(true); }, "0 press D",
         "input key 1 \"Pair\" (AutoAttack) does nothing, since the map is blocked"},
        {"menu open", [](ControlMapKey&) {}, [] { Qarn::Control()->SetMenuBlock(1); }, "0 press D",
         "input key 1 \"Pair\" (AutoAttack) does nothing, since the controls are blocked (a menu screen is open)"},
        {"shop open", [](ControlMapKey&) {}, [] { Qarn::Control()->SetShopBlock(1); }, "0 press D",
         "input key 1 \"Pair\" (AutoAttack) does nothing, since the controls are blocked (a shop is open)"},
        {"player blocked", [](ControlMapKey&) {}, [] { Qarn::Control()->SetBlockPlayer(1, /*notify=*/false); },
         "0 press D",
         "input key 1 \"Pair\" (AutoAttack) does nothing, since the controls are blocked (a block on the player is "
         "raised, as an event, a dialogue, a battle or a scene change raises one)"},
        {"no action", [](ControlMapKey& key) { key.type = ControlMapKeyType::Action; }, none, "0 press D",
         "input key 1 \"Pair\" (Action) does nothing, since it has no actionSettings"},
        {"no attack", asAttack, none, "0 press D",
         "input key 1 \"Pair\" (Action: Attack) does nothing, since its action of the Attack type has no attack "
         "record"},
        {"ability not had", [&](ControlMapKey& key) { asKind(key, ActionSelectType::Ability); }, none, "0 press D",
         "input key 1 \"Pair\" (Action: Ability) does nothing, since the combatant does not have the ability"},
        {"item not held", [&](ControlMapKey& key) { asKind(key, ActionSelectType::Item); }, none, "0 press D",
         "input key 1 \"Pair\" (Action: Item) does nothing, since the combatant's inventory does not hold the item"},
    };
    for (const Case& test : cases) {
        // A new key for each case, since the shaping functions edit it in place and would
        // otherwise carry one case's changes into the next.
        auto key = AutoAttackKey(true);
        test.key(*key);
        map->controlKey = {key};
        test.before();
        PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/false, /*tracesControls=*/true);
        Started(test.script);
        // Switched off before the clean-up, so that nothing done there can add a line to the log
        // compared below.
        PlayTrace::Set(false, false);
        map->SetBlocked(false);
        // Lifts the menu, shop or player block, whichever the case raised, so a case needs no
        // function to undo it. A block that RestoreControl leaves alone, such as the one on the
        // move AI, could not be used here.
        Qarn::Control()->RestoreControl();
        const List<std::string> expected =
            test.outcome.empty()
                ? List<std::string>{}
                : List<std::string>{"trace controls \"Keys\" for \"" + hero->GetName() + "\": " + test.outcome};
        // The whole log is compared, so a second line for the same press fails the case just as a
        // wrong one does.
        EXPECT_EQ(TestLog::TakeInfos(), expected) << test.name;
    }
}

/// Traced, a key whose input key no key or button of the player's can press says so, once, whatever is pressed.
TEST_F(ControlMapTest, TheTraceTellsOnceOfAKeyWhoseInputKeyNothingCanPress) {
    struct Case {
        const char* name;
        // Either kPairKey, whose input key the case may reshape, or 0 for the empty key of the
        // list, which no case reshapes.
        int inputKey;
        std::function<void(InputKey&)> shape;
        // The end of the expected sentence, or null where the key can be pressed and the sentence
        // must not appear.
        const char* why;
    };
    const Case cases[] = {
        {"a key pair without keys", kPairKey,
         [](InputKey& input) { input.positiveKey = input.negativeKey = KeyCode::None; },
         "is bound to no key (its positiveKey and negativeKey are None)"},
        {"an engine button without a name", kPairKey,
         [](InputKey& input) { input.type = InputKeyType::EngineInputManager; }, "names no button or axis (keyName)"},
        {"a combined key of nothing", kPairKey, [](InputKey& input) { input.type = InputKeyType::QarnInputKey; },
         "combines no other input keys (input)"},
        {"a sequence of nothing", kPairKey, [](InputKey& input) { input.type = InputKeyType::KeyCombo; },
         "has no steps in its sequence (comboInput)"},
        {"the key of the type None", 0, [](InputKey&) {}, "is of the type None"},
        {"a bound key pair", kPairKey, [](InputKey&) {}, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto input = Make<InputKey>("Pair", KeyCode::D, KeyCode::A, InputHandling::Hold);
        // Set before shaping, so a case that leaves the type alone tests a plain key pair.
        input->type = InputKeyType::KeyCode;
        test.shape(*input);
        // Replaces the entry in the settings of the running game, which the map's key refers to by
        // number. Each round puts in a new input key, so no earlier shape is left over.
        Qarn::InputKeys()->data[kPairKey] = input;
        auto key = AutoAttackKey(true);
        key->key = test.inputKey;
        map->controlKey = {key};
        PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/false, /*tracesControls=*/true);
        // Three frames of input, of which only the middle one presses a key of the pair. A line
        // logged per frame or per press would appear more than once, and one tied to the pair's
        // keys would be missing for an unbound key.
        Started("0 press Q\n1 press D\n2 press Q");
        PlayTrace::Set(false, false);
        const std::string name = test.inputKey == 0 ? "None" : "Pair";
        // Keeps only the sentence under test. The bound pair reacts to D in frame 1 and logs an
        // ordinary line, which must not count against it.
        auto lines = TestLog::TakeInfos().Filter(
            [](const std::string& line) { return line.find("whatever is pressed") != std::string::npos; });
        EXPECT_EQ(lines, test.why ? List<std::string>{"trace controls \"Keys\" for \"" + hero->GetName() +
                                                      "\": input key " + ToString(test.inputKey) + " \"" + name +
                                                      "\" (AutoAttack) does nothing whatever is pressed, since its "
                                                      "input key " +
                                                      test.why}
                                  : List<std::string>{});
    }
}

/// The player's leader with a field map of one key, as the controls tick it.
class LeaderControlMapTest : public FrameworkTest {
protected:
    void SetUp() override {
        auto keys = Make<InputKeysSettings>();
        keys->data = {Make<InputKey>("None"), Make<InputKey>("Pair", KeyCode::D, KeyCode::A, InputHandling::Hold)};
        SetData(SettingsKind::InputKeysSettings, keys);
        auto maps = Make<ControlMapsSettings>();
        auto map = Make<ControlMap>("Keys");
        map->field = true;
        map->controlKey = {AutoAttackKey(true)};
        // The map's position in this list, 0, is the number by which the hero's setting refers to
        // it.
        maps->data = {map};
        SetData(SettingsKind::ControlMapsSettings, maps);
        Start();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        // The controls handle the leader's maps as part of a running game, so unlike the fixture
        // above, which ticks its map itself, this one has to set the game running.
        Qarn::Game()->SetRunning(true);
        // Created in the active group, since it is that group's leader whose maps are ticked for
        // the player.
        hero = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), /*showNotification=*/false,
                                          /*showConsole=*/false);
        hero->Setting()->controlMap = {0};
        hero->ClearControlMaps();
        Qarn::Game()->ActiveGroup()->SetLeader(hero, /*moveOldBack=*/false);
    }

    Ref<Combatant> hero;
};

/// Traced, a key of the leader's maps that the controls do not try at all says why, as one that is tried does.
TEST_F(LeaderControlMapTest, TheTraceSaysWhyTheControlsTryNoKeyOfTheMaps) {
    struct Case {
        std::string name;
        // Called with 1 before the key press and with -1 after it. The counted blocks take the
        // number as it is, while the pause turns it into true or false.
        std::function<void(int)> block;
        std::string why;
    };
    const List<Case> cases = {
        {"maps blocked", [](int add) { Qarn::Control()->SetBlockControlMaps(add); },
         "the control maps are blocked (an event, a battle action's event, a notification, a menu screen, a shop or "
         "an item box blocks them)"},
        {"event", [](int add) { Qarn::Control()->SetEventBlock(add); },
         "a blocking event, or a battle's start or end, runs"},
        {"paused", [](int add) { Qarn::Game()->PauseGame(add > 0, 0, /*freeze=*/false); }, "the game is paused"},
        {"none", [](int) {}, ""},
    };
    for (const Case& test : cases) {
        // Raised before the trace is on and lowered after it is off, so the log holds nothing but
        // the line for the key press.
        test.block(1);
        PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/false, /*tracesControls=*/true);
        PlayInput("0 press D");
        PlayTrace::Set(false, false);
        test.block(-1);
        const std::string of =
            "trace controls \"Keys\" for \"" + hero->GetName() + "\": input key 1 \"Pair\" (AutoAttack) ";
        // The last case raises nothing and expects the deed. It shows that the key works in this
        // setup, and that the blocks of the earlier cases are really gone.
        EXPECT_EQ(TestLog::TakeInfos(),
                  List<std::string>{of + (test.why.empty() ? "does its deed" : "does nothing, since " + test.why)})
            << test.name;
    }
}

/// A potion held in the field, used by a key of the Item kind.
class ControlMapItemTest : public ItemsTest {
protected:
    void SetUp() override {
        auto keys = Make<InputKeysSettings>();
        keys->data = {Make<InputKey>("None"), Make<InputKey>("Pair", KeyCode::D, KeyCode::A, InputHandling::Hold)};
        SetData(SettingsKind::InputKeysSettings, keys);
        potion->SetLanguageName("Potion");
        StartItems();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        hero = Qarn::Combatants()->Create(0, Make<Group>(), /*showNotification=*/false, /*showConsole=*/false);
        // One potion, item 0. The key's action then gets past the test of whether the item is
        // held, so the trace has to name a later reason.
        hero->Inventory()->Add(Make<ItemShortcut>(0, 1), /*showNotification=*/false, /*showConsole=*/false,
                               /*markNewContent=*/false);
        auto key = Make<ControlMapKey>();
        key->key = kPairKey;
        key->type = ControlMapKeyType::Action;
        key->actionSettings = Make<ActionSelection>();
        key->actionSettings->type = ActionSelectType::Item;
        map = Make<ControlMap>("Keys");
        map->field = true;
        map->controlKey = {key};
        // The result is dropped, because these tests judge a press by its trace line alone.
        Qarn::Core()->Tick() += Bind(Qarn::Core(), [this] { map->Tick(hero); });
    }

    /// Two more potions than the hero holds.
    static Ref<ItemCost> Consumed() {
        auto cost = Make<ItemCost>();
        cost->id = 0;
        // The hero holds 1 and the cost asks for 3, so the cost cannot be paid although some of
        // the item is there.
        cost->quantityValue = Make<FloatValue>(3.0F);
        return cost;
    }

    /// Presses the key under the controls' trace, which must tell that it does nothing and why.
    void ExpectPressingTheKeyDoesNothing(const std::string& name, const std::string& why) {
        PlayTrace::Set(/*tracesEvents=*/false, /*tracesAI=*/false, /*tracesControls=*/true);
        PlayInput("0 press D");
        PlayTrace::Set(false, false);
        // Expects exactly one line for the press, so a key that says nothing fails, and so does
        // one that gives two reasons.
        EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{"trace controls \"Keys\" for \"" + hero->GetName() +
                                                          "\": input key 1 \"Pair\" (Action: Item) does nothing, "
                                                          "since " +
                                                          why})
            << name;
    }

    // A member initializer, so the item is registered before SetUp runs. SetUp can therefore name
    // it before StartItems.
    Ref<Item> potion = AddItem(InventoryAddType::AutoStack);
    Ref<Combatant> hero;
    Ref<ControlMap> map;
};

/// The item's own use test tells why a key that names a held item does nothing, where the trace once said only that
/// the combatant could not use the action now.
TEST_F(ControlMapItemTest, TheTraceSaysWhyAHeldItemIsNotUsedByItsKey) {
    struct Case {
        std::string name;
        std::function<void(Item&)> edit;
        std::string why;
    };
    const List<Case> cases = {
        {"battle only", [](Item& item) { item.useableIn = UseableIn::Battle; }, "it is not usable in the field"},
        {"use cost", [](Item& item) { item.itemConsume = {Consumed()}; }, "the items it consumes are not held"},
    };
    for (const Case& test : cases) {
        // The registered item itself, not the fixture's member of the same name, which this
        // variable hides inside the loop.
        auto potion = Qarn::Items()->Get(0);
        // The cases edit one shared item, so both fields go back to harmless values first.
        // Otherwise the second case would still find a potion for battle only and report that
        // instead of its cost.
        potion->useableIn = UseableIn::Both;
        potion->itemConsume = {};
        test.edit(*potion);
        ExpectPressingTheKeyDoesNothing(test.name, test.why);
    }
}

// A key whose targeting finds nobody to aim the held item at tells why, where the trace once said only that the
// combatant could not use the action now.
TEST_F(ControlMapItemTest, TheTraceSaysWhyAKeysTargetingAimsAtNobody) {
    struct Case {
        std::string name;
        std::function<void(ControlMapTargeting&)> edit;
        std::string why;
    };
    // The last case leaves the targeting at its defaults. The action then has to ask for a target,
    // which a hero without a battle menu cannot be offered.
    const List<Case> cases = {
        {"the cursor over nobody", [](ControlMapTargeting& targeting) { targeting.onlyCursorOverTarget = true; },
         "the key takes only the combatant under the cursor (onlyCursorOverTarget), and the cursor is over none that "
         "the action may target"},
        {"nothing remembered", [](ControlMapTargeting& targeting) { targeting.noTargetSelection = true; },
         "no target that the key remembers is within the action's use range, and noTargetSelection is on"},
        {"no battle menu", [](ControlMapTargeting&) {},
         "the action asks for a target to be chosen, and the combatant has no battle menu"},
    };
    // The key that the ticked map holds, so giving it a new targeting takes effect at the next
    // press without rebuilding the map.
    auto key = map->controlKey[0];
    for (const Case& test : cases) {
        // A new targeting for each case, so an option switched on by one case is off again in the
        // next.
        key->targeting = Make<ControlMapTargeting>();
        test.edit(*key->targeting);
        ExpectPressingTheKeyDoesNothing(test.name, test.why);
    }
}

TEST_F(ControlMapTest, OlderKeysAreReadIntoTodaysKinds) {
    struct Case {
        int oldType;
        ControlMapKeyType type;
    };
    // With a stored selection of 0, the stored type picks the kind by its old number: 1 becomes
    // Action, 2 AutoAttack and 3 GlobalEvent.
    for (auto [oldType, type] : {Case{1, ControlMapKeyType::Action}, Case{2, ControlMapKeyType::AutoAttack},
                                 Case{3, ControlMapKeyType::GlobalEvent}}) {
        auto data = Make<DataObject>();
        data->Set("selection", 0);
        data->Set("type", oldType);
        data->Set("shortcutIndex", 4);
        auto key = Make<ControlMapKey>();
        // The conversion happens while the stored data is read, so a key has today's type as soon
        // as SetData returns.
        key->SetData(data);
        EXPECT_EQ(key->type, type) << oldType;
    }
    // Another stored form, with a selection of 3 and a type of 0. Its useID of 7 must arrive as
    // the itemID of action settings that the reading itself creates.
    auto data = Make<DataObject>();
    data->Set("selection", 3);
    data->Set("type", 0);
    data->Set("useID", 7);
    data->Set("useCursorOverTarget", true);
    auto key = Make<ControlMapKey>();
    key->SetData(data);
    // Stops the test here if no settings were made, since the next line reads through them.
    ASSERT_TRUE(key->actionSettings);
    EXPECT_EQ(key->actionSettings->itemID, 7);
    EXPECT_TRUE(key->targeting->useCursorOverTarget) << "the targeting was stored in the key itself";
}

}  // namespace
}  // namespace QarnFramework
