/*
 * Drives a whole options screen on both interfaces, from scripted keys, clicks and typing to the
 * audio levels and variables they end in. The fixture gives an OptionsProbe five options; Open
 * turns them into the rows of a ValueInputContent, PlayInput feeds the box, and the box reports a
 * changed row by its index to the probe, which writes the target of the option with the same
 * index. The tests rely on the order of the options, as they select rows and read the inputs by
 * number. Frames have to pass between opening the box and checking it. A derived fixture reuses
 * the setup for checks on the engine widgets themselves.
 */
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/slider_widget.h"
#include "engine/gui/retained/text_input_widget.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/gui/retained/toggle_widget.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/inputs/game_option.h"
#include "framework/gui/inputs/number_value_inputs.h"
#include "framework/gui/inputs/options_probe.h"
#include "framework/gui/inputs/simple_value_inputs.h"
#include "framework/gui/inputs/value_input_content.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// Gives an option with a type and one name. Custom options still need a variable key, and an input
// type unless they are to become text rows.
Ref<GameOption> Option(GameOptionType type, const std::string& name) {
    auto option = Make<GameOption>();
    option->type = type;
    option->name = {name};
    return option;
}

/// An options box with a music volume, a sound volume in tenths, a toggle, a text and a cancel button, on either
/// interface. The retained one has models for its toggles, text fields and sliders.
class OptionsBoxTest : public FrameworkTest, public testing::WithParamInterface<GUISystemType> {
protected:
    // The settings go in before Start, so that the framework comes up with the interface under
    // test. The box setting and the skins are reached through the running framework and can be
    // changed only after it.
    OptionsBoxTest() {
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = GetParam();
        SetData(SettingsKind::MenuSettings, settings);
        Start();
        auto box = Qarn::GUIBoxes()->Get(0);
        box->name = "Options";
        box->boxBounds = Rect(100, 100, 800, 600);
        // Only the retained interface builds its fields from models; the immediate one draws them
        // itself and gets none here.
        if (GetParam() == GUISystemType::NewUI) {
            auto skins = Qarn::MenuSettings()->skins;
            skins->toggleInputModel->Set(Model<Engine::ToggleWidget>("Toggle Model"));
            skins->textInputModel->Set(Model<Engine::TextInputWidget>("Text Model"));
            skins->sliderInputModel->Set(Model<Engine::SliderWidget>("Slider Model"));
        }
        auto soundTenths = Option(GameOptionType::SoundVolume, "Sound");
        // The row counts in whole tenths, so a volume of 0.66 is entered as 7 and comes back as
        // 0.7.
        soundTenths->volumeAsInt = true;
        auto toggle = Option(GameOptionType::Custom, "Subtitles");
        toggle->inputType = GameVariableInputType::Bool;
        toggle->variableKey->value = "subtitles";
        // No input type is set, and the default gives a text row: the tests below cast this input
        // to StringValueInput.
        auto text = Option(GameOptionType::Custom, "Name");
        text->variableKey->value = "name";
        // The positions matter: 0 is the music, 1 the sound, 2 the toggle, 3 the text and 4 the
        // cancel button. Tests use these numbers as row selections and as indices into
        // probe->inputs.
        probe->options = {Option(GameOptionType::MusicVolume, "Music"), soundTenths, toggle, text,
                          Option(GameOptionType::Cancel, "Cancel")};
        // The probe writes to the handler that the tests read, so a change made in the box can be
        // checked without asking the box.
        probe->variables = variables;
    }

    // Builds a model with a rectangle, an image and the wanted widget, 200 by 30 in size. The
    // widget type is the only thing that differs between the three models.
    template <class Widget>
    static Ref<WorldObject> Model(const std::string& name) {
        auto model = WorldObject::CreateModel(name);
        model->AddComponent<RectangleTransform>()->sizeDelta = Vector2(200, 30);
        model->AddComponent<Engine::ImageWidget>();
        model->AddComponent<Widget>();
        return model;
    }

    // Looks the content up anew on each call, because a reopened box has another one. It needs an
    // open box: Closed clears probe->box.
    Ref<ValueInputContent> Content() const { return As<ValueInputContent>(probe->box->Content()); }

    Ref<OptionsProbe> probe = Make<OptionsProbe>();
    Ref<VariableHandler> variables = Make<VariableHandler>();
};

