/*
 * Supplies what a HUD kind with a single box needs: its stored options, its title, its layout and
 * the test for showing it. The game state and the variable conditions decide together whether it
 * shows, and the same two objects give the reason when it does not. None of these answers depends
 * on the instance or content passed in.
 */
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
    QARN_MEANS(emptyElements, "Elements that show nothing still take their place in the box.");
    QARN_MEANS(hideEmptyHUD, "The box is hidden while its elements show nothing.");
    QARN_MEANS(minUpdateTimeout,
               "The least time in seconds between two rebuilds of the box after its content changed.");
    QARN_MEANS(useLayout, "The box is placed by the GUI layout of `layout` instead of its own position.");
    QARN_MEANS(layout, "The GUI layout that places the box, with `useLayout`.");
    QARN_MEANS(useTitle, "The box shows `title` as its name.");
    QARN_MEANS(title, "The box's name in each language, with `useTitle`.");
    QARN_MEANS(gameState, "The HUD shows only while the game is in these states.");
    QARN_MEANS(variableCondition, "Conditions on game variables for the HUD to show.");
    QARN_MEANS(image, "Images drawn in the box, behind or before its elements.");
}

void SingleBoxHUDSetting::SetData(Ref<DataObject> data) {
    BaseHUDSetting::SetData(data);
    // Older projects kept the images flat in the kind's data.
    if (data->Contains<bool>("showBackground")) {
        // Reads the flat values after the base call, so they are the last ones applied to the
        // image settings.
        image->SetData(data);
    }
}

// An empty string stands for no title.
std::string SingleBoxHUDSetting::GetTitle(Ref<IContentSimple> /*content*/) {
    return useTitle ? StatusPartEntry::InLanguage(title) : std::string();
}

bool SingleBoxHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    // Both have to hold; the variables are checked only once the game state does.
    return gameState->Check() && variableCondition->CheckVariables();
}

// Has to cover the same conditions as IsVisible, or the trace would name a wrong cause or none.
std::string SingleBoxHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    return HiddenBy(gameState.Get(), *variableCondition);
}

Ref<GUIBaseLayout> SingleBoxHUDSetting::GetLayout() {
    // A null result means that no GUI layout places the box, either because the option is off or
    // because there is no layout object.
    return useLayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

}  // namespace QarnFramework::UI
