#include "framework/hud/core/single_box_hud_setting.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/hud_images.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

QARN_CLASS(SingleBoxHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(emptyElements, hideEmptyHUD, minUpdateTimeout, useLayout, layout, useTitle, gameState,
                variableCondition, image);
}

void SingleBoxHUDSetting::SetData(Ref<DataObject> data) {
    BaseHUDSetting::SetData(data);
    // Older projects kept the images flat in the kind's data.
    if (data->Contains<bool>("showBackground")) {
        image->SetData(data);
    }
}

std::string SingleBoxHUDSetting::GetTitle(Ref<IContentSimple> /*content*/) {
    return useTitle ? StatusPartEntry::InLanguage(title) : std::string();
}

bool SingleBoxHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    return gameState->Check() && variableCondition->CheckVariables();
}

Ref<GUIBaseLayout> SingleBoxHUDSetting::GetLayout() {
    return useLayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

}  // namespace QarnFramework::UI
