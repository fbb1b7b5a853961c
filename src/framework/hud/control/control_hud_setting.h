#pragma once

#include "engine/scene/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/game/state/game_running_state.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

enum class HUDControlType : int { PositiveButton, NegativeButton, Axis, Joystick };

/// One touch control: a button, a slider or a stick that drives input keys.
class HUDControl : public BaseData {
    QARN_DECLARE(HUDControl);

public:
    HUDControlType type = HUDControlType::PositiveButton;
    int keyID = 0;
    ColumnFill axisType = ColumnFill::Horizontal;
    bool invertAxis = false;
    int keyID2 = 0;
    bool invertAxis2 = false;
    Vector2 axisCenter;
    float maxDist = 50;
    bool autoRelease = false;
    float releaseDist = 200;
    bool autoRelB = false;
    Ref<AssetSource<AudioClip>> audioClip;
    int channel = 0;
    float volume = 1;
    Ref<BaseImage> image = MakeDefault();
    Rect imgBounds{0, 0, 100, 100};
    bool usePressed = false;
    Ref<BaseImage> pressedImage;
    Rect pImgBounds{0, 0, 100, 100};
    float pTime = 0;
    bool box = false;
    bool noFlash = false;
    Rect bounds{0, 0, 300, 100};
    bool showBackground = false;
    Ref<DisplayImage> bg;

    void SetData(Ref<DataObject> data) override;
    bool IsPressed() const { return timeout > 0 || pressed; }
    Vector2 PositionOffset() const { return pOff; }
    /// Lets go of the finger and forgets the press.
    void Close();
    /// Handles the touches of one frame; `index` selects the control's keys in the content.
    void Tick(Ref<ControlHUDContent> hudContent, int index);
    /// Writes `value` into the key's HUD axis, negated when `c` is not positive.
    static void SetAxis(Ref<InputKey> key, float value, float c);
    void PlayClip();
    void Show();
    void CreateObjects(Ref<GUIBox> owner, Ref<WorldObject> parent);

private:
    bool IsKnob() const { return type == HUDControlType::Axis || type == HUDControlType::Joystick; }
    /// Writes the value of a press at `local`, in the control's own coordinates for the knob kinds.
    void Apply(Vector2 local, Ref<InputKey> first, Ref<InputKey> second);
    /// An image's rectangle, which follows the knob for the knob kinds.
    Rect ImageRect(Rect imageBounds) const;

    float timeout = 0;
    int fingerID = -1;
    bool pressed = false;
    Vector2 pOff;
    Ref<WorldObject> worldObject;
};

}  // namespace QarnFramework

namespace QarnFramework::UI {

/// The kind of HUD that puts touch controls on the screen.
class ControlHUDSetting : public BaseHUDSetting {
    QARN_DECLARE(ControlHUDSetting);

public:
    bool useLayout = false;
    Ref<GUILayoutSelection> layout = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    Ref<GameRunningState> gameState = Make<GameRunningState>(Consider::No);
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<HUDImageSettings> image = MakeDefault();
    List<Ref<HUDControl>> element;

    void SetData(Ref<DataObject> data) override;
    bool IsHUDType(HUDType type) override { return type == HUDType::Control; }
    std::string GetTitle(Ref<IContentSimple> content) override;
    bool IsVisible(Ref<HUDInstance> instance) override;
    std::string Hidden(Ref<HUDInstance> instance) override;
    Ref<GUIBaseLayout> GetLayout() override;
    Ref<GUIBoxContent> CreateContent(Ref<HUDSetting> hud) override;
    Ref<HUDInstance> CreateInstance(Ref<HUDSetting> hud) override;
};

}  // namespace QarnFramework::UI
