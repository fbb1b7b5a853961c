#include "framework/gui/boxes/menu_settings.h"

#include "framework/battle/display/target_information_display.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/bonus_display.h"
#include "framework/combatants/status/use_cost_display.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/tooltip_settings.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/values/text/text_settings.h"

namespace QarnFramework {

QARN_CLASS(MenuSettings, BaseSettings) {
    QARN_STORED_WITH(dragBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(dragCancelKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(comUserID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(comAbilityID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(comItemID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(comEquipID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(comGiveID, Id(QarnDataType::CombatantSelection));
    QARN_STORED(guiSystemType, newUI, scrollSpeed, focusCursorOver, focusLeftClick, focusMiddleClick, focusRightClick,
                choiceMouseOver, choiceMouseOverUnlocked, choiceMouseOverUnfocused, choiceMouseOverDrag,
                defaultMaskMaterial, defaultIconSize, tooltip, preview, dropLayerMask, dropRayDistance,
                dropInteractFromRoot, dropInteractInChildren, dropInteractInParent, dropGivePlayer, dropGiveAllies,
                dropGiveEnemies, dragSetSelection, dropSetSelection, dragBlockTooltips, dragStartDistance, showDrag,
                dragUseChoiceLayout, dragContentLayout);
    QARN_STORED(skins, audio, inactive, okCancel, portraitPosition, headerSettings, choiceIcon, hudSETime, hudCheckTime,
                hudMask, hudDistance, useTurnFlash, hudTurnFlash, defaultMenuBG, generalMenuBG, defaultShopBG,
                generalShopBG, defaultSaveBG, generalSaveBG, defaultButtons, quantityRemove, quantityDrop, quantityGive,
                quantityBuy, quantitySell, modelView);
}

QARN_CLASS(NewUISettings, BaseData) {
    QARN_STORED(defaultFont, pixelDragThreshold, layer, usePointerOverWorldObject, pixelPerfect, sortingOrder,
                useScreenSpaceCamera, planeDistance, nearPlaneOffset, useMainCamera, mainCameraFallback, findCamera);
}

void MenuSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    // Older projects kept the text displays, a tooltip option, the cursors and the drag cancel key here.
    if (auto costs = data->GetFile("useCostDisplay")) {
        auto display = Qarn::TextDisplaySettings();
        display->useCostDisplay->SetData(costs);
        display->bonusDisplay->SetData(data->GetFile("bonusDisplay"));
        display->targetInfoDisplay->SetData(data->GetFile("targetInfoDisplay"));
        display->combatantChoice->SetData(data->GetFile("combatantChoice"));
    }
    if (auto selection = data->Find<bool>("selectionTooltip")) {
        tooltip->selectionTooltip = *selection;
    }
    defaultMaskMaterial->Upgrade(data, "defaultMaskMaterial");
    if (auto cursors = data->GetFile("cursorSettings")) {
        Qarn::CursorSettings()->SetData(cursors);
    }
    if (auto key = data->Find<int>("dragCancelKeyID")) {
        dragCancelKey = *key;
    }
}

bool MenuSettings::CanGive(Ref<Combatant> combatant) const {
    if (combatant.IsNull()) {
        return false;
    }
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : Ref<Combatant>();
    if (leader.IsNull()) {
        return false;
    }
    // Any of the player's groups counts, not only the active one.
    if (dropGivePlayer && combatant->Group() && combatant->Group()->IsPlayerGroup()) {
        return true;
    }
    return leader->IsEnemy(combatant) ? dropGiveEnemies : dropGiveAllies;
}

void NewUISettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    defaultFont->Upgrade(data, "defaultFont");
}

}  // namespace QarnFramework
