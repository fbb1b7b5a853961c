/*
 * Plays pointer input at two buttons of the new interface and checks which of them is clicked and
 * with what click count. InputModuleClicks sits on each button and collects the counts. The played
 * coordinates 200 150 and 600 150 are the centres of the left and the right button.
 */
#include "framework/gui/retained/qarn_input_module.h"

#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/pointer_events.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/retained/ui_helper.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// Notes the clicks that reach its widget, with how many quick presses made each.
class InputModuleClicks : public Component, public virtual Engine::IClickReceiver {
    QARN_DECLARE(InputModuleClicks);

public:
    List<int> counts;

    // The list tells two things: its length is the number of clicks, and each value is the place
    // of that click in a quick series.
    void OnClick(Ref<Engine::PointerRecord> pointer) override { counts.Add(pointer->clickCount); }
};

QARN_CLASS(InputModuleClicks, Component) {}

namespace {

class QarnInputModuleTest : public FrameworkTest {
protected:
    QarnInputModuleTest() {
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = GUISystemType::NewUI;
        SetData(SettingsKind::MenuSettings, settings);
        Start();
        left = Button("Left", Rect(100, 100, 200, 100));
        right = Button("Right", Rect(500, 100, 200, 100));
        Step();
    }

    static Ref<InputModuleClicks> Button(const std::string& name, Rect bounds) {
        auto object = UIHelper::CreateBaseObject(name, bounds, Qarn::GUI()->GetLayerObject(0));
        object->AddComponent<Engine::ImageWidget>();
        // The click receiver is returned rather than the object, so a test can read its counts
        // directly.
        return object->AddComponent<InputModuleClicks>();
    }

    /// The layers of the retained interface measure in pixels.
    static std::string At(Vector2 point) { return ToString(point.x) + " " + ToString(point.y); }

    Ref<InputModuleClicks> left;
    Ref<InputModuleClicks> right;
};

TEST_F(QarnInputModuleTest, TheFrameworksEventSystemUsesItsOwnModule) {
    auto system = Qarn::GUI()->EventSystem();
    EXPECT_TRUE(system->GetComponent<QarnInputModule>());
    EXPECT_FALSE(system->sendNavigationEvents);
}

TEST_F(QarnInputModuleTest, QuickPressesOfOneButtonCountUpAndSlowOnesStartAgain) {
    // The second press follows after 0.25 seconds and counts as 2; the third follows after 0.35
    // seconds, which is too late, and starts again at 1.
    PlayInput("0 click " + At({200, 150}) + "\n+0.25s click " + At({200, 150}) + "\n+0.35s click " + At({200, 150}) +
              "\n+2 move 0 0");
    EXPECT_EQ(left->counts, (List<int>{1, 2, 1}));
}

TEST_F(QarnInputModuleTest, APressOnOneButtonAndAReleaseOnAnotherClickNeither) {
    // The pointer goes down over the left button and comes up over the right one.
    PlayInput("0 move " + At({200, 150}) + "\n+1 down mouseleft\n+2 move " + At({600, 150}) +
              "\n+1 up mouseleft\n+2 move 0 0");
    EXPECT_TRUE(left->counts.IsEmpty());
    EXPECT_TRUE(right->counts.IsEmpty());
    // The count of 1 also shows that the broken press before it was not counted into a series.
    PlayInput("0 tap " + At({600, 150}) + "\n+2 move 0 0");
    EXPECT_EQ(right->counts, (List<int>{1})) << "a finger clicks as well";
}

}  // namespace
}  // namespace QarnFramework
