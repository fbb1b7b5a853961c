/*
 * Plays scripted input against a registry of input keys and compares the frames in which one key
 * had input, and its axis in them, with expected lists. StartWith puts the keys into the registry
 * before the framework starts and hooks Note onto the tick; Record then plays a script while Note
 * collects what the key gives. A key's place in the list is its id, by which combined keys, combos
 * and Record name it. The script runs at 60 frames a second, so its frame 30 is half a second in.
 * Some tests read or set a key directly instead.
 */
#include "framework/game/control/input_key.h"

#include "engine/storage/input_limits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/no_blocks.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "support/framework_test.h"
#include "support/limit_settings.h"

namespace QarnFramework {
namespace {

Ref<InputKey> PairKey(KeyCode positive, KeyCode negative, InputHandling handling) {
    return Make<InputKey>("Pair", positive, negative, handling);
}

Ref<InputKey> MouseKey(int clickCount, float clickTimeout) {
    auto key = Make<InputKey>("Mouse");
    key->type = InputKeyType::Mouse;
    key->clickCount = clickCount;
    key->clickTimeout = clickTimeout;
    return key;
}

Ref<InputKey> CombinedKey(Needed needed, List<int> ids) {
    auto key = Make<InputKey>("Combined");
    key->type = InputKeyType::QarnInputKey;
    key->needed = needed;
    for (int id : ids) {
        auto entry = Make<NegateInputKey>();
        entry->inputKeyID = id;
        key->input.Add(entry);
    }
    return key;
}

/// A key of the registry, and what it gave in each frame.
class InputKeyTest : public FrameworkTest {
protected:
    void TearDown() override { ExpectNoControlBlocks(); }

    // The registry has to be in place before Start; the hook is added after it, so that Note runs
    // behind the framework's own tick.
    void StartWith(List<Ref<InputKey>> keys) {
        auto registry = Make<InputKeysSettings>();
        registry->data = std::move(keys);
        SetData(SettingsKind::InputKeysSettings, registry);
        Start();
        Qarn::Core()->Tick() += Bind(Qarn::Core(), [this] { Note(); });
    }

    /// Plays the script and lists the frames in which key `id` had input, with its axis then.
    void Record(int id, const std::string& script) {
        recorded = id;
        // Set back just before playing, so that the noted frame numbers equal those in the script.
        frame = 0;
        frames.Clear();
        axes.Clear();
        PlayInput(script);
        // Frames stepped outside a recording are neither noted nor counted.
        recorded = -1;
    }

    void Note() {
        if (recorded < 0) {
            return;
        }
        auto key = Qarn::InputKeys()->Get(recorded);
        if (key->GetButton()) {
            frames.Add(frame);
            axes.Add(key->GetAxis());
        }
        // Counts each recorded frame, with input or without, so it also tells how many frames a
        // script took.
        frame++;
    }

