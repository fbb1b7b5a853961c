/*
 * Makes objects of the new interface with UIHelper, sends them through the pool and checks what a
 * reused one keeps and what starts over. A box's uiComponent notes the texts and model instances
 * made for it, and ToPoolRecalculate or closing the box hands them back. A test therefore has to
 * register what it makes, or the pool never sees it. The later tests put choice buttons into such
 * boxes and check clicks, colours, events and the return to the pool. Changes to settings come
 * before the box is opened, and frames are stepped where a result appears only with an update.
 */
#include "engine/gui/display_content.h"
#include "engine/gui/retained/button_widget.h"
#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/scroll_area.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/gui/retained/widget.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/core/game_event.h"
#include "framework/events/movers/color_fader.h"
#include "framework/events/values/event_values.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_fade.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/new_ui_pool.h"
#include "framework/gui/retained/ui_choice_button_component.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/text_format.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// Objects of the retained interface, made, pooled and reused for boxes.
class RetainedObjectsTest : public FrameworkTest {
protected:
    RetainedObjectsTest() {
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = GUISystemType::NewUI;
        // The new interface is chosen before Start, so the layers and the pool used below exist
        // from the beginning.
        SetData(SettingsKind::MenuSettings, settings);
        Start();
        Qarn::GUIBoxes()->Get(0)->name = "Message";
    }

    Ref<GUIBox> Open() {
        auto box = Qarn::GUIBoxes()->Create(0);
        auto content = Make<ProbeContent>();
        // Content and controller are in place before InitIn starts the opening of the box.
        content->SetControlInterface(Make<ProbeChoice>());
        box->SetContent(content);
        box->InitIn();
        return box;
    }

    static Ref<NewUIPool> Pool() { return Qarn::GUI()->NewUIPool(); }

    static Ref<WorldObject> Parent() { return Qarn::GUI()->GetLayerObject(0); }

    // The two offsets differ, so a test can tell which effect received which.
    static TextFormat Shadowed() {
        TextFormat format;
        format.showShadow = true;
        format.shadowOffset = Vector2(2, 3);
        format.showOutline = true;
        format.outlineOffset = Vector2(1, 4);
        return format;
    }
};

TEST_F(RetainedObjectsTest, ObjectsArePlacedFromTheTopLeftCornerOfTheirParentWithYTurnedUp) {
    auto object = UIHelper::CreateBaseObject("Plain", Rect(10, 20, 100, 30), Parent());
    auto rectangle = RectangleTransform::Of(object);
    // The anchor is the top left corner of the parent, where y grows upwards, so 20 down becomes
    // -20.
    EXPECT_EQ(rectangle->anchoredPosition, Vector2(10, -20));
    EXPECT_EQ(rectangle->sizeDelta, Vector2(100, 30));
    EXPECT_EQ(rectangle->anchorMin, Vector2(0, 1));
    EXPECT_EQ(rectangle->anchorMax, Vector2(0, 1));
    EXPECT_EQ(rectangle->pivot, Vector2(0, 1));
    EXPECT_EQ(object->Layer(), Qarn::MenuSettings()->newUI->layer);
}

