#pragma once

#include "engine/scene/scenes.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/core/ui_matrix.h"

namespace QarnFramework {

/// The frame loop of the framework: turns the engine's callbacks into ordered events, measures the interface's time
/// step and keeps the interface matrices in line with the screen.
class QarnCore : public Managed {
    QARN_DECLARE(QarnCore);

public:
    /// A second one says so and stays apart.
    QarnCore();

    /// Made on first use; the reference is the one the core is kept by.
    static const Ref<QarnCore>& Instance();
    /// Loads every kind of settings from the project and, in play mode, makes the scene object that drives the events.
    static void Initialize(Ref<QarnProjectAsset> project, Ref<ISecurityHandler> securityHandler);
    /// Acts on the core that exists; without one it does nothing.
    static void InitializeMatrix(Vector2 defaultScreen, Vector4 padding, GUIScaleMode scaleMode, AnchorPoint anchor);

    static Ref<DataHandler> Data();
    /// None while no core exists.
    static Ref<ISecurityHandler> SecurityHandler();

    /// "_Qarn", which outlives every scene; none outside play mode.
    Ref<Engine::WorldObject> WorldObject() const { return worldObject; }
    Ref<QarnHandler> Handler() const { return handler; }

    Ref<QarnFramework::UIMatrix> UIMatrix() const { return uiMatrix; }
    Vector2 DefaultScreenSize() const { return defaultScreenSize; }
    /// The real screen over the reference screen.
    Vector3 RealScale() const { return realScale; }
    Matrix4 FullScreenMatrix() const { return fullScreenMatrix; }
    Matrix4 FullScreenRevertMatrix() const { return fullScreenRevertMatrix; }
    void UpdateUIMatrices();

    /// The real time between the last two ticks, whatever the time scale.
    float GUITimeDelta() const { return guiTimeDelta; }
    void SetGUITimeDelta(float seconds) { guiTimeDelta = seconds; }

    Notify& Tick() { return tick; }
    Notify& GUITick() { return guiTick; }
    /// For the active scene only.
    Notify& SceneLoaded() { return sceneLoaded; }
    /// For every scene, added ones too.
    NotifyString& SceneNameLoaded() { return sceneNameLoaded; }
    /// True as objects start to go together, those of the open scenes as they close for a new one or those whose time
    /// to be destroyed has come, and false once they are gone.
    NotifyBool& ObjectsLeaving() { return objectsLeaving; }
    Notify& ScreenSizeChanged() { return screenSizeChanged; }
    Notify& ApplicationQuit() { return applicationQuit; }

    void FireTick();
    void FireGUITick();
    void FireSceneLoaded() { sceneLoaded(); }
    void FireApplicationQuit() { applicationQuit(); }
    void FireSceneNameLoaded(const std::string& sceneName) { sceneNameLoaded(sceneName); }

private:
    void OnConstructed() override;
    void OnSceneLoaded(const SceneInfo& scene, SceneLoadMode mode);
    void OnObjectsLeaving(bool starting) { objectsLeaving(starting); }

    Ref<Engine::WorldObject> worldObject;
    Ref<QarnHandler> handler;

    Ref<QarnFramework::UIMatrix> uiMatrix = Make<QarnFramework::UIMatrix>();
    Vector2 defaultScreenSize{1920, 1080};
    Vector2 lastScreenSize;
    Vector3 realScale{1, 1, 1};
    Matrix4 fullScreenMatrix = ZeroMatrix();
    Matrix4 fullScreenRevertMatrix = ZeroMatrix();

    float lastTickTime = 0;
    float guiTimeDelta = 0;

    Notify tick;
    Notify guiTick;
    Notify sceneLoaded;
    NotifyString sceneNameLoaded;
    NotifyBool objectsLeaving;
    Notify screenSizeChanged;
    Notify applicationQuit;
};

}  // namespace QarnFramework
