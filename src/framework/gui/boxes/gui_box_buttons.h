#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// An OK or cancel button, placed from a point of its box.
class GUIBoxButton : public BaseData {
    QARN_DECLARE(GUIBoxButton);

public:
    AnchorPoint anchor = AnchorPoint::LowerRight;
    Rect bounds{-150, 30, 150, 30};
    Ref<ButtonSettings> settings = MakeDefault();
    Ref<ContentButton> content = MakeDefault();

    GUIBoxButton() = default;
    GUIBoxButton(Rect bounds, const std::string& name);

    void SetData(Ref<DataObject> data) override;
    Ref<ChoiceContent> GetButton(Ref<GUIBox> box);
};

/// The OK and cancel buttons that a box offers.
class GUIBoxButtons : public BaseData {
    QARN_DECLARE(GUIBoxButtons);

public:
    float inactiveAlpha = 0.5f;
    bool useOk = true;
    Ref<GUIBoxButton> ok = Make<GUIBoxButton>(Rect{-150, -30, 150, 30}, "Ok");
    bool useCancel = true;
    Ref<GUIBoxButton> cancel = Make<GUIBoxButton>(Rect{-300, -30, 150, 30}, "Cancel");
};

}  // namespace QarnFramework