TEST_F(RetainedObjectsTest, ATextGetsItsFormatAndEffectsAndComesBackFromThePoolForTheNextFormat) {
    auto text = UIHelper::CreateText("Hello", Rect(5, 6, 70, 20), Shadowed(), Parent());
    EXPECT_EQ(text->Object()->Name(), "Text");
    EXPECT_EQ(text->text, "Hello");
    EXPECT_FALSE(text->wrap);
    EXPECT_FALSE(text->truncate);
    EXPECT_EQ(text->alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(text->font, Qarn::MenuSettings()->newUI->defaultFont->Get()) << "for a format without a font";
    // An outline is a kind of shadow as well, so this must return the plain shadow and not the
    // first effect that fits.
    auto shadow = UIHelper::GetShadow(text->Object());
    ASSERT_TRUE(shadow);
    // Effect offsets are turned like positions: (2, 3) in the format becomes (2, -3).
    EXPECT_EQ(shadow->distance, Vector2(2, -3));
    auto outline = text->Object()->GetComponent<OutlineEffect>();
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->distance, Vector2(1, -4));

    // The text is changed in several ways before it goes back, to show which traces the next user
    // would find. The name stays; activity, colour and culling must start over.
    text->Object()->SetName("Renamed");
    text->Object()->SetActive(false);
    text->Renderer()->color = Color(1, 0, 0, 0.5f);
    text->Renderer()->culled = true;
    // The pool empties the text and ends the culling on return. Activity and colour are checked
    // only once the text is given out again.
    Pool()->AddTextLabel(text);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(text->Renderer()->culled);
    EXPECT_EQ(text->Object()->GetTransform()->Parent(), Pool()->WorldObject()->GetTransform());

    auto again = UIHelper::CreateText("Plain", Rect(1, 2, 30, 10), TextFormat(), Parent());
    // The very same widget comes back, so whoever still holds an old reference now refers to the
    // new label.
    EXPECT_EQ(again, text);
    // CreateText names only new objects, so a reused text cannot be found by the name "Text".
    EXPECT_EQ(again->Object()->Name(), "Renamed");
    EXPECT_TRUE(again->Object()->IsActiveSelf());
    EXPECT_EQ(again->Renderer()->color, Color::White());
    EXPECT_EQ(again->Object()->GetTransform()->Parent(), Parent()->GetTransform());
    EXPECT_EQ(again->Rectangle()->anchoredPosition, Vector2(1, -2));
    EXPECT_EQ(again->text, "Plain");
    EXPECT_FALSE(shadow->IsEnabled()) << "effects are kept for later, switched off";
    EXPECT_FALSE(outline->IsEnabled());
    // The two are the shadow and the outline, which also counts as a shadow; reuse has not added a
    // second pair.
    EXPECT_EQ(again->Object()->GetComponents<ShadowEffect>().Count(), 2);
}

TEST_F(RetainedObjectsTest, AnOutlineIsNoShadow) {
    auto object = UIHelper::CreateBaseObject("Outlined", Rect(0, 0, 10, 10), Parent());
    // A search for a shadow component would find this one too, so GetShadow has to leave outlines
    // out.
    object->AddComponent<OutlineEffect>();
    EXPECT_FALSE(UIHelper::GetShadow(object));
}

TEST_F(RetainedObjectsTest, ImagesShareTheirMaterialAndPooledOnesStartOverTheWholeTexture) {
    auto texture = Make<Texture>(4, 4);
    auto material = Make<Material>();
    // The texture is written into the given material, and the image uses that material itself, not
    // a copy. Images with the same material therefore share its texture.
    auto forced = UIHelper::CreateImageForce(texture, material, Rect(0, 0, 8, 8), Parent());
    EXPECT_EQ(forced->Object()->Name(), "Image");
    EXPECT_EQ(material->MainTexture(), texture);
    EXPECT_EQ(forced->material, material);
    EXPECT_FALSE(forced->pointerTarget);
    EXPECT_EQ(forced->texCoords, Rect(0, 0, 1, 1));

    // The image shows only the right half of the texture.
    auto cut = UIHelper::CreateImage(texture, nullptr, Rect(0.5f, 0, 0.5f, 1), Rect(0, 0, 8, 8), Parent());
    EXPECT_EQ(cut->texCoords, Rect(0.5f, 0, 0.5f, 1));
    Pool()->AddImageLabel(cut);
    // The pool lets go of the texture, so a waiting image does not keep it in use.
    EXPECT_FALSE(cut->texture);
    auto whole = UIHelper::CreateImage(texture, nullptr, Rect(3, 4, 8, 8), Parent());
    EXPECT_EQ(whole, cut);
    // Without this reset the reused image would still show only the right half, since this call
    // names no part of the texture.
    EXPECT_EQ(whole->texCoords, Rect(0, 0, 1, 1));
    EXPECT_EQ(whole->texture, texture);
    EXPECT_EQ(whole->Rectangle()->anchoredPosition, Vector2(3, -4));
}

