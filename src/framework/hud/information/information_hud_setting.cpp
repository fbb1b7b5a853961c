#include "framework/hud/information/information_hud_setting.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/elements/hud_text.h"
#include "framework/hud/information/information_hud_content.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

QARN_CLASS(InformationHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(emptyElements, hideEmptyHUD, autoUpdate, updateInterval, updateByInventory, updateByVariables,
                updateByGroup, minUpdateTimeout, useLayout, layout, useTitle, gameState, variableCondition, image,
                element);
}

void InformationHUDSetting::SetData(Ref<DataObject> data) {
    BaseHUDSetting::SetData(data);
    // Older projects kept the images flat in the kind's data, and called the elements differently.
    if (data->Contains<bool>("showBackground")) {
        image->SetData(data);
    }
    if (data->ContainsArray<DataObject>("infoElement")) {
        List<Ref<DataObject>> entries;
        data->Get("infoElement", entries);
        element = List<Ref<HUDText>>();
        for (auto entry : entries) {
            auto added = Make<HUDText>();
            added->SetData(entry);
            element.Add(added);
        }
    }
}

std::string InformationHUDSetting::GetTitle(Ref<IContentSimple> /*content*/) {
    return useTitle ? StatusPartEntry::InLanguage(title) : std::string();
}

bool InformationHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    return gameState->Check() && variableCondition->CheckVariables();
}

Ref<GUIBaseLayout> InformationHUDSetting::GetLayout() {
    return useLayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

Ref<GUIBoxContent> InformationHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    return Make<InformationHUDContent>(hud, Ref<InformationHUDSetting>(this));
}

}  // namespace QarnFramework::UI
