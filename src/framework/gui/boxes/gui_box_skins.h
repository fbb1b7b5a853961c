#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// The skins of a box, and the models that stand for them on the retained interface.
class GUIBoxSkins : public BaseData {
    QARN_DECLARE(GUIBoxSkins);

public:
    Ref<AssetSource<GUISkin>> skin = MakeDefault();
    Ref<AssetSource<GUISkin>> selectSkin = MakeDefault();
    Ref<AssetSource<GUISkin>> okSkin = MakeDefault();
    Ref<AssetSource<GUISkin>> nameSkin = MakeDefault();
    Ref<AssetSource<GUISkin>> tabsSkin = MakeDefault();
    Ref<AssetSource<GUISkin>> tabsSelectSkin = MakeDefault();

    Ref<AssetSource<WorldObject>> contentBoxModel = MakeDefault();
    std::string contentBoxChild;
    Ref<AssetSource<Texture>> contentMask = MakeDefault();
    Ref<AssetSource<WorldObject>> nameBoxModel = MakeDefault();
    std::string nameBoxChild;
    Ref<NewUIButtonSettings> button = MakeDefault();
    Ref<NewUIChoiceButtonEvents> buttonEvents = MakeDefault();
    Ref<NewUIButtonSettings> okButton = MakeDefault();
    Ref<NewUIButtonSettings> cancelButton = MakeDefault();
    Ref<NewUIButtonSettings> tabButton = MakeDefault();
    Ref<Texture> tabMask;
    Ref<AssetSource<WorldObject>> scrollbarModel = MakeDefault();
    bool limitToScrollbar = false;
    Ref<AssetSource<WorldObject>> textInputModel = MakeDefault();
    bool keepTextInputHeight = false;
    Ref<AssetSource<WorldObject>> toggleInputModel = MakeDefault();
    bool keepToggleInputHeight = false;
    Ref<AssetSource<WorldObject>> sliderInputModel = MakeDefault();
    bool keepSliderInputHeight = false;

    void SetData(Ref<DataObject> data) override;
};

/// The colours of a box that could have the focus but does not.
class InactiveColor : public BaseData {
    QARN_DECLARE(InactiveColor);

public:
    bool setBC = false;
    Color bColor{0.5f, 0.5f, 0.5f, 1};
    bool setCC = false;
    Color cColor{0.5f, 0.5f, 0.5f, 1};
    bool setColor = false;
    Color color{0.5f, 0.5f, 0.5f, 1};

    void SetColors() const;
};

/// The look of a button on the retained interface.
class NewUIButtonSettings : public BaseData {
    QARN_DECLARE(NewUIButtonSettings);

public:
    Ref<AssetSource<WorldObject>> model = MakeDefault();
    ChildColorFadeMode fadeMode = ChildColorFadeMode::None;
    bool useInactiveColor = false;
    Color inactiveColor{1, 1, 1, 0.5f};

    void SetData(Ref<DataObject> data) override;
    /// Reads the older form, in which the owner kept these values under keys of its own.
    void SetData(Ref<DataObject> data, const std::string& modelKey, const std::string& fadeKey);
};

/// The game events that a choice button starts.
class NewUIChoiceButtonEvents : public BaseData {
    QARN_DECLARE(NewUIChoiceButtonEvents);

public:
    Ref<AssetSource<QarnGameEvent>> selectEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> deselectEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> acceptEvent = MakeDefault();
};

}  // namespace QarnFramework
