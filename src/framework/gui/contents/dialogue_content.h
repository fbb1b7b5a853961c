#pragma once

#include "framework/gui/boxes/axis_repeat.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/contents/contents_enums.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// The content of every message, question and list: a text, a header, HUD data, choices, tabs and a portrait, each of
/// them optional. Having no list of choices is not the same as having an empty one.
class DialogueContent : public GUIBoxContent {
    QARN_DECLARE(DialogueContent);

public:
    using Choices = std::optional<List<Ref<ChoiceContent>>>;

    DialogueContent(const std::string& text, const std::string& name, Choices choices, Ref<IChoice> controller,
                    int startSelection = 0, Ref<IPortrait> speakerPortrait = {});

    void Update(const std::string& newText, const std::string& title, Choices choices, int startSelection,
                Ref<IPortrait> speakerPortrait, bool resetScroll);
    void UpdateChoice(Choices choices, bool resetScroll);
    /// Called when a shown value changes: the content is laid out again at its next tick.
    void Recalculate();
    /// Whether a shown value has gone stale without telling.
    bool CheckTickUpdate();

    const std::string& Message() const { return text; }
    const Choices& Choice() const { return choice; }
    Ref<HeaderContent> Header() const { return header; }
    void SetHeader(Ref<HeaderContent> value);
    Ref<HUDWrapper> Data() const { return data; }
    void SetData(Ref<HUDWrapper> value);
    /// The selection icon shows even while the choices cannot be used.
    bool DisabledChoiceIcon() const { return disabledChoiceIcon; }
    void SetDisabledChoiceIcon(bool value) { disabledChoiceIcon = value; }
    bool AllowChoiceDragSort() const { return allowChoiceDragSort; }
    void SetAllowChoiceDragSort(bool value) { allowChoiceDragSort = value; }
    void SetPortraitPosition(Ref<PortraitPosition> value) { setPortraitPosition = value; }
    void SetTabs(const List<Ref<ChoiceContent>>& tabs, int selected) override;
    Ref<Combatant> GetChoiceCombatant(int index) const;

    void Init(Ref<GUIBox> owner) override;
    /// A content that its box replaces stops listening to its choices and data.
    void UnregisterChanges() override { UnregisterUpdates(); }
    /// Lays out the text and the choices in `baseWidth`; `recalculated` on the pass that makes room for a scroll bar.
    void CalculateContent(float baseWidth, bool recalculated);
    /// Lays out the HUD data when it is placed so, and raises the content height by it.
    virtual void CreateDataContent(HUDWrapperPlacement placement, float& contentHeight, Rect textBounds);
    /// Sets the selected choice apart by the template's offset, or takes it back.
    void UpdateSelectedPosition(bool add);
    void UpdateScrollPosition();
    void UpdatePortrait();
    void Tick() override;
    void StartClosing() override;
    void Closed() override;
    void ShowBefore() override;
    void ShowWindow() override;
    void ShowSelectionIcon() override;
    void ShowAfter() override;
    bool AddPictureKey(Engine::PictureKey& key) override;
    void CreateNewUI() override;

    void SetSelection(int value) override;
    void ChangeSelection(int add);
    void ChangeSelectionVertical(int add);
    void ChangeSelectionHorizontal(int add);
    virtual void SetChoiceTimeout();
    void OkPressed(bool fireOnClick) override;
    bool ExternalOk() override;
    void CancelPressed(bool fireOnClick) override;
    void FocusGained() override;

    void ChoiceClicked(int index);
    void TabClicked(int index);
    bool CheckClick(Vector2 position, float releasedAfter, bool& clickConsumed, bool& toForeground) override;
    bool MouseOverSelection(Vector2 position) override;
    Ref<DragInfo> GetDragOnPosition(Vector2 position) override;
    bool CheckDrop(Ref<DragInfo> drag, Vector2 position, GUIBoxAudioType& playDropAudio) override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;
    Ref<IContentSimple> GetSelectedTooltip() override;

private:
    void SetStartSelection(int startSelection);
    void KeepOldChoices();
    void RegisterUpdates();
    void UnregisterUpdates();
    Ref<ChoiceContent> SelectedChoice() const;
    bool HasChoices() const { return choice && !choice->IsEmpty(); }
    int ChoiceCount() const { return choice ? choice->Count() : 0; }
    /// How far up the choices of a box without a scroll view are drawn: as far as the selection scrolled them, within
    /// what overflows the box.
    Vector2 ChoicesScroll() const;
    bool ChoicesEnabled() const;

