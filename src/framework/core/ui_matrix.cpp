/*
 * Fits the reference screen into the real one for a given padding, scale mode and anchor. `Init`
 * only stores these three; `CreateMatrix` combines them with the current screen size into the
 * translation, the usable size, the scale and then the matrices. It has to be called again after
 * `Init` or a change of screen size, as `Init` does not call it.
 */
#include "framework/core/ui_matrix.h"

#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "framework/core/qarn_core.h"

namespace QarnFramework {

QARN_CLASS(UIMatrix, Managed) {}

namespace {

// Anchors are numbered row by row, three to a row, so the remainder by 3 is the column and the
// quotient the row: 5 is column 2 and row 1, the right of the middle row. These four tests depend
// on that order.
bool IsCenter(AnchorPoint anchor) {
    const int column = static_cast<int>(anchor) % 3;
    return column == 1;
}

bool IsRight(AnchorPoint anchor) {
    return static_cast<int>(anchor) % 3 == 2;
}

bool IsMiddle(AnchorPoint anchor) {
    return static_cast<int>(anchor) / 3 == 1;
}

bool IsLower(AnchorPoint anchor) {
    return static_cast<int>(anchor) / 3 == 2;
}

/// Where the scaled reference screen starts within the free space, on one axis.
float AnchorOffset(float freeSpace, bool centered, bool far) {
    // A screen larger than the real one has negative free space: -200 centred starts at -100,
    // which cuts both sides alike.
    if (centered) {
        return freeSpace / 2;
    }
    return far ? freeSpace : 0;
}

}  // namespace

UIMatrix::UIMatrix(Vector4 padding, GUIScaleMode scaleMode, AnchorPoint anchor) {
    Init(padding, scaleMode, anchor);
}

void UIMatrix::Init(Vector4 padding, GUIScaleMode scaleMode, AnchorPoint anchor) {
    this->padding = padding;
    this->scaleMode = scaleMode;
    this->anchor = anchor;
}

void UIMatrix::CreateMatrix() {
    if (!Application::IsPlaying()) {
        scale = {1, 1, 1};
        matrix = Matrix4::Identity();
        revertMatrix = Matrix4::Identity();
        return;
    }
    const auto core = QarnCore::Instance();
    const Vector2 screen = Screen::Size();
    const Vector2 reference = core->DefaultScreenSize();
    const Vector3 realScale = core->RealScale();
    const float left = padding.x;
    const float top = padding.y;
    const float right = padding.z;
    const float bottom = padding.w;

    if (scaleMode == GUIScaleMode::StretchToFill) {
        translate = {left, top, 0};
        screenSize = {screen.x - left - right, screen.y - top - bottom};
    } else {
        float factor = 1;
        if (scaleMode == GUIScaleMode::ScaleToFit) {
            factor = std::min(realScale.x, realScale.y);
        } else if (scaleMode == GUIScaleMode::ScaleAndCrop) {
            factor = std::max(realScale.x, realScale.y);
        }
        // With a reference of 1000x500, a screen of 2000x2000 and a factor of 2, the free space is
        // 0x1000, and a middle anchor moves the interface down by 500.
        const Vector2 freeSpace{screen.x - factor * reference.x, screen.y - factor * reference.y};
        translate = {left + AnchorOffset(freeSpace.x, IsCenter(anchor), IsRight(anchor)),
                     top + AnchorOffset(freeSpace.y, IsMiddle(anchor), IsLower(anchor)), 0};
        screenSize = {screen.x - left - right - freeSpace.x, screen.y - top - bottom - freeSpace.y};
    }

    scale = {screenSize.x / reference.x, screenSize.y / reference.y, 1};
    if (scaleMode == GUIScaleMode::NoScale) {
        scale = {1, 1, 1};
    } else if (scaleMode == GUIScaleMode::ScaleToFit) {
        // Padding can leave the axes with different scales, such as 1.9 and 2; taking one for both
        // keeps the proportions.
        scale.x = scale.y = std::min(scale.x, scale.y);
    } else if (scaleMode == GUIScaleMode::ScaleAndCrop) {
        scale.x = scale.y = std::max(scale.x, scale.y);
    }

    matrix = Matrix4::TRS(translate, Quaternion::Identity(), scale);
    // The same offset for a y axis that points up, so only y changes sign.
    newUITranslate = {translate.x, -translate.y, translate.z};
    newUIMatrix = Matrix4::TRS(newUITranslate, Quaternion::Identity(), scale);
    revertMatrix = matrix.Inverse();
}

}  // namespace QarnFramework
