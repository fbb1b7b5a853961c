#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/game/scenes/scenes_enums.h"
#include "framework/journal/fwd.h"
#include "framework/settings/base_settings.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// One exit of a scene: where it is, where it leads and when it is open.
class SceneConnectionSceneChanger : public BaseData {
    QARN_DECLARE(SceneConnectionSceneChanger);

public:
    Vector3 position;
    List<Ref<SceneTarget>> target;
    Ref<VariableCondition> variableCondition = MakeDefault();
    Ref<QuestCondition> questCondition = MakeDefault();

    SceneConnectionSceneChanger() = default;
    explicit SceneConnectionSceneChanger(Ref<SceneChanger> changer);

    /// Whether it leads to that scene; if not, adds the scenes that it does lead to.
    bool CheckTargets(const std::string& targetScene, List<std::string>& scenes);
    /// Its conditions hold.
    bool IsOpen();
};

/// The exits of one scene.
class SceneConnection : public BaseData {
    QARN_DECLARE(SceneConnection);

public:
    std::string sceneName;
    List<Ref<SceneConnectionSceneChanger>> sceneChanger;

    SceneConnection() = default;
    SceneConnection(const std::string& sceneName, const List<Ref<SceneConnectionSceneChanger>>& sceneChanger)
        : sceneName(sceneName), sceneChanger(sceneChanger) {}
};

/// The map of which scene leads to which, by which markers point the way to other scenes.
class SceneConnectionSettings : public BaseSettings {
    QARN_DECLARE(SceneConnectionSettings);

public:
    SceneConnectionSearch connectionSearch = SceneConnectionSearch::One;
    List<Ref<SceneConnection>> connections;
    List<Ref<SceneConnection>> scannedConnections;

    std::string FILENAME() override { return "sceneConnections"; }

    using SceneList = OrderedMap<std::string, List<Ref<SceneConnectionSceneChanger>>>;

    /// Gives the marker the positions of the current scene's exits that lead toward the target.
    bool Find(const std::string& currentScene, const std::string& targetScene, Ref<NavigationMarker> marker);
    /// The exits of each scene, those entered by the designer first.
    SceneList CreateSceneList();
    /// Whether an open exit of those scenes leads to the target; if not, adds the scenes that they lead to.
    bool CheckScene(const SceneList& sceneList, const List<std::string>& scenes, const std::string& targetScene,
                    List<std::string>& further);
};

}  // namespace QarnFramework
