#pragma once

#include "framework/gui/inputs/base_value_input.h"

namespace QarnFramework {

/// A toggle.
class BoolValueInput : public BaseValueInput {
    QARN_DECLARE(BoolValueInput);

public:
    bool value = false;
    Ref<ToggleWidget> toggle;
    Callback<void(bool)> listener;

    BoolValueInput(bool value, std::string fieldName, std::string description);

    void CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                     float& maxValueWidth) override;
    bool ShowField(Ref<GUIBox> box, int index, bool selected) override;
    bool OkPressed() override;
    bool HorizontalChange(int add) override;
    void CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) override;
    void ToPool() override;
    void UpdateObjectInput() override;

private:
    void Flip();
    void ToggleChanged(bool on);
    Routine ActivateNextFrame(Ref<WorldObject> object);

    ButtonClick reportChange;
    int reportIndex = 0;
    bool writingToggle = false;  ///< The row flips its own toggle.
};

/// A plain button, such as the accept and cancel entries of an options list.
class ButtonValueInput : public BaseValueInput {
    QARN_DECLARE(ButtonValueInput);

public:
    Ref<ChoiceContent> button;
    bool isActive = true;

    ButtonValueInput(std::string fieldName, std::string description);

    void SetActive(bool active);

    void SetPosition(Vector2 newPos) override;
    using BaseValueInput::SetPosition;
    void CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                     float& maxValueWidth) override;
    void AlignField(Ref<GUIBox> /*box*/, float /*newX*/, float /*newValueWidth*/) override {}
    bool ShowField(Ref<GUIBox> box, int index, bool selected) override;
    bool OkPressed() override { return true; }
    void CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) override;
};

/// A button that opens a list of texts to pick one from.
class PopupValueInput : public BaseValueInput {
    QARN_DECLARE(PopupValueInput);

public:
    int value = 0;  ///< Into `list`.
    List<std::string> list;
    Rect listRect;  ///< The opened list, whole.
    Rect viewRect;  ///< The opened list as it is drawn.
    bool displayList = false;
    bool changed = false;
    Vector2 scroll;
    Ref<WorldObject> listObject;
    ButtonClick buttonCallback;
    int inputIndex = 0;

    PopupValueInput(int value, List<std::string> list, std::string fieldName, std::string description);

    void CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                     float& maxValueWidth) override;
    void AlignField(Ref<GUIBox> box, float newX, float newValueWidth) override;
    bool ShowField(Ref<GUIBox> box, int index, bool selected) override;
    bool OkPressed() override;
    bool HorizontalChange(int add) override;
    void CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) override;
    /// -1 is the field, any other index an entry of the list.
    void PopupClick(int index);

private:
    std::string CurrentText() const;
    void CalculateListRect(Ref<GUIBox> box);
    void DrawList(int id);
    void UpdateListObjects();

    Ref<ChoiceContent> fieldButton;
};

/// A single- or multi-line text field.
class StringValueInput : public BaseValueInput {
    QARN_DECLARE(StringValueInput);

public:
    std::string value;
    bool isPassword = false;
    int characterLimit = -1;  ///< 0 or less is none.
    bool isTextArea = false;
    int lines = 1;
    float editTimestamp = 0;  ///< The real time at which the accept key last gave the field the keyboard.
    Ref<ControlStyle> style;
    Ref<TextInputWidget> inputField;
    Callback<void(const std::string&)> listener;

    StringValueInput(std::string value, std::string fieldName, std::string description, bool isPassword,
                     int characterLimit);
    /// A text area of `lines` lines.
    StringValueInput(std::string value, std::string fieldName, std::string description, bool isPassword,
                     int characterLimit, int lines);

    void CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                     float& maxValueWidth) override;
    bool ShowField(Ref<GUIBox> box, int index, bool selected) override;
    bool OkPressed() override;
    void CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback) override;
    void ToPool() override;
    void UpdateObjectInput() override;

private:
    void CreateStyle(Ref<GUIBox> box);
    void CheckEditKeys(Ref<GUIBox> box, const std::string& controlName);
    void TextChanged(const std::string& text);
    Routine SelectNextFrame();

    ButtonClick reportChange;
    int reportIndex = 0;
    /// The content resets the keys after the row took the accept key, before the row is drawn; the draw still gives
    /// the field the keyboard.
    bool focusPending = false;
};

}  // namespace QarnFramework
