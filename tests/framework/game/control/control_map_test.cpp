#include "framework/game/control/control_map.h"

#include "framework/battle/actions/action_selection.h"
#include "framework/battle/targeting/control_map_targeting.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/no_blocks.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

constexpr int kPairKey = 1;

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
        map->field = true;
        Qarn::Core()->Tick() += Bind(Qarn::Core(), [this] { results.Add(map->Tick(hero)); });
    }

    /// The frames in which the map started something.
    List<int> Started(const std::string& script) {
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
    EXPECT_EQ(Started("0 down D\n2 up D"), List<int>({0, 1}));
    EXPECT_FALSE(hero->Battle()->EnableAutoAttack());

    Qarn::Control()->SetMenuBlock(1);
    EXPECT_TRUE(Started("0 down D\n2 up D").IsEmpty()) << "not while a menu is open";
    Qarn::Control()->SetMenuBlock(-1);

    map->SetBlocked(true);
    EXPECT_TRUE(Started("0 down D\n2 up D").IsEmpty()) << "nor while the map is blocked";
    map->SetBlocked(false);
    map->field = false;
    EXPECT_TRUE(Started("0 down D\n2 up D").IsEmpty()) << "nor outside battle without field use";
}

TEST_F(ControlMapTest, AnAxisKeyTriggersPastItsThresholdThenRestsForItsTimeout) {
    auto key = AutoAttackKey(true);
    key->isAxis = true;
    key->triggerAt = -0.5f;
    key->axisTimeout = 0.5f;
    map->controlKey = {key};
    EXPECT_TRUE(Started("0 down D\n3 up D").IsEmpty()) << "the other direction does not trigger";
    EXPECT_EQ(Started("0 down A\n45 up A"), List<int>({0, 30})) << "held, it triggers again after the timeout";
    key->triggerAt = 0;
    EXPECT_TRUE(Started("0 down A\n45 up A").IsEmpty()) << "a threshold of 0 never triggers";
}

TEST_F(ControlMapTest, AKeyThatFailsLetsTheNextOneTry) {
    auto failing = Make<ControlMapKey>();
    failing->key = kPairKey;
    failing->type = ControlMapKeyType::GameEvent;
    map->controlKey = {failing, AutoAttackKey(false)};
    EXPECT_EQ(Started("0 press D"), List<int>({0}));
    EXPECT_FALSE(hero->Battle()->EnableAutoAttack());
}

TEST_F(ControlMapTest, OlderKeysAreReadIntoTodaysKinds) {
    struct Case {
        int oldType;
        ControlMapKeyType type;
    };
    for (auto [oldType, type] : {Case{1, ControlMapKeyType::Action}, Case{2, ControlMapKeyType::AutoAttack},
                                 Case{3, ControlMapKeyType::GlobalEvent}}) {
        auto data = Make<DataObject>();
        data->Set("selection", 0);
        data->Set("type", oldType);
        data->Set("shortcutIndex", 4);
        auto key = Make<ControlMapKey>();
        key->SetData(data);
        EXPECT_EQ(key->type, type) << oldType;
    }
    auto data = Make<DataObject>();
    data->Set("selection", 3);
    data->Set("type", 0);
    data->Set("useID", 7);
    data->Set("useCursorOverTarget", true);
    auto key = Make<ControlMapKey>();
    key->SetData(data);
    ASSERT_TRUE(key->actionSettings);
    EXPECT_EQ(key->actionSettings->itemID, 7);
    EXPECT_TRUE(key->targeting->useCursorOverTarget) << "the targeting was stored in the key itself";
}

}  // namespace
}  // namespace QarnFramework
