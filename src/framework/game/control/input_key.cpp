/*
 * Turns buttons, axes, clicks, touches, sequences and the game's own functions into two results
 * for each key: whether input was received, and an axis. `Tick` clears both and reads the key's
 * source unless the key is gated by a block, the GUI, a cooldown or a hold that is still too
 * short. Combined keys have no source, so `TickCollection` works out their result from the keys
 * they list. `GetAxis` gives the axis last read, unless the HUD or code has set one, which goes
 * first. Times are kept as moments of real time, compared with the present one.
 */
#include "framework/game/control/input_key.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/storage/input_limits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/calls/call_method.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/touch_control.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(NegateInputKey, BaseData) {
    QARN_STORED_WITH(inputKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(negate);
    QARN_MEANS(inputKeyID,
               "The input key this entry tests; its axis is the combined key's axis while it is the first that moves.");
    QARN_MEANS(negate, "The entry passes while `inputKeyID` has no input, rather than while it has.");
}

QARN_CLASS(ComboInputKey, BaseData) {
    QARN_STORED_WITH(inputKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(ignoreKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(timeout);
    QARN_MEANS(inputKeyID, "The input key pressed at this step of the sequence.");
    QARN_MEANS(timeout,
               "Seconds of real time allowed after this step for the next one; later, the sequence starts again.");
    QARN_MEANS(ignoreKeyID,
               "Keys that may have input while the sequence waits for the next step without breaking it; any other key "
               "breaks it.");
}

QARN_CLASS(InputKey, BaseIndexData) {
    QARN_STORED(name, type, invertAxis, axisFactor, limitAxis, minAxis, maxAxis, uiBlocksInput, keyName, isJoypadAxis,
                joypadUpDownFullAxis, useRawAxis, positiveKey, negativeKey, mouseButton, clickCount, clickTimeout,
                touchCount, consumeFingers, tabCount, tabTimeout, needed, input, comboInput, handling, inputTimeout,
                inputHoldTime, customName, customButton, customAxis);
    QARN_MEANS(name, "The key's name in lists, and in the warning when a combined key lists itself.");
    QARN_MEANS(type,
               "Where the input comes from: an engine button or axis, a pair of keys, other input keys together or in "
               "sequence, the mouse, touch, or a function of the game's.");
    QARN_MEANS(invertAxis, "The axis the key gives is turned the other way.");
    QARN_MEANS(axisFactor, "The axis the key gives is multiplied by this, after `invertAxis` and before `limitAxis`.");
    QARN_MEANS(limitAxis, "The axis the key gives is held between `minAxis` and `maxAxis`.");
    QARN_MEANS(minAxis, "The lowest axis the key gives, with `limitAxis`.");
    QARN_MEANS(maxAxis, "The highest axis the key gives, with `limitAxis`.");
    QARN_MEANS(uiBlocksInput, "The key gives no input or axis while the cursor is over a GUI box.");
    QARN_MEANS(keyName, "The engine's named button or axis the key reads, for an engine key.");
    QARN_MEANS(isJoypadAxis,
               "The engine axis is read as a button: input comes when it leaves or returns to rest, by `handling`, and "
               "no axis is given without input.");
    QARN_MEANS(joypadUpDownFullAxis,
               "With `isJoypadAxis`, the axis given when the stick leaves or returns to rest is the full -1 or 1.");
    QARN_MEANS(useRawAxis, "The engine axis is read without smoothing; while time stands still it always is.");
    QARN_MEANS(positiveKey, "The key that gives input and an axis of 1, for a pair of keys.");
    QARN_MEANS(negativeKey,
               "The key that gives input and an axis of -1, for a pair of keys, when `positiveKey` gives none.");
    QARN_MEANS(mouseButton, "The mouse button read, for a mouse key: 0 the left, 1 the right, 2 the middle.");
    QARN_MEANS(clickCount, "How many clicks in a row make the input, as for a double click.");
    QARN_MEANS(clickTimeout, "Seconds within which the next click must come to count towards `clickCount`.");
    QARN_MEANS(touchCount, "How many fingers must touch at once, for a touch key.");
    QARN_MEANS(consumeFingers, "Fingers that start this key's touch cannot start another touch key in the same frame.");
    QARN_MEANS(tabCount, "How many taps in a row make the input, as for a double tap.");
    QARN_MEANS(tabTimeout, "Seconds within which the next tap must come to count towards `tabCount`.");
    QARN_MEANS(needed, "For a combined key: input while all of `input` pass, or while one does.");
    QARN_MEANS(input, "The input keys a combined key is made of.");
    QARN_MEANS(comboInput, "The steps of a sequence key, pressed one after another; the input comes with the last.");
    QARN_MEANS(handling,
               "The phase of a press that gives input: when it goes down, while it is held, when it is let go, or any "
               "of them.");
    QARN_MEANS(inputTimeout, "Seconds of real time after accepted input before the key gives input again.");
    QARN_MEANS(inputHoldTime, "Seconds a press must be held before it gives input; a press let go sooner gives none.");
    QARN_MEANS(customName,
               "The game's class whose static functions `customButton` and `customAxis` are, for a custom key.");
    QARN_MEANS(customButton,
               "The function that tells whether the key has input; when it gives no yes or no, `customAxis` is read.");
    QARN_MEANS(customAxis, "The function that gives the key's axis.");
}

namespace {

Ref<InputKey> KeyOf(int id) {
    return Qarn::InputKeys()->Get(id);
}

// Real time lets cooldowns, holds and click windows run on while the engine's time stands still.
float KeyNow() {
    return Time::RealNow();
}

bool CursorOverGUI() {
    auto gui = Qarn::GUI();
    return gui && gui->IsCursorOver();
}

Ref<TouchControl> Tracker() {
    return Qarn::Control()->Touch();
}

/// Whether a source that is pressed, held or released this frame is in the phase that counts.
bool InPhase(InputHandling handling, bool pressed, bool held, bool released) {
    switch (handling) {
        case InputHandling::Down:
            return pressed;
        case InputHandling::Hold:
            return held;
        case InputHandling::Up:
            return released;
        // Any covers the whole press, from the frame it goes down to the frame it is let go.
        case InputHandling::Any:
            return pressed || held || released;
    }
    return false;
}

/// How deep combined keys read each other's axes; deeper than the setting means that one lists itself.
int axisDepth = 0;

}  // namespace

bool NegateInputKey::CheckInput() {
    bool button = KeyOf(inputKeyID)->GetButton();
    return negate ? !button : button;
}

// `negate` has no part here: the axis is that of the listed key, even for an entry that passes
// while the key is at rest.
float NegateInputKey::GetAxis() {
    return KeyOf(inputKeyID)->GetAxis();
}

bool ComboInputKey::GetButton() {
    return KeyOf(inputKeyID)->GetButton();
}

// Tells whether a key that is not allowed has input while the sequence waits for this step.
// Allowed are the sequence key itself, this step's key and those in `ignoreKeyID`. A combined key
// that contains this step's key has an id of its own, so it breaks the sequence unless it is
// listed.
bool ComboInputKey::OtherButton(int comboKeyID) {
    // The list is built at the first call and kept, so later changes to `ignoreKeyID` or
    // `inputKeyID` have no effect on it.
    if (!ignoreBuilt) {
        ignoreBuilt = true;
        ignore.Add(comboKeyID);
        ignore.Add(inputKeyID);
        for (int id : ignoreKeyID) {
            ignore.Add(id);
        }
    }
    auto keys = Qarn::InputKeys();
    for (int i = 0; i < keys->Count(); i++) {
        if (!ignore.Contains(i) && keys->Get(i)->GetButton()) {
            return true;
        }
    }
    return false;
}

void InputKey::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    List<int> ids;
    // Data may hold the combined keys as a plain list of ids. Each becomes an entry with `negate`
    // at its default, so the list 3, 5 gives two entries that test keys 3 and 5. They replace what
    // was loaded into `input` before.
    if (type == InputKeyType::QarnInputKey && data->Get("inputKeyID", ids)) {
        input.Clear();
        for (int id : ids) {
            auto entry = Make<NegateInputKey>();
            entry->inputKeyID = id;
            input.Add(entry);
        }
    }
}

// Inverts, scales, then limits. With `invertAxis`, a factor of 2 and limits of -1 and 1, a raw
// 0.75 becomes -1.5 and then -1. `minAxis` must not be above `maxAxis`, which `std::clamp`
// requires. Limits that leave out 0 turn rest into movement: a lowest value of 0.2 gives 0.2 for a
// raw 0.
float InputKey::Shape(float raw) const {
    float value = axisFactor * (invertAxis ? -raw : raw);
    return limitAxis ? std::clamp(value, minAxis, maxAxis) : value;
}

float InputKey::EngineAxis() const {
    return useRawAxis || Time::Scale() == 0 ? Input::RawAxis(keyName) : Input::Axis(keyName);
}

// The two times are the last accepted input and the start of the press. With an `inputTimeout` of
// 0.5 and input accepted at 10, the key is gated until 10.5; with an `inputHoldTime` of 1 and a
// press at 10, until 11. At exactly that moment it is open again.
bool InputKey::Gated(float now) {
    return blocked || (uiBlocksInput && CursorOverGUI()) || now < timeout + inputTimeout ||
           now < holdTimeout + inputHoldTime;
}

void InputKey::EndHold() {
    // Makes the sum tested in `Gated` exactly 0, so the hold no longer gates the key, whatever the
    // hold time is.
    holdTimeout = -inputHoldTime;
}

void InputKey::Accept(float now, bool resetCount) {
    timeout = now;
    inputReceived = true;
    // Input on release ends the run of clicks or taps, so the next press counts from 1. In the
    // other phases the count has to stay, or a held button would stop matching after its first
    // frame.
    if (resetCount && handling == InputHandling::Up) {
        count = 0;
    }
}

// The text continues a sentence that begins with the key; null means that the key has a source.
// Only the key's own fields are looked at: a combined key that lists nothing but unbound keys
// still gives null.
const char* InputKey::Unbound() const {
    switch (type) {
        case InputKeyType::None:
            return "is of the type None";
        case InputKeyType::EngineInputManager:
            return keyName.empty() ? "names no button or axis (keyName)" : nullptr;
        case InputKeyType::KeyCode:
            return positiveKey == KeyCode::None && negativeKey == KeyCode::None
                       ? "is bound to no key (its positiveKey and negativeKey are None)"
                       : nullptr;
        case InputKeyType::QarnInputKey:
            return input.IsEmpty() ? "combines no other input keys (input)" : nullptr;
        case InputKeyType::KeyCombo:
            return comboInput.IsEmpty() ? "has no steps in its sequence (comboInput)" : nullptr;
        case InputKeyType::Mouse:
        case InputKeyType::Touch:
        case InputKeyType::Custom:
            break;
    }
    return nullptr;
}

void InputKey::Tick() {
    inputReceived = false;
    updateAxis = 0;
    float now = KeyNow();
    if (Gated(now)) {
        // A release must be noticed even while the key is gated. With a hold time of 1, a press at
        // 10 let go at 10.2 would otherwise gate the key until 11, and a new press at 10.4 would
        // go unseen. Ending the hold at 10.2 lets that press start its own hold, up to 11.4.
        if (inputHoldTime > 0) {
            TrackReleaseWhileGated(now);
        }
        return;
    }
    // True means that the source has settled this frame, not that input was received: the frame
    // that starts a hold returns true without input.
    if (ReadSource(now)) {
        return;
    }
    if (hudAxis != 0 || codeAxis != 0) {
        timeout = now;
    }
}

void InputKey::TrackReleaseWhileGated(float now) {
    switch (type) {
        case InputKeyType::EngineInputManager:
            if (isJoypadAxis) {
                if (EngineAxis() == 0 && lastJoypadAxis != 0) {
                    EndHold();
                    lastJoypadAxis = 0;
                }
            } else if (Input::ButtonReleased(keyName)) {
                EndHold();
            }
            break;
        case InputKeyType::KeyCode:
            if (Input::KeyReleased(positiveKey) || Input::KeyReleased(negativeKey)) {
                EndHold();
            }
            break;
        case InputKeyType::Mouse:
            if (Input::MouseReleased(mouseButton)) {
                count = 0;
                EndHold();
            } else if (Input::MouseHeld(mouseButton)) {
                releaseTime = now + clickTimeout;
            }
            break;
        case InputKeyType::Touch:
            if (Tracker()->IsPhase(fingerIDs, InputHandling::Up)) {
                count = 0;
                EndHold();
            } else if (Tracker()->IsPhase(fingerIDs, InputHandling::Hold)) {
                releaseTime = now + tabTimeout;
            }
            break;
        // The remaining types have no release of their own to follow here.
        default:
            break;
    }
}

bool InputKey::ReadSource(float now) {
    switch (type) {
        case InputKeyType::EngineInputManager:
            return isJoypadAxis ? ReadJoypadAxis(now) : ReadEngineButton(now);
        case InputKeyType::KeyCode:
            return ReadKeyPair(now);
        case InputKeyType::KeyCombo:
            return ReadCombo();
        case InputKeyType::Mouse:
            return ReadMouse(now);
        case InputKeyType::Touch:
            return ReadTouch(now);
        case InputKeyType::Custom:
            return ReadCustom();
        case InputKeyType::None:
        // Combined keys get their result from `TickCollection`, so there is nothing to read for
        // them here.
        case InputKeyType::QarnInputKey:
            break;
    }
    return false;
}

// Treats the axis as a button by comparing it with the value of the frame before: leaving 0 is a
// press, staying away from it is a hold, and coming back is a release. `lastJoypadAxis` therefore
// has to be brought up to date on each way out where the axis has changed.
bool InputKey::ReadJoypadAxis(float now) {
    float axis = Shape(EngineAxis());
    updateAxis = axis;
    if (inputHoldTime > 0) {
        if (axis != 0 && lastJoypadAxis == 0) {
            holdTimeout = now;
            lastJoypadAxis = axis;
            return true;
        }
        if (axis == 0 && lastJoypadAxis != 0) {
            EndHold();
            // For Hold the release gives no input, so the frame ends here. Up and Any go on with
            // `lastJoypadAxis` untouched, because the phase test below needs it to see the
            // release.
            if (handling == InputHandling::Hold) {
                lastJoypadAxis = 0;
                return true;
            }
        }
    }
    float last = lastJoypadAxis;
    bool accepted = InPhase(handling, axis != 0 && last == 0, axis != 0 && last != 0, axis == 0 && last != 0);
    if (!accepted) {
        lastJoypadAxis = axis;
        return false;
    }
    if (joypadUpDownFullAxis && axis != 0 && last == 0) {
        updateAxis = Shape(axis > 0 ? 1.0f : -1.0f);
    }
    if (joypadUpDownFullAxis && axis == 0 && last != 0) {
        last = Shape(last > 0 ? 1.0f : -1.0f);
    }
    // On release the axis is already 0, so the value from before is given. A stick that was at 0.6
    // and snaps back gives input with 0.6; without this it would come with an axis of 0.
    if (handling == InputHandling::Up || (handling == InputHandling::Any && axis == 0)) {
        updateAxis = last;
    }
    lastJoypadAxis = axis;
    Accept(now, false);
    return true;
}

// The axis is read before the button's phase is tested, so it is available in frames without
// button input too.
bool InputKey::ReadEngineButton(float now) {
    updateAxis = Shape(EngineAxis());
    bool pressed = Input::ButtonPressed(keyName);
    bool released = Input::ButtonReleased(keyName);
    if (inputHoldTime > 0) {
        // The press only starts the hold. The following ticks are gated until `inputHoldTime` has
        // passed, and the phase test is reached after that.
        if (pressed) {
            holdTimeout = now;
            return true;
        }
        if (released) {
            EndHold();
            if (handling == InputHandling::Hold) {
                return true;
            }
        }
    }
    if (!InPhase(handling, pressed, Input::ButtonHeld(keyName), released)) {
        return false;
    }
    Accept(now, false);
    return true;
}

// Gives an axis only together with input, unlike an engine button. For the hold time the two keys
// count as one: pressing either starts it and releasing either ends it.
bool InputKey::ReadKeyPair(float now) {
    if (inputHoldTime > 0) {
        if (Input::KeyPressed(positiveKey) || Input::KeyPressed(negativeKey)) {
            holdTimeout = now;
            return true;
        }
        if (Input::KeyReleased(positiveKey) || Input::KeyReleased(negativeKey)) {
            EndHold();
            if (handling == InputHandling::Hold) {
                return true;
            }
        }
    }
    auto matches = [this](KeyCode key) {
        return key != KeyCode::None &&
               InPhase(handling, Input::KeyPressed(key), Input::KeyHeld(key), Input::KeyReleased(key));
    };
    float raw = 0;
    // The positive key is tested first, so both keys held together give 1 and not 0.
    if (matches(positiveKey)) {
        raw = 1;
    } else if (matches(negativeKey)) {
        raw = -1;
    } else {
        return false;
    }
    timeout = now;
    updateAxis = Shape(raw);
    inputReceived = true;
    return true;
}

void InputKey::ResetCombo() {
    comboIndex = 0;
    comboTimeout = 0;
}

// `comboIndex` is the step waited for. With steps A and B and a timeout of 0.5 on A, A at 10 moves
// it to 1. B at 10.2 moves it to 2, the number of steps, and input comes in that same tick. It
// goes on for as long as B's key gives input; then the sequence starts over.
bool InputKey::ReadCombo() {
    int steps = comboInput.Count();
    if (comboIndex >= 0 && comboIndex < steps) {
        int tested = 0;
        if (comboIndex >= 1) {
            float now = KeyNow();
            // The time allowed belongs to the step already done, while the keys that may be
            // ignored belong to the step waited for. If the key of the step before still gives
            // input at the next tick, it breaks the sequence unless the new step ignores it.
            bool late = comboTimeout + comboInput[comboIndex - 1]->timeout < now;
            if (late || comboInput[comboIndex]->OtherButton(RealID())) {
                // After a reset `tested` stays 0, so the first step is tried in this same tick and
                // a press that broke the sequence can start it again.
                ResetCombo();
            } else {
                tested = comboIndex;
            }
        }
        if (comboInput[tested]->GetButton()) {
            comboTimeout = KeyNow();
            comboIndex++;
        }
    }
    if (steps > 0 && comboIndex == steps) {
        if (comboInput[steps - 1]->GetButton()) {
            inputReceived = true;
            return true;
        }
        ResetCombo();
    }
    return false;
}

bool InputKey::ReadMouse(float now) {
    bool pressed = Input::MousePressed(mouseButton);
    bool released = Input::MouseReleased(mouseButton);
    if (pressed) {
        // The window runs from press to press. With a `clickTimeout` of 0.3, a press at 10 counts
        // 1 and one at 10.2 counts 2, while one at 10.3 or later starts again at 1.
        count = releaseTime <= now ? 1 : count + 1;
        releaseTime = now + clickTimeout;
    }
    // The count stays as it is here, even on release, so that single clicks can add up to
    // `clickCount`.
    if (count != clickCount) {
        return false;
    }
    if (inputHoldTime > 0) {
        if (pressed) {
            holdTimeout = now;
            return true;
        }
        if (released) {
            count = 0;
            EndHold();
            if (handling == InputHandling::Hold) {
                return true;
            }
        }
    }
    if (InPhase(handling, pressed, Input::MouseHeld(mouseButton), released)) {
        Accept(now, true);
        return true;
    }
    // A completed run ends with its release; otherwise a quick further click would count on past
    // `clickCount`.
    if (released) {
        count = 0;
    }
    return false;
}

bool InputKey::ReadTouch(float now) {
    auto tracker = Tracker();
    bool started = false;
    // Each new touch with enough fingers is one tap. Its fingers are kept in `fingerIDs`, because
    // the hold and the release in later frames are asked for by them.
    if (tracker->CanStart(touchCount)) {
        if (releaseTime <= now) {
            count = 0;
        }
        fingerIDs = tracker->GetStarted(consumeFingers);
        count++;
        releaseTime = now + tabTimeout;
        started = true;
    }
    if (count != tabCount) {
        return false;
    }
    bool up = tracker->IsPhase(fingerIDs, InputHandling::Up);
    if (inputHoldTime > 0) {
        if (started) {
            holdTimeout = now;
            return true;
        }
        if (up) {
            count = 0;
            EndHold();
            if (handling == InputHandling::Hold) {
                return true;
            }
        }
    }
    // The frame in which the last tap starts counts as Down by itself, without asking the tracker
    // for the phase. The other phases come from the tracker.
    if ((inputHoldTime == 0 && started && handling == InputHandling::Down) || tracker->IsPhase(fingerIDs, handling)) {
        Accept(now, true);
        return true;
    }
    if (up) {
        count = 0;
    }
    return false;
}

bool InputKey::ReadCustom() {
    if (customButton) {
        auto button = customButton->GetReturnValueStatic(customName);
        // A yes or no from the function settles the frame, even a no, and `customAxis` is then not
        // called. Without one only the axis is read, so a key with just `customAxis` moves but
        // never receives input from here.
        if (button.Is<bool>()) {
            inputReceived = *button.Get<bool>();
            return true;
        }
    }
    if (customAxis) {
        if (auto axis = customAxis->GetReturnValueStatic(customName).Get<float>()) {
            updateAxis = Shape(*axis);
        }
    }
    return false;
}

void InputKey::TickCollection() {
    // The other types keep what `Tick` has read; clearing it here would lose their input.
    if (type != InputKeyType::QarnInputKey) {
        return;
    }
    inputReceived = false;
    updateAxis = 0;
    // All starts as passed and fails at the first entry that does not pass; One starts as failed
    // and passes at the first that does. With All, an entry for A and a negated one for B, holding
    // both keys fails at the second entry.
    bool passes = needed == Needed::All;
    for (auto entry : input) {
        bool entryPasses = entry->CheckInput();
        if (needed == Needed::All && !entryPasses) {
            passes = false;
            break;
        }
        if (needed == Needed::One && entryPasses) {
            passes = true;
            break;
        }
    }
    float now = KeyNow();
    if (passes) {
        timeout = now;
        inputReceived = true;
    } else if (hudAxis != 0 || codeAxis != 0) {
        timeout = now;
    }
}

float InputKey::GetAxis() {
    if (blocked || (uiBlocksInput && CursorOverGUI())) {
        return 0;
    }
    // An axis set by the HUD goes before one set by code, and either goes before the key's own
    // source.
    float given = hudAxis != 0 ? hudAxis : codeAxis;
    if (given != 0) {
        float now = KeyNow();
        if (now < timeout + inputTimeout || now < holdTimeout + inputHoldTime) {
            return 0;
        }
        // Reading a given axis starts the cooldown, so a read has an effect. With an
        // `inputTimeout` of 0.5, a read at 10 that gives the value makes further reads give 0
        // until 10.5.
        timeout = now;
        return Shape(given);
    }
    // With All the axis needs the key's input. With One it is read without it, since an entry's
    // axis can move while its button gives nothing.
    if (type == InputKeyType::QarnInputKey && (inputReceived || needed == Needed::One)) {
        return CombinedAxis();
    }
    // `ReadJoypadAxis` stores the axis in frames without input too, and this keeps it from getting
    // out.
    if (type == InputKeyType::EngineInputManager && isJoypadAxis && !inputReceived) {
        return 0;
    }
    return updateAxis;
}

float InputKey::CombinedAxis() {
    // The count is shared by all keys and grows with each combined key that reads another. With a
    // limit of 3, three nested reads go ahead and the fourth gives 0, which ends a loop.
    // `warnedLoop` keeps the warning to one for each key.
    if (const int deepest = Engine::DepthInForce(Engine::Depth::InputAxis); axisDepth >= deepest) {
        if (!warnedLoop) {
            warnedLoop = true;
            LogWarning("Input key '" + name + "' is combined from itself: more than " + ToString(deepest) +
                       " combined keys read one another's axes (inputAxisDepth); its axis reads as 0.");
        }
        return 0;
    }
    axisDepth++;
    float axis = 0;
    try {
        for (auto entry : input) {
            axis = entry->GetAxis();
            // The first entry that moves decides; the axes are not added up.
            if (axis != 0) {
                break;
            }
        }
    } catch (...) {
        // The count has to come down when a read throws as well, or each exception would leave
        // less depth to all combined keys from then on.
        axisDepth--;
        throw;
    }
    axisDepth--;
    // The entry's axis was already shaped by its own key and is shaped again by this one: 0.5 with
    // a factor of 2 here gives 1. A 0 is left alone, so that limits which leave out 0 do not turn
    // rest into movement.
    return axis != 0 ? Shape(axis) : 0;
}

void InputKey::SetReceived(bool value) {
    inputReceived = value;
    // Taking the input away also drops the given axes, which would otherwise go on giving movement
    // through `GetAxis`.
    if (!value) {
        hudAxis = 0;
        codeAxis = 0;
    }
}

void InputKey::SetBlocked(bool value) {
    blocked = value;
    // Cleared when blocking and when unblocking, so an axis set before or during the block does
    // not come back afterwards.
    hudAxis = 0;
    codeAxis = 0;
}

// `stored` is either `hudAxis` or `codeAxis`. Values are held between -1 and 1 before `Shape`, so
// 3 is kept as 1, and a factor can still take the result further.
void InputKey::SetGivenAxis(float& stored, float value) {
    if (value == stored) {
        return;
    }
    stored = std::clamp(value, -1.0f, 1.0f);
    // Setting one of them back to 0 clears the other and the input as well: with 0.5 from the HUD
    // and 0.8 from code, `SetAxis(0)` leaves both at 0. If the stored value was 0 already, the
    // test above returns first and the other one stays.
    if (value == 0) {
        inputReceived = false;
        hudAxis = 0;
        codeAxis = 0;
    }
}

void InputKey::SetAxisHUD(float value) {
    SetGivenAxis(hudAxis, value);
}

void InputKey::SetAxis(float value) {
    SetGivenAxis(codeAxis, value);
}

// Starts a hold from outside, as a press would: the key is gated until `inputHoldTime` has passed,
// or until `ReleaseDownTime` ends the hold.
void InputKey::SetDownTime() {
    holdTimeout = KeyNow();
}

void InputKey::ReleaseDownTime() {
    EndHold();
}

}  // namespace QarnFramework