TEST_F(RetainedObjectsTest, TheScrollBarStandsRightOfItsAreaAsTallAsIt) {
    auto areaObject = UIHelper::CreateBaseObject("Area", Rect(5, 10, 200, 120), Parent());
    auto area = UIHelper::AddScrollRect(areaObject, 12, true);
    EXPECT_FALSE(area->horizontal);
    EXPECT_TRUE(area->vertical);
    EXPECT_EQ(area->scrollSensitivity, 12);
    EXPECT_FALSE(UIHelper::AddScrollBar(area, 4, nullptr, Parent())) << "no model, no bar";

    auto model = WorldObject::CreateModel("Bar");
    RectangleTransform::Of(model)->sizeDelta = Vector2(16, 50);
    model->AddComponent<Engine::ScrollBar>();
    // The bar stands at 5 + 200 + 4 = 209, the right edge of the area plus the gap. Its width of
    // 16 comes from the model and its height of 120 from the area; the model's own height of 50 is
    // not used.
    auto bar = UIHelper::AddScrollBar(area, 4, model, Parent());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->Name(), "Vertical Scrollbar");
    EXPECT_EQ(RectangleTransform::Of(bar)->anchoredPosition, Vector2(209, -10));
    EXPECT_EQ(RectangleTransform::Of(bar)->sizeDelta, Vector2(16, 120));
    EXPECT_TRUE(bar->GetComponent<Engine::CanvasGroup>()->ignoreParentGroups);
    // The area must know its bar, or the two would not move together.
    EXPECT_EQ(area->verticalScrollBar, bar->GetComponent<Engine::ScrollBar>());
}

TEST_F(RetainedObjectsTest, ThePoolGivesTheOldestBackAndKeepsModelsApart) {
    auto first = UIHelper::CreateText("1", Rect(0, 0, 10, 10), TextFormat(), Parent());
    auto second = UIHelper::CreateText("2", Rect(0, 0, 10, 10), TextFormat(), Parent());
    // The empty entry in the middle must be skipped: the pool gives out two texts and then
    // nothing.
    const List<Ref<TextWidget>> returned{first, nullptr, second};
    // Lists with nothing to return may be null.
    Pool()->Add(&returned, nullptr, nullptr);
    // The text that went in first comes out first.
    EXPECT_EQ(Pool()->GetTextLabel(), first);
    EXPECT_EQ(Pool()->GetTextLabel(), second);
    EXPECT_FALSE(Pool()->GetTextLabel());

    auto box = Open();
    Step();
    auto a = WorldObject::CreateModel("A");
    auto b = WorldObject::CreateModel("B");
    auto instance = UIHelper::InstantiateObject(a, "From A", Rect(0, 0, 10, 10), box->worldObject);
    // The instance is noted together with its model, and the pool later finds it by that model.
    box->uiComponent->AddModel(a, instance);
    box->uiComponent->ToPoolRecalculate();
    EXPECT_TRUE(instance) << "a model instance is kept, not destroyed";
    // An instance of the first model is waiting at this point, yet it must not be given out for
    // the second.
    EXPECT_FALSE(Pool()->GetModel(b));
    auto reused = UIHelper::InstantiateObject(a, "Again", Rect(0, 0, 10, 10), box->worldObject);
    EXPECT_EQ(reused, instance);
    // Unlike a pooled text, a reused model instance takes the new name.
    EXPECT_EQ(reused->Name(), "Again");
}

// A choice on a page that is not shown has its button switched off; given out again, it must show.
TEST_F(RetainedObjectsTest, AButtonPooledWhileHiddenComesBackShown) {
    auto box = Open();
    Step();
    auto model = WorldObject::CreateModel("Button");
    model->AddComponent<ButtonWidget>();
    auto instance = UIHelper::InstantiateObject(model, "Choice", Rect(0, 0, 10, 10), box->worldObject);
    box->uiComponent->AddModel(model, instance);
    // The instance enters the pool switched off, as it would from a hidden page.
    instance->SetActive(false);
    box->uiComponent->ToPoolRecalculate();
    // The caller does not switch the object on, so that must have happened by the time it is given
    // out.
    auto reused = UIHelper::InstantiateObject(model, "Choice", Rect(0, 0, 10, 10), box->worldObject);
    ASSERT_EQ(reused, instance);
    EXPECT_TRUE(reused->IsActiveSelf());
}

TEST_F(RetainedObjectsTest, AnObjectPooledAsAModelIsNotAlsoDestroyedAsAPlainOne) {
    auto box = Open();
    Step();
    auto model = WorldObject::CreateModel("Toggle");
    auto instance = UIHelper::InstantiateObject(model, "Toggle", Rect(0, 0, 10, 10), box->worldObject);
    box->uiComponent->AddModel(model, instance);
    // The same object is now noted twice, as an instance of a model and as a plain object. Plain
    // objects are destroyed on return and instances are kept; here keeping has to win, or the pool
    // would hold a destroyed object.
    box->uiComponent->AddNoModel(RectangleTransform::Of(instance));
    box->uiComponent->ToPoolRecalculate();
    EXPECT_TRUE(instance);
    EXPECT_EQ(Pool()->GetModel(model), instance);
}