// Follows one visit from the first key to the cancel button. Music goes from 0.5 to 0.6 and sound
// from 7 tenths to 6, both before any acceptance, because the probe writes on every report. Cancel
// then calls ResetValue on all options, which also undoes the flipped toggle and leaves the
// untouched name as it was.
TEST_P(OptionsBoxTest, KeysChangeTheTargetsAtOnceAndCancelPutsThemBack) {
    auto audio = Qarn::Audio();
    audio->SetMusicVolume(0.5f);
    audio->SetSoundVolume(0.66f);
    variables->Set("name", std::string("Ada"));
    probe->Open();
    Step(2);
    PlayInput("0 press Right");
    EXPECT_FLOAT_EQ(audio->RealMusicVolume(), 0.6f);
    PlayInput("+0.3s press Down\n+0.3s press Left");
    EXPECT_EQ(Content()->Selection(), 1);
    EXPECT_FLOAT_EQ(audio->RealSoundVolume(), 0.6f) << "7 tenths less one";
    PlayInput("+0.3s press Down\n+0.3s press Return");
    EXPECT_TRUE(variables->GetBool("subtitles"));
    // Down to the cancel button, past the text field, and accept it. The axis repeats a held key only after its
    // timeout, so the presses wait for it.
    PlayInput("+0.3s press Down\n+0.3s press Down\n+0.3s press Return");
    // Accepting the cancel row only starts the closing; the count goes up when the box calls
    // Closed, some frames later.
    Step(3);
    EXPECT_EQ(probe->closings, 1);
    EXPECT_FLOAT_EQ(audio->RealMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->RealSoundVolume(), 0.7f) << "the tenths that the input started with";
    EXPECT_FALSE(variables->GetBool("subtitles"));
    EXPECT_EQ(variables->GetString("name"), "Ada");
}

TEST_P(OptionsBoxTest, AHundredReopeningsGrowNeitherThePoolNorTheLiveObjects) {
    // Calls Canceled directly instead of playing keys, which takes the same path through Cancel to
    // InitOut. The three steps let the box finish closing before the next one opens.
    auto openAndCancel = [&] {
        probe->Open();
        Step(2);
        probe->Canceled(probe->box);
        Step(3);
    };
    // The first rounds fill whatever is created once and kept, such as pooled objects. Counting
    // before them would make that look like growth.
    for (int i = 0; i < 5; i++) {
        openAndCancel();
    }
    const int objects = LiveCount<WorldObject>();
    const int managed = LiveCount<Managed>();
    for (int i = 0; i < 100; i++) {
        openAndCancel();
    }
    // 5 rounds to warm up and 100 measured ones, each closed exactly once.
    EXPECT_EQ(probe->closings, 105);
    EXPECT_EQ(LiveCount<WorldObject>(), objects);
    EXPECT_EQ(LiveCount<Managed>(), managed);
    // The rows of the last screen, which the owner still holds, may still know their box.
    EXPECT_LE(LiveCount<ValueInputContent>(), 1);
}

TEST_P(OptionsBoxTest, AClickAndATapOnTheToggleFlipItsTarget) {
    probe->Open();
    Step(3);
    auto toggle = As<BoolValueInput>(probe->inputs[2]);
    const Rect window = probe->box->windowRect;
    const Vector4 padding = probe->box->boxPadding;
    // Adds up three origins, as fieldRect is relative to the content, the content begins after the
    // padding, and the padding begins at the window's corner. The extra 8 puts the point inside
    // the field and not on its edge.
    const Vector2 point(window.x + padding.x + toggle->fieldRect.x + 8, window.y + padding.y + toggle->fieldRect.y + 8);
    // Input scripts speak in screen pixels while the box is laid out in interface units, so the
    // point goes through the interface matrix first.
    const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(point);
    const std::string at = ToString(pixel.x) + " " + ToString(pixel.y);
    // The pointer moves away afterwards so that it does not rest on the toggle during the next
    // checks.
    PlayInput("0 click " + at + "\n3 move 0 0");
    EXPECT_TRUE(variables->GetBool("subtitles"));
    EXPECT_EQ(Content()->Selection(), 2) << "the changed row is selected";
    PlayInput("+0.3s tap " + at + "\n3 move 0 0");
    EXPECT_FALSE(variables->GetBool("subtitles"));
}

