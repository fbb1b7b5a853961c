/*
 * Draws a health bar on both interfaces and compares the colours along it with what three states
 * of one combatant call for: untouched, hit, and hit with an attack previewed. The fixture writes
 * two status values and one kind of combatant, starts the framework and spawns the hero; the test
 * then puts a StatusBoxContent holding the bar into a box. Before each picture the content is
 * marked as new, so that Init gets past its early return and the bar is laid out from the current
 * state. AttackPreview supplies the two healths between which the bar changes colour.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/hud/core/hud_content.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/core/value_bar.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/hud/elements/preview_health_bar.h"
#include "framework/hud/elements/status_value_hud.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"
#include "support/picture_test.h"

namespace QarnFramework {

/// A HUD box that shows status elements of one combatant.
class StatusBoxContent : public HUDContent {
    QARN_DECLARE(StatusBoxContent);

public:
    List<Ref<HUDElement>> elements;
    Ref<Combatant> shown;

    StatusBoxContent() : HUDContent({}) {}

    void Init(Ref<GUIBox> owner) override {
        // Content that is not marked as new and already has a box keeps its layout. While box is
        // null the call goes through whatever the flag says.
        if (!NewContent() && box) {
            return;
        }
        box = owner;
        if (box->uiComponent) {
            box->uiComponent->ToPoolRecalculate();
        }
        // Lowered before the layout, so that a repeated Init does no work until
        // SetNewContent(true) is called again.
        SetNewContent(false);
        CalculateContent();
    }

protected:
    float LayOutContent(Rect frame, bool& any) override {
        laidOut.Clear();
        for (auto element : elements) {
            // Each layout wraps the elements afresh. Without the Clear above, a second layout
            // would hold the same bar twice.
            laidOut.Add(Make<MultiHUDContent>(element));
        }
        const float height = MultiHUDContent::LayOut(laidOut, frame, /*keepEmpty=*/false,
                                                     [this](MultiHUDContent& content, Rect area, Rect previous) {
                                                         // LayOut supplies the area and the previous one; the
                                                         // box and the combatant come from this object, which
                                                         // is why the callback captures it.
                                                         content.UpdateCombatant(box, shown, area, previous);
                                                     });
        for (auto content : laidOut) {
            // The flag is only raised here: a true handed in by the caller stays true, and one
            // content with labels is enough.
            any = any || content->HasLabels();
        }
        return height;
    }
};

QARN_CLASS(StatusBoxContent, HUDContent) {
    QARN_HOLDS(elements, shown);
}

/// The outcome of an attack, between two healths.
class AttackPreview : public Managed, public virtual IPreviewable {
    QARN_DECLARE(AttackPreview);

public:
    // Healths that remain after the attack, not damage: for a hero at 60, 20 and 40 stand for a
    // loss of 40 or of 20.
    int least = 0;
    int most = 0;

    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selection) override {
        auto preview = Make<StatusPreview>(combatant, selection);
        // Index 1 is Health, the second status value that SetUp lists; index 0 is its maximum.
        preview->statusValue->minValue[1] = least;
        preview->statusValue->maxValue[1] = most;
        return preview;
    }
};

QARN_CLASS(AttackPreview, Managed) {}