TEST_F(RetainedObjectsTest, AHundredReopeningsReuseTheSameTexts) {
    auto reopen = [this] {
        auto box = Open();
        Step();
        for (int i = 0; i < 3; i++) {
            auto text = UIHelper::CreateText("Line", Rect(0, 20.0f * i, 100, 20), TextFormat(), box->worldObject);
            // Noting the text with the box is what brings it to the pool on closing.
            box->uiComponent->AddTextLabel(text);
        }
        box->InitOut();
        // The close is carried out in the following frames; opening again at once would find the
        // pool still empty.
        Step(2);
    };
    // This opening makes the three texts, and the counts after it are the level that must hold.
    reopen();
    const int texts = LiveCount<TextWidget>();
    const int objects = LiveCount<WorldObject>();
    for (int i = 0; i < 100; i++) {
        reopen();
    }
    EXPECT_EQ(LiveCount<TextWidget>(), texts);
    EXPECT_EQ(LiveCount<WorldObject>(), objects);
    // Only the three texts wait in the pool; other objects of a closed box do not gather there.
    EXPECT_EQ(Pool()->WorldObject()->GetTransform()->ChildCount(), 3);
}

TEST_F(RetainedObjectsTest, APausedGameTakesInputOnlyFromBoxesThatRunInPause) {
    auto box = Open();
    Step();
    auto group = box->uiComponent->Object()->GetComponent<Engine::CanvasGroup>();
    ASSERT_TRUE(group->interactable);
    Qarn::Game()->PauseGame(true, false, false);
    // Called directly, so that the state of the pause is applied at once.
    box->uiComponent->UpdateBox();
    EXPECT_FALSE(group->interactable);
    // Nothing but this flag changes, while the game is still paused.
    box->inPause = true;
    box->uiComponent->UpdateBox();
    EXPECT_TRUE(group->interactable);
    // Ends the pause so that it does not last beyond the test.
    Qarn::Game()->PauseGame(false, false, false);
}

// The scale effect is held at its start by a delay, so the box stays at the scale of each case.
TEST_F(RetainedObjectsTest, AScalingBoxGrowsAboutItsScaleAnchorAndNeverShrinksToNothing) {
    auto setting = Qarn::GUIBoxes()->Get(0);
    setting->boxBounds = Rect(100, 50, 300, 200);
    auto behaviour = setting->openBoxBehaviour;
    behaviour->useScale = true;
    // Ten seconds are far more than the frames stepped here, so the growth never begins.
    behaviour->scaleDelay = 10;
    // At this resolution the interface has scale 1, so box coordinates and expected positions can
    // be compared directly.
    Engine::Screen::SetResolution(1920, 1080);
    Step();
    ASSERT_EQ(QarnCore::Instance()->UIMatrix()->Scale(), Vector3(1, 1, 1)) << "the cases assume an identity layer";
    struct Case {
        Vector2 scale;
        AnchorPoint anchor;
        Vector2 position;
        Vector3 rootScale;
    };
    // The root moves so that the anchor point stays in place. About the lower right at half size,
    // 300 by 200 shrinks by 150 and 100, so (100, 50) becomes (250, 150). About the centre at 0.5
    // and 0.25 it moves by half of what is lost, 75 and 75, to (175, 125). A scale of zero is held
    // at 0.0001, so it never reaches nothing.
    for (auto [scale, anchor, position, rootScale] : {
             Case{{0.5f, 0.5f}, AnchorPoint::UpperLeft, {100, -50}, {0.5f, 0.5f, 1}},
             Case{{0.5f, 0.5f}, AnchorPoint::LowerRight, {250, -150}, {0.5f, 0.5f, 1}},
             Case{{0.5f, 0.25f}, AnchorPoint::MiddleCenter, {175, -125}, {0.5f, 0.25f, 1}},
             Case{{0, 0}, AnchorPoint::UpperLeft, {100.01f, -50.005f}, {0.0001f, 0.0001f, 1}},
         }) {
        // The box starts its opening with these values, so they are set before Open.
        behaviour->scale = scale;
        behaviour->scaleAnchor = anchor;
        auto box = Open();
        Step();
        ASSERT_EQ(box->CurrentScale(), scale);
        // The window rectangle keeps its full size while the box scales; only the root object
        // carries the scale.
        ASSERT_EQ(box->windowRect, Rect(100, 50, 300, 200));
        box->uiComponent->UpdateBox();
        auto root = RectangleTransform::Of(box->uiComponent->Object());
        EXPECT_NEAR(root->anchoredPosition.x, position.x, 0.01f) << scale.x << " about " << int(anchor);
        EXPECT_NEAR(root->anchoredPosition.y, position.y, 0.01f) << scale.x << " about " << int(anchor);
        EXPECT_EQ(root->Object()->GetTransform()->LocalScale(), rootScale);
        // The content object keeps its size of 300 by 200 and shrinks through its parent alone.
        EXPECT_EQ(RectangleTransform::Of(box->worldObject)->sizeDelta, Vector2(300, 200));
        // The box of this case is closed and gone before the next one opens.
        box->InitOut();
        Step(2);
    }
}

