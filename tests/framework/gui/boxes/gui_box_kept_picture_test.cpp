/*
 * Checks that a box on the immediate-mode interface is drawn again from its kept quads as long as
 * nothing it shows has changed, and drawn anew as soon as something has. Frame draws the box into
 * the overlay and returns the quads, and the content's picture counts how often it was drawn again
 * from what it kept. Each case compares the frame after a change with one drawn from scratch, so a
 * kept picture that misses a change shows up as a difference or in the count. A second test drives
 * a kept picture directly, with and without a button in it.
 */
#include "engine/gui/display_content.h"
#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_context.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/immediate/kept_picture.h"
#include "engine/gui/text/font.h"
#include "engine/gui/text/glyph_atlas.h"
#include "engine/gui/text/typeface.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/header_content.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/text/multi_content.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

using Engine::DrawQuad;
using Engine::GUISkin;
namespace IMGUI = Engine::ImmediateGUI;

/// A message box on the immediate-mode interface, drawn frame after frame from what it kept while nothing that it
/// shows changes.
class GUIBoxKeptPictureTest : public FrameworkTest {
public:
    GUIBoxKeptPictureTest() {
        // Fixed glyph sizes of 10 by 20 make the text layout independent of a real font. The pitch
        // is global, so the destructor takes it back.
        Engine::SetFixedPitch(Vector2(10, 20));
        auto colors = Make<ColorsSettings>();
        colors->data = {Make<ColorSetting>("Text", Color(0.25f, 0.5f, 0.75f, 1)),
                        Make<ColorSetting>("Shadow", Color::Black())};
        // The registry is handed over before Start. Its first colour is the one that a case below
        // changes through Qarn::Colors().
        SetData(SettingsKind::ColorsSettings, colors);
        Start();
        skin->font = Make<Engine::Font>();
        skin->box = Make<Engine::ControlStyle>();
        skin->box->background = Make<Texture>(12, 12);
        // A border on all four sides splits the frame into nine quads, so a change of the border
        // moves corners and texture coordinates.
        skin->box->border = Vector4(4, 4, 4, 4);
        skin->label = Make<Engine::ControlStyle>();
        skin->label->padding = Vector4(1, 2, 3, 4);
        Qarn::MenuSettings()->skins->skin->Set(skin);
        auto inactive = Qarn::GUI()->Settings()->inactive;
        // Both switches are on so that losing or gaining the focus, and a change of cColor, alter
        // what is drawn.
        inactive->setBC = inactive->setCC = true;
        setting = Qarn::GUIBoxes()->Get(0);
        setting->boxBounds = Rect(100, 80, 400, 120);
        // A text that is still typing is not kept, so typing stays off except in the case that
        // tests it.
        setting->useTextTyping = false;
        box = Qarn::GUIBoxes()->Create(0);
        content = Make<DialogueContent>("Hero strikes the slime", "", std::nullopt, nullptr);
        box->SetContent(content);
    }

    ~GUIBoxKeptPictureTest() override { Engine::SetFixedPitch(std::nullopt); }

    /// The overlay's quads after a frame that shows the box, as the game's interface draws it.
    std::vector<DrawQuad> Frame() {
        auto& overlay = Engine::Graphics::Overlay();
        overlay.Clear();
        if (clip) {
            // Pushed after Clear and before the frame, the clip applies to all that the box draws.
            overlay.PushClip(*clip);
        }
        Engine::GUIContext::Get().RunFrame([&] {
            IMGUI::SetMatrix(matrix);
            box->ShowGUI();
        });
        // The quads are returned by value, so an earlier frame can still be compared after the
        // overlay has been cleared for the next.
        return overlay.Quads();
    }

    /// A header with a title laid out at the top of the content.
    static Ref<HeaderContent> Header(const std::string& title) {
        auto header = Make<HeaderContent>(title, "", "");
        // The label is set by hand, so the header has something to draw without a layout pass of
        // its own.
        header->titleLabel =
            Make<MultiContent>(title, nullptr, nullptr, Rect(0, 0, 200, 20), 0, HorizontalTextAlignment::Left,
                               VerticalTextAlignment::Top, BoxHeightAdjustment::Auto, false, TextFormat(0, 1), nullptr);
        return header;
    }

    int TimesDrawnAgain() { return content->Picture().TimesDrawnAgain(); }

    static void ExpectSame(const std::vector<DrawQuad>& drawn, const std::vector<DrawQuad>& fresh) {
        // A failed ASSERT leaves this helper and not the calling test. It stops the loop from
        // reading past the shorter list.
        ASSERT_EQ(drawn.size(), fresh.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            SCOPED_TRACE(i);
            // The quads must match exactly, since a replay should return the same values and not
            // merely close ones.
            EXPECT_EQ(drawn[i].corners, fresh[i].corners);
            EXPECT_EQ(drawn[i].texCoords, fresh[i].texCoords);
            EXPECT_EQ(drawn[i].color, fresh[i].color);
            EXPECT_EQ(drawn[i].texture, fresh[i].texture);
            EXPECT_EQ(drawn[i].material, fresh[i].material);
            EXPECT_EQ(drawn[i].alphaBlend, fresh[i].alphaBlend);
            EXPECT_EQ(drawn[i].clip, fresh[i].clip);
        }
    }

