/*
 * Converts points, matrices and scales between a GUI layer's space and the screen. A layer takes
 * one of three mappings, tested in this order: the screen's own pixels with `useFullScreen`, a
 * matrix of its own with `useOwnScale`, and otherwise the matrix shared through `QarnCore`. The
 * own matrix is made up front by `InitUIMatrices`, or on first use by `UIMatrix`. The conversions
 * into a layer all end in the reverse matrix chosen by the same test.
 */
#include "framework/gui/boxes/gui_layer.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(GUILayersSettings, Registry<QarnGUILayer>) {}

GUILayersSettings::GUILayersSettings()
    : Registry({.file = "guiLayers", .label = "GUI Layer", .defaults = {"Default Layer"}}) {}

void GUILayersSettings::InitUIMatrices() {
    for (int i = 0; i < Count(); i++) {
        Get(i)->InitializeMatrix();
    }
}

QARN_CLASS(QarnGUILayer, BaseIndexData) {
    QARN_STORED(name, isScreenFader, useFullScreen, useOwnScale, guiPadding, guiScaleMode, guiAnchor);
    QARN_HOLDS(uiMatrix);
    QARN_MEANS(name, "Names the layer in the project's lists and the canvas's objects; the player never sees it.");
    QARN_MEANS(isScreenFader,
               "The screen's fades are drawn right above this layer, so layers after it stay visible through a fade.");
    QARN_MEANS(useFullScreen, "The layer's boxes are placed in the screen's own pixels, unscaled.");
    QARN_MEANS(useOwnScale,
               "The layer scales its boxes by its own `guiScaleMode`, `guiAnchor` and `guiPadding` instead of the "
               "game's GUI scale.");
    QARN_MEANS(guiPadding, "The margins of the area the layer scales into, with `useOwnScale`.");
    QARN_MEANS(guiScaleMode,
               "How the layer fits the GUI's design size to the screen, with `useOwnScale`: stretched, scaled and cut, "
               "scaled to fit, or not scaled.");
    QARN_MEANS(guiAnchor, "Where the scaled GUI sits on the screen, with `useOwnScale`.");
}

void QarnGUILayer::InitializeMatrix() {
    if (useFullScreen || !useOwnScale) {
        return;
    }
    // Reached only by a layer that scales itself; for the others `uiMatrix` stays null and is
    // never read.
    uiMatrix = Make<QarnFramework::UIMatrix>(guiPadding, guiScaleMode, guiAnchor);
    uiMatrix->CreateMatrix();
    // Only in play does the matrix follow later changes of the screen size.
    if (Engine::Application::IsPlaying()) {
        QarnCore::Instance()->ScreenSizeChanged() += QARN_BIND(uiMatrix, CreateMatrix);
    }
}

// With `useFullScreen` this gives the shared matrix, not the full-screen one, so callers test that
// flag first, as `Matrix4x4` and `GetScale` do.
Ref<UIMatrix> QarnGUILayer::UIMatrix() {
    if (useFullScreen || !useOwnScale) {
        return QarnCore::Instance()->UIMatrix();
    }
    if (uiMatrix.IsNull()) {
        InitializeMatrix();
    }
    return uiMatrix;
}

Matrix4 QarnGUILayer::Matrix4x4() {
    return useFullScreen ? QarnCore::Instance()->FullScreenMatrix() : UIMatrix()->Matrix();
}

Vector3 QarnGUILayer::GetScale() {
    return useFullScreen ? QarnCore::Instance()->RealScale() : UIMatrix()->Scale();
}

namespace {

Matrix4 ReverseMatrix(QarnGUILayer& layer) {
    return layer.useFullScreen ? QarnCore::Instance()->FullScreenRevertMatrix() : layer.UIMatrix()->RevertMatrix();
}

}  // namespace

// Goes by way of the screen: the shared matrix leads out of the shared space, then this layer's
// reverse matrix leads in. If the shared matrix only doubled, (100, 50) would be (200, 100) in
// between.
Vector2 QarnGUILayer::GetPoint(Vector2 point) {
    const Vector2 screen = QarnCore::Instance()->UIMatrix()->Matrix().MultiplyPoint(point);
    return ReverseMatrix(*this).MultiplyPoint(screen);
}

Vector3 QarnGUILayer::GetScreenPosition(Vector3 position) {
    const auto height = static_cast<float>(Engine::Screen::Height());
    // Turns y over, since the input counts it from the opposite edge: at a height of 1080, y 200
    // becomes 880.
    return ReverseMatrix(*this).MultiplyPoint(Vector3(position.x, height - position.y, 0));
}

Vector3 QarnGUILayer::WorldToScreenPosition(Vector3 worldPosition) {
    auto camera = Qarn::Game()->Camera();
    if (!camera) {
        // Without a camera the result is the zero vector, which looks the same as a real point
        // there.
        return {};
    }
    const Vector3 screen = camera->WorldToScreen(worldPosition);
    const auto height = static_cast<float>(Engine::Screen::Height());
    const Vector3 point = ReverseMatrix(*this).MultiplyPoint(Vector3(screen.x, height - screen.y, 0));
    // Only x and y are converted; z stays as the camera gave it.
    return {point.x, point.y, screen.z};
}

}  // namespace QarnFramework