TEST_P(OptionsBoxTest, APopupOpensAtAClickAndAnEntryClickedInItIsTaken) {
    auto popup = Make<PopupValueInput>(0, List<std::string>{"Low", "Middle", "High"}, "Quality", "");
    probe->Open();
    Step(2);
    // Replaces the content that Open made, while probe->options and probe->inputs keep their old
    // rows. A report from the popup at row 0 therefore reaches the music option with its own
    // input, and the test reads the result from the popup itself.
    probe->box->SetContent(
        Make<ValueInputContent>("", "", List<Ref<BaseValueInput>>{popup}, probe, Ref<IPortrait>(), 0));
    Step(3);
    auto click = [&](Vector2 point) {
        const Vector2 pixel = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(point);
        PlayInput("0 click " + ToString(pixel.x) + " " + ToString(pixel.y) + "\n3 move 0 0");
    };
    const Rect window = probe->box->windowRect;
    const Vector4 padding = probe->box->boxPadding;
    const Rect field = popup->fieldRect.Moved(window.Position() + Vector2(padding.x, padding.y));
    click(field.Position() + Vector2(10, field.height / 2));
    // The list must be open before its rectangle is used for the second click, so a failure ends
    // the test here.
    ASSERT_TRUE(popup->displayList);
    // The list lies over the box, one field high for each entry: on the immediate-mode interface a window, on the
    // retained one a panel of the content.
    const Rect list = GetParam() == GUISystemType::LegacyGUI
                          ? popup->viewRect
                          : popup->listRect.Moved(window.Position() + Vector2(padding.x, padding.y));
    // 2.5 field heights down is the middle of the third entry, which has index 2: entry 0 covers 0
    // to 1, entry 1 covers 1 to 2 and entry 2 covers 2 to 3.
    click(Vector2(list.x + 20, list.y + popup->fieldRect.height * 2.5f));
    EXPECT_FALSE(popup->displayList);
    EXPECT_EQ(popup->value, 2);
}

TEST_P(OptionsBoxTest, ATextRowKeepsTheCharacterLimitWhileTyping) {
    auto text = probe->options[3];
    // The limit is set before Open, because Open builds the inputs from the options.
    text->useCharacterLimit = true;
    text->characterLimit = 3;
    probe->Open();
    Step(3);
    // Selecting the row is enough to start editing on the retained interface, while the immediate
    // one waits for the accept key.
    Content()->SetSelection(3);
    Step();
    auto row = As<StringValueInput>(probe->inputs[3]);
    if (GetParam() == GUISystemType::LegacyGUI) {
        // The accept key gives the field the keyboard.
        PlayInput("0 press Return");
    } else {
        EXPECT_TRUE(row->inputField->IsEditing()) << "the selected field edits at once";
    }
    // Four characters against a limit of three: the "d" must be dropped while typing, so both the
    // row and the variable read "abc".
    PlayInput("+0.2s type abcd\n+0.2s press Return\n3 move 0 0");
    EXPECT_EQ(As<StringValueInput>(probe->inputs[3])->value, "abc");
    EXPECT_EQ(variables->GetString("name"), "abc");
    EXPECT_EQ(Engine::ImmediateGUI::FocusedControl(), "") << "the return key leaves the field";
    if (row->inputField) {
        EXPECT_FALSE(row->inputField->IsEditing());
    }
}

