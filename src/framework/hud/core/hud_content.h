#pragma once

#include "framework/gui/boxes/gui_box_content.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// The frame of every HUD's box content: it sizes the box around what the content lays out, scrolls it when it is
/// too tall, draws the box's images and the laid-out elements on either interface, and hands the pointer to the
/// elements. A kind of content says what it lays out through `LayOutContent`.
class HUDContent : public GUIBoxContent {
    QARN_DECLARE(HUDContent);

public:
    /// Hidden while no element shows anything.
    bool hideEmptyHUD = false;
    /// Elements without labels still take their place and are drawn.
    bool emptyElements = false;

    explicit HUDContent(Ref<HUDSetting> hudSetting);

    Ref<HUDSetting> HUD() const { return hudSetting; }
    /// The laid-out elements that take part in drawing and in the pointer look-ups.
    const List<Ref<MultiHUDContent>>& LaidOut() const { return laidOut; }
    /// Lays the content out anew at the next tick that the minimum update time allows.
    void Recalculate() { markUpdate = true; }
    /// Lays the content out anew every `interval` seconds of interface time; none below 0.
    void SetAutoUpdate(float interval);

    /// Counts down the periodic update, then lays out what is marked.
    void Tick() override;
    void Clear() override;
    void ShowBefore() override;
    void ShowWindow() override;
    void ShowAfter() override;
    void CreateNewUI() override;

    Ref<DragInfo> GetDragOnPosition(Vector2 position) override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) override;

protected:
    /// Lays the content out in `frame` (the content width, from the origin), fills `laidOut`, and returns the height
    /// that it uses; `shown` says whether anything is shown at all.
    virtual float LayOutContent(Rect frame, bool& shown) = 0;
    /// The combatant that clicks, drags and drops on the elements are for.
    virtual Ref<Combatant> ElementUser() { return {}; }
    /// A drop that no element took.
    virtual bool CheckContentDrop(Ref<DragInfo> /*drag*/, Vector2 /*position*/) { return false; }
    /// The box's images, or none.
    virtual Ref<HUDImageSettings> Images() { return {}; }
    /// Drawn inside the content group, before the elements.
    virtual void ShowContentBefore() {}
    /// Made on the retained interface, under the content panel, besides the elements' objects.
    virtual void CreateContentObjects(Ref<WorldObject> /*panel*/) {}

    /// Sizes the box around the content: padding, layout in the content width, the box height by its height
    /// adjustment, and a second, narrower layout once a scroll bar turns out to be needed.
    void CalculateContent(float baseWidth, bool recalced);
    /// `CalculateContent` at the box's width less its padding.
    void CalculateContent();
    /// Whether an element takes part in drawing and look-ups.
    bool TakesPart(const Ref<MultiHUDContent>& content) const;
    /// Takes `owner` as the box of new content and follows the content's changes; a marked update then waits the
    /// minimum update time.
    void BeginNewContent(Ref<GUIBox> owner);
    /// A marked update makes the content new once the minimum update time has passed.
    void CheckMarkedUpdate();

    Ref<HUDSetting> hudSetting;
    List<Ref<MultiHUDContent>> laidOut;
    List<Ref<WorldObject>> bgObject;
    List<Ref<WorldObject>> fgObject;
    float minUpdateTimeout = 0;
    float lastUpdateTimestamp = -1;
    bool markUpdate = false;
    bool autoUpdate = false;
    float updateInterval = -1;
    float updateTime = -1;
    /// Only fits the box around the content: no second layout for a scroll bar and no vertical alignment.
    bool fitOnly = false;
};

}  // namespace QarnFramework