    int recorded = -1;
    int frame = 0;
    List<int> frames;
    List<float> axes;
};

TEST_F(InputKeyTest, AnInputTimeoutSwallowsASecondPressWithinIt) {
    auto key = PairKey(KeyCode::Space, KeyCode::None, InputHandling::Down);
    key->inputTimeout = 0.5f;
    StartWith({key});
    // Frame 18 is 0.3 s after the first press and is swallowed; frame 48 is 0.8 s after it and
    // counts.
    Record(0, "0 press Space\n18 press Space\n48 press Space");
    EXPECT_EQ(frames, List<int>({0, 48}));
}

TEST_F(InputKeyTest, AHeldKeyCountsOnlyOnceHeldLongEnough) {
    auto key = PairKey(KeyCode::Space, KeyCode::None, InputHandling::Hold);
    key->inputHoldTime = 1;
    StartWith({key});
    // Released after half a second, pressed again and held for a second and a half.
    Record(0, "0 press Space 0.5s\n40 press Space 1.5s\n140 press Space");
    ASSERT_FALSE(frames.IsEmpty());
    // The first press lasts 30 frames, too short for the hold time of 60. The second starts at 40,
    // so it counts from 40 + 60 = 100; its 90 frames end before 130, which makes 129 the last. The
    // press at 140 lets the script run on past the release and is itself too short to count.
    EXPECT_EQ(frames.First(), 100);
    EXPECT_EQ(frames.Last(), 129);
    EXPECT_EQ(frames.Count(), 30) << "every frame from the end of the hold time until the release";
}

TEST_F(InputKeyTest, AKeyPairGivesTheDirectionOfItsKeys) {
    StartWith({PairKey(KeyCode::Right, KeyCode::Left, InputHandling::Hold)});
    // Left alone gives -1 in frames 0 and 1, both keys give 1 in frames 2 and 3, and Right alone
    // gives 1 in frame 4. In frame 5 neither is down.
    Record(0, "0 down Left\n2 down Right\n4 up Left\n5 up Right");
    EXPECT_EQ(frames, List<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(axes, List<float>({-1, -1, 1, 1, 1})) << "with both held, the positive key wins";
}

TEST_F(InputKeyTest, ADoubleClickCountsOnlyWithinTheClickTimeout) {
    StartWith({MouseKey(2, 0.2f)});
    // Besides the two pairs, the click at 120 comes 42 frames, 0.7 s, after the one before it and
    // stays single too.
    Record(0, "0 click 10 10\n6 click 10 10\n60 click 10 10\n78 click 10 10\n120 click 10 10");
    EXPECT_EQ(frames, List<int>({6})) << "0.1 s apart counts two; 0.3 s apart counts one and one";
}

TEST_F(InputKeyTest, ADoubleTapCountsOnlyWithinTheTapTimeout) {
    auto key = Make<InputKey>("Taps");
    key->type = InputKeyType::Touch;
    key->tabCount = 2;
    key->tabTimeout = 0.2f;
    StartWith({key});
    // A gap of 6 frames is 0.1 s and makes a double tap; the gap of 30 frames is 0.5 s and does
    // not.
    Record(0, "0 tap 10 10\n6 tap 10 10\n60 tap 10 10\n90 tap 10 10");
    EXPECT_EQ(frames, List<int>({6}));
}

TEST_F(InputKeyTest, AnAxisUsedAsAButtonCountsWhenItLeavesOrReturnsToRest) {
    auto down = Make<InputKey>("Down");
    down->type = InputKeyType::EngineInputManager;
    down->keyName = "Horizontal";
    down->isJoypadAxis = true;
    down->useRawAxis = true;
    auto up = Make<InputKey>("Up");
    up->type = InputKeyType::EngineInputManager;
    up->keyName = "Horizontal";
    up->isJoypadAxis = true;
    up->useRawAxis = true;
    up->handling = InputHandling::Up;
    // When the release is seen the axis is back at rest and would read 0. This option gives the
    // full axis of the direction it came from instead, here -1 times the factor 2.
    up->joypadUpDownFullAxis = true;
    up->axisFactor = 2;
    StartWith({down, up});
    // Z belongs to neither key. Its press keeps the script going after Left is up, so that a stray
    // count in frames 6 to 8 would show.
    Record(0, "0 down Left\n5 up Left\n8 press Z");
    EXPECT_EQ(frames, List<int>({0}));
    EXPECT_EQ(axes, List<float>({-1}));
    Record(1, "0 down Left\n5 up Left\n8 press Z");
    EXPECT_EQ(frames, List<int>({5})) << "the frame in which it came back to rest";
    EXPECT_EQ(axes, List<float>({-2})) << "with the full axis of the direction it left";
}

TEST_F(InputKeyTest, ACombinationNeedsItsStepsInTurnAndInTime) {
    auto combo = Make<InputKey>("Combo");
    combo->type = InputKeyType::KeyCombo;
    for (int id : {0, 1, 2}) {
        auto step = Make<ComboInputKey>();
        step->inputKeyID = id;
        combo->comboInput.Add(step);
    }
    // The combo gets id 4 and wants keys 0, 1 and 2 in that order. Key 3 is no step of it, and is
    // there for the case that presses a foreign key between the steps.
    StartWith({PairKey(KeyCode::A, KeyCode::None, InputHandling::Down),
               PairKey(KeyCode::S, KeyCode::None, InputHandling::Down),
               PairKey(KeyCode::D, KeyCode::None, InputHandling::Hold),
               PairKey(KeyCode::Q, KeyCode::None, InputHandling::Down), combo});
    struct Case {
        std::string script;
        List<int> frames;
        const char* what;
    };
    for (const auto& [script, expected, what] : {
             // Pauses of 30 frames, 0.5 s, are in time, while the 90 frames of the second case,
             // 1.5 s, are not. The last press lasts 0.05 s, which is 3 frames, and since D is read
             // while held, the combo counts in 60, 61 and 62.
             Case{"0 press A\n30 press S\n60 press D 0.05s", {60, 61, 62}, "in time, and while the last key holds"},
             Case{"0 press A\n90 press S\n120 press D", {}, "a pause longer than the step's timeout"},
             Case{"0 press A\n10 press Q\n20 press S\n30 press D", {}, "another key between the steps"},
             Case{"0 press A\n10 press S\n20 press S\n30 press D", {}, "a step's own key again breaks it too"},
         }) {
        Record(4, script + "\n100 press Z");
        EXPECT_EQ(frames, expected) << what;
    }
}

TEST_F(InputKeyTest, CombinedKeysNeedAllOrOneOfTheirKeys) {
    StartWith({PairKey(KeyCode::A, KeyCode::None, InputHandling::Hold),
               PairKey(KeyCode::B, KeyCode::None, InputHandling::Hold), CombinedKey(Needed::All, {0, 1}),
               CombinedKey(Needed::One, {0, 1}), CombinedKey(Needed::All, {})});
    // Both keys are down in frames 2 and 3 only, while at least one of them is down from 0 to 4.
    Record(2, "0 down A\n2 down B\n4 up A\n5 up B");
    EXPECT_EQ(frames, List<int>({2, 3}));
    EXPECT_EQ(axes, List<float>({1, 1}));
    Record(3, "0 down A\n2 down B\n4 up A\n5 up B");
    EXPECT_EQ(frames, List<int>({0, 1, 2, 3, 4}));
    // An empty list has no key that could fail, so Needed::All holds from the first frame; the
    // press only gives the script a length.
    Record(4, "3 press A");
    EXPECT_EQ(frames.Count(), frame) << "all of none holds in every frame";
}

TEST_F(InputKeyTest, ACombinedKeyThatListsItselfReadsNoAxis) {
    // Key 1 names itself before key 0, so reading its axis would go round without end if nothing
    // limited the depth.
    StartWith({PairKey(KeyCode::A, KeyCode::None, InputHandling::Hold), CombinedKey(Needed::One, {1, 0})});
    Step();
    auto key = Qarn::InputKeys()->Get(1);
    EXPECT_FLOAT_EQ(key->GetAxis(), 0);
    EXPECT_TRUE(TestLog::TakeWarning("combined from itself"));
    key->GetAxis();
    EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty()) << "it warns once";
}

// Combined keys read one another's axes as deep as the setting `inputAxisDepth`, held within the stack; the one past
// it reads no axis, with a warning that names the limit.
TEST_F(InputKeyTest, CombinedKeysReadOneAnothersAxesAsDeepAsTheSettingAllows) {
    const List<int> settings = {3, 32, Engine::kMostInputAxisDepth, Engine::kMostInputAxisDepth * 1000};
    // Key 0 is given an axis; for each setting, a chain of combined keys one longer than it allows, each reading the
    // next, the last reading key 0.
    List<Ref<InputKey>> keys = {PairKey(KeyCode::A, KeyCode::None, InputHandling::Hold)};
    List<int> chains;
    for (const int setting : settings) {
        // A setting above kMostInputAxisDepth is held to it, so the last chain is no longer than
        // the one before. The extra key makes each chain one deeper than it may be read.
        const int length = std::min(setting, Engine::kMostInputAxisDepth) + 1;
        chains.Add(keys.Count());
        for (int k = 1; k < length; ++k) {
            // The new key gets the id keys.Count(), and the key it reads, added next, gets one
            // more. For the setting 3 the chain takes ids 1 to 4: 1 reads 2, 2 reads 3, 3 reads 4,
            // and 4 reads key 0.
            keys.Add(CombinedKey(Needed::One, {keys.Count() + 1}));
        }
        keys.Add(CombinedKey(Needed::One, {0}));
    }
    StartWith(keys);
    Qarn::InputKeys()->Get(0)->SetAxis(0.5f);
    EXPECT_EQ(Engine::Limits().inputAxisDepth, 32);
    ForEachSetting(&Engine::InputLimits::inputAxisDepth, settings, [&](int setting) {
        const int i = settings.IndexOf(setting);
        const int depth = std::min(setting, Engine::kMostInputAxisDepth);
        // Entered one key in, a chain has just as many combined keys as are allowed, and the axis
        // of key 0 comes through. Entered at its start it has one more and reads 0. For the
        // setting 3 that is ids 2, 3, 4 against 1, 2, 3, 4.
        EXPECT_FLOAT_EQ(Qarn::InputKeys()->Get(chains[i] + 1)->GetAxis(), 0.5f);
        EXPECT_FLOAT_EQ(Qarn::InputKeys()->Get(chains[i])->GetAxis(), 0);
        // The two reads give one warning between them. It names the depth in force, which for the
        // largest setting is kMostInputAxisDepth and not the setting itself.
        EXPECT_EQ(TestLog::TakeWarnings(),
                  List<std::string>{"Input key 'Combined' is combined from itself: more than " + ToString(depth) +
                                    " combined keys read one another's axes (inputAxisDepth); its axis reads as 0."});
    });
}

TEST_F(InputKeyTest, GivenAxesAreBoundedAndABlockClearsThem) {
    StartWith({PairKey(KeyCode::A, KeyCode::None, InputHandling::Hold), CombinedKey(Needed::One, {0})});
    auto key = Qarn::InputKeys()->Get(0);
    // The given axis is held to 1 and counts as input although no key is down.
    key->SetAxisHUD(2.5f);
    EXPECT_FLOAT_EQ(key->AxisHUD(), 1);
    EXPECT_TRUE(key->GetButton());
    key->SetAxis(-0.5f);
    key->SetAxisHUD(0);
    EXPECT_FALSE(key->GetButton()) << "0 clears the code axis as well";

    key->SetAxisHUD(1);
    key->SetBlocked(true);
    EXPECT_FALSE(key->GetButton());
    Record(0, "0 down A\n3 up A");
    EXPECT_TRUE(frames.IsEmpty());

    key->SetBlocked(false);
    Qarn::InputKeys()->Get(1)->SetBlocked(true);
    // The block has also cleared the axis of 1 given to key 0 earlier. Had it come back with the
    // unblocking, frame 2, with A up, would count here as well.
    Record(1, "0 down A\n2 up A");
    EXPECT_EQ(frames, List<int>({0, 1})) << "a blocked combined key still passes its keys' input";
    EXPECT_EQ(axes, List<float>({0, 0})) << "but gives no axis";
}

TEST_F(InputKeyTest, AClickCountedOnReleaseStartsTheCountAfresh) {
    auto key = MouseKey(1, 0.2f);
    key->handling = InputHandling::Up;
    StartWith({key});
    // The first two clicks are 6 frames, 0.1 s, apart. Were the count carried on, the second would
    // be number two and miss the wanted count of one.
    Record(0, "0 click 10 10\n6 click 10 10\n40 click 10 10");
    EXPECT_EQ(frames.Count(), 3) << "a second click within the click timeout is a single click again";
}

TEST_F(InputKeyTest, TheOlderListOfIdsBecomesCombinedKeys) {
    auto data = Make<DataObject>();
    data->Set("type", InputKeyType::QarnInputKey);
    data->Set("inputKeyID", List<int>({2, 0}));
    auto key = Make<InputKey>();
    key->SetData(data);
    ASSERT_EQ(key->input.Count(), 2);
    EXPECT_EQ(key->input[0]->inputKeyID, 2);
    EXPECT_EQ(key->input[1]->inputKeyID, 0);
    EXPECT_FALSE(key->input[0]->negate);

    // The type is the only difference from the data above, so it alone decides whether the list is
    // taken over.
    auto pairData = Make<DataObject>();
    pairData->Set("type", InputKeyType::KeyCode);
    pairData->Set("inputKeyID", List<int>({2, 0}));
    auto pair = Make<InputKey>();
    pair->SetData(pairData);
    EXPECT_TRUE(pair->input.IsEmpty()) << "only combined keys read the older list";
}

}  // namespace
}  // namespace QarnFramework