TEST_P(OptionsBoxTest, AKeyStepOrAFlipIsReportedOnce) {
    // An option that adds what is entered shows every extra report in its target.
    auto gold = Option(GameOptionType::Custom, "Gold");
    // With Add, the entered number is added to the variable instead of replacing it. An entered 1
    // that is reported once gives 1; reported twice it would give 2.
    gold->inputType = GameVariableInputType::Float;
    gold->floatOperator = FormulaOperator::Add;
    gold->variableKey->value = "gold";
    gold->minValue = Make<FloatValue>(0.0f);
    gold->maxValue = Make<FloatValue>(10.0f);
    auto whole = Option(GameOptionType::Custom, "Gems");
    whole->inputType = GameVariableInputType::Float;
    // The same option with whole numbers, so that the integer row is checked for double reports as
    // well as the decimal one.
    whole->asInt = true;
    whole->floatOperator = FormulaOperator::Add;
    whole->variableKey->value = "gems";
    whole->minValue = Make<FloatValue>(0.0f);
    whole->maxValue = Make<FloatValue>(10.0f);
    // The right side is read before the assignment, so the toggle is still found at index 2, and
    // it keeps that index in the new list.
    probe->options = {gold, whole, probe->options[2]};
    probe->Open();
    Step(2);
    PlayInput("0 press Right");
    EXPECT_FLOAT_EQ(variables->GetFloat("gold"), 1);
    PlayInput("+0.3s press Down\n+0.3s press Right");
    EXPECT_EQ(Content()->Selection(), 1);
    EXPECT_FLOAT_EQ(variables->GetFloat("gems"), 1);
    // The toggle has no sum to give an extra report away, so its reports are counted directly.
    // Counting begins after the number rows are done.
    int reports = 0;
    probe->onChange = [&](int) { reports++; };
    PlayInput("+0.3s press Down\n+0.3s press Return\n+0.3s press Right");
    EXPECT_EQ(Content()->Selection(), 2);
    EXPECT_EQ(reports, 2) << "the accept key and the step flip the toggle once each";
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, OptionsBoxTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

/// The retained interface alone: the fields are engine widgets.
class RetainedInputsTest : public OptionsBoxTest {};

// Recalculate lays the rows out again while the box is open. The test holds on to the same two
// inputs throughout: their world objects must still exist and be active after three layouts, and a
// change made on the widget must still travel through the row and the box to the variable.
TEST_P(RetainedInputsTest, ToggleAndTextFieldsSurviveANewLayout) {
    probe->Open();
    Step(2);
    auto toggle = As<BoolValueInput>(probe->inputs[2]);
    auto text = As<StringValueInput>(probe->inputs[3]);
    ASSERT_TRUE(toggle->worldObject);
    ASSERT_TRUE(text->worldObject);
    for (int i = 0; i < 3; i++) {
        Content()->Recalculate();
        Step(3);
        ASSERT_TRUE(toggle->worldObject) << "layout " << i;
        ASSERT_TRUE(text->worldObject) << "layout " << i;
        EXPECT_TRUE(toggle->worldObject->IsActiveInHierarchy());
        EXPECT_TRUE(text->worldObject->IsActiveInHierarchy());
    }
    // The widgets still report to the box after the layouts.
    toggle->toggle->SetOn(true);
    EXPECT_TRUE(variables->GetBool("subtitles"));
    text->inputField->SetText("Grace");
    EXPECT_EQ(variables->GetString("name"), "Grace");
}

// Moves the slider as a drag would and checks both the row's value and the handle, which has to
// jump back to the accepted value.
TEST_P(RetainedInputsTest, ASliderDragIsLimitedAndSnappedTowardsTheValue) {
    auto input = Make<IntValueInput>(10, 0, 100, 5, "Points", "", Ref<NumberInputSettings>());
    input->SetMinMax(0, 10, /*allowDecrease=*/false, 100, 40, /*allowIncrease=*/true);
    // One option is enough to give row 0 an entry in probe->options and probe->inputs; without it
    // the probe would index empty lists when the slider reports.
    probe->options = {Option(GameOptionType::Custom, "Unused")};
    probe->Open();
    auto box = probe->box;
    box->SetContent(Make<ValueInputContent>("", "", List<Ref<BaseValueInput>>{input}, probe, Ref<IPortrait>(), 0));
    Step(3);
    ASSERT_TRUE(input->slider);
    struct Case {
        float dragged;
        int value;
    };
    // The cases build on each other. From 10, a drag to 23 keeps two whole steps of 5 and gives
    // 20. A drag to 7 leaves 20, as decreasing is not allowed. A drag to 80 stops at 40, the limit
    // passed to SetMinMax.
    for (auto [dragged, value] : {Case{23, 20}, Case{7, 20}, Case{80, 40}}) {
        input->slider->SetValue(dragged);
        EXPECT_EQ(input->value, value) << dragged;
        EXPECT_FLOAT_EQ(input->slider->Value(), static_cast<float>(value)) << dragged;
    }
}

TEST_P(RetainedInputsTest, APopupSteppedByKeysShowsItsNewEntry) {
    auto popup = Make<PopupValueInput>(0, List<std::string>{"Low", "Middle", "High"}, "Quality", "");
    probe->options = {Option(GameOptionType::Custom, "Unused")};
    probe->Open();
    probe->box->SetContent(
        Make<ValueInputContent>("", "", List<Ref<BaseValueInput>>{popup}, probe, Ref<IPortrait>(), 0));
    Step(3);
    ASSERT_TRUE(popup->worldObject);
    // The field's own text widget only catches the pointer; the entry is written by the label beneath it.
    auto shown = [&] {
        for (auto text : popup->worldObject->GetComponentsInChildren<Engine::TextWidget>(/*includeInactive=*/true)) {
            if (text->Object() != popup->worldObject) {
                return text->text;
            }
        }
        return std::string("<none>");
    };
    EXPECT_EQ(shown(), "Low");
    PlayInput("0 press Right");
    EXPECT_EQ(popup->value, 1);
    EXPECT_EQ(shown(), "Middle");
    // -1 names no entry; the click with 2 then takes "High". The label has to follow this path as
    // it follows the keys.
    popup->PopupClick(-1);
    popup->PopupClick(2);
    EXPECT_EQ(shown(), "High");
}

// Runs the tests declared with RetainedInputsTest and not those of its base fixture, since a
// parameterized suite is registered by its own name.
INSTANTIATE_TEST_SUITE_P(Retained, RetainedInputsTest, testing::Values(GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
