#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/notification_queue.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// Keeps the open boxes in their layers, gives one of them the focus, routes the pointer, and ticks and draws boxes,
/// images and HUDs.
class GUIHandler : public Managed {
    QARN_DECLARE(GUIHandler);

public:
    GUIHandler();
    static Ref<GUIHandler> Instance();
    /// Forgets the instance, so that a test starts afresh.
    static void Reset();
    void Init();
    void Tick();
    void ShowGUI();

    Ref<MenuSettings> Settings() const { return settings; }
    Ref<QarnFramework::ScreenFader> ScreenFader() const { return screenFader; }
    Ref<TooltipHandler> Tooltip() const { return tooltipHandler; }
    Ref<DragHandler> Drag() const { return dragHandler; }
    Ref<GUIBaseLayout> GetLayout(int index) const;

    // Boxes.
    void AddBox(Ref<GUIBox> box);
    void RemoveBox(Ref<GUIBox> box);
    void AddTooltip(Ref<GUIBox> box);
    void RemoveTooltip(Ref<GUIBox> box);
    void ToForeground(Ref<GUIBox> box);
    /// Whether any visible box can be controlled.
    bool IsControlShown() const;
    /// An unopened box that shows a text for `time` seconds.
    Ref<GUIBox> CreateInfoBox(const std::string& text, const std::string& name, int guiBoxID, float time,
                              Ref<IPortrait> portrait, Ref<WorldObject> atObject, Vector2 posOffset);
    Ref<GUIBox> DragBox() const { return dragBox; }
    void SetDragBox(Ref<GUIBox> box);

    // The focus.
    Ref<GUIBox> Focus() const { return focusedBox; }
    void SetFocus(Ref<GUIBox> box);
    bool FocusBlocked() const { return focusBlocked; }
    void SetFocusBlocked(bool value);
    void FocusNewestBox();

    // The pointer.
    void UpdateCursorOver();
    Ref<GUIBox> GetCursorOverBox(Vector2 point);
    Ref<GUIBox> CursorOverBox() const { return cursorOverBox; }
    bool IsCursorOver() const { return isCursorOver; }
    void SetIsCursorOver(bool value);
    bool ForceCursorOver() const { return forceCursorOver; }
    void SetForceCursorOver(bool value);
    void CheckUnfocusedClick();
    bool CheckClick(Vector2 point, float releasedAfter, bool& clickConsumed);
    Ref<DragInfo> GetDrag(Vector2 point);
    bool CheckDrop(Ref<DragInfo> drag, Ref<GUIBox>& box, GUIBoxAudioType& playDropAudio);
    void MouseOverSelection();
    /// The scene object under the pointer.
    Ref<Transform> CursorTransform() const { return cursorTransform; }
    Ref<IContentSimple> CursorContent() const { return cursorContent; }
    void ClearCursor();
    /// The boxes that are open and not closing, layer by layer, each layer's from the bottom up.
    List<Ref<GUIBox>> ShownBoxes() const;

    // Images.
    void AddImage(int layer, int id, Ref<ImageFader> fader);
    Ref<ImageFader> GetImage(int layer, int id) const;
    void RemoveImage(int layer, int id);

    // The flying texts of the immediate-mode interface, drawn beneath the boxes.
    void AddFlyingText(Ref<FlyingText> text);
    void RemoveFlyingText(Ref<FlyingText> text);

    // Notifications. Adding no box advances the queue.
    void AddNotification(const std::string& key, Ref<GUIBox> box, NotificationQueueType queueType);
    void AddNotification(NotificationQueue& queue, Ref<GUIBox> box, NotificationQueueType queueType);
    bool NotificationContains(Ref<GUIBox> box) const;
    void ClearNotifications();
    void CloseNotifications(const std::string& key);