    Ref<GUISkin> skin = Make<GUISkin>();
    Ref<GUIBoxSetting> setting;
    Ref<GUIBox> box;
    Ref<DialogueContent> content;
    Matrix4 matrix;
    // While this is empty, Frame draws without a clip.
    std::optional<Rect> clip;
};

TEST_F(GUIBoxKeptPictureTest, EachChangeOfWhatTheBoxShowsDrawsItAnewAndThenItIsDrawnAgainAsKept) {
    struct Case {
        const char* name;
        // The steps reach the fixture through a reference to its own class. With protected members
        // the lambdas in the derived test class could not do that, so the members are public.
        std::function<void(GUIBoxKeptPictureTest&)> setup;
        std::function<void(GUIBoxKeptPictureTest&)> change;
        /// What is drawn anew in every repaint is not kept after the change.
        bool keptAfter = true;
    };
    auto none = [](GUIBoxKeptPictureTest&) {};
    auto focus = [](GUIBoxKeptPictureTest& test) { Qarn::GUI()->SetFocus(test.box); };
    // In each case, setup prepares the state in which the picture is first kept, and change then
    // alters one thing that the box shows. The cases that give no last value expect the picture to
    // be kept again afterwards.
    const std::vector<Case> cases = {
        {"the box's colour", none, [](auto& test) { test.box->color = Color(1, 1, 1, 0.5f); }},
        {"a flash", none,
         [](auto& test) {
             test.box->doFlash = true;
             test.box->flashColor = Color::Red();
         }},
        {"the flash's colour",
         [](auto& test) {
             // The flash is already on before the first frame, so the change is its colour alone
             // and not the switch.
             test.box->doFlash = true;
             test.box->flashColor = Color::Red();
         },
         [](auto& test) { test.box->flashColor = Color(0, 1, 0, 1); }},
        {"the focus lost", focus, [](auto&) { Qarn::GUI()->SetFocus(nullptr); }},
        {"the focus gained", none, focus},
        {"the inactive colours", none, [](auto&) { Qarn::GUI()->Settings()->inactive->cColor = Color(1, 0, 1, 1); }},
        {"the box's place", none, [](auto& test) { test.box->SetBasePosition(130, 90); }},
        {"its frame left out", none, [](auto& test) { test.setting->showBox = false; }},
        {"the frame's border", none, [](auto& test) { test.skin->box->border.x = 6; }},
        {"the frame's picture", none, [](auto& test) { test.skin->box->background = Make<Texture>(16, 16); }},
        {"the label style's padding", none, [](auto& test) { test.skin->label->padding.x = 6; }},
        {"the label style's alignment", none,
         [](auto& test) { test.skin->label->alignment = Engine::TextAnchor::MiddleRight; }},
        {"the label style replaced", none,
         [](auto& test) {
             // Here the style object itself is exchanged, whereas the cases above alter the same
             // object in place. Both ways must be noticed.
             test.skin->label = test.skin->label->Clone();
             test.skin->label->padding.y = 5;
         }},
        {"the skin's font", none, [](auto& test) { test.skin->font = Make<Engine::Font>(); }},
        {"the text", none,
         [](auto& test) { test.content->Update("Slime strikes back", "", std::nullopt, 0, {}, true); }},
        {"the text's registered colour", none, [](auto&) { Qarn::Colors()->Get(0)->color = Color::Red(); }},
        {"a header", none, [](auto& test) { test.content->SetHeader(Header("Turn two")); }},
        {"the header's text", [](auto& test) { test.content->SetHeader(Header("Turn two")); },
         [](auto& test) { test.content->Header()->titleLabel = Header("Turn three")->titleLabel; }},
        {"the interface's matrix", none, [](auto& test) { test.matrix = Matrix4::Translate(Vector3(5, 7, 0)); }},
        {"the clip", none, [](auto& test) { test.clip = Rect(0, 0, 300, 150); }},
        {"the screen's size", none, [](auto&) { Engine::Screen::SetResolution(1024, 600); }},
        {"the glyph atlas", none, [](auto&) { Engine::GlyphAtlas::Reset(); }},
        {"the fixed pitch", none, [](auto&) { Engine::SetFixedPitch(Vector2(12, 20)); }},
        {"the scroll position",
         [](auto& test) {
             test.setting->heightAdjustment = BoxHeightAdjustment::Scroll;
             // The height adjustment was changed after the content was set, so the content is
             // marked new to be laid out for scrolling.
             test.content->SetNewContent(true);
         },
         [](auto& test) { test.content->SetScroll(Vector2(0, 8)); }},
        {"a text that types", none,
         [](auto& test) {
             test.setting->useTextTyping = true;
             // The text is updated after typing is switched on, so there is a new text to type.
             test.content->Update("Slime strikes back", "", std::nullopt, 0, {}, true);
         },
         false},
        {"choices", none,
         [](auto& test) {
             // Choices are controls, and what declares a control is drawn in every repaint.
             test.content->UpdateChoice(List<Ref<ChoiceContent>>{Make<ChoiceContent>(Make<DisplayContent>("Fight")),
                                                                 Make<ChoiceContent>(Make<DisplayContent>("Flee"))},
                                        true);
         },
         false},
    };
    for (const auto& [name, setup, change, keptAfter] : cases) {
        SCOPED_TRACE(name);
        // Cases change global and shared state, which is put back here before the next one. The
        // skin's font and the frame's texture keep their replacements; a case needs a steady
        // start, not the same one as the others.
        Engine::Screen::Reset();
        Engine::SetFixedPitch(Vector2(10, 20));
        GUIBoxKeptPictureTest& test = *this;
        test.matrix = {};
        test.clip.reset();
        skin->box->border = Vector4(4, 4, 4, 4);
        skin->label = Make<Engine::ControlStyle>();
        skin->label->padding = Vector4(1, 2, 3, 4);
        Qarn::Colors()->Get(0)->color = Color(0.25f, 0.5f, 0.75f, 1);
        Qarn::GUI()->Settings()->inactive->cColor = Color(0.5f, 0.5f, 0.5f, 1);
        Qarn::GUI()->SetFocus(nullptr);
        setting->showBox = true;
        setting->useTextTyping = false;
        setting->heightAdjustment = BoxHeightAdjustment::Auto;
        box = Qarn::GUIBoxes()->Create(0);
        // A new content brings a new picture whose count starts at 0, on which the counts of 1 and
        // 2 below rest.
        content = Make<DialogueContent>("Hero strikes the slime", "", std::nullopt, nullptr);
        box->SetContent(content);
        setup(test);

        // The first frame draws the box and keeps it, and the second is served from what was kept,
        // which makes the count 1.
        const auto first = Frame();
        // Without any quads the comparisons below would pass while showing nothing.
        ASSERT_FALSE(first.empty());
        ExpectSame(Frame(), first);
        ASSERT_EQ(TimesDrawnAgain(), 1) << "an unchanged box is drawn from what it kept";

        change(test);
        const auto drawn = Frame();
        EXPECT_EQ(TimesDrawnAgain(), 1) << "the change draws the box anew";
        // Forget drops the kept quads but not the count. The next frame is therefore drawn from
        // scratch and shows what the changed box should look like.
        content->Picture().Forget();
        const auto fresh = Frame();
        ExpectSame(drawn, fresh);
        ExpectSame(Frame(), fresh);
        // The last frame is served from the kept picture and raises the count to 2, unless the box
        // now shows something that is never kept.
        EXPECT_EQ(TimesDrawnAgain(), keptAfter ? 2 : 1);
    }
    Engine::Screen::Reset();
}

