#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// A look of its own for one choice.
class ChoiceSkin : public BaseData {
    QARN_DECLARE(ChoiceSkin);

public:
    Ref<AssetSource<GUISkin>> skin = MakeDefault();
    Ref<AssetSource<GUISkin>> selectSkin = MakeDefault();
    bool ownInactiveAlpha = false;
    float inactiveAlpha = 0.5f;
    Ref<NewUIButtonSettings> button = MakeDefault();
    Ref<NewUIChoiceButtonEvents> buttonEvents = MakeDefault();

    void SetData(Ref<DataObject> data) override;
};

/// Optionally gives a choice its own look and icon size.
class CustomChoiceSkin : public BaseData {
    QARN_DECLARE(CustomChoiceSkin);

public:
    bool useCustomSkin = false;
    Ref<ChoiceSkin> customSkin;
    bool setIconSize = false;
    Ref<IconSizeSetting> iconSize;

    virtual void SetSkin(Ref<ChoiceContent> choice);
};

/// Optionally gives a choice its own place as well.
class PlaceCustomChoiceSkin : public CustomChoiceSkin {
    QARN_DECLARE(PlaceCustomChoiceSkin);

public:
    bool useCustomPosition = false;
    Ref<ChoicePositionSetting> customPosition;

    void SetSkin(Ref<ChoiceContent> choice) override;
};

}  // namespace QarnFramework
