/*
 * Renders an options box off screen and compares pictures pixel by pixel, which catches a box that
 * works but is not drawn. The fixture sets up the drawing, the window and coloured field models;
 * the test then takes one picture before the box opens, one with it open and one after two key
 * presses. Only differences between pictures of the same run are checked, so no stored reference
 * picture is needed.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/slider_widget.h"
#include "engine/gui/retained/text_input_widget.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/gui/retained/toggle_widget.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/inputs/game_option.h"
#include "framework/gui/inputs/options_probe.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/variable_handler.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// An options box drawn for real, off screen, on either interface. With QARN_PICTURES set to a folder, the pictures
/// are kept there to be looked at.
class OptionsPictureTest : public PictureTest<FrameworkTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    // The interface is chosen before Start, and the window is opened once the framework runs. The
    // skins and the box setting come last, as they are reached through the running framework.
    OptionsPictureTest() {
        DrawOn(GetParam());
        Start();
        OpenWindow("Options");
        auto skins = Qarn::MenuSettings()->skins;
        // A stretched, plainly coloured frame behind the content makes the box itself visible in
        // the picture.
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.2f, 0.25f, 0.4f);
        skins->contentBoxModel->Set(frame);
        skins->toggleInputModel->Set(FieldModel<Engine::ToggleWidget>("Toggle Model", Color(0.9f, 0.8f, 0.2f)));
        skins->sliderInputModel->Set(FieldModel<Engine::SliderWidget>("Slider Model", Color(0.3f, 0.8f, 0.4f)));
        skins->textInputModel->Set(FieldModel<Engine::TextInputWidget>("Text Model", Color(0.95f, 0.95f, 0.95f)));
        auto box = Qarn::GUIBoxes()->Get(0);
        box->boxBounds = Rect(360, 190, 1200, 700);
        box->lineSpacing = 30;
    }

    // Each kind of field gets a colour of its own, so that the rows can be told apart when the
    // pictures are looked at.
    template <class Widget>
    static Ref<WorldObject> FieldModel(const std::string& name, Color color) {
        auto model = WorldObject::CreateModel(name);
        model->AddComponent<RectangleTransform>()->sizeDelta = Vector2(300, 60);
        model->AddComponent<ImageWidget>()->color = color;
        model->AddComponent<Widget>();
        return model;
    }

    static Ref<GameOption> Option(GameOptionType type, const std::string& name) {
        auto option = Make<GameOption>();
        option->type = type;
        option->name = {name};
        return option;
    }
};

TEST_P(OptionsPictureTest, AnOptionsBoxShowsItsRowsAndFollowsAChange) {
    // The prefix keeps the pictures of the two interfaces from overwriting each other, as both
    // runs use the same names after it.
    const std::string path = GetParam() == GUISystemType::NewUI ? "retained" : "immediate";
    Qarn::Audio()->SetMusicVolume(0.3f);
    auto probe = Make<OptionsProbe>();
    probe->variables = Make<VariableHandler>();
    // Letters beyond ASCII make the text row draw accented glyphs too.
    probe->variables->Set("player", std::string("Åsa Ñúñez"));
    auto toggle = Option(GameOptionType::Custom, "Untertitel");
    toggle->inputType = GameVariableInputType::Bool;
    toggle->variableKey->value = "subtitles";
    auto name = Option(GameOptionType::Custom, "Name");
    name->variableKey->value = "player";
    probe->options = {Option(GameOptionType::MusicVolume, "Musik"), toggle, name,
                      Option(GameOptionType::Cancel, "Abbrechen")};
    // Taken before Open, so that whatever the window shows without a box cancels out in the
    // comparison.
    const auto empty = Picture(path + "-options-empty");
    probe->Open();
    Step(3);
    const auto shown = Picture(path + "-options");
    // Two steps of 0.1 take the music from 0.3 to 0.5. The pause lets the axis accept the second
    // press.
    PlayInput("0 press Right\n+0.3s press Right");
    EXPECT_FLOAT_EQ(Qarn::Audio()->RealMusicVolume(), 0.5f);
    const auto changed = Picture(path + "-options-changed");
    // The box must change more than a handful of pixels. For the later change a single pixel is
    // enough, since a slider and a number alter only a small area.
    EXPECT_GT(DifferingPixels(shown, empty), 100) << "the box and its rows are drawn";
    EXPECT_GT(DifferingPixels(changed, shown), 0) << "the slider and its number follow the change";
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, OptionsPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