TEST_F(RetainedObjectsTest, AClosedBoxPoolsANameBoxMadeFromAModelAndDestroysAPlainOne) {
    auto model = WorldObject::CreateModel("Name Frame");
    for (bool fromModel : {true, false}) {
        // An empty reference clears the model, and the box then makes a plain name box.
        Qarn::MenuSettings()->skins->nameBoxModel->Set(fromModel ? model : Ref<WorldObject>());
        auto box = Qarn::GUIBoxes()->Create(0);
        auto content = Make<ProbeContent>();
        content->SetName("Hero");
        box->SetContent(content);
        box->InitIn();
        Step();
        auto nameBox = box->uiComponent->NameBox();
        ASSERT_TRUE(nameBox);
        box->InitOut();
        Step(2);
        // A reference to a destroyed object tests as false. The pooled name box is still alive,
        // the plain one is not.
        EXPECT_EQ(static_cast<bool>(nameBox), fromModel);
        // Asking also takes the name box out of the pool. The second round therefore finds
        // nothing, although it asks for the same model.
        EXPECT_EQ(Pool()->GetModel(model), fromModel ? nameBox : Ref<WorldObject>());
    }
}

TEST_F(RetainedObjectsTest, MakingTheObjectsOfABoxAgainReplacesTheOldRootAndPoolsTheContentBoxModel) {
    auto model = WorldObject::CreateModel("Frame");
    Qarn::MenuSettings()->skins->contentBoxModel->Set(model);
    auto box = Open();
    Step();
    // Both references are taken before the rebuild, to tell afterwards what was replaced and what
    // was reused.
    auto oldRoot = box->uiComponent->Object();
    auto frame = box->worldObject;
    // The frame must be in the pool before CreateGUIBox asks for one, or a second instance would
    // be made.
    box->uiComponent->ToPoolUnregister();
    UIHelper::CreateGUIBox(box, Parent());
    // The old root is checked only after a frame has passed.
    Step();
    EXPECT_FALSE(oldRoot);
    EXPECT_EQ(box->worldObject, frame) << "the content box model came back from the pool";
    // The reused frame must hang under the new root; under the old one it would have gone with it.
    EXPECT_EQ(frame->GetTransform()->Parent(), box->uiComponent->Object()->GetTransform());
}

/// A choice button in the content box of a box, as a choice makes it.
class ChoiceButtonTest : public RetainedObjectsTest {
protected:
    struct Made {
        Ref<ButtonWidget> button;
        Ref<UIChoiceButtonComponent> component;
        Ref<ChoiceContent> choice;
    };

    // Builds by hand what a choice makes when its box is laid out. Rows are 30 high and follow
    // each other without a gap, so index 2 is at y = 60.
    Made MakeButton(Ref<GUIBox> box, int index, bool active = true) {
        auto object = UIHelper::CreateBaseObject("Choice", Rect(0, 30.0f * index, 100, 30), box->worldObject);
        object->AddComponent<ImageWidget>();
        auto button = object->AddComponent<ButtonWidget>();
        auto component = object->AddComponent<UIChoiceButtonComponent>();
        auto choice = Make<ChoiceContent>(Make<DisplayContent>("Choice"), active);
        // Initialize receives the choice, but this link back to the component is set here.
        choice->choiceButtonComponent = component;
        // The callback captures nothing and writes to the static list, so it cannot refer to a
        // fixture that is gone.
        component->Initialize(box, choice, button, ButtonClick([](int clicked) { chosen.Add(clicked); }), index, false,
                              Make<NewUIButtonSettings>(), nullptr);
        return {button, component, choice};
    }

