#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// What a matrix is before it is first built.
constexpr Matrix4 ZeroMatrix() {
    Matrix4 zero;
    for (auto& column : zero.columns) {
        column = {};
    }
    return zero;
}

/// Maps the reference screen, in which the interface is laid out, to the real one.
class UIMatrix : public Managed {
    QARN_DECLARE(UIMatrix);

public:
    UIMatrix() = default;
    /// The padding is left, top, right and bottom, in pixels. Nothing is built until `CreateMatrix`.
    UIMatrix(Vector4 padding, GUIScaleMode scaleMode, AnchorPoint anchor);

    void Init(Vector4 padding, GUIScaleMode scaleMode, AnchorPoint anchor);
    void CreateMatrix();

    /// The area that the interface can use, in pixels.
    Vector2 ScreenSize() const { return screenSize; }
    Vector3 Scale() const { return scale; }
    Vector3 Translate() const { return translate; }
    /// From interface to screen, and back.
    const Matrix4& Matrix() const { return matrix; }
    const Matrix4& RevertMatrix() const { return revertMatrix; }

    /// For the retained interface, whose y axis points up.
    Vector3 NewUITranslate() const { return newUITranslate; }
    const Matrix4& NewUIMatrix() const { return newUIMatrix; }

private:
    Vector4 padding;
    GUIScaleMode scaleMode = GUIScaleMode::StretchToFill;
    AnchorPoint anchor = AnchorPoint::UpperLeft;

    Vector2 screenSize{1920, 1080};
    Vector3 scale{1, 1, 1};
    Vector3 translate;
    Vector3 newUITranslate;
    Matrix4 matrix = ZeroMatrix();
    Matrix4 revertMatrix = ZeroMatrix();
    Matrix4 newUIMatrix = ZeroMatrix();
};

}  // namespace QarnFramework
