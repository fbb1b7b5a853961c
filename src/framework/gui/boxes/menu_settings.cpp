#include "framework/gui/boxes/menu_settings.h"

#include "framework/core/project/project_asset.h"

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

}  // namespace QarnFramework
