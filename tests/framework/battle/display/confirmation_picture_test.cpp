/*
 * Opens the target confirmation for an ability and compares a picture of the screen taken before
 * with one taken after. A pixel in the middle must change and one near the corner must not, which
 * shows that the box is drawn and stays in its bounds.
 */
#include "engine/render/texture.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/display/target_information_choice.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// The confirmation question drawn for real, off screen. With QARN_PICTURES set to a folder, the picture is kept there
/// to be looked at.
class ConfirmationPictureTest : public PictureTest<> {
protected:
    // The ability settings are handed over before Start, and the ability at index 0 is the one
    // that the test's shortcut names.
    ConfirmationPictureTest() {
        auto abilities = Make<AbilitiesSettings>();
        abilities->data = {Make<Ability>("Bite")};
        SetData(SettingsKind::AbilitiesSettings, abilities);
        Start();
        OpenWindow("Confirmation");
    }
};

TEST_F(ConfirmationPictureTest, TheQuestionShowsItsTextsInItsBox) {
    auto setting = Qarn::GUIBoxes()->Get(0);
    setting->boxAnchor = AnchorPoint::MiddleCenter;
    // With its centre at (960, 540), the box spans 510 to 1410 across and 300 to 780 down. The
    // sampled pixel (320, 180) is that centre at a third of the scale, and (20, 20) stands for
    // (60, 60), well outside.
    setting->boxBounds = Rect(960, 540, 900, 480);
    auto user = Qarn::Combatants()->Create(0, Make<Group>(0), /*showNotification=*/false, /*showConsole=*/false);
    auto target = Qarn::Combatants()->Create(0, Make<Group>(1), /*showNotification=*/false, /*showConsole=*/false);
    auto action = Make<AbilityAction>(user, Make<AbilityShortcut>(0, 0, AbilityState::Learned));
    action->target = {target};
    auto confirmation = Make<TargetConfirmationChoice>();
    confirmation->useTitle = true;
    confirmation->title = {"Use %n?"};
    // This has to be taken before Show, since it is what the later picture is measured against.
    const auto empty = Picture("confirmation-empty");
    confirmation->Show(action, {});
    // The frames give the box time to open before it is pictured.
    Step(30);
    const auto shown = Picture("confirmation");
    EXPECT_TRUE(Differs(shown->PixelAt(320, 180), empty->PixelAt(320, 180))) << "the box covers the middle";
    EXPECT_FALSE(Differs(shown->PixelAt(20, 20), empty->PixelAt(20, 20))) << "and not the corner";
    confirmation->Close();
    Step(30);
}

}  // namespace
}  // namespace QarnFramework
