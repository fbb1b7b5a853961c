#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/immediate/kept_picture.h"
#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/text/typing_state.h"

namespace QarnFramework {

/// A row of tabs and how far it is scrolled.
struct TabRow {
    List<Ref<ChoiceContent>> tabs;
    Ref<ChoiceContent> leftArrow;
    Ref<ChoiceContent> rightArrow;
    Rect contentBounds;  ///< The visible panel, in box coordinates.
    Rect bounds;         ///< The whole row, inside the panel.
    bool scrollButtons = false;
    int scrollOffset = 0;  ///< The first visible tab.

    QARN_TRACED(tabs, leftArrow, rightArrow);
};

/// What a box shows. A content lays itself out, draws on both interfaces, reads the input and reports to its
/// controller. Positions are in the coordinates of the box's layer.
class GUIBoxContent : public Managed {
    QARN_DECLARE(GUIBoxContent);

public:
    Ref<GUIBox> Box() const { return box; }
    void SetBox(Ref<GUIBox> value) { box = value; }
    Ref<IChoice> ControlInterface() const { return controlInterface; }
    void SetControlInterface(Ref<IChoice> value) { controlInterface = value; }
    Vector2 Scroll() const { return scroll; }
    void SetScroll(Vector2 value) { scroll = value; }
    bool NewContent() const { return newContent; }
    void SetNewContent(bool value);
    bool NewName() const { return newName; }
    void SetNewName(bool value) { newName = value; }
    const std::string& Name() const { return name; }
    void SetName(const std::string& value);
    virtual bool IsTooltip() { return false; }
    virtual int Selection() { return selection; }
    virtual void SetSelection(int value) { selection = value; }
    virtual int TabsSelection() { return tabsSelection; }
    virtual void SetTabs(const List<Ref<ChoiceContent>>& /*tabs*/, int /*selected*/) {}

    // Life cycle.
    virtual void Init(Ref<GUIBox> owner) = 0;
    virtual void RegisterChanges() {}
    virtual void UnregisterChanges() {}
    virtual void Tick();
    virtual void StartClosing() {}
    virtual void Clear();
    virtual void Closed();
    void CalculateName();

    // Immediate-mode drawing, in the order of the calls.
    virtual void ShowBefore() {}
    virtual void ShowWindow() = 0;
    void ShowButtons();
    void ShowName();
    virtual void ShowSelectionIcon() {}
    virtual void ShowAfter() {}
    /// Adds to the key of the box's picture what the calls above read besides the box's look, window and frame, in the
    /// order that they read it. False for a picture that the content cannot tell unchanged, which is then drawn anew
    /// in every repaint.
    virtual bool AddPictureKey(Engine::PictureKey& /*key*/) { return false; }
    /// What the box drew of the content last, to be drawn again while its key stays the same.
    Engine::KeptPicture& Picture() { return picture; }

    virtual void CreateNewUI() {}

    // Keys and buttons.
    virtual void OkPressed(bool /*fireOnClick*/) {}
    /// An accept made in another box; true when it finished the typing or turned a page here.
    virtual bool ExternalOk() { return false; }
    virtual void CancelPressed(bool /*fireOnClick*/) {}
    void OkCancelPressed(int index);
    virtual void FocusGained();
    virtual void FocusLost();

    // The pointer.
    virtual void CheckUnfocusedClick();
    virtual void GetInBoxPosition(Vector2& position);
    virtual void GetOutOfBoxPosition(Vector2& position);
    virtual bool InBox(Vector2 position);
    virtual bool InContentBounds(Vector2 position);
    bool CheckDragWindow(Vector2 position);
    virtual Ref<DragInfo> GetDragOnPosition(Vector2 /*position*/) { return {}; }
    virtual bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio);
    virtual Ref<IContentSimple> GetTooltip(Vector2 /*position*/) { return {}; }
    virtual Ref<IContentSimple> GetSelectedTooltip() { return {}; }
    virtual bool MouseOverSelection(Vector2 /*position*/) { return false; }
    virtual bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground);
    virtual void OutOfBoxClick(Vector2 position);

    void InitializePortrait(Ref<IPortrait> portrait);
    void CreatePortraitObject(Ref<IPortrait> portrait, Ref<PortraitPosition> position);

protected:
    virtual void CheckScrollKey();
    /// Offers the tick to the controller; true when the content must leave the input alone.
    virtual bool IsInterfaceTick();
    virtual bool IsContentVisible(Rect area);

    virtual void StartTextTyping();
    virtual void TextTypingFinished();
    virtual void TextTypingTick(Ref<MultiContent> text);

    virtual void InitTabs(TabRow& row, Rect& textBounds, float& tabsHeight);
    /// `callback` gets the index of a tab, -1 for the left arrow and -2 for the right one.
    void CreateTabsObjects(const TabRow& row, ButtonClick callback);
    virtual Ref<IContentSimple> GetTabTooltip(Vector2 position, const TabRow& row);

    void CalculateButtons();
    void CreateNewUIButtons();
    /// Aligns the content in the box, given the height that it leaves free.
    void AdjustVerticalContentPosition(float change);
    /// The width that a scroll bar takes on the interface in use.
    float ScrollbarWidth() const;
    /// The choice that a step of `add` reaches from `selection`, among `count` choices in `lineCount` lines of
    /// `lineLength`: a step of one wraps within its line, a longer step wraps within the grid, and the ends loop or
    /// hold.
    static int StepInGrid(int selection, int add, int count, int lineLength, int lineCount, bool loop);
    /// Creates or resizes the retained content panel, and returns the parent for the content's widgets.
    Ref<WorldObject> UpdatePanel();
    void DrawChoiceIcon(Rect choiceRect);

    void StorePortraitsUpdate();
    void ClearPortraitsUpdate();
    void ClearInitializedPortraits();

    Ref<GUIBox> box;
    Ref<IChoice> controlInterface;
    int selection = 0;
    int tabsSelection = 0;
    float tabsTopOffset = 0;
    TypingState typing;
    Ref<GUIBoxButtons> okCancelSettings;
    Ref<ChoiceContent> ok;
    Ref<ChoiceContent> cancel;
    Vector2 scroll;
    Rect contentBounds;  ///< The visible area, in box coordinates.
    Rect scrollRect;     ///< The whole scrolled content.
    bool iconFadingBack = false;
    Vector2 iconFadePos;
    float iconTime = 0;

    Ref<WorldObject> contentObject;
    Ref<RectangleTransform> tabsRect;
    Ref<RectangleTransform> scrollContentTransform;
    Ref<RectangleTransform> choiceIconObject;

private:
    /// Adds the scroll arrows to a row that does not fit in `area`.
    void PlaceTabArrows(TabRow& row, Rect area, float height);
    void PlayTypingSound();
    void ShowButton(Ref<ChoiceContent> button, bool active, bool showFrame, bool isOk);
    Vector2 MeasureName() const;
    void AlignNameVertically();
    void CreateNameObject();
    void UpdateScrollPanel(Ref<WorldObject> parent, Ref<Texture> mask);

    bool newContent = true;
    std::string name;
    bool newName = false;
    Ref<MultiContent> nameContent;
    List<Ref<IPortrait>> portraitsInitialized;
    List<Ref<IPortrait>> portraitsClearUpdate;
    Ref<WorldObject> scrollObject;
    Ref<WorldObject> scrollbarObject;
    Ref<WorldObject> tabsContent;
    Ref<WorldObject> portraitWrapper;
    Engine::KeptPicture picture;
};

}  // namespace QarnFramework