namespace {

const Color kRed(0.9f, 0.1f, 0.1f), kBlue(0.1f, 0.1f, 0.9f), kYellow(0.9f, 0.9f, 0.1f), kGreen(0.1f, 0.8f, 0.2f);

/// A health bar in a HUD box, drawn for real, off screen, on either interface. With QARN_PICTURES set to a folder,
/// the pictures are kept there to be looked at.
class StatusPictureTest : public PictureTest<StatusCombatantTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    void SetUp() override {
        DrawOn(GetParam());
        List<Ref<DataObject>> values;
        auto maximum = Make<StatusValueSetting>("Health max");
        maximum->maxValue = 9999;
        values.Add(maximum->GetData());
        auto health = Make<StatusValueSetting>("Health");
        health->type = StatusValueType::Consumable;
        // Refers to the first value in the list, "Health max", so the order of the two Add calls
        // matters.
        health->maxStatusID = 0;
        values.Add(health->GetData());
        auto data = Make<DataObject>();
        data->Set("data", values);
        SetFile(FileKey(SettingsKind::StatusValuesSettings),
                data->GetDataFile(FileKey(SettingsKind::StatusValuesSettings)));
        auto kind = Make<DataObject>();
        kind->Set("noStatusDevelopment", true);
        // One entry for each status value, in their order: 100 for the maximum, 0 for Health. The
        // first picture still expects a full bar.
        kind->Set("startValue", List<int>{100, 0});
        auto kinds = Make<DataObject>();
        kinds->Set("data", List<Ref<DataObject>>{kind});
        SetFile(FileKey(SettingsKind::CombatantsSettings),
                kinds->GetDataFile(FileKey(SettingsKind::CombatantsSettings)));
        Start();
        OpenWindow("HUD");
        for (auto color : {kRed, kBlue, kYellow, kGreen}) {
            auto setting = Make<ColorSetting>();
            setting->color = color;
            Qarn::Colors()->data.Add(setting);
        }
        hero = Spawn();
    }

    /// The colour at a point of the interface.

    static bool Near(Color a, Color b) {
        // Sums the differences of the three channels. The closest two of the bar's colours, red
        // and yellow, are 0.8 apart, so a tolerance of 0.15 forgives small shifts in drawing
        // without confusing one colour with another.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
    }

    /// The colours at 10, 30, 50 and 80 percent of the bar.
    List<Color> Along(Ref<Engine::Texture> picture) {
        List<Color> colors;
        for (float share : {0.1f, 0.3f, 0.5f, 0.8f}) {
            // The test's box runs from 300 to 1200; 10 units off either side leave 310 to 1190, a
            // width of 880. A share of 0.3 gives x = 574, and y = 280 is halfway down the box.
            colors.Add(At(picture, {310 + 880 * share, 280}));
        }
        return colors;
    }

    Ref<Combatant> hero;
};

TEST_P(StatusPictureTest, AHitAndAPreviewedAttackMoveTheHealthBar) {
    // Both interfaces run the same phases, so the prefix keeps their pictures apart by name.
    const std::string path = GetParam() == GUISystemType::NewUI ? "retained-" : "immediate-";
    auto setting = Qarn::GUIBoxes()->Get(0);
    // Set before Create(0) makes a box from this setting. Along relies on these numbers.
    setting->boxBounds = Rect(300, 240, 900, 80);
    auto box = Qarn::GUIBoxes()->Create(0);
    auto content = Make<StatusBoxContent>();
    content->shown = hero;
    content->elements = {PreviewHealthBar()};
    box->SetContent(content);
    box->InitIn();
    Step(2);
    struct Phase {
        const char* name;
        List<Color> want;
    };
    auto check = [&](const Phase& phase) {
        content->SetNewContent(true);
        const auto colors = Along(Picture(path + phase.name));
        for (int i = 0; i < colors.Count(); i++) {
            EXPECT_TRUE(Near(colors[i], phase.want[i]))
                << phase.name << ", point " << i << ": " << colors[i].r << " " << colors[i].g << " " << colors[i].b;
        }
    };
    check({"full", {kRed, kRed, kRed, kRed}});
    Add(hero, 1, -40);
    // 100 less 40 leaves 60, so the points at 10, 30 and 50 percent stay red and only the one at
    // 80 turns blue.
    check({"hit", {kRed, kRed, kRed, kBlue}});
    auto attack = Make<AttackPreview>();
    attack->least = 20;
    attack->most = 40;
    hero->Status()->SelectedShortcutChanged(Make<PreviewSelection>(hero, std::nullopt, attack, /*isTooltip=*/false));
    // Each point now falls into a band of its own: red up to 20, green from 20 to 40, yellow from
    // 40 to the current 60, and blue beyond.
    check({"preview", {kRed, kGreen, kYellow, kBlue}});
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, StatusPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
