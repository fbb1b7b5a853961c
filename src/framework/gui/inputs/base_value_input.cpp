/*
 * Lays out, moves and shows the label and field area of an input row, on either the immediate-mode
 * or the retained interface. CreateField comes first: it sets the row's bounds, the label and the
 * field, and raises the caller's `maxXPos`, with which AlignField can then bring the fields of
 * several rows to one left edge. After that the row is drawn by ShowField or gets its objects from
 * CreateObject. The base versions deal with the label only; the widget in `fieldRect` is left to
 * derived rows, which build on the protected helpers.
 */
#include "framework/gui/inputs/base_value_input.h"

#include "engine/gui/immediate/control_style.h"
#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/new_ui_pool.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/gui/text/multi_content.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(BaseValueInput, Managed) {
    QARN_HOLDS(fieldNameContent, tooltipContent, worldObject);
}

BaseValueInput::BaseValueInput(std::string fieldName, std::string description)
    : fieldName(std::move(fieldName)), description(std::move(description)) {}

bool BaseValueInput::IsNewUI() {
    return Qarn::GUI()->IsNewUI();
}

// `height` is also the answer when there is no model or the model has no RectangleTransform.
float BaseValueInput::KeptModelHeight(Ref<WorldObject> model, bool keep, float height) {
    if (!keep || !model) {
        return height;
    }
    auto rectangle = model->GetComponent<RectangleTransform>();
    return rectangle ? rectangle->sizeDelta.y : height;
}

Ref<WorldObject> BaseValueInput::ButtonModel(Ref<GUIBox> box) {
    // An empty result is a valid answer that means no frame; InstantiateInputModel makes nothing
    // from it.
    return box->Settings()->buttonSettings->showButton ? box->Skins()->button->model->Get() : Ref<WorldObject>();
}

Vector2 BaseValueInput::MeasureText(Ref<GUIBox> box, const std::string& text) {
    auto format = box->Settings()->textFormat;
    if (IsNewUI()) {
        return UIHelper::CalculateTextSize(text, format);
    }
    // The immediate-mode interface measures with the skin's label style, so without a skin the
    // size is zero.
    if (!box->lastSkin) {
        return {};
    }
    // Works on a copy, because turning off wrapping and applying the format would otherwise change
    // the skin's own label. Without wrapping, the width is that of the text unbroken.
    auto style = box->lastSkin->label->Clone();
    style->wordWrap = false;
    format->SetTextStyle(style);
    return style->Measure(text);
}

float BaseValueInput::FieldHeight(Ref<GUIBox> box) {
    return MeasureText(box, "Field").y;
}

float BaseValueInput::RowTop(Ref<GUIBox> box, float contentHeight, float lineHeight) const {
    const float lineSpacing = box->Settings()->lineSpacing;
    // With 40 of content, a spacing of 5 and a line of 20, the row starts at 45, or at 70 below an
    // empty line. A first row at 0 gets no spacing above it.
    if (contentHeight > 0) {
        contentHeight += lineSpacing;
    }
    if (addEmptyLine) {
        contentHeight += lineHeight + lineSpacing;
    }
    return contentHeight;
}

float BaseValueInput::CreateLabel(Ref<GUIBox> box, Rect textBounds, float contentHeight) {
    // Cleared first, because callers test `fieldNameContent` to tell whether the row has a label,
    // and one from an earlier layout would mislead them.
    fieldNameContent = {};
    if (fieldName.empty()) {
        return 0;
    }
    auto settings = box->Settings();
    textBounds.y = contentHeight;
    fieldNameContent = Make<MultiContent>(
        TextHelper::ReplaceSpecials(fieldName), Ref<MultiContentIcon>(), Ref<Texture>(), textBounds,
        settings->lineSpacing, settings->alignment, settings->vAlignment, settings->heightAdjustment, settings->oneline,
        TextFormat(settings->textFormat), box->IconSize(), settings->textColumns, settings->textColumnSpacing);
    return fieldNameContent->bounds.width;
}

void BaseValueInput::CreateBaseField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos) {
    const float height = FieldHeight(box);
    contentHeight = RowTop(box, contentHeight, height);
    textBounds.y = contentHeight;
    // The height is filled in below, once the field's is known.
    bounds = Rect(0, contentHeight, textBounds.width, 0);
    const float labelWidth = CreateLabel(box, textBounds, contentHeight);
    if (fieldNameContent) {
        const float spacing = box->Settings()->inputFieldSpacing;
        // In a text area 300 wide, a label of 80 and a spacing of 10 put the field at 90 with a
        // width of 210, so it ends at the area's right edge.
        fieldRect = Rect(labelWidth + spacing, contentHeight, textBounds.width - labelWidth - spacing, height);
    } else {
        fieldRect = Rect(0, contentHeight, textBounds.width, height);
    }
    bounds.height = fieldRect.height;
    // Only ever raised, so after all rows it holds the left edge of the field that starts furthest
    // right.
    maxXPos = std::max(maxXPos, fieldRect.x);
}

