/*
 * Opens a box with two choices side by side on the new interface and checks clicks, label widgets,
 * reuse of the buttons and the drawn picture. TwoColumnChoices lays out the choices and makes a
 * button for each from a model; a chosen index comes back to Chosen, which reports it to the
 * control interface. The fixture supplies the model, the controller and a fixed text size. The
 * tests work out their points from the layout numbers in CreateNewUI, so the two must be changed
 * together.
 */
#include "desktop/window.h"
#include "engine/gui/display_content.h"
#include "engine/gui/retained/button_widget.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/new_ui_pool.h"
#include "framework/gui/retained/ui_choice_button_component.h"
#include "framework/gui/text/labels.h"
#include "framework/gui/text/multi_content.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {

/// Two choices side by side, each a button made from the skin's button model.
class TwoColumnChoices : public ProbeContent {
    QARN_DECLARE(TwoColumnChoices);

public:
    // Has to be set before the content is given to a box, since the buttons are made from it.
    Ref<WorldObject> model;
    List<Ref<ChoiceContent>> choices;

    void CreateNewUI() override {
        auto parent = UpdatePanel();
        // The choices are made once and kept, so a repeated layout works on the same ones.
        if (choices.IsEmpty()) {
            for (const char* text : {"Yes", "No"}) {
                choices.Add(Make<ChoiceContent>(Make<DisplayContent>(text)));
            }
        }
        auto settings = Make<ButtonSettings>();
        settings->textFormat->fontSize = 20;
        for (int i = 0; i < choices.Count(); i++) {
            // The columns cover x from 20 to 280 and from 320 to 580, which leaves a gap of 40
            // between them.
            const Rect area(20 + 300.0f * i, 20, 260, 40);
            // Title and content are laid out first, because CreateObject makes the button from the
            // finished labels. The height stays at 40 whatever the text needs.
            choices[i]->InitTitle(area, settings, 0, 0, HorizontalTextAlignment::Left, VerticalTextAlignment::Top,
                                  /*adjustHeight=*/false);
            choices[i]->InitContent(nullptr, area, settings, /*adjustHeight=*/false);
            choices[i]->CreateObject("Choice ", box, i, false, model, Make<NewUIButtonSettings>(), nullptr, parent,
                                     QARN_BIND(this, Chosen));
        }
    }

    void Chosen(int index) {
        if (controlInterface) {
            controlInterface->ChoiceSelected(index, box);
        }
    }
};

QARN_CLASS(TwoColumnChoices, ProbeContent) {
    QARN_HOLDS(model, choices);
}

namespace {

class RetainedChoiceBoxTest : public FrameworkTest {
protected:
    explicit RetainedChoiceBoxTest(bool drawn = false) {
        // With every character of one size, the label bounds do not depend on a font.
        Engine::SetFixedPitch(Vector2(10, 20));
        // Drawing off screen is chosen before Start; tests that only look at objects do without
        // it.
        if (drawn) {
            Pictures::DrawOffScreen();
        }
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = GUISystemType::NewUI;
        SetData(SettingsKind::MenuSettings, settings);
        Start();
        // The controller's notes contain this name, as in "chose 1 in Choice".
        Qarn::GUIBoxes()->Get(0)->name = "Choice";
        // A width of 700 holds both columns, the second of which ends at 580.
        Qarn::GUIBoxes()->Get(0)->boxBounds = Rect(100, 100, 700, 200);
        model = WorldObject::CreateModel("Button");
        model->AddComponent<RectangleTransform>();
        model->AddComponent<ImageWidget>()->color = Color(0.3f, 0.45f, 0.8f);
        model->AddComponent<ButtonWidget>();
    }

    // The fixed size is set for the whole process and would reach into later tests if it stayed.
    ~RetainedChoiceBoxTest() override { Engine::SetFixedPitch(std::nullopt); }

    Ref<GUIBox> Open() {
        auto box = Qarn::GUIBoxes()->Create(0);
        auto content = Make<TwoColumnChoices>();
        // An empty rectangle leaves the button inherited from ProbeContent no area beside the two
        // choices.
        content->button = Rect(0, 0, 0, 0);
        content->model = model;
        content->SetControlInterface(controller);
        box->SetContent(content);
        box->InitIn();
        return box;
    }

    /// The pixel of a point of the box's content panel.
    static Vector2 PixelOf(Ref<GUIBox> box, Vector2 point) {
        // The point is measured from the corner of the box, then carried by the interface matrix
        // to the pixel that played input needs.
        return QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(Vector2(box->windowRect.x, box->windowRect.y) +
                                                                        point);
    }

    void ClickAt(Vector2 pixel) {
        PlayInput("0 click " + ToString(pixel.x) + " " + ToString(pixel.y) + "\n3 move 0 0");
    }