    static void Click(Ref<ButtonWidget> button, Engine::PointerButton which) {
        auto pointer = Make<Engine::PointerRecord>();
        pointer->button = which;
        // MakeButton does not add this component itself; it is there once the choice component is
        // set up. Clicking a button without one would fail here.
        button->Object()->GetComponent<UIClickComponent>()->OnClick(pointer);
    }

    // The list is static and outlives each test, so every test begins by emptying it.
    ChoiceButtonTest() { chosen.Clear(); }

    static inline List<int> chosen;
};

TEST_F(ChoiceButtonTest, EveryPointerButtonChoosesAnActiveChoiceOfAControllableBox) {
    auto box = Open();
    Step();
    auto made = MakeButton(box, 2);
    // Each of the three pointer buttons passes on the index of the choice, which gives 2 three
    // times.
    for (auto which : {Engine::PointerButton::Left, Engine::PointerButton::Right, Engine::PointerButton::Middle}) {
        Click(made.button, which);
    }
    EXPECT_EQ(chosen, (List<int>{2, 2, 2}));

    chosen.Clear();
    // Each of the next two clicks lacks just one condition: first the choice is inactive in a
    // controllable box, then the choice is active but the box is not controllable.
    auto inactive = MakeButton(box, 1, /*active=*/false);
    Click(inactive.button, Engine::PointerButton::Left);
    box->controlable = false;
    Click(made.button, Engine::PointerButton::Left);
    EXPECT_TRUE(chosen.IsEmpty());
}

TEST_F(ChoiceButtonTest, AClickOnAnUnfocusedBoxChoosesOnlyWhenFocusMayChangeAndTheClickDidNotJustFocusIt) {
    auto box = Open();
    // The box opened last has the focus, which leaves the first one unfocused.
    auto other = Open();
    Step();
    ASSERT_FALSE(box->Focused());
    auto made = MakeButton(box, 0);
    // While the focus may not change, a click on an unfocused box must not choose.
    Qarn::GUI()->SetFocusBlocked(true);
    Click(made.button, Engine::PointerButton::Left);
    EXPECT_TRUE(chosen.IsEmpty());
    Qarn::GUI()->SetFocusBlocked(false);
    // Marks the click as the one that gave the box its focus; such a click only focuses.
    box->SetUnfocusedClick(true);
    Click(made.button, Engine::PointerButton::Left);
    EXPECT_TRUE(chosen.IsEmpty()) << "the click that focused the box does not choose";
    // With this setting a click chooses even though the box has no focus.
    box->Settings()->unfocusedChoice = true;
    Click(made.button, Engine::PointerButton::Left);
    EXPECT_EQ(chosen, (List<int>{0}));
    other->InitOut();
}

TEST_F(ChoiceButtonTest, OnlyTheSelectedChoiceShowsSelected) {
    auto box = Open();
    Step();
    auto first = MakeButton(box, 0);
    auto second = MakeButton(box, 1);
    // The selected look appears with the update of the frame, not when the button is made. Nothing
    // is selected by hand: a newly opened box is on choice 0.
    Step();
    EXPECT_TRUE(first.button->ShowsSelected());
    EXPECT_FALSE(second.button->ShowsSelected());
}

TEST_F(ChoiceButtonTest, AChoiceThatWasInactiveLosesTheDisabledTintOnceItIsActive) {
    auto box = Open();
    Step();
    // Index 1 is not the selected choice, so the colour at the end is the normal one and not that
    // of a selection.
    auto made = MakeButton(box, 1, /*active=*/false);
    auto renderer = made.button->TargetWidget()->Renderer();
    Step();
    EXPECT_EQ(renderer->color, made.button->disabledColor);
    // The choice and the button each have their own switch, and both are turned on here.
    made.choice->SetActive(true);
    made.button->interactable = true;
    Step();
    EXPECT_NE(renderer->color, made.button->disabledColor);
    EXPECT_EQ(renderer->color, made.button->normalColor);
}

