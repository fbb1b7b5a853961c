#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_settings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class GUISettingsTest : public FrameworkTest {};

TEST_F(GUISettingsTest, OlderGUISettingsKeepTheirDragCancelKeyAndSelectionTooltip) {
    Start();
    auto data = Make<DataObject>();
    data->Set("dragCancelKeyID", 5);
    data->Set("selectionTooltip", true);
    auto settings = Make<MenuSettings>();
    settings->SetData(data);
    EXPECT_EQ(settings->dragCancelKey, 5);
    EXPECT_TRUE(settings->tooltip->selectionTooltip);
}

TEST_F(GUISettingsTest, MenuControlsKeepTheKeyTheyFoundFirst) {
    Start();
    auto controls = Make<MenuControls>();
    auto accept = controls->AcceptKey();
    EXPECT_EQ(accept, Qarn::InputKeys()->Get(3));
    controls->acceptKeyID = 4;
    EXPECT_EQ(controls->AcceptKey(), accept);
}

TEST_F(GUISettingsTest, OnlyTheReleaseOfAnAcceptingButtonAccepts) {
    Start();
    auto controls = Make<MenuControls>();
    struct Case {
        std::string button;
        bool accepts;
    };
    for (const auto& [button, accepts] :
         {Case{"MouseLeft", true}, Case{"MouseRight", false}, Case{"MouseMiddle", false}}) {
        PlayInput("0 click 10 10 " + button);
        EXPECT_EQ(controls->CheckClickAccept(), accepts) << button;
    }
    controls->acceptRightClick = true;
    PlayInput("0 click 10 10 MouseRight");
    EXPECT_TRUE(controls->CheckClickAccept());
}

TEST_F(GUISettingsTest, ALayerWithoutItsOwnScaleIsTheSharedSpaceAndTheLastFaderLayerCounts) {
    auto layers = Make<GUILayersSettings>();
    auto own = Make<QarnGUILayer>("own");
    own->useOwnScale = true;
    own->guiScaleMode = GUIScaleMode::NoScale;
    own->isScreenFader = true;
    auto full = Make<QarnGUILayer>("full");
    full->useFullScreen = true;
    full->useOwnScale = true;
    full->guiPadding = {100, 100, 100, 100};
    full->isScreenFader = true;
    layers->data.Add(Make<QarnGUILayer>("plain"));
    layers->data.Add(own);
    layers->data.Add(full);
    SetData(SettingsKind::GUILayersSettings, layers);
    Start();
    auto registry = Qarn::GUILayers();
    ASSERT_EQ(registry->Count(), 3);
    EXPECT_EQ(registry->Get(0)->GetPoint({123, 45}), Vector2(123, 45));
    EXPECT_EQ(registry->Get(2)->UIMatrix(), QarnCore::Instance()->UIMatrix())
        << "a full-screen layer has no own matrix";
    EXPECT_NE(registry->Get(1)->UIMatrix(), QarnCore::Instance()->UIMatrix());
    EXPECT_EQ(registry->Get(7), registry->Get(0));
    EXPECT_EQ(Qarn::GUI()->ScreenFaderLayerID(), 2);
}

}  // namespace
}  // namespace QarnFramework