    Ref<WorldObject> model;
    Ref<ProbeChoice> controller = Make<ProbeChoice>();
};

TEST_F(RetainedChoiceBoxTest, AClickOnAChoiceButtonChoosesItButNotTheClickThatFocusesItsBox) {
    auto box = Open();
    Step(2);
    // The point (420, 40) lies in the second button, so index 1 is reported.
    ClickAt(PixelOf(box, {20 + 300 + 100, 20 + 20}));
    EXPECT_TRUE(controller->seen.Contains("chose 1 in Choice"));

    auto front = Open();
    // The new box has the focus and moves to y = 400. The first one ends at y = 300, so its
    // buttons stay free to be clicked.
    front->SetBasePosition(100, 400);
    Step(2);
    ASSERT_FALSE(box->Focused());
    // Earlier notes go, so that only the coming click can add one.
    controller->seen.Clear();
    ClickAt(PixelOf(box, {20 + 100, 20 + 20}));
    EXPECT_FALSE(controller->seen.Contains("chose 0 in Choice"));
    EXPECT_TRUE(box->Focused());
    front->InitOut();
}

// The immediate path draws each label of a choice at its bounds inside the button; the retained path places a text
// widget there, new or from the pool.
TEST_F(RetainedChoiceBoxTest, EveryLabelOfAChoiceIsATextWidgetAtItsBounds) {
    // The first round makes the text widgets; the second can take those that the first gave back
    // when its box closed.
    for (int opening = 0; opening < 2; opening++) {
        auto box = Open();
        Step(2);
        auto content = As<TwoColumnChoices>(box->Content());
        auto panel = box->worldObject->GetTransform()->Find("Content");
        for (int i = 0; i < content->choices.Count(); i++) {
            auto button = panel->Find("Choice " + ToString(i));
            ASSERT_TRUE(button);
            // The interface measures y downwards and the retained objects upwards, hence the
            // minus.
            EXPECT_EQ(RectangleTransform::Of(button->Object())->anchoredPosition, Vector2(20 + 300.0f * i, -20));
            auto labels = content->choices[i]->contentLabel->label;
            auto widgets = button->Object()->GetComponentsInChildren<TextWidget>();
            // Labels and widgets are compared by index below, so their numbers must agree first.
            ASSERT_EQ(widgets.Count(), labels.Count());
            for (int l = 0; l < labels.Count(); l++) {
                auto label = As<TextLabel>(labels[l]);
                EXPECT_EQ(widgets[l]->text, label->text);
                EXPECT_EQ(widgets[l]->Rectangle()->anchoredPosition, Vector2(label->bounds.x, -label->bounds.y));
                EXPECT_EQ(widgets[l]->Rectangle()->sizeDelta, label->bounds.Size());
            }
        }
        box->InitOut();
        // Closing takes effect over the next frames, so these pass before the box is opened again.
        Step(2);
    }
}

TEST_F(RetainedChoiceBoxTest, AHundredReopeningsReuseTheButtons) {
    auto reopen = [this] {
        auto box = Open();
        Step(2);
        box->InitOut();
        Step(2);
    };
    // The first opening makes what later ones reuse; the numbers to compare with are taken only
    // after it. A single object lost per opening would add a hundred by the end.
    reopen();
    const int objects = LiveCount<WorldObject>();
    const int buttons = LiveCount<UIChoiceButtonComponent>();
    // The pool is counted too, because objects that pile up there would be kept without being
    // reused.
    const int pooled = Qarn::GUI()->NewUIPool()->WorldObject()->GetTransform()->ChildCount();
    for (int i = 0; i < 100; i++) {
        reopen();
    }
    EXPECT_EQ(LiveCount<WorldObject>(), objects);
    EXPECT_EQ(LiveCount<UIChoiceButtonComponent>(), buttons);
    EXPECT_EQ(Qarn::GUI()->NewUIPool()->WorldObject()->GetTransform()->ChildCount(), pooled);
}

/// The same box, drawn off screen. With QARN_PICTURES set to a folder, the picture is kept there.
class RetainedChoicePictureTest : public RetainedChoiceBoxTest {
protected:
    RetainedChoicePictureTest() : RetainedChoiceBoxTest(/*drawn=*/true) {}
};

TEST_F(RetainedChoicePictureTest, TheTwoColumnsAreDrawnApart) {
    std::optional<Desktop::Window> window;
    // The window is there before the box is opened, and the picture is taken from it.
    window.emplace("Choices");
    auto box = Open();
    Step(3);
    auto picture = Pictures::Take(*window, "retained-choices");
    auto at = [&](Vector2 point) { return Pictures::At(picture, point); };
    // The corner is used as a pixel without the interface matrix, which holds only while the
    // interface is drawn at scale 1.
    const Vector2 corner(box->windowRect.x, box->windowRect.y);
    const Color button = Color(0.3f, 0.45f, 0.8f);
    // Adds up the differences of red, green and blue and leaves out alpha, so small deviations in
    // drawing do not matter.
    auto near = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f; };
    // The first two points lie 5 pixels inside the left edge of each button; x = 300 is the middle
    // of the gap from 280 to 320.
    EXPECT_TRUE(near(at(corner + Vector2(25, 25)), button));
    EXPECT_TRUE(near(at(corner + Vector2(325, 25)), button));
    EXPECT_FALSE(near(at(corner + Vector2(300, 25)), button)) << "the columns stand apart";
}

}  // namespace
}  // namespace QarnFramework
