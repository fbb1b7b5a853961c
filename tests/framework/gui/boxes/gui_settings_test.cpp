/*
 * Checks menu settings, menu controls, GUI layers and tooltip requirements, each apart from the
 * others. Every test calls Start itself, because the layer test has to put its settings in place
 * beforehand. Where a rule depends on several flags, a table of cases pairs each combination with
 * the expected answer, and its text names the failing case.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_settings.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class GUISettingsTest : public FrameworkTest {};

TEST_F(GUISettingsTest, OlderGUISettingsKeepTheirDragCancelKeyAndSelectionTooltip) {
    Start();
    auto data = Make<DataObject>();
    // Both values sit at the top level under their older names. SetData has to carry the first
    // over to dragCancelKey and the second into the nested tooltip settings.
    data->Set("dragCancelKeyID", 5);
    data->Set("selectionTooltip", true);
    auto settings = Make<MenuSettings>();
    settings->SetData(data);
    EXPECT_EQ(settings->dragCancelKey, 5);
    EXPECT_TRUE(settings->tooltip->selectionTooltip);
}

TEST_F(GUISettingsTest, MenuControlsKeepTheKeyTheyFoundFirst) {
    Start();
    auto controls = Make<MenuControls>();
    // The first call looks the key up by its ID and keeps the result. Changing acceptKeyID to 4
    // afterwards therefore has no effect on this object, which goes on returning key 3.
    auto accept = controls->AcceptKey();
    EXPECT_EQ(accept, Qarn::InputKeys()->Get(3));
    controls->acceptKeyID = 4;
    EXPECT_EQ(controls->AcceptKey(), accept);
}

TEST_F(GUISettingsTest, OnlyTheReleaseOfAnAcceptingButtonAccepts) {
    Start();
    auto controls = Make<MenuControls>();
    struct Case {
        std::string button;
        bool accepts;
    };
    // With untouched settings only the left button accepts. Each pass plays one click of a single
    // button, so the answer depends on that button alone.
    for (const auto& [button, accepts] :
         {Case{"MouseLeft", true}, Case{"MouseRight", false}, Case{"MouseMiddle", false}}) {
        PlayInput("0 click 10 10 " + button);
        EXPECT_EQ(controls->CheckClickAccept(), accepts) << button;
    }
    // The same right click that was refused in the table is accepted once this flag is on.
    controls->acceptRightClick = true;
    PlayInput("0 click 10 10 MouseRight");
    EXPECT_TRUE(controls->CheckClickAccept());
}

TEST_F(GUISettingsTest, ALayerWithoutItsOwnScaleIsTheSharedSpaceAndTheLastFaderLayerCounts) {
    auto layers = Make<GUILayersSettings>();
    auto own = Make<QarnGUILayer>("own");
    own->useOwnScale = true;
    own->guiScaleMode = GUIScaleMode::NoScale;
    own->isScreenFader = true;
    auto full = Make<QarnGUILayer>("full");
    // Full screen outranks the layer's own scale: although useOwnScale and a padding are set too,
    // the layer ends up with the shared matrix.
    full->useFullScreen = true;
    full->useOwnScale = true;
    full->guiPadding = {100, 100, 100, 100};
    full->isScreenFader = true;
    layers->data.Add(Make<QarnGUILayer>("plain"));
    layers->data.Add(own);
    layers->data.Add(full);
    // Has to come before Start, so that the registry read below holds these three layers.
    SetData(SettingsKind::GUILayersSettings, layers);
    Start();
    auto registry = Qarn::GUILayers();
    ASSERT_EQ(registry->Count(), 3);
    // The plain layer has no scale of its own, so a point passes through unchanged.
    EXPECT_EQ(registry->Get(0)->GetPoint({123, 45}), Vector2(123, 45));
    EXPECT_EQ(registry->Get(2)->UIMatrix(), QarnCore::Instance()->UIMatrix())
        << "a full-screen layer has no own matrix";
    EXPECT_NE(registry->Get(1)->UIMatrix(), QarnCore::Instance()->UIMatrix());
    // ID 7 is beyond the three layers, and the registry falls back to the first one instead of
    // returning nothing.
    EXPECT_EQ(registry->Get(7), registry->Get(0));
    // Layers 1 and 2 are both marked as screen fader; the later one wins.
    EXPECT_EQ(Qarn::GUI()->ScreenFaderLayerID(), 2);
}

TEST_F(GUISettingsTest, ItemsGoToThePlayersGroupsAndToAlliesAsTheSettingsAllow) {
    Start();
    auto players = Qarn::Game()->PlayerHandler();
    // Creates a combatant from ID 0 directly in the given group, with notification and console
    // output turned off.
    auto member = [](Ref<Group> group) {
        return Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
    };
    const auto hero = member(players->ActiveGroup());
    const auto scout = member(players->GetGroup(2));
    // A fresh group that is not taken from the player handler, so its member does not count as the
    // player's.
    const auto stranger = member(Make<Group>());
    // The table relies on this: were the stranger an enemy, the allies flag would not decide its
    // cases.
    ASSERT_FALSE(hero->IsEnemy(stranger));
    struct Case {
        bool player, allies;
        Ref<Combatant> combatant;
        bool given;
        const char* what;
    };
    auto settings = Qarn::MenuSettings();
    for (const auto& [player, allies, combatant, given, what] : {
             // The player flag covers every group of the player, active or not, but no allies. The
             // allies flag covers both allies and the player's own group. A null combatant is
             // refused even with both flags on.
             Case{false, false, hero, false, "nobody"},
             Case{true, false, hero, true, "the player's group"},
             Case{true, false, scout, true, "a player's group that is not the active one"},
             Case{true, false, stranger, false, "an ally, without allies"},
             Case{false, true, hero, true, "the player's group, as allies"},
             Case{false, true, stranger, true, "an ally"},
             Case{true, true, Ref<Combatant>(), false, "no combatant"},
         }) {
        // The settings object is shared by all passes, so all three flags are written each time
        // and nothing carries over from the case before.
        settings->dropGivePlayer = player;
        settings->dropGiveAllies = allies;
        settings->dropGiveEnemies = false;
        EXPECT_EQ(settings->CanGive(combatant), given) << what;
    }
}

TEST_F(GUISettingsTest, ATooltipRequirementTestsWhatATooltipOrItsPreviewShows) {
    Start();
    Ref<IContentSimple> equipment = Make<EquipShortcut>();  // without durability
    Ref<IContentSimple> item = Make<ItemShortcut>();
    // Wraps the very same equipment shortcut, so any difference in the results would come from the
    // preview and not from the content.
    Ref<IContentSimple> previewed =
        Make<PreviewSelection>(Ref<Combatant>(), std::nullopt, As<IPreviewable>(equipment), /*isTooltip=*/true);
    struct Case {
        Consider durability;
        Ref<IContentSimple> tooltip;
        bool accepted;
        const char* what;
    };
    for (const auto& [durability, tooltip, accepted, what] : {
             // Ignore accepts even an empty tooltip, Yes demands durability and No demands its
             // absence. The preview gives the same answers as the equipment inside it: true for
             // No, false for Yes.
             Case{Consider::Ignore, {}, true, "nothing asked of no tooltip"},
             Case{Consider::Ignore, equipment, true, "nothing asked of equipment"},
             Case{Consider::Yes, equipment, false, "equipment without durability"},
             Case{Consider::Yes, item, false, "an item has no durability"},
             Case{Consider::No, equipment, true, "equipment that lacks durability"},
             Case{Consider::No, previewed, true, "a preview of that equipment"},
             Case{Consider::Yes, previewed, false, "a preview stands for what it previews"},
         }) {
        auto requirement = Make<TooltipRequirement>();
        requirement->hasEquipDurability = durability;
        EXPECT_EQ(requirement->Check(tooltip), accepted) << what;
    }
}

TEST_F(GUISettingsTest, ATooltipRequirementChecksItsConditionOnTheGameOrOnTheTooltipsVariables) {
    Start();
    auto requirement = Make<TooltipRequirement>();
    // Builds a condition with a single entry that looks for a Bool variable under the key "open".
    auto entry = Make<CheckGameVariable>();
    entry->key = Make<StringValue>("open");
    entry->variable->type = GameVariableType::Bool;
    entry->variable->isValid = true;
    requirement->condition->gameVariable = {entry};
    Ref<IContentSimple> equipment = Make<EquipShortcut>();

    // Nothing has set "open" yet, and an unset variable fails the condition.
    EXPECT_FALSE(requirement->Check(equipment));
    Qarn::Game()->Variables()->Set("open", true);
    EXPECT_TRUE(requirement->Check(equipment));
    // From here the tooltip's own variables are tested instead of the game's. The game variable is
    // still true, so the failure shows that the check does not fall back to it.
    requirement->useTooltipVariables = true;
    EXPECT_FALSE(requirement->Check(equipment)) << "equipment without variables of its own fails the condition";
}

}  // namespace
}  // namespace QarnFramework
