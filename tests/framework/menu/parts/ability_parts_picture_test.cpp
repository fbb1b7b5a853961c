/*
 * Draws five menu parts to off-screen pictures and compares each with the empty screen, passing
 * when more than 100 pixels differ. The constructor builds the data, the window, the box frame and
 * three boxes side by side; Drawn() then takes the empty picture, opens the part and takes the
 * second one. Each test runs once per GUI system, which it gets as its parameter. A pass tells
 * that something was drawn, not that the layout or the texts are right.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_value_distribution.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/menu/parts/ability_menu_part.h"
#include "framework/menu/parts/ability_parts_test.h"
#include "framework/menu/parts/ability_tree_menu_part.h"
#include "framework/menu/parts/group_menu_part.h"
#include "framework/menu/parts/status_value_distribution_menu_part.h"
#include "framework/menu/parts/status_value_upgrade_menu_part.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/text_image_content.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

using namespace Menu::Parts;

/// The ability, ability tree, status value and group parts, drawn for real off screen on either interface. With
/// QARN_PICTURES set to a folder, the pictures are kept there to be looked at.
class AbilityPartsPictureTest : public PictureTest<AbilityPartsTest>,
                                public testing::WithParamInterface<GUISystemType> {
protected:
    // The order matters: the tree and development settings go in before StartAbilities(), which
    // registers the abilities and creates Ann and Ben, and whatever needs Ben or the running
    // registries comes after it.
    AbilityPartsPictureTest() {
        DrawOn(GetParam());
        auto trees = Make<AbilityTreesSettings>();
        trees->data = {Make<AbilityTree>()};
        trees->data[0]->SetLanguageName("Spells");
        auto fire = Make<AbilityLeaf>();
        fire->ability->abilityID = kFire;
        auto heal = Make<AbilityLeaf>();
        heal->ability->abilityID = kHeal;
        trees->data[0]->ability = {fire, heal};
        SetData(SettingsKind::AbilityTreesSettings, trees);
        auto developments = Make<StatusDevelopmentsSettings>();
        developments->data = {Make<StatusDevelopment>()};
        SetData(SettingsKind::StatusDevelopmentsSettings, developments);
        StartAbilities();
        // Gives development 0 an upgrade for strength, so that the upgrade menu has something to
        // show beside the value.
        auto raise = Make<StatusValueLeaf>();
        raise->statusID = kStrength;
        Qarn::StatusDevelopments()->Get(0)->upgrade = {raise};
        // Ben alone learns the tree, which is why the ability tree test opens its part for him
        // while the others use Ann.
        ben->Abilities()->LearnTree(0, /*showConsole=*/false);
        OpenWindow("Ability parts");
        // A plain coloured frame, stretched over its parent, becomes the model of the content
        // boxes, so that a box changes pixels by itself.
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.2f, 0.25f, 0.4f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
        auto boxes = Qarn::GUIBoxes();
        // Box 0 is there already; boxes 1 and 2 are added. The bounds are x, y, width and height,
        // and leave gaps so that no box covers another: the first ends at 60 + 560 = 620 and the
        // second starts at 660, the second ends at 1240 and the third starts at 1280.
        boxes->Get(0)->boxBounds = Rect(60, 140, 560, 800);
        boxes->data.Add(Make<GUIBoxSetting>());
        boxes->Get(1)->boxBounds = Rect(660, 140, 580, 800);
        boxes->data.Add(Make<GUIBoxSetting>());
        boxes->Get(2)->boxBounds = Rect(1280, 140, 580, 800);
        TestLog::TakeWarnings();
    }

    // Prefix of the picture names, which keeps the two runs of a test from sharing a name.
    std::string Path() const { return GetParam() == GUISystemType::NewUI ? "retained" : "immediate"; }

    /// A picture of the part on the screen, against the empty screen before it.
    int Drawn(const std::string& name, Ref<BaseMenuPart> part, Ref<Combatant> user) {
        // Has to be taken before OpenScreen(), since whatever is the same in both pictures drops
        // out of the count.
        const auto empty = Picture(Path() + "-" + name + "-empty");
        OpenScreen(part, user);
        const auto shown = Picture(Path() + "-" + name);
        return DifferingPixels(shown, empty);
    }
};

TEST_P(AbilityPartsPictureTest, TheAbilityMenuShowsTypesBesideTheirAbilities) {
    auto part = Make<AbilityMenuPart>();
    // Sends the second list to box 1, beside the first one, instead of leaving it at its default.
    part->guiBoxID2 = 1;
    EXPECT_GT(Drawn("abilities", part, ann), 100) << "both boxes and their entries are drawn";
}

TEST_P(AbilityPartsPictureTest, TheAbilityTreeMenuShowsTreesBesideTheirLeaves) {
    auto part = Make<AbilityTreeMenuPart>();
    part->guiBoxID2 = 1;
    EXPECT_GT(Drawn("ability-tree", part, ben), 100);
}

TEST_P(AbilityPartsPictureTest, TheUpgradeMenuShowsEachValueWithItsUpgrade) {
    auto part = Make<StatusValueUpgradeMenuPart>();
    // Adds a back entry after the status values.
    part->backButton->type = AddButtonType::Last;
    EXPECT_GT(Drawn("upgrades", part, ann), 100);
}

TEST_P(AbilityPartsPictureTest, TheDistributionMenuShowsItsMessageAndValueInputs) {
    auto part = Make<StatusValueDistributionMenuPart>();
    part->message = {"Points left: %"};
    // The points to give out come from the value set here, 5, and not from the combatant.
    part->distributionPoints->type = StatusValueDistributionPointsType::Value;
    part->distributionPoints->value = Make<FloatValue>(5.0f);
    EXPECT_GT(Drawn("distribution", part, ann), 100);
}

TEST_P(AbilityPartsPictureTest, TheGroupMenuShowsItsActionsAndBothLists) {
    // With room for three, only Ann is put into the battle group, so Ben and Cy are left over for
    // the second list.
    Qarn::Battle()->SetPlayerMaxBattleGroupSize(3);
    Member("Cy");
    ann->Group()->SetBattleGroup({ann}, /*enterBattle=*/false);
    auto part = Make<GroupMenuPart>();
    part->menuItem[0]->button = {Make<TextImageDescriptionContent>("Change")};
    // The actions stay in the part's first box and the two lists go to boxes 1 and 2, so this test
    // uses all three boxes.
    part->guiBoxID2 = 1;
    part->guiBoxID3 = 2;
    EXPECT_GT(Drawn("group", part, ann), 100);
}

// Five tests on two GUI systems make ten runs.
INSTANTIATE_TEST_SUITE_P(BothInterfaces, AbilityPartsPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