    // Nesting switches: each `true` needs its `false`.
    bool PauseNotifications() const { return pauseNotifications > 0; }
    void SetPauseNotifications(bool raise);
    bool BlockNotifications() const { return blockNotifications > 0; }
    void SetBlockNotifications(bool raise);
    bool BlockFlyingTexts() const { return blockFlyingTexts > 0; }
    void SetBlockFlyingTexts(bool raise);
    bool HideAutocloseDialogues() const { return hideAutocloseDialogues > 0; }
    void SetHideAutocloseDialogues(bool raise);

    // HUDs.
    void RecreateHUDs();
    bool AnyHUD() const;
    /// The global HUDs, in the order of the registry.
    const List<Ref<HUDInstance>>& HUDInstances() const { return hud; }

    // The retained interface.
    bool IsNewUI() const { return isNewUI; }
    Ref<QarnFramework::NewUIPool> NewUIPool() const { return newUIPool; }
    Ref<Engine::Canvas> Canvas() const { return canvas; }
    Ref<PointerEventSystem> EventSystem();
    Ref<WorldObject> NotificationLayer() const { return notificationObject; }
    Ref<WorldObject> GetLayerObject(int index) const;
    Ref<WorldObject> GetLayerImageObject(int index) const;
    void UpdateUICamera();
    /// The layer after which the screen fader is drawn, or -1 for after all of them.
    int ScreenFaderLayerID() const { return screenFaderLayerID; }

private:
    /// What is shown on one layer. The lists are in stacking order, the topmost last.
    struct Layer {
        List<Ref<GUIBox>> boxes;
        List<Ref<GUIBox>> tooltips;
        OrderedMap<int, Ref<ImageFader>> images;
        Ref<WorldObject> object;
        Ref<WorldObject> imageObject;

        QARN_TRACED(boxes, tooltips, images, object, imageObject);
    };

    Ref<MenuSettings> settings;
    Ref<QarnFramework::ScreenFader> screenFader;
    Ref<TooltipHandler> tooltipHandler;
    Ref<DragHandler> dragHandler;
    List<Layer> layers;
    int screenFaderLayerID = -1;
    List<Ref<GUIBaseLayout>> layout;
    List<Ref<HUDInstance>> hud;

    Ref<GUIBox> focusedBox;
    Ref<GUIBox> cursorOverBox;
    Ref<GUIBox> dragBox;
    bool focusBlocked = false;
    bool isCursorOver = false;
    bool forceCursorOver = false;
    Ref<Transform> cursorTransform;
    Ref<IContentSimple> cursorContent;

    OrderedMap<std::string, NotificationQueue> notifications;
    List<Ref<FlyingText>> flyingTexts;
    int pauseNotifications = 0;
    int blockNotifications = 0;
    int blockFlyingTexts = 0;
    int hideAutocloseDialogues = 0;

    bool isNewUI = false;
    Ref<QarnFramework::NewUIPool> newUIPool;
    Ref<Engine::Canvas> canvas;
    Ref<PointerEventSystem> eventSystem;
    Ref<WorldObject> notificationObject;

    Layer& LayerOf(Ref<GUIBox> box);
    void AppendBelowFocus(Ref<GUIBox> box, Layer& layer);
    void MoveToFront(Ref<GUIBox> box);
    /// Calls `visit` with the pointer position in each layer, for every shown box with a content, the topmost first,
    /// until it answers true.
    void ForBoxesUnderPointer(Vector2 point, FunctionRef<bool(Ref<GUIBox>, Vector2)> visit);
    bool FindTooltip();
    void UpdateHUDRay();
    /// For the play trace: each HUD of the list, as it stands after its tick, tells why it has not shown yet.
    void TraceHUDs();
    void TickBoxes(float t);
    void ShowLayer(int index);
    void CreateCanvas();
    void CheckEventSystem();
    void CreateBoxObject(Ref<GUIBox> box);
    /// Closes the global HUDs and ends their subscriptions.
    void DropHUDs();
    Routine CreateHUDs();
};

}  // namespace QarnFramework
