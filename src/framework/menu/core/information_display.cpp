#include "framework/menu/core/information_display.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/information/information_hud_content.h"
#include "framework/hud/information/information_hud_setting.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(InformationPage, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(useTitle, autoUpdate, updateInterval, updateByInventory, updateByVariables, updateByGroup, useHUD,
                informationElement);
}

QARN_CLASS(InformationDisplay, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(pageKeys, page);
}

Ref<GUIBoxContent> InformationPage::GetContent(Ref<IChoice> parent) const {
    List<Ref<HUDText>> elements = informationElement;
    if (useHUD) {
        auto hud = Qarn::HUDs()->Get(hudID);
        auto information = hud && hud->type == HUDType::Information ? As<UI::InformationHUDSetting>(hud->settings)
                                                                    : Ref<UI::InformationHUDSetting>();
        elements = information ? information->element : List<Ref<HUDText>>();
    }
    auto content = Make<InformationHUDContent>(elements);
    content->SetUpdate(autoUpdate ? updateInterval : -1, updateByInventory, updateByVariables, updateByGroup);
    content->SetName(useTitle ? title.GetOr(Qarn::Game()->Language()) : std::string());
    content->SetControlInterface(parent);
    return content;
}

// Older data kept the page key settings in the display itself.
void InformationDisplay::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (data->Contains<bool>("usePageKeys")) {
        pageKeys->SetData(data);
    }
}

}  // namespace QarnFramework
