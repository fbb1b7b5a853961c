/*
 * Keeps one shared core and relays the engine's callbacks through it as events. The core hooks
 * itself to scene and stage events once constructed, while frame, draw and quit calls arrive from
 * the component that Initialize adds in play mode. Each tick measures real time, then rebuilds the
 * matrices if the screen size has changed, and only then notifies its listeners, so they see
 * current values. The core and the security handler live in file-level references until the reset
 * hook empties them.
 */
#include "framework/core/qarn_core.h"

#include <mutex>

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "framework/core/data/security_handler.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/qarn_handler.h"
#include "framework/core/reset_hook.h"

namespace QarnFramework {

QARN_CLASS(QarnCore, Managed) {
    QARN_HOLDS(worldObject, handler, uiMatrix, tick, guiTick, sceneLoaded, sceneNameLoaded, objectsLeaving,
               screenSizeChanged, applicationQuit);
}

namespace {

Ref<QarnCore> core;
Ref<ISecurityHandler> coreSecurityHandler;
std::mutex coreLock;
const ResetHook kResetCore([] {
    core = {};
    coreSecurityHandler = {};
});

}  // namespace

QarnCore::QarnCore() {
    if (core) {
        LogError("You can't create two instances of QarnCore!");
        return;
    }
    core = this;
}

void QarnCore::OnConstructed() {
    // An instance that the constructor turned away fails this test, so it never subscribes to the
    // engine's events.
    if (core == this) {
        Scenes::Loaded() += QARN_BIND(this, OnSceneLoaded);
        Scenes::Closing() += QARN_BIND(this, OnObjectsLeaving);
        Stage::DestroyingDue() += QARN_BIND(this, OnObjectsLeaving);
    }
}

const Ref<QarnCore>& QarnCore::Instance() {
    if (!core) {
        const std::lock_guard lock(coreLock);
        // Another thread may have made the core while this one waited for the lock.
        if (!core) {
            // The constructor puts the new object in `core`, so the result is not needed here.
            Make<QarnCore>();
        }
    }
    return core;
}

void QarnCore::Initialize(Ref<QarnProjectAsset> project, Ref<ISecurityHandler> securityHandler) {
    auto self = Instance();
    // Set before the project is loaded, so SecurityHandler() already returns the new one while
    // data is being read.
    coreSecurityHandler = securityHandler;
    // A data handler that is there already loads the project once, when it is handed over.
    if (auto data = DataHandler::Instance()) {
        data->SetProject(project);
    } else {
        DataHandler::Initialize(project)->LoadData();
    }
    // Taken after loading, so the first tick's delta leaves out the time that the load took.
    self->lastTickTime = Time::RealNow();
    if (Application::IsPlaying()) {
        // A later call keeps the object and component it finds, so a second handler does not fire
        // every tick twice.
        if (!self->worldObject) {
            self->worldObject = Make<Engine::WorldObject>("_Qarn");
            self->worldObject->KeepAcrossLoads();
        }
        if (!self->handler) {
            self->handler = self->worldObject->AddComponent<QarnHandler>();
        }
    }
}

void QarnCore::InitializeMatrix(Vector2 defaultScreen, Vector4 padding, GUIScaleMode scaleMode, AnchorPoint anchor) {
    if (core) {
        core->defaultScreenSize = defaultScreen;
        core->uiMatrix->Init(padding, scaleMode, anchor);
        core->UpdateUIMatrices();
    }
}

Ref<DataHandler> QarnCore::Data() {
    // Called only so that a core exists; the data handler may still be none before Initialize.
    Instance();
    return DataHandler::Instance();
}

Ref<ISecurityHandler> QarnCore::SecurityHandler() {
    return core ? coreSecurityHandler : Ref<ISecurityHandler>();
}

void QarnCore::UpdateUIMatrices() {
    lastScreenSize = Screen::Size();
    if (Application::IsPlaying()) {
        // The axes scale separately: a 3840 by 1080 screen over the default 1920 by 1080 gives 2
        // and 1. Neither side of the reference size may be zero.
        realScale = {lastScreenSize.x / defaultScreenSize.x, lastScreenSize.y / defaultScreenSize.y, 1};
        fullScreenMatrix = Matrix4::TRS({}, Quaternion::Identity(), realScale);
    } else {
        realScale = {1, 1, 1};
        fullScreenMatrix = Matrix4::Identity();
    }
    fullScreenRevertMatrix = fullScreenMatrix.Inverse();
    uiMatrix->CreateMatrix();
    // Also sent when InitializeMatrix calls this, even if the screen has kept its size.
    screenSizeChanged();
}

void QarnCore::FireTick() {
    const float now = Time::RealNow();
    guiTimeDelta = now - lastTickTime;
    lastTickTime = Time::RealNow();
    const Vector2 size = Screen::Size();
    if (size.x != lastScreenSize.x || size.y != lastScreenSize.y) {
        UpdateUIMatrices();
    }
    tick();
}

void QarnCore::FireGUITick() {
    // Set before the listeners run, so what they draw is placed by the interface matrix.
    ImmediateGUI::SetMatrix(uiMatrix->Matrix());
    guiTick();
}

void QarnCore::OnSceneLoaded(const SceneInfo& scene, SceneLoadMode /*mode*/) {
    const SceneInfo& active = Scenes::Active();
    if (scene.name == active.name && scene.index == active.index) {
        sceneLoaded();
    }
    sceneNameLoaded(scene.name);
}

}  // namespace QarnFramework
