/*
 * Checks how a row of combatant HUD boxes follows the combatants it is given: which get a box,
 * where the boxes sit, what a repeated update costs and when contents stop listening. The fixture
 * starts the game with a party of three and prepares a HUD setting, but leaves it to the tests to
 * make an instance from it. Tests drive that instance through Tick or SetCombatants, let frames
 * pass, and find the resulting boxes by searching the live objects. They close their instances
 * themselves, since boxes left open would turn up in later searches.
 */
#include "framework/battle/core/battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/combatant/combatant_hud_instances.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/values/text/per_language.h"
#include "support/growth.h"

namespace QarnFramework {
namespace {

/// A row of combatant HUD boxes over the party, each naming its combatant.
class CombatantHUDTest : public StatusCombatantTest {
protected:
    CombatantHUDTest() {
        Start();
        Qarn::Game()->SetRunning(true);
        auto name = Make<HUDStatus>();
        name->information = Make<StatusTextHUD>();
        // The text is just the combatant's name; the turn order test replaces it before making its
        // contents.
        name->information->text = PerLanguage("%n");
        kind = Make<UI::CombatantHUDSetting>();
        kind->player = true;
        kind->playerBattleGroup = false;
        kind->gameState = Make<GameState>();
        kind->element = {name};
        hud = Make<HUDSetting>("Party");
        hud->type = HUDType::Combatant;
        hud->settings = kind;
        auto party = Qarn::Game()->ActiveGroup();
        for (int i = 0; i < 3; i++) {
            auto member = Spawn();
            party->Join(member, /*showNotification=*/false, /*showConsole=*/false);
            members.Add(member);
        }
    }

    /// The box content that shows each combatant.
    static OrderedMap<Managed*, Ref<CombatantHUDContent>> Boxes() {
        // Searches the heap instead of asking the instance, so it also finds boxes that an
        // instance should have given up. Contents without a combatant or without a registered box
        // are passed over. The key is the combatant, so the count is of combatants shown.
        OrderedMap<Managed*, Ref<CombatantHUDContent>> boxes;
        for (auto object : Heap::LiveObjects()) {
            auto content = As<CombatantHUDContent>(object);
            if (content && content->Combatant() && content->Box() && content->Box()->Registered()) {
                boxes.Set(content->Combatant().Get(), content);
            }
        }
        return boxes;
    }

