#pragma once

#include "engine/input/key_code.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/game/control/control_enums.h"

namespace QarnFramework {

/// One of the keys that a combined key is made of.
class NegateInputKey : public BaseData {
    QARN_DECLARE(NegateInputKey);

public:
    int inputKeyID = 0;
    bool negate = false;

    bool CheckInput();
    float GetAxis();
};

/// One step of a sequence of keys.
class ComboInputKey : public BaseData {
    QARN_DECLARE(ComboInputKey);

public:
    int inputKeyID = 0;
    float timeout = 1;  ///< Seconds allowed until the next step.
    List<int> ignoreKeyID;

    bool GetButton();
    /// Whether a key that breaks the sequence has input.
    bool OtherButton(int comboKeyID);

private:
    bool ignoreBuilt = false;
    List<int> ignore;  ///< Keys that do not break the sequence, this step's own among them.
};

/// A named source of input, read once a frame. Its timers run on real time.
class InputKey : public BaseIndexData {
    QARN_DECLARE(InputKey);

public:
    std::string name;
    InputKeyType type = InputKeyType::None;
    bool invertAxis = false;
    float axisFactor = 1;
    bool limitAxis = false;
    float minAxis = -1;
    float maxAxis = 1;
    bool uiBlocksInput = false;

    // A named button or axis of the engine
    std::string keyName;
    bool isJoypadAxis = false;
    bool joypadUpDownFullAxis = false;
    bool useRawAxis = false;

    // A pair of keys
    KeyCode positiveKey = KeyCode::None;
    KeyCode negativeKey = KeyCode::None;

    // Clicks and taps
    int mouseButton = 0;
    int clickCount = 1;
    float clickTimeout = 0.2f;
    int touchCount = 1;
    bool consumeFingers = true;
    int tabCount = 1;
    float tabTimeout = 0.2f;

    // Other input keys, together or in sequence
    Needed needed = Needed::One;
    List<Ref<NegateInputKey>> input;
    List<Ref<ComboInputKey>> comboInput;

    InputHandling handling = InputHandling::Down;
    float inputTimeout = 0;
    float inputHoldTime = 0;

    // Static functions of a class
    std::string customName;
    Ref<CallMethod> customButton;
    Ref<CallMethod> customAxis;

    InputKey() = default;
    explicit InputKey(const std::string& name) : name(name) {}
    InputKey(const std::string& name, KeyCode positiveKey, KeyCode negativeKey, InputHandling handling)
        : name(name),
          type(InputKeyType::KeyCode),
          positiveKey(positiveKey),
          negativeKey(negativeKey),
          handling(handling) {}

    void SetData(Ref<DataObject> data) override;

    void Tick();
    /// Evaluates a combined key, after every key's `Tick`.
    void TickCollection();

    bool GetButton() const { return inputReceived || hudAxis != 0 || codeAxis != 0; }
    /// For a trace: why no key, button or other input key of the player's can press it, as its settings are; null
    /// when one may. A HUD's control or the game's code may still press it.
    const char* Unbound() const;
    float GetAxis();
    bool Received() const { return inputReceived; }
    /// Setting it to false consumes this frame's input.
    void SetReceived(bool value);
    bool Blocked() const { return blocked; }
    void SetBlocked(bool value);

    // For on-screen controls and for events
    void SetAxisHUD(float value);
    void SetAxis(float value);
    void SetDownTime();
    void ReleaseDownTime();
    float AxisHUD() const { return hudAxis; }
    /// Forgets this frame's input, also what a HUD control or code gave.
    void ResetInput() {
        inputReceived = false;
        hudAxis = 0;
        codeAxis = 0;
    }

private:
    float Shape(float raw) const;
    float EngineAxis() const;
    bool Gated(float now);
    void EndHold();
    void Accept(float now, bool resetCount);
    void TrackReleaseWhileGated(float now);
    // Each reads its kind of source; true ends the frame's tick.
    bool ReadSource(float now);
    bool ReadJoypadAxis(float now);
    bool ReadEngineButton(float now);
    bool ReadKeyPair(float now);
    bool ReadCombo();
    void ResetCombo();
    bool ReadMouse(float now);
    bool ReadTouch(float now);
    bool ReadCustom();
    float CombinedAxis();
    void SetGivenAxis(float& stored, float value);

    bool warnedLoop = false;
    bool inputReceived = false;
    bool blocked = false;
    float updateAxis = 0;
    float hudAxis = 0;
    float codeAxis = 0;
    float timeout = -Math::kInfinity;      ///< When input was last accepted.
    float holdTimeout = -Math::kInfinity;  ///< When the current hold began.
    float lastJoypadAxis = 0;
    float releaseTime = 0;  ///< Until when another click or tap goes on counting.
    int count = 0;
    List<int> fingerIDs;
    int comboIndex = 0;
    float comboTimeout = 0;
};

}  // namespace QarnFramework