// The button is set up while its box is still hidden, as a content does on its first layout.
TEST_F(ChoiceButtonTest, TheChildFadeReachesTheShownChildrenOfTheButtonOnly) {
    auto box = Open();
    box->uiComponent->Object()->SetActive(false);
    auto object = UIHelper::CreateBaseObject("Choice", Rect(0, 0, 100, 30), box->worldObject);
    object->AddComponent<ImageWidget>();
    auto button = object->AddComponent<ButtonWidget>();
    auto component = object->AddComponent<UIChoiceButtonComponent>();
    auto shown = UIHelper::CreateImageForce(nullptr, nullptr, Rect(0, 0, 5, 5), object);
    // The hidden image is active itself, but its parent is switched off. Testing only the child's
    // own state would wrongly include it.
    auto hiddenParent = UIHelper::CreateBaseObject("Marker", Rect(0, 0, 5, 5), object);
    auto hidden = UIHelper::CreateImageForce(nullptr, nullptr, Rect(0, 0, 5, 5), hiddenParent);
    hiddenParent->SetActive(false);
    // The colour differs from what the fade would give, so any change to the hidden image shows.
    const Color untouched(0, 1, 0, 1);
    hidden->Renderer()->color = untouched;
    auto settings = Make<NewUIButtonSettings>();
    // In this mode the fade is checked by its alpha alone.
    settings->fadeMode = ChildColorFadeMode::Alpha;
    settings->useInactiveColor = true;
    component->Initialize(box, Make<ChoiceContent>(Make<DisplayContent>("Choice"), /*active=*/false), button, nullptr,
                          0, false, settings, nullptr);
    Step();
    EXPECT_FLOAT_EQ(shown->Renderer()->color.a, settings->inactiveColor.a) << "an inactive choice fades its children";
    EXPECT_EQ(hidden->Renderer()->color, untouched) << "a child that is switched off keeps its colour";
}

TEST_F(ChoiceButtonTest, AnUnfocusedBoxTintsItsWidgetsAndButtonsWithTheInactiveColour) {
    auto inactive = Qarn::GUI()->Settings()->inactive;
    inactive->color = Color(0.25f, 0.5f, 0.75f, 1);
    struct Case {
        bool setColor, focusable, controlable;
        bool dimmed;
    };
    // The first case meets all three conditions and is tinted. Each of the others drops exactly
    // one, so every condition is shown to matter by itself.
    for (auto [setColor, focusable, controlable, dimmed] :
         {Case{true, true, true, true}, Case{false, true, true, false}, Case{true, false, true, false},
          Case{true, true, false, false}}) {
        inactive->setColor = setColor;
        auto box = Open();
        // Opening a second box takes the focus from the first.
        auto other = Open();
        Step();
        ASSERT_FALSE(box->Focused());
        auto plain = UIHelper::CreateImageForce(nullptr, nullptr, Rect(0, 0, 5, 5), box->worldObject);
        auto made = MakeButton(box, 0);
        // A button with a colour tint keeps its own colour, so the transition is turned off to let
        // the colour of the box through.
        made.button->transition = Engine::StateTransition::None;
        box->focusable = focusable;
        box->controlable = controlable;
        // Image and button were added after the box was laid out. This makes the box look for its
        // widgets again, so that both are coloured.
        box->uiComponent->SetContentUpdated(true);
        Step();
        const Color expected = dimmed ? inactive->color : box->color;
        EXPECT_EQ(plain->Renderer()->color, expected) << setColor << focusable << controlable;
        // Only the match with the inactive colour is compared here, because an untinted button may
        // have a colour other than that of the box.
        EXPECT_EQ(made.button->TargetWidget()->Renderer()->color == inactive->color, dimmed)
            << setColor << focusable << controlable;
        // Both boxes are closed in each round, so the focus of the next pair depends on no earlier
        // box.
        box->InitOut();
        other->InitOut();
        Step(2);
    }
}

