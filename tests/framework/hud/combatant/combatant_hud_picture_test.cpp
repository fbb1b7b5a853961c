#include "engine/render/texture.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/combatants/status_combatant_test.h"
#include "framework/core/data/data_object.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/hud/core/hud_setting.h"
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

/// An attack on one member of the party that leaves it 20 to 40 health.
class PartyAttackPreview : public Managed, public virtual IPreviewable {
    QARN_DECLARE(PartyAttackPreview);

public:
    Ref<Combatant> target;

    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selection) override {
        if (combatant != target) {
            return {};
        }
        auto preview = Make<StatusPreview>(combatant, selection);
        preview->statusValue->minValue[1] = 20;
        preview->statusValue->maxValue[1] = 40;
        return preview;
    }
};

QARN_CLASS(PartyAttackPreview, Managed) {
    QARN_HOLDS(target);
}

namespace {

const Color kRed(0.9f, 0.1f, 0.1f), kBlue(0.1f, 0.1f, 0.9f), kYellow(0.9f, 0.9f, 0.1f), kGreen(0.1f, 0.8f, 0.2f);

/// The party's health bars in a row of combatant HUD boxes, one box under the other, drawn for real, off screen, on
/// either interface. With QARN_PICTURES set to a folder, the pictures are kept there to be looked at.
class CombatantHUDPictureTest : public PictureTest<StatusCombatantTest>,
                                public testing::WithParamInterface<GUISystemType> {
protected:
    void SetUp() override {
        DrawOn(GetParam());
        auto maximum = Make<StatusValueSetting>("Health max");
        maximum->maxValue = 9999;
        auto health = Make<StatusValueSetting>("Health");
        health->type = StatusValueType::Consumable;
        health->maxStatusID = 0;
        SetEntries(SettingsKind::StatusValuesSettings, {maximum->GetData(), health->GetData()});
        auto kind = Make<DataObject>();
        kind->Set("noStatusDevelopment", true);
        kind->Set("startValue", List<int>{100, 0});
        SetEntries(SettingsKind::CombatantsSettings, {kind});
        auto boxes = Make<GUIBoxesSettings>();
        auto box = Make<GUIBoxSetting>();
        box->boxBounds = Rect(300, 240, 900, 80);
        boxes->data = {box};
        SetData(SettingsKind::GUIBoxesSettings, boxes);
        Start();
        OpenWindow("Party HUD");
        for (auto color : {kRed, kBlue, kYellow, kGreen}) {
            auto setting = Make<ColorSetting>();
            setting->color = color;
            Qarn::Colors()->data.Add(setting);
        }
        // The HUD comes with the framework's next recreation of its HUDs, once the colours are there.
        Qarn::HUDs()->data = {PartyHUD()};
        Qarn::Game()->SetRunning(true);
        auto party = Qarn::Game()->ActiveGroup();
        for (int i = 0; i < 2; i++) {
            auto member = Spawn();
            party->Join(member, /*showNotification=*/false, /*showConsole=*/false);
            members.Add(member);
        }
        Qarn::GUI()->RecreateHUDs();
        Step(3);
    }

    void SetEntries(SettingsKind settingsKind, const List<Ref<DataObject>>& stored) {
        auto data = Make<DataObject>();
        data->Set("data", stored);
        SetFile(FileKey(settingsKind), data->GetDataFile(FileKey(settingsKind)));
    }

    /// A box for each member of the party with its health as a bar: red what is left, blue what is lost, and in a
    /// preview yellow what will surely be lost and green what may be.
    static Ref<HUDSetting> PartyHUD() {
        auto element = PreviewHealthBar();
        auto kind = Make<UI::CombatantHUDSetting>();
        kind->player = true;
        kind->playerBattleGroup = false;
        kind->gameState = Make<GameState>();
        kind->element = {element};
        kind->layout->offset = Vector2(0, 200);
        auto hud = Make<HUDSetting>("Party");
        hud->type = HUDType::Combatant;
        hud->settings = kind;
        return hud;
    }

    Ref<Engine::Texture> Picture(const std::string& name) {
        return PictureTest::Picture((GetParam() == GUISystemType::NewUI ? "retained-party-" : "immediate-party-") +
                                    name);
    }

    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
    }

    /// The colours at 10, 30, 50 and 80 percent of the bar of member `row`.
    static List<Color> Along(Ref<Engine::Texture> picture, int row) {
        List<Color> colors;
        for (float share : {0.1f, 0.3f, 0.5f, 0.8f}) {
            colors.Add(At(picture, Vector2(310 + 880 * share, 280 + 200 * static_cast<float>(row))));
        }
        return colors;
    }

    List<Ref<Combatant>> members;
};

TEST_P(CombatantHUDPictureTest, AHitAndAPreviewedAttackMoveThePartysBars) {
    struct Phase {
        const char* name;
        List<Color> first;
        List<Color> second;
    };
    auto check = [&](const Phase& phase) {
        const auto picture = Picture(phase.name);
        for (int row = 0; row < 2; row++) {
            const auto colors = Along(picture, row);
            const auto& want = row == 0 ? phase.first : phase.second;
            for (int i = 0; i < colors.Count(); i++) {
                EXPECT_TRUE(Near(colors[i], want[i])) << phase.name << ", member " << row << ", point " << i << ": "
                                                      << colors[i].r << " " << colors[i].g << " " << colors[i].b;
            }
        }
    };
    const List<Color> full{kRed, kRed, kRed, kRed};
    check({"full", full, full});
    // Each change reaches the boxes through what they listen to; nothing lays them out by hand.
    Add(members[1], 1, -40);
    Step(2);
    check({"hit", full, {kRed, kRed, kRed, kBlue}});
    auto attack = Make<PartyAttackPreview>();
    attack->target = members[0];
    Qarn::GUI()->Tooltip()->SetPreview(
        Make<PreviewSelection>(members[1], List<Ref<Combatant>>{members[0]}, attack, /*isTooltip=*/false));
    Step(2);
    check({"preview", {kRed, kGreen, kYellow, kYellow}, {kRed, kRed, kRed, kBlue}});
    Qarn::GUI()->Tooltip()->SetPreview({});
    Step(2);
    check({"after", full, {kRed, kRed, kRed, kBlue}});
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, CombatantHUDPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