TEST_F(GUIBoxKeptPictureTest, WhatDeclaresAControlOrReadsThePointerIsNeverKept) {
    // A frame that holds a button: its look follows the pointer, and its place in the order of the controls counts.
    auto kept = std::make_shared<Engine::KeptPicture>();
    auto draw = [&](bool button) {
        Engine::Graphics::Overlay().Clear();
        Engine::GUIContext::Get().RunFrame([&] {
            // DrawAgain replays the kept quads if the key is the same as before; otherwise it
            // returns false and the body draws and ends with Keep. The key here is constant, so a
            // frame that is not replayed cannot be due to a changed key.
            if (!kept->DrawAgain([](Engine::PictureKey& key) {
                    key.Add(1);
                    return true;
                })) {
                IMGUI::Box(Rect(10, 10, 50, 20), skin->box);
                if (button) {
                    IMGUI::Button(Rect(10, 40, 50, 20), "", skin->box);
                }
                kept->Keep();
            }
        });
    };
    draw(false);
    draw(false);
    EXPECT_EQ(kept->TimesDrawnAgain(), 1);
    // This throws away the picture without the button, which the constant key would otherwise
    // match.
    kept->Forget();
    draw(true);
    draw(true);
    draw(true);
    // Three frames with the button add no replay, so the count is still the 1 from before.
    EXPECT_EQ(kept->TimesDrawnAgain(), 1);
    // The overlay holds the last frame alone: nine quads for the box and nine for the button,
    // which share the bordered style.
    EXPECT_EQ(Engine::Graphics::Overlay().Quads().size(), 2 * 9);
}

}  // namespace
}  // namespace QarnFramework