TEST_F(ChoiceButtonTest, AnAcceptedChoiceStartsItsAcceptEvent) {
    Qarn::Game()->SetRunning(true);
    auto box = Open();
    Step();
    auto event = Make<GameEvent>();
    // A running event shows itself by blocking the control, which is what the checks below read.
    event->blockPlayer = true;
    auto wait = Make<Events::Steps::WaitStep>();
    // Without a wait the event would be over before the blocked control could be seen.
    wait->time = Make<EventFloat>(0.5f);
    event->step = {wait};
    event->startIndex = 0;
    auto asset = Make<QarnGameEvent>();
    // As with any event asset, the content comes from saved data and not from the event object
    // itself.
    asset->SetData(event->GetData()->GetDataFile("event"));
    auto events = Make<NewUIChoiceButtonEvents>();
    events->acceptEvent->Set(asset);

    auto object = UIHelper::CreateBaseObject("Choice", Rect(0, 0, 100, 30), box->worldObject);
    auto button = object->AddComponent<ButtonWidget>();
    auto component = object->AddComponent<UIChoiceButtonComponent>();
    component->Initialize(box, Make<ChoiceContent>(Make<DisplayContent>("Choice")), button, nullptr, 0, false, nullptr,
                          events);
    // Both calls must do nothing when their events are missing, and must not start the accept
    // event instead.
    component->Selected();
    component->Deselected();
    Step();
    EXPECT_FALSE(Qarn::Control()->Blocked()) << "no select or deselect event is set";
    component->Accepted();
    Step();
    EXPECT_TRUE(Qarn::Control()->Blocked());
    // Sixty frames outlast the half second of waiting, so the event has ended and the control is
    // free again.
    Step(60);
    EXPECT_FALSE(Qarn::Control()->Blocked());
}

TEST_F(ChoiceButtonTest, AButtonBackInThePoolLetsGoOfItsChoiceAndTheSelection) {
    auto box = Open();
    Step();
    auto model = WorldObject::CreateModel("Button");
    auto instance = UIHelper::InstantiateObject(model, "Choice", Rect(0, 0, 100, 30), box->worldObject);
    // Without this note the instance would not go to the pool with the box.
    box->uiComponent->AddModel(model, instance);
    auto button = instance->AddComponent<ButtonWidget>();
    auto component = instance->AddComponent<UIChoiceButtonComponent>();
    auto choice = Make<ChoiceContent>(Make<DisplayContent>("Choice"));
    // These two links lead from the choice to the button. They have to be cut on return, because
    // the choice may live longer than its use of the button.
    choice->choiceButtonComponent = component;
    choice->buttonTransform = RectangleTransform::Of(instance);
    component->Initialize(box, choice, button, ButtonClick([](int clicked) { chosen.Add(clicked); }), 0, false, nullptr,
                          nullptr);
    // Makes the button the selected object of the event system, a third reference that the return
    // must clear.
    component->Select();
    ASSERT_EQ(Qarn::GUI()->EventSystem()->Selected(), instance);

    box->uiComponent->ToPoolRecalculate();
    EXPECT_FALSE(Qarn::GUI()->EventSystem()->Selected());
    EXPECT_FALSE(choice->choiceButtonComponent);
    EXPECT_FALSE(choice->buttonTransform) << "the choice can no longer destroy a button that another box uses";
    // The button still exists in the pool, so the click arrives, but the callback of its last use
    // must be gone.
    Click(button, Engine::PointerButton::Left);
    EXPECT_TRUE(chosen.IsEmpty());
}

TEST_F(ChoiceButtonTest, AColourTintButtonAndAMarkedWidgetKeepTheirColourWhileTheBoxFlashes) {
    auto box = Open();
    Step();
    // The button keeps its default transition, a colour tint, which sets its colour instead of the
    // box.
    auto made = MakeButton(box, 0);
    auto plain = UIHelper::CreateImageForce(nullptr, nullptr, Rect(0, 0, 5, 5), box->worldObject);
    auto marked = UIHelper::CreateImageForce(nullptr, nullptr, Rect(0, 0, 5, 5), box->worldObject);
    // This component alone exempts the widget; otherwise it is the same as the plain image.
    marked->Object()->AddComponent<NoFlashComponent>();
    // The widgets are new to the box and have to be collected again before their colours are set.
    box->uiComponent->SetContentUpdated(true);
    box->flashColor = Color(1, 0, 0, 1);
    box->doFlash = true;
    // Applied directly, so no frame passes in which the flash could move on.
    box->uiComponent->UpdateColors();
    EXPECT_EQ(plain->Renderer()->color, Color(1, 0, 0, 1));
    EXPECT_NE(made.button->TargetWidget()->Renderer()->color, Color(1, 0, 0, 1));
    EXPECT_NE(marked->Renderer()->color, Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace QarnFramework