    Ref<UI::CombatantHUDSetting> kind;
    Ref<HUDSetting> hud;
    List<Ref<Combatant>> members;
};

TEST_F(CombatantHUDTest, TheRowSkipsItsStartOffset) {
    struct Case {
        int offset;
        int shown;
    };
    // Three members less an offset of 2 leave one. An offset equal to the party's size leaves
    // none, and one beyond it must do the same and not wrap or fail.
    for (auto [offset, shown] : {Case{0, 3}, Case{2, 1}, Case{3, 0}, Case{5, 0}}) {
        kind->groupStartOffset = offset;
        auto instance = Make<CombatantMultiHUDInstance>(hud, kind);
        // Tick makes the instance gather the party itself; no combatants are handed to it here.
        instance->Tick();
        Step(2);
        const auto boxes = Boxes();
        EXPECT_EQ(boxes.Count(), shown) << "offset " << offset;
        if (shown == 1) {
            EXPECT_TRUE(boxes.Contains(members[2].Get())) << "the third member is left";
        }
        instance->CloseAndUnregister();
        // Gives the closing boxes time to go, so that the next case doesn't count them.
        Step(60);
    }
}

TEST_F(CombatantHUDTest, AReorderedRowKeepsEachCombatantsBoxAndPlacesThemByIndex) {
    auto instance = Make<CombatantMultiHUDInstance>(hud, kind);
    instance->OpenHUD();
    instance->SetCombatants(members);
    Step(2);
    const auto before = Boxes();
    ASSERT_EQ(before.Count(), 3);
    // The third member moves from index 2 to 0, the first from 0 to 1, and the second is left out.
    instance->SetCombatants({members[2], members[0]});
    Step(60);
    const auto after = Boxes();
    ASSERT_EQ(after.Count(), 2) << "the one left out closes";
    EXPECT_EQ(after.Get(members[2].Get()), before.Get(members[2].Get())) << "the same box moved up";
    EXPECT_EQ(after.Get(members[0].Get()), before.Get(members[0].Get()));
    EXPECT_EQ(after.Get(members[2].Get())->Box()->BaseOffset(), Vector2(0, 0));
    // The offset follows the new index, 50 for each place: 0 for index 0 and 50 for index 1.
    EXPECT_EQ(after.Get(members[0].Get())->Box()->BaseOffset(), Vector2(0, 50));
    instance->CloseAndUnregister();
}

TEST_F(CombatantHUDTest, ARowShownAgainUnchangedTakesTimeInProportionToItsCombatants) {
    List<Ref<Combatant>> many;
    for (int i = 0; i < 2000; ++i) {
        many.Add(Spawn());
    }
    Ref<CombatantMultiHUDInstance> instance;
    List<Ref<Combatant>> shown;
    // Sizes run from 250 to 250 * 8 = 2000, the number spawned above. Linear work would grow about
    // 8 times and quadratic work about 64 times, so the limit of 24 tells them apart with room for
    // noise.
    const double growth = Growth(
        250, 8,
        [&](int size) {
            if (instance) {
                instance->CloseAndUnregister();
            }
            // Building the row belongs to the preparation; the second function repeats the update
            // with an unchanged list.
            instance = Make<CombatantMultiHUDInstance>(hud, kind);
            shown = many.Slice(0, size);
            instance->SetCombatants(shown);
        },
        [&] {
            for (int pass = 0; pass < 4; ++pass) {
                instance->SetCombatants(shown);
            }
        });
    EXPECT_LT(growth, 24) << "8 times the combatants";
    // The instance left over from the largest size is reused for the check that follows.
    const auto boxes = instance->BoxList();
    ASSERT_EQ(boxes.Count(), 2000);
    instance->SetCombatants(shown);
    EXPECT_EQ(instance->BoxList(), boxes) << "each combatant keeps its box in its place";
    instance->CloseAndUnregister();
}

TEST_F(CombatantHUDTest, AContentThatShowsTheTurnOrderStopsListeningOnceTheBattleIsOver) {
    // Set before the content and the wrapper are made, because both take their elements from this
    // setting.
    kind->element[0]->information->text = PerLanguage("%n %to");
    Qarn::Battle()->SetType(BattleSystemType::TurnBased);
    auto turnBased = As<TurnBasedBattle>(Qarn::Battle()->System());
    ASSERT_TRUE(turnBased);
    // The baseline, so that the checks count just the listeners added by this test.
    const int unwatched = turnBased->UpdateHUD().Count();
    // A HUD box, and the same elements in a menu's choice.
    auto content = Make<CombatantHUDContent>(hud, kind);
    content->SetCombatant(members[0]);
    auto wrapper = Make<CombatantHUDWrapper>(members[1], kind->element);
    // Kept in a variable because the same handler has to be passed to unregister as was
    // registered.
    const Notify refresh = Bind(wrapper, [] {});
    wrapper->RegisterDisplayUpdate(refresh);
    EXPECT_EQ(turnBased->UpdateHUD().Count(), unwatched + 2);
    // The battle is cleared before the two let go, so they must still find the system they
    // registered with. The local reference keeps that system alive for the last count.
    Qarn::Battle()->ClearBattle();
    content->UnregisterChanges();
    wrapper->UnregisterDisplayUpdate(refresh);
    EXPECT_EQ(turnBased->UpdateHUD().Count(), unwatched) << "the battle system that they listened to lets them go";
}

}  // namespace
}  // namespace QarnFramework
