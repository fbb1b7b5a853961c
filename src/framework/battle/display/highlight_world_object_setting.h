#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Marks an object with a cursor model, a blinking colour and a blinking HUD. The caller keeps the cursor between
/// calls.
class HighlightWorldObjectSetting : public BaseData {
    QARN_DECLARE(HighlightWorldObjectSetting);

public:
    bool useCursor = false;
    Ref<AssetSource<WorldObject>> cursorModel;
    Ref<MountSettings> cursorMount = MakeDefault();
    bool useBlink = false;
    bool blinkChildren = true;
    Ref<FadeColorSettings> blink;
    bool useBlinkHUD = false;
    Ref<FadeColorSettings> blinkHUD;

    void SetData(Ref<DataObject> data) override;
    void Highlight(Ref<WorldObject> object, Ref<WorldObject>& cursorObject) const;
    void StopHighlight(Ref<WorldObject> object, Ref<WorldObject>& cursorObject) const;
};

}  // namespace QarnFramework
