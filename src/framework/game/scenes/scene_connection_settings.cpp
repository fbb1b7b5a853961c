/*
 * Finds which exits of the current scene lead to another scene, so that a navigation marker can
 * point at them. `Find` merges the written and the scanned connections into one map of scenes and
 * exits, then searches it in rounds, each a scene further away. Exits report through
 * `CheckTargets` either that they reach the target or which scenes to look at next. The marker is
 * given positions of the current scene's own exits, not of those further along the way. Closed
 * exits are passed over at each step.
 */
#include "framework/game/scenes/scene_connection_settings.h"

#include "engine/scene/transform.h"
#include "framework/game/scenes/navigation_marker.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/journal/quests/quest_condition.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(SceneConnectionSceneChanger, BaseData) {
    QARN_STORED(position, target, variableCondition, questCondition);
    QARN_MEANS(position,
               "Where the scene changer stands in its scene; a navigation marker toward another scene points here.");
    QARN_MEANS(target, "The scenes the changer leads to.");
    QARN_MEANS(variableCondition,
               "The global variable conditions under which the way through the changer counts as open.");
    QARN_MEANS(questCondition, "The quest conditions under which the way through the changer counts as open.");
}

QARN_CLASS(SceneConnection, BaseData) {
    QARN_STORED(sceneName, sceneChanger);
    QARN_MEANS(sceneName, "The scene whose exits these are.");
    QARN_MEANS(sceneChanger, "The scene changers of the scene, as ways to other scenes.");
}

QARN_CLASS(SceneConnectionSettings, BaseSettings) {
    QARN_STORED(connectionSearch, connections, scannedConnections);
    QARN_MEANS(connectionSearch,
               "Which open exits a navigation marker toward another scene points to: the first found, all those of the "
               "shortest way, or all that lead there at all.");
    QARN_MEANS(connections, "The scenes' exits as written by hand, searched together with `scannedConnections`.");
    QARN_MEANS(
        scannedConnections,
        "The scenes' exits as gathered from the scenes' own scene changers, searched together with `connections`.");
}

namespace {

template <class T>
Ref<T> CopyOf(Ref<T> original) {
    // Goes through the data form, so the copy is an object of its own and later changes to the
    // changer's condition do not reach it. The original must not be null.
    auto copy = Make<T>();
    copy->SetData(original->GetData());
    return copy;
}

}  // namespace

SceneConnectionSceneChanger::SceneConnectionSceneChanger(Ref<SceneChanger> changer)
    : position(changer->GetTransform()->Position()),
      target(changer->target.Map([](Ref<SceneTarget> each) { return each->GetCopy(); })),
      variableCondition(changer->checkObjectVariables ? Make<VariableCondition>() : CopyOf(changer->variableCondition)),
      questCondition(CopyOf(changer->questCondition)) {}

bool SceneConnectionSceneChanger::CheckTargets(const std::string& targetScene, List<std::string>& scenes) {
    // The whole list is checked before anything is added, so `scenes` is untouched when the answer
    // is true. With targets A, B and C, looking for B gives true and adds nothing, while looking
    // for D gives false and adds all three.
    for (auto each : target) {
        if (each->sceneName == targetScene) {
            return true;
        }
    }
    for (auto each : target) {
        scenes.AddUnique(each->sceneName);
    }
    return false;
}

bool SceneConnectionSceneChanger::IsOpen() {
    return variableCondition->CheckVariables() && questCondition->Check();
}

SceneConnectionSettings::SceneList SceneConnectionSettings::CreateSceneList() {
    SceneList sceneList;
    for (const auto& source : {connections, scannedConnections}) {
        for (auto connection : source) {
            // A scene listed in both sources, or twice in one, gets the exits of all its entries,
            // with those of `connections` first. The map is built anew for each search, so `Find`
            // may remove scenes from it without touching the settings.
            auto& exits = sceneList[connection->sceneName];
            exits.AddRange(connection->sceneChanger);
        }
    }
    return sceneList;
}

bool SceneConnectionSettings::CheckScene(const SceneList& sceneList, const List<std::string>& scenes,
                                         const std::string& targetScene, List<std::string>& further) {
    bool reached = false;
    for (const auto& scene : scenes) {
        for (auto exit : sceneList.GetOr(scene)) {
            if (exit->IsOpen() && exit->CheckTargets(targetScene, further)) {
                // The loop does not stop here, but `Find` makes no use of `further` once the
                // target is reached.
                reached = true;
            }
        }
    }
    return reached;
}

// Breadth first from the current scene's own exits: the marker gets the exits that lead to the target directly or
// through other scenes, and each scene is searched once.
bool SceneConnectionSettings::Find(const std::string& currentScene, const std::string& targetScene,
                                   Ref<NavigationMarker> marker) {
    auto sceneList = CreateSceneList();
    if (!sceneList.Contains(currentScene)) {
        return false;
    }
    // A copy, because the entry is removed next; the indices into it serve as keys in the rounds
    // below. Removing the current scene keeps the search from coming back through it.
    const auto exits = sceneList.Get(currentScene);
    sceneList.Remove(currentScene);

    bool found = false;
    // Maps the index of one of the current scene's exits to the scenes reached through it so far,
    // so that a hit further on can be credited to that exit.
    OrderedMap<int, List<std::string>> remembered;
    for (int k = 0; k < exits.Count(); ++k) {
        auto exit = exits[k];
        if (!exit->IsOpen()) {
            continue;
        }
        List<std::string> scenes;
        if (exit->CheckTargets(targetScene, scenes)) {
            marker->AddPosition(exit->position);
            if (connectionSearch == SceneConnectionSearch::One) {
                return true;
            }
            found = true;
        } else if (!scenes.IsEmpty()) {
            // An exit that already reaches the target is not remembered, so even `All` adds it no
            // more than once.
            remembered.Set(k, scenes);
        }
    }
    if (found && connectionSearch != SceneConnectionSearch::All) {
        return true;
    }

    // Say exit 0 leads to Forest and on to Castle, exit 1 to Cave, then Mine, then Castle. Looking
    // for Castle, the first round hits through exit 0 and keeps Mine for exit 1. `One` stops at
    // the hit, the shortest way stops after that round, and `All` goes on and adds exit 1 in the
    // next.
    while (!remembered.IsEmpty()) {
        OrderedMap<int, List<std::string>> next;
        List<std::string> searched;
        for (auto [k, scenes] : remembered) {
            searched.AddRange(scenes);
            List<std::string> further;
            if (CheckScene(sceneList, scenes.Filter([&](const std::string& s) { return sceneList.Contains(s); }),
                           targetScene, further)) {
                marker->AddPosition(exits[k]->position);
                if (connectionSearch == SceneConnectionSearch::One) {
                    return true;
                }
                found = true;
            } else if (!further.IsEmpty()) {
                next.Set(k, further);
            }
        }
        // Removed only after the round, so that two exits leading into the same scene both count.
        // Since scenes once searched are gone from the map, circular connections run out and the
        // loop ends.
        for (const auto& scene : searched) {
            sceneList.Remove(scene);
        }
        if (found && connectionSearch != SceneConnectionSearch::All) {
            return true;
        }
        remembered = next;
    }
    return found;
}

}  // namespace QarnFramework