    // The layout.
    void FitBoxHeight(float baseWidth, float contentHeight, float tabsHeight);
    void PlaceContentBounds(float tabsHeight);
    /// Whether the choice at `index` has a fixed position, and which.
    bool IsPlaced(int index, Ref<ChoicePositionSetting>* placement = nullptr) const;
    void LayOutChoices(Rect& textBounds, float baseWidth, float& contentHeight);
    /// Lays out the titles, and returns the width of the title column.
    float InitChoiceTitles(Rect textBounds);
    /// Lays out the buttons, and returns the height of the highest.
    float InitChoiceButtons(Rect textBounds);
    void AdjustChoiceHeight(int index, float largestButton);
    float CircleStep() const;
    void LayOutCircle(Rect textBounds, float baseWidth, float largestButton, float& contentHeight);
    void LayOutList(Rect textBounds, float titleColumn, float largestButton, float& contentHeight);
    void LayOutHeader(Rect& textBounds);
    /// Puts the choices without a position of their own on the circle, the first at `firstAngle`.
    void PlaceOnCircle(float firstAngle);

    // Input.
    void TickCircleTurn();
    void TickSelectionIcon();
    void ReadChoiceAxes();
    void StepSelection(float vertical, float horizontal);
    void SelectRadially(float vertical, float horizontal);
    void PageChoices(bool up);
    bool RowsFirst() const;
    /// The place of a choice among those on the circle.
    int CircleIndex(int index) const;
    void TurnCircleTo(int value);
    void ResetInputAxes();
    /// What an accept does to the text before it reaches the controller; true when it did something.
    bool FinishTypingOrTurnPage();
    void SelectTab(int index, bool reportAgain);
    void ScrollTabs(bool toRight);
    Ref<DragInfo> MakeDrag(Ref<Managed> dragged, int index);
    bool DropSorts(Ref<DragInfo> drag, Vector2 position, bool setSelection);
    int ActiveChoiceAt(Vector2 position) const;
    Ref<IContentSimple> ShortcutPreview(Ref<ChoiceContent> shown, bool isTooltip);

    // Drawing.
    void ShowPortrait(PortraitBoxPosition where);
    /// Draws the choices; true when a click asks for an accept after the drawing.
    bool ShowChoices();
    void ShowTabs();
    void ShowTabContent(Ref<ChoiceContent> tab, Ref<GUISkin> skin);
    void ShowTabArrow(Ref<ChoiceContent> arrow, bool toRight);
    void CreateChoiceObjects(Ref<WorldObject> parent);
    void CreateChoiceIconObject();
    /// Hands the interface's own button highlight back to the selection.
    Routine NewUIFirstHighlight();

    std::string text;
    Ref<MultiContent> content;
    Ref<HeaderContent> header;
    Choices choice;
    List<Ref<ChoiceContent>> oldChoice;  ///< Replaced choices whose widgets go at the next build.
    Ref<HUDWrapper> data;
    TabRow tabRow;
    bool resetScrollPosition = true;
    bool markUpdate = false;
    bool newUIFirstHighlight = false;
    bool disabledChoiceIcon = false;
    bool allowChoiceDragSort = false;
    AxisRepeat repeat;

    Ref<IPortrait> setPortrait;
    Ref<PortraitPosition> setPortraitPosition;
    Ref<IPortrait> portrait;
    Ref<PortraitPosition> portraitPosition;

    int placedChoiceCount = 0;
    int maxCol = 0;    ///< Choices in a line.
    int colCount = 0;  ///< Lines.
    Vector2 circlePosition;
    float angleOffset = 0;
    bool circleInterpolation = false;
};

}  // namespace QarnFramework
