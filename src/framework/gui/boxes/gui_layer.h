#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/settings/registry.h"

namespace QarnFramework {

/// One drawing plane, with its own mapping to the screen. Later layers cover earlier ones.
class QarnGUILayer : public BaseIndexData {
    QARN_DECLARE(QarnGUILayer);

public:
    std::string name;
    bool isScreenFader = false;  ///< The screen fader is drawn right above this layer.
    bool useFullScreen = false;
    bool useOwnScale = false;
    Vector4 guiPadding;
    GUIScaleMode guiScaleMode = GUIScaleMode::StretchToFill;
    AnchorPoint guiAnchor = AnchorPoint::UpperLeft;

    QarnGUILayer() = default;
    explicit QarnGUILayer(std::string name) : name(std::move(name)) {}

    void InitializeMatrix();
    Ref<QarnFramework::UIMatrix> UIMatrix();
    Matrix4 Matrix4x4();
    Vector3 GetScale();

    // Conversions into this layer's space: from the shared interface space, from pixels and from the world.
    Vector2 GetPoint(Vector2 point);
    Vector3 GetScreenPosition(Vector3 position);
    Vector3 WorldToScreenPosition(Vector3 worldPosition);

private:
    Ref<QarnFramework::UIMatrix> uiMatrix;
};

/// The project's layers, bottom first.
class GUILayersSettings : public Registry<QarnGUILayer> {
    QARN_DECLARE(GUILayersSettings);

public:
    GUILayersSettings();

    void InitUIMatrices();
};

}  // namespace QarnFramework
