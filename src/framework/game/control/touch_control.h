#pragma once

#include "framework/core/fwd.h"
#include "framework/game/control/control_enums.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Tracks the fingers on the screen, so that each new touch is taken by only one reader.
/// Without touches the left mouse button is a finger.
class TouchControl : public Managed {
    QARN_DECLARE(TouchControl);

public:
    static constexpr int kNoFinger = -1;
    static constexpr int kMouseFinger = -2;

    void Tick();
    void Clear();

    /// Whether exactly that many fingers came down in this frame, with none used yet.
    bool CanStart(int count);
    List<int> GetStarted(bool useFingers);
    int GetStartWithin(Rect bounds, Ref<QarnGUILayer> layer);
    void Use(int fingerID);

    /// Infinite for an unknown finger.
    Vector2 GetPosition(int fingerID);
    bool HasFingerID(int fingerID);
    bool IsPhase(int fingerID, InputHandling phase);
    bool IsPhase(const List<int>& fingerIDs, InputHandling phase);

private:
    void TrackTouches();
    void TrackMouse();

    OrderedMap<int, Vector2> start;
    OrderedMap<int, Vector2> hold;
    OrderedMap<int, Vector2> end;
    List<int> used;
};

}  // namespace QarnFramework