BaseValueInput::NumberRowStart BaseValueInput::StartNumberRow(Ref<GUIBox> box, Rect textBounds, float contentHeight,
                                                              float largest) {
    NumberRowStart start;
    start.valueSize = MeasureText(box, FormatNumber(largest, "0.00"));
    start.fieldHeight = FieldHeight(box);
    start.top = RowTop(box, contentHeight, start.fieldHeight);
    // Only the row's place and width are set here. Its height and `fieldRect` are left to the
    // caller, which places the field from the returned measures.
    bounds = Rect(0, start.top, textBounds.width, 0);
    textBounds.y = start.top;
    start.labelWidth = CreateLabel(box, textBounds, start.top);
    if (fieldNameContent) {
        start.extraHeight = std::max(fieldNameContent->bounds.height - start.top, 0.0f);
    }
    return start;
}

void BaseValueInput::CreateField(Ref<GUIBox> box, Rect textBounds, float contentHeight, float& maxXPos,
                                 float& /*maxValueWidth*/) {
    CreateBaseField(box, textBounds, contentHeight, maxXPos);
}

void BaseValueInput::AlignBaseField(float newX) {
    // For a field at 90 with a width of 210 and a `newX` of 120, the shift is -30: the field moves
    // to 120 and narrows to 180, and its right edge stays at 300.
    const float shift = fieldRect.x - newX;
    if (shift != 0) {
        fieldRect.x = newX;
        fieldRect.width += shift;
    }
}

void BaseValueInput::AlignField(Ref<GUIBox> /*box*/, float newX, float /*newValueWidth*/) {
    AlignBaseField(newX);
}

void BaseValueInput::UpdateObjectBounds() {
    // There is no object before the field is made on the retained interface, and then only the
    // rectangles count.
    if (worldObject) {
        UIHelper::UpdateBounds(worldObject->GetComponent<RectangleTransform>(), fieldRect);
    }
}

void BaseValueInput::SetPosition(Vector2 newPos) {
    // The row's corner is the reference, and label and field move by the same distance. Going from
    // (0, 70) to (0, 50) gives a move of (0, -20), which takes a field at (90, 70) to (90, 50).
    const Vector2 move = newPos - bounds.Position();
    fieldRect = fieldRect.Moved(move);
    if (fieldNameContent) {
        fieldNameContent->ChangePosition(move.x, move.y);
    }
    bounds = bounds.Moved(move);
    // Comes after `fieldRect` has moved, since the object is placed from it.
    UpdateObjectBounds();
}

void BaseValueInput::SetPosition(Vector2 newPos, AnchorPoint anchor) {
    // Passes through the virtual SetPosition above, so a row that overrides it to move further
    // parts is moved whole from here and from MoveX too.
    SetPosition(newPos - GUIHelper::GetRectAnchor(Rect(0, 0, fieldRect.width, fieldRect.height), anchor));
}

void BaseValueInput::MoveX(float add) {
    if (add != 0) {
        SetPosition(Vector2(bounds.x + add, bounds.y));
    }
}

bool BaseValueInput::ShowField(Ref<GUIBox> /*box*/, int /*index*/, bool /*selected*/) {
    MultiContent::Show(fieldNameContent);
    // The base row has no widget of its own, so its value cannot change here.
    return false;
}

void BaseValueInput::CreateBaseObject(Ref<GUIBox> box, Ref<WorldObject> parent) {
    // An instance that the pool took back is the pool's now: destroying it would empty a field that the pool hands
    // out again.
    if (worldObject && destroyWorldObject && !worldObject->GetComponent<UIPoolComponent>()) {
        EngineWrapper::Destroy(worldObject);
    }
    // Dropped even when the object was not destroyed, so that later moves of the row no longer
    // reach it.
    worldObject = {};
    MultiContent::CreateObject(fieldNameContent, box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
}

void BaseValueInput::CreateObject(int /*index*/, Ref<GUIBox> box, Ref<WorldObject> parent, ButtonClick /*callback*/) {
    // Makes only the label's objects; `index` and `callback` are there for rows that override this
    // and add a widget.
    CreateBaseObject(box, parent);
}

Ref<WorldObject> BaseValueInput::InstantiateInputModel(Ref<GUIBox> box, Ref<WorldObject> model, const std::string& name,
                                                       Ref<WorldObject> parent) {
    // Skins may lack a model, so callers have to expect an empty result.
    if (!model) {
        return {};
    }
    auto instance = UIHelper::InstantiateObject(model, name, fieldRect, parent);
    // The model is handed over with its instance, so that the box's component knows which model
    // each one was made from.
    if (box->uiComponent) {
        box->uiComponent->AddModel(model, instance);
    }
    return instance;
}

}  // namespace QarnFramework
