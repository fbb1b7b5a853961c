#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// One editable row of a value-input box: a label on the left and a field beside it. The row keeps its own value; the
/// one who made it reads that value when the box reports a change. Coordinates are those of the box's text area.
class BaseValueInput : public Managed {
    QARN_DECLARE(BaseValueInput);

public:
    std::string fieldName;
    std::string description;
    Ref<MultiContent> fieldNameContent;  ///< None when the row has no label.
    Rect fieldRect;
    Rect bounds;  ///< The whole row, by which the content stacks, places and selects it.
    bool addEmptyLine = false;
    Ref<IContentSimple> tooltipContent;
    Ref<WorldObject> worldObject;  ///< The field on the retained interface.
    /// Making the field again destroys the previous object; otherwise it is only forgotten.
    bool destroyWorldObject = true;

    BaseValueInput(std::string fieldName, std::string description);

    virtual void UpdateObjectBounds();
    virtual void SetPosition(Vector2 newPos);
    virtual void SetPosition(Vector2 newPos, AnchorPoint anchor);
    virtual void MoveX(float add);
    /// Lays out the label and the field in the row that starts `contentHeight` below the text. `maxXPos` grows to the
    /// field's left edge and `maxValueWidth` to the widest number column, over all rows.
    virtual void CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                             float& maxValueWidth);
    /// Moves the field's left edge to `newX`, keeping its right edge.
    virtual void AlignField(Ref<GUIBox> box, float newX, float newValueWidth);
    /// Draws the row on the immediate-mode interface; true when its value changed.
    virtual bool ShowField(Ref<GUIBox> box, int index, bool selected);
    /// True when the row used the accept key.
    virtual bool OkPressed() { return false; }
    /// True when the row changed its value.
    virtual bool HorizontalChange(int /*add*/) { return false; }
    /// Makes the row's objects on the retained interface; `callback` reports a change of the row `index`.
    virtual void CreateObject(int index, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick callback);
    /// Lets go of the widgets before they go back to the pool.
    virtual void ToPool() {}
    /// Reads the widget back into the value.
    virtual void UpdateObjectInput() {}

protected:
    /// What the layout of a number row measures before it places the field.
    struct NumberRowStart {
        float top = 0;  ///< The row's top.
        float labelWidth = 0;
        float extraHeight = 0;  ///< How far the label reaches below the row's top.
        float fieldHeight = 0;
        Vector2 valueSize;  ///< The widest number.
    };

    /// Measures the number column with the largest value written with two decimals, and lays out the label.
    NumberRowStart StartNumberRow(Ref<GUIBox> box, Rect textBounds, float contentHeight, float largest);

    /// The height of one line of the box's text, measured as the interface in use measures it; 0 on the
    /// immediate-mode interface before the box has a skin.
    static float FieldHeight(Ref<GUIBox> box);
    static Vector2 MeasureText(Ref<GUIBox> box, const std::string& text);
    /// The row's top: below the text, and below an empty line when asked.
    float RowTop(Ref<GUIBox> box, float contentHeight, float lineHeight) const;
    /// Lays out the label in the row; its width, 0 without a name.
    float CreateLabel(Ref<GUIBox> box, Rect textBounds, float contentHeight);
    /// The layout that the toggle, the pop-up list and the text field share.
    void CreateBaseField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos);
    void AlignBaseField(float newX);
    /// Destroys or forgets the previous field object and makes the label's objects.
    void CreateBaseObject(Ref<GUIBox> box, Ref<WorldObject> parent);
    /// An instance of one of the box skins' input models at the field, taken back by the pool; none without a model.
    Ref<WorldObject> InstantiateInputModel(Ref<GUIBox> box, Ref<WorldObject> model, const std::string& name,
                                           Ref<WorldObject> parent);
    static bool IsNewUI();
    /// The height of a skins model that keeps its own height, or `height` when it does not.
    static float KeptModelHeight(Ref<WorldObject> model, bool keep, float height);
    /// The box's template decides whether a button row draws its frame, and the skins give its look.
    static Ref<WorldObject> ButtonModel(Ref<GUIBox> box);
};

}  // namespace QarnFramework
