/*
 * Keeps the project-wide defaults for windows, drag and drop, HUDs and menus as plain public
 * fields, with larger groups placed in settings objects of their own. Nested objects start from
 * MakeDefault(), except hudTurnFlash and findCamera, which start empty, and the background lists
 * start without entries. TooltipHandler reads the tooltip and preview groups through
 * Qarn::MenuSettings() at the time of use and keeps no copy between calls, so a changed value
 * counts from its next call.
 */
#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// The project's defaults for the whole window system.
class MenuSettings : public BaseSettings {
    QARN_DECLARE(MenuSettings);

public:
    // ScreenFader supports both interfaces but does not read this value: it goes by whether it
    // holds an image of its own.
    GUISystemType guiSystemType = GUISystemType::LegacyGUI;
    // The class is completed further down in this header; here it is used through a Ref only.
    Ref<NewUISettings> newUI = MakeDefault();
    float scrollSpeed = 3;
    bool focusCursorOver = false;
    bool focusLeftClick = true;
    bool focusMiddleClick = false;
    bool focusRightClick = false;
    bool choiceMouseOver = false;
    bool choiceMouseOverUnlocked = true;
    bool choiceMouseOverUnfocused = false;
    bool choiceMouseOverDrag = true;
    Ref<AssetSource<Material>> defaultMaskMaterial = MakeDefault();
    Ref<IconSizeSetting> defaultIconSize = MakeDefault();
    // TooltipHandler dereferences this directly, so it has to hold an object whenever tooltip
    // content is asked for.
    Ref<TooltipSettings> tooltip = MakeDefault();
    // TooltipHandler needs an object here for nearly everything it does, even for a tick without a
    // preview.
    Ref<PreviewSettings> preview = MakeDefault();

    // Drag and drop.
    LayerMask dropLayerMask = LayerMask::All();
    float dropRayDistance = 100;
    bool dropInteractFromRoot = false;
    bool dropInteractInChildren = true;
    bool dropInteractInParent = false;
    bool dropGivePlayer = true;
    bool dropGiveAllies = true;
    bool dropGiveEnemies = true;
    bool dragSetSelection = false;
    bool dropSetSelection = false;
    bool dragBlockTooltips = false;
    float dragStartDistance = 1;
    bool showDrag = true;
    int dragBoxID = 0;
    int dragCancelKey = 0;
    bool dragUseChoiceLayout = false;
    Ref<ContentLayout> dragContentLayout = MakeDefault();

    // What box templates fall back to.
    Ref<GUIBoxSkins> skins = MakeDefault();
    Ref<MenuAudioClips> audio = MakeDefault();
    Ref<InactiveColor> inactive = MakeDefault();
    Ref<GUIBoxButtons> okCancel = MakeDefault();
    Ref<PortraitPosition> portraitPosition = MakeDefault();
    Ref<HeaderSettings> headerSettings = MakeDefault();
    Ref<ChoiceIconSettings> choiceIcon = MakeDefault();

    // HUDs.
    float hudSETime = 2;
    float hudCheckTime = 1;
    LayerMask hudMask = LayerMask::All();
    float hudDistance = 100;
    bool useTurnFlash = false;
    // Starts empty, so code that reads it has to allow for null even when useTurnFlash is on.
    Ref<FadeColorSettings> hudTurnFlash;

    // Menus.
    List<Ref<BackgroundImage>> defaultMenuBG;
    List<Ref<BackgroundImage>> generalMenuBG;
    List<Ref<BackgroundImage>> defaultShopBG;
    List<Ref<BackgroundImage>> generalShopBG;
    List<Ref<BackgroundImage>> defaultSaveBG;
    List<Ref<BackgroundImage>> generalSaveBG;
    Ref<DefaultButtonSettings> defaultButtons = MakeDefault();
    // This ID and the ones below start at 0, and a plain int cannot tell an untouched field from a
    // chosen 0.
    int comUserID = 0;
    int comAbilityID = 0;
    int comItemID = 0;
    int comEquipID = 0;
    int comGiveID = 0;
    Ref<QuantityDefault> quantityRemove = MakeDefault();
    Ref<QuantityDefault> quantityDrop = MakeDefault();
    Ref<QuantityDefault> quantityGive = MakeDefault();
    Ref<QuantityDefault> quantityBuy = MakeDefault();
    Ref<QuantityDefault> quantitySell = MakeDefault();
    Ref<ModelViewSettings> modelView = MakeDefault();

    std::string FILENAME() override { return "menuSettings"; }
    // The initialisers above have run before this can be called, so a field it does not assign
    // keeps its earlier value.
    void SetData(Ref<DataObject> data) override;
    /// Whether items may be dropped on the combatant.
    bool CanGive(Ref<Combatant> combatant) const;
};

/// The canvas of the retained interface.
class NewUISettings : public BaseData {
    QARN_DECLARE(NewUISettings);

public:
    Ref<AssetSource<Font>> defaultFont = MakeDefault();
    int pixelDragThreshold = 5;
    int layer = 0;
    bool usePointerOverWorldObject = false;
    bool pixelPerfect = false;
    int sortingOrder = 0;
    bool useScreenSpaceCamera = false;
    float planeDistance = 0.1f;
    bool nearPlaneOffset = true;
    bool useMainCamera = true;
    bool mainCameraFallback = true;
    // Starts empty, while both main camera flags start true.
    Ref<FindObjectSetting> findCamera;

    void SetData(Ref<DataObject> data) override;
};

}  // namespace QarnFramework
