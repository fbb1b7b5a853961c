/*
 * Turns the result of a set of conditions into an on or off switch. A change only raises
 * `changed`; the next OnFrame checks the conditions once, however many changes came in between,
 * and hands the result to the subclass's Apply. Listening starts in the first frame, ends with
 * OnDisabled and resumes with OnEnabled.
 */
#include "framework/game/interactions/requirement_manager.h"

#include "engine/scene/world_object.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/stored_file_meaning.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/requirements/object_requirement.h"

namespace QarnFramework {

QARN_CLASS(RequirementManagerSettings, BaseData) {
    QARN_STORED(requirements);
    QARN_MEANS(requirements,
               "The difficulty, variable and quest conditions the manager checks, again whenever one of "
               "the values they read changes.");
}

QARN_CLASS(RequirementManager, Component) {
    QARN_STORED(settings, serialize_settings);
    QARN_MEANS(settings,
               "The conditions that switch what the manager manages: on while they hold, off while they fail, "
               "decided in the first frame and whenever the result changes.");
    QARN_MEANS(serialize_settings, kStoredSettingsMeaning);
}

QARN_CLASS(ComponentManager, RequirementManager) {
    QARN_STORED(components);
    QARN_MEANS(components,
               "The components enabled while the conditions of `settings` hold and disabled while they fail.");
}

QARN_CLASS(WorldObjectManager, RequirementManager) {
    QARN_STORED(worldObjects);
    QARN_MEANS(worldObjects,
               "The objects made active while the conditions of `settings` hold and inactive while they "
               "fail.");
}

void RequirementManager::Register() {
    if (!registered) {
        settings->requirements->Register(Object(), QARN_BIND(this, ConditionsChanged));
        registered = true;
        // Changes made while nothing was listening went unheard, so each new registration asks for
        // a check.
        changed = true;
    }
}

void RequirementManager::Unregister() {
    if (!registered) {
        return;
    }
    // Cleared even when the game is gone, so that a later Register starts afresh.
    registered = false;
    // A scene that is unloaded after the game has gone has nothing left to listen to.
    if (Qarn::Game()) {
        settings->requirements->Unregister(Object(), QARN_BIND(this, ConditionsChanged));
    }
}

void RequirementManager::OnFirstFrame() {
    initialized = true;
    Register();
}

void RequirementManager::OnEnabled() {
    // Makes the next check call Apply even if the result is the same as before the manager was
    // disabled. Before the first frame, registering is left to OnFirstFrame.
    firstChange = true;
    if (initialized) {
        Register();
    }
}

void RequirementManager::OnDisabled() {
    if (initialized) {
        Unregister();
    }
}

void RequirementManager::OnFrame() {
    if (!registered || !changed) {
        return;
    }
    changed = false;
    bool previous = lastConditionCheck;
    lastConditionCheck = settings->requirements->Check(Object());
    // `lastConditionCheck` starts as false, so a first check that fails looks like no change;
    // `firstChange` still gets Apply(false) called.
    if (lastConditionCheck != previous || firstChange) {
        firstChange = false;
        Apply(lastConditionCheck);
    }
}

void RequirementManager::OnBeforeStore() {
    serialize_settings = settings->GetData()->GetDataFile("settings", /*encrypt=*/false);
}

void RequirementManager::OnLoaded() {
    // Without a stored file `settings` stays as it is; with one, the file is dropped once it has
    // been read.
    if (serialize_settings) {
        settings->SetData(serialize_settings->ToDataObject());
        serialize_settings = {};
    }
}

void ComponentManager::Apply(bool holds) {
    for (auto component : components) {
        if (component) {
            component->SetEnabled(holds);
        }
    }
}

void WorldObjectManager::Apply(bool holds) {
    for (auto object : worldObjects) {
        // Compares the state in the hierarchy, so SetActive is not called on an object that
        // already matches; null entries are skipped.
        if (object && object->IsActiveInHierarchy() != holds) {
            object->SetActive(holds);
        }
    }
}

}  // namespace QarnFramework
