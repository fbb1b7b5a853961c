#pragma once

#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Receives the index of a clicked button.
using ButtonClick = Callback<void(int)>;

/// The controller of a box: told what the player does in `origin`. By default it offers no buttons, leaves the input to
/// the content and ignores every report.
class IChoice {
public:
    virtual ~IChoice() = default;

    virtual bool ShowOKButton(Ref<GUIBox> /*origin*/) { return false; }
    virtual bool ShowCancelButton(Ref<GUIBox> /*origin*/) { return false; }
    virtual bool IsOKButtonActive(Ref<GUIBox> /*origin*/) { return true; }
    virtual bool IsCancelButtonActive(Ref<GUIBox> /*origin*/) { return true; }

    /// True when the controller has used this tick's input, so that the content must not.
    virtual bool Tick(Ref<GUIBox> /*origin*/) { return false; }
    virtual bool UnfocusedTick(Ref<GUIBox> /*origin*/) { return false; }
    virtual bool NotControlableTick(Ref<GUIBox> /*origin*/) { return false; }

    virtual void FocusGained(Ref<GUIBox> /*origin*/) {}
    virtual void FocusLost(Ref<GUIBox> /*origin*/) {}
    virtual void OutOfBoxClick(Ref<GUIBox> /*origin*/) {}
    virtual void Closed(Ref<GUIBox> /*origin*/) {}
    virtual void ChoiceSelected(int /*index*/, Ref<GUIBox> /*origin*/) {}
    virtual void SelectionChanged(int /*index*/, Ref<GUIBox> /*origin*/) {}
    virtual void Canceled(Ref<GUIBox> /*origin*/) {}
};

/// A dialogue that others can return to.
class IChoiceSimple {
public:
    virtual ~IChoiceSimple() = default;

    virtual void Show() = 0;
};

/// A controller that wants to know when its box starts to open.
class IChoiceOpen {
public:
    virtual ~IChoiceOpen() = default;

    virtual void Opening(Ref<GUIBox> origin) = 0;
};

/// A controller whose choices take drops.
class IChoiceDrop {
public:
    virtual ~IChoiceDrop() = default;

    /// `index` is -1 when the drop hit the box but no choice.
    virtual void ChoiceDropped(int index, Ref<GUIBox> origin, Ref<DragInfo> drag, GUIBoxAudioType& playDropAudio) = 0;
};

/// A controller whose choices can be reordered by dragging.
class IChoiceDragSort {
public:
    virtual ~IChoiceDragSort() = default;

    virtual void ChoiceDragSort(Ref<GUIBox> origin, int index, int newIndex) = 0;
};

/// A controller that is told when one of its box's value inputs changed or took the accept key.
class IValueInputChoice {
public:
    virtual ~IValueInputChoice() = default;

    virtual void ValueInputChanged(int index, Ref<GUIBox> origin) = 0;
};

/// A controller of a box with tabs.
class ITabChoice {
public:
    virtual ~ITabChoice() = default;

    virtual void TabChanged(int index, Ref<GUIBox> box) = 0;
};

}  // namespace QarnFramework
