#pragma once

#include "framework/gui/boxes/axis_repeat.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/contents/contents_enums.h"

namespace QarnFramework {

/// A text followed by value inputs, in columns, on a circle or at fixed positions. The player moves between the inputs
/// with the menu keys or the pointer and changes the selected one with the horizontal axis; changes, the accept key and
/// cancelling go to the box's controller.
class ValueInputContent : public GUIBoxContent {
    QARN_DECLARE(ValueInputContent);

public:
    ValueInputContent(const std::string& text, const std::string& name, List<Ref<BaseValueInput>> input,
                      Ref<IChoice> controller, Ref<IPortrait> speakerPortrait, int startSelection);

    void SetPortraitPosition(Ref<PortraitPosition> value) { setPortraitPosition = value; }
    void UpdateText(const std::string& newText);
    /// Lays the inputs out again at the next tick.
    void Recalculate() { markUpdate = true; }
    const List<Ref<BaseValueInput>>& Input() const { return input; }

    void Clear() override;
    void Tick() override;
    void Init(Ref<GUIBox> owner) override;
    void ShowBefore() override;
    void ShowAfter() override;
    void ShowWindow() override;
    void CreateNewUI() override;
    void OkPressed(bool fireOnClick) override;
    bool ExternalOk() override;
    void CancelPressed(bool fireOnClick) override;
    int Selection() override { return selection; }
    void SetSelection(int value) override;
    void ShowSelectionIcon() override;
    void FocusGained() override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;
    Ref<IContentSimple> GetSelectedTooltip() override;
    bool MouseOverSelection(Vector2 position) override;
    virtual void SetChoiceTimeout();

    void CalculateContent(float baseWidth, bool recalced);
    void ChangeSelection(int add);
    void ChangeSelectionVertical(int add);
    void ChangeSelectionHorizontal(int add);
    void UpdateScrollPosition();
    /// An input's value changed, or it took the accept key.
    void ValueInputChanged(int index);

private:
    bool IsValidSelection() const { return selection >= 0 && selection < input.Count(); }
    Ref<IValueInputChoice> ValueInputOwner() const;
    /// Sets the grid's shape, and gives the width of one input.
    float CalculateGrid(float baseWidth);
    void PlaceInputs(Rect inputBounds, float inputWidth, float baseWidth, float tallest);
    void PlaceInGrid(Vector2 start, float inputWidth, int first);
    void PlaceOnCircle(float startAngle);
    void PlaceAtPositions(Rect inputBounds, float inputWidth);
    float CircleStartAngle(int forSelection) const;
    void StartCircleRotation(int value);
    void UpdateSelectedPosition(bool add);
    void ResetInputAxes();
    void KeyTick();
    void AxisTick();
    void PageMove(float axis);
    void ChoiceIconTick();
    void PlaceChoiceIconObject();
    void DrawPortrait(PortraitBoxPosition where);
    Routine NewUIFirstHighlight();

    std::string text;
    Ref<MultiContent> content;
    bool markUpdate = false;
    bool newUIFirstHighlight = false;
    Ref<IPortrait> portrait;
    Ref<PortraitPosition> setPortraitPosition;
    Ref<PortraitPosition> portraitPosition;
    List<Ref<BaseValueInput>> input;
    int maxCol = 0;    ///< Inputs in a line.
    int colCount = 0;  ///< Lines.
    AxisRepeat repeat;
    Vector2 circlePosition;
    float angleOffset = 0;
    bool circleInterpolation = false;
};

}  // namespace QarnFramework
