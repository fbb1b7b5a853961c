#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"
#include "framework/gui/layouts/gui_base_layout.h"

namespace QarnFramework {

/// One window of the interface. It owns its life cycle, its placement and its open and close effects; what it shows is
/// up to its content.
class GUIBox : public Managed, public virtual IGUILayoutContent {
    QARN_DECLARE(GUIBox);

public:
    bool inPause = false;    ///< Ticks and takes input while the game is paused.
    bool forceSize = false;  ///< The content may not resize the box.
    bool openFocused = true;
    bool controlable = true;
    bool focusable = true;
    bool disableChoice = false;
    bool hiddenCloseAfter = false;  ///< The auto-close timer also runs while the box is hidden.
    bool waitsTurn = false;         ///< Waits unopened in a notification queue, behind the one shown.
    GUIBoxClosingBehaviour closingBehaviour = GUIBoxClosingBehaviour::Default;

    // What the content lays out and draws with.
    Rect bounds;
    Rect nameBounds;
    Rect windowRect;  ///< Where the box is drawn this frame.
    Vector4 boxPadding;
    Vector2 nameOffset;
    Color color = Color::White();
    bool doFlash = false;
    Color flashColor;
    Ref<GUISkin> lastSkin;
    Ref<GUIBoxComponent> uiComponent;
    Ref<WorldObject> worldObject;
    /// Told once the box has closed and left the handler, after its content's controller: an opener that keeps the box
    /// in a notification queue of its own moves the queue on by it.
    Callback<void(Ref<GUIBox>)> finished;

    explicit GUIBox(Ref<GUIBoxSetting> settings);

    Ref<GUIBoxSetting> Settings() const { return settings; }
    Ref<QarnGUILayer> GUILayer() const { return guiLayer; }
    Ref<GUIBoxContent> Content() const { return content; }
    void SetContent(Ref<GUIBoxContent> value);
    /// Keeps the box on the screen after its content has resized it.
    void ContentUpdated();
    std::string ToString() const;

    // The template's own value, or else the project's default.
    Ref<MenuAudioClips> Audio() const;
    Ref<GUIBoxSkins> Skins() const;
    Ref<ChoiceIconSettings> ChoiceIcon() const;
    Ref<HeaderSettings> Headers() const;
    float ScrollSpeed() const;
    Ref<MenuControls> Controls() const;
    Ref<IconSizeSetting> IconSize() const;
    Ref<QarnFramework::InactiveColor> InactiveColor() const;

    // Opening and closing.
    void InitIn();
    void InitIn(float delay);
    bool CancelDelayInitIn();
    void ReInitIn();
    void Reset();
    void InitOut();
    void InitOut(GUIBoxClosingBehaviour behaviour);
    /// Closes the box but leaves it registered, for `ReInitIn`.
    void HideInitOut();
    /// Ends the box at its next tick, without effects.
    void SetOutDone();
    /// Starts closing early enough to be gone after `time` seconds.
    void CloseAfter(float time, bool canControl);
    static void Close(const List<Ref<GUIBox>>& boxes);
    void Register();
    void Unregister();

    // State.
    static bool IsActive(Ref<GUIBox> box);
    static bool IsHoveringOver(Ref<GUIBox> box, Ref<IShortcut> shortcut);
    bool IsClosed() const;
    bool IsClosing() const;
    bool IsOpened() const;
    bool IsTooltip() const;
    bool Controlable() const;
    bool Focused() const;
    bool Blocked() const { return blocked; }
    bool Registered() const { return registered; }
    bool Hidden() const { return hidden; }
    void SetHidden(bool value);
    void SetFocus();
    bool UnfocusedClick() const { return unfocusedClick; }
    void SetUnfocusedClick(bool value);

    // Placement.
    void SetBasePosition(float x, float y);
    void MoveBasePosition(Vector2 change);
    void SetBaseToCursor();
    void SetRelativeTo(Ref<GUIBox> box, AnchorPoint anchor);
    Ref<WorldObject> AtObject() const { return atObject; }
    void SetAtObject(Ref<WorldObject> value);
    void UpdateAtObjectPosition();
    Vector2 BaseOffset() const { return baseOffset; }
    void SetBaseOffset(Vector2 value) { baseOffset = value; }
    Ref<GUIBaseLayout> Layout() const { return layout; }
    void SetLayout(Ref<GUIBaseLayout> value);
    Rect Bounds() override { return bounds; }
    AnchorPoint LayoutAnchor() override;
    void SetLayoutPosition(float x, float y) override;
    Vector2 CurrentPos() const { return currentPos; }
    Vector2 CurrentScale() const { return currentScale; }
    AnchorPoint ScaleAnchor() const { return scaleAnchor; }

    void Tick(float t);
    void DoFade(float t);

    // Immediate-mode drawing.
    void ShowGUI();
    void SetGUIColor(bool blockFlash);
    /// Draws the button of choice `index`; true when a click accepts it.
    bool Button(Rect rect, bool showButton, int index);
    bool TabButton(Rect rect);

private:
    /// How far the fade, the move or the scaling has come.
    struct Effect {
        bool inDone = false;
        bool outDone = false;
        bool running = false;
        bool delayed = false;
        float time = 0;
        float duration = 0;
    };

    Ref<GUIBoxSetting> settings;
    Ref<QarnGUILayer> guiLayer;
    Ref<GUIBoxContent> content;
    Ref<GUISkin> usedSkin;
    bool registered = false;
    bool hidden = false;
    bool blocked = false;  ///< The object that the box follows is off screen.
    bool keepAlive = false;
    float delayInitIn = -1;
    bool autoClose = false;
    float closeAfter = 0;
    bool unfocusedClick = false;
    int unfocusedChoiceIndex = -1;

    Vector2 currentPos;
    Vector2 baseOffset;
    Ref<WorldObject> atObject;
    Ref<GUIBox> relativeToBox;
    AnchorPoint relativeToBoxAnchor = AnchorPoint::UpperLeft;
    Ref<GUIBaseLayout> layout;
    bool layoutFirstPlacement = false;
    Vector2 lastLayoutPosition;
    Ref<Vector2Fader> layoutMove;

    Effect fade;
    Color colStart = Color::White();
    Effect move;
    Vector2 moveInStart;
    Vector2 moveOutEnd;
    Vector2 moveDistance;
    Effect scale;
    Vector2 currentScale{1, 1};
    Vector2 distanceScale{1, 1};
    AnchorPoint scaleAnchor = AnchorPoint::UpperLeft;

    Ref<GUIBoxFade> Behaviour(bool opening) const;
    void StartFade(bool opening);
    void StartMove(bool opening);
    void StartScale(bool opening);
    /// Counts a delay down; true while it still runs.
    static bool Delaying(Effect& effect, float t, float delay);
    void DoFadeStep(bool opening, float t);
    void DoMoveStep(bool opening, float t);
    void DoScaleStep(bool opening, float t);
    void UpdatePlacement(float t);
    void TickOpen(float t);
    void UpdateNewUI();
    /// The position that keeps the box inside the default screen, less the padding.
    Vector2 LimitToScreen(Vector2 position, Vector4 padding) const;
    bool AnyEffectRunning() const;
};

}  // namespace QarnFramework
