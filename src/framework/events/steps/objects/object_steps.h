/*
 * Declares the event steps that change, find and test scene objects and that spawn or remove the
 * event's models. Settings are public fields, and the base class decides which hook does the work:
 * walk steps handle one object per call, instant steps act in Apply, condition steps answer
 * through Holds, and a few steps override Execute themselves. The steps that search, raycast,
 * spawn or change a found-object list share FoundObjectSetting, so objects kept by one step can be
 * used by a later one.
 */
#pragma once

#include "framework/events/core/event_starter.h"
#include "framework/events/steps/objects/component_steps.h"
#include "framework/events/values/event_values.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/interactions/raycast_use_settings.h"
#include "framework/game/interactions/visibility_check.h"
#include "framework/game/scenes/find_object_setting.h"
#include "framework/game/scenes/mount_settings.h"

// Steps that activate, destroy, mount, find and test scene objects, and that spawn and show the event's models.

namespace QarnFramework::Events::Steps {

// Leaves the walk over the selection to OnObjectWalkStep and supplies only the work for a single
// object.
class ActivateObjectStep : public OnObjectWalkStep {
    QARN_DECLARE(ActivateObjectStep);

public:
    bool setActive = false;

    // Answers true without looking at setActive, so activating and deactivating are treated alike.
    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "World Object/World Object"); }

protected:
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

// Built directly on BaseEventStep, so it has no Handle for single objects: Execute deals with the
// whole selection and must itself send the event on.
class DestroyObjectStep : public BaseEventStep {
    QARN_DECLARE(DestroyObjectStep);

public:
    Ref<EventObjectSetting> useObject = MakeDefault();
    // Goes with time and wait. time gets no default object, unlike useObject, so code reading it
    // has to allow for a null reference.
    bool destroyAfter = false;
    Ref<EventFloat> time;
    bool wait = false;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "World Object/World Object"); }
};

/// Mounts each object on a target, or takes it off its parent.
class MountObjectStep : public ObjectWalkStep {
    QARN_DECLARE(MountObjectStep);

public:
    bool mount = false;
    Ref<EventObjectSetting> useObject = MakeDefault();
    Ref<EventObjectSetting> targetObject;
    bool placeObject = true;
    Ref<MountSettings> mountSettings;

    EventStepInfo Info() override { return InFamily(*this, "World Object/World Object"); }
    // Tells by field name which selection the current settings ignore. With mount at its default
    // of false, "targetObject" gives true, because taking an object off its parent needs no
    // target; every other name gives false. The string must stay equal to the field's name.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "targetObject" && !mount;
    }

protected:
    // The selection to walk is a field of this class, so the base asks for it through this hook.
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void EndWalk(Ref<BaseEvent> event) override;

private:
    // Belongs to the step and not to the event handed to each hook, so it carries the targets from
    // one Handle call to the next and must not outlive the walk.
    List<Ref<WorldObject>> targets;
};

/// Finds scene objects and keeps them in a found-object list.
class SearchObjectsStep : public InstantStep {
    QARN_DECLARE(SearchObjectsStep);

public:
    // The search object counts only with fromObject on: at the defaults "searchObject" gives true,
    // and once fromObject is set it gives false.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "searchObject" && !fromObject;
    }
    Ref<FoundObjectSetting> foundObject = MakeDefault();
    Ref<FindObjectSetting> findObject;
    // Has to be on for searchObject to matter. That reference starts without a default object, so
    // the two are set together.
    bool fromObject = false;
    Ref<EventObjectSetting> searchObject;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "World Object/World Object"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Changes a found-object list by selected objects, each kept by chance.
class ChangeFoundObjectsStep : public InstantStep {
    // Runs as an instant step: the whole selection is filtered and the list changed within one
    // Apply.
    QARN_DECLARE(ChangeFoundObjectsStep);

public:
    Ref<FoundObjectSetting> foundObject = MakeDefault();
    Ref<EventObjectSetting> usedObject = MakeDefault();
    // Off by default, in which case the chance settings that follow have no part in the result.
    bool useChanceFilter = false;
    bool useFormula = false;
    int formulaID = 0;
    float initialValue = 0;
    // Starts true, which fits formulaTargetObject starting without an object; turning it off calls
    // for a target of its own.
    bool formulaUseSameTarget = true;
    Ref<EventObjectSetting> formulaTargetObject;
    Ref<EventFloat> chanceValue;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "World Object/World Object"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    // Judges a single object, so each one gets its own answer and a selection can be kept in part.
    bool Passes(Ref<BaseEvent> event, Ref<WorldObject> object);
};

// Compares a number of found objects through check and gives the base a plain yes or no. It
// changes no list.
class FoundObjectsCountStep : public ConditionStep {
    QARN_DECLARE(FoundObjectsCountStep);

public:
    Ref<EventString> objectKey = MakeDefault();
    bool globalObjects = false;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "World Object/World Object"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

// Tests names or, with checkTag, tags. One answer has to cover the whole selection, which is why
// needed is part of the settings.
class CheckObjectNameStep : public ConditionStep {
    QARN_DECLARE(CheckObjectNameStep);

public:
    bool checkTag = false;
    Ref<EventString> name = MakeDefault();
    // All is the stricter start: with three objects checked and two matching, the condition does
    // not hold.
    Needed needed = Needed::All;
    Ref<EventObjectSetting> checkObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "World Object/World Object"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CheckObjectLayerStep : public ConditionStep {
    QARN_DECLARE(CheckObjectLayerStep);

public:
    // An EventFloat is worked out against the running event, so the layer can differ from one run
    // to the next.
    Ref<EventFloat> layer = MakeDefault();
    Needed needed = Needed::All;
    Ref<EventObjectSetting> checkObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "World Object/World Object"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class SetObjectLayerStep : public InstantStep {
    QARN_DECLARE(SetObjectLayerStep);

public:
    Ref<EventFloat> layer = MakeDefault();
    Ref<EventObjectSetting> setObject = MakeDefault();
    // Starts true, so children are included unless the step is told otherwise. The spelling is
    // part of the field's name, and a rename has to reach each use.
    bool setChilObjects = true;

    EventStepInfo Info() override { return InFamily(*this, "World Object/World Object"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Casts a ray, at once or at the player's click or touch, and keeps the objects it hits.
class RaycastObjectStep : public BaseEventCheckStep, public virtual IStepUpdate {
    QARN_DECLARE(RaycastObjectStep);

public:
    Ref<FoundObjectSetting> foundObject = MakeDefault();
    bool useRoot = false;
    std::string pathToChild;
    // Chooses between casting at once and waiting for the player. mouseTouch, wait and time belong
    // to the waiting case.
    bool useInput = false;
    Ref<MouseTouchControl> mouseTouch;
    bool wait = false;
    Ref<EventFloat> time;
    bool raycastAll = false;
    Ref<RaycastUseSettings> raycastSettings = MakeDefault();
    Ref<EventObjectSetting> userObject;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    // A click or touch may come many frames after Execute has returned, so the wait goes on here.
    // The step to follow is handed back through nextStep.
    bool Tick(float delta, Ref<BaseEvent> event, int& nextStep) override;
    EventStepInfo Info() override { return InFamily(*this, "World Object/World Object"); }

private:
    /// Casts, and keeps what was hit. False when nothing was.
    bool CastAndStore(Ref<BaseEvent> event);
};

/// Spawns the event's model at a position, at the centre of objects, or at each object.
class SpawnModelStep : public ObjectWalkStep {
    QARN_DECLARE(SpawnModelStep);

public:
    int id = 0;
    bool usePosition = false;
    Ref<EventVector3> position;
    Ref<EventObjectSetting> useObject = MakeDefault();
    bool useCenter = false;
    bool setScale = false;
    Vector3 scale = Vector3::One();
    Ref<MountSettings> place = MakeDefault();
    bool mount = false;
    // Each switch from here on comes before the settings it brings in, and those without
    // MakeDefault() may be null while their switch is off. Spawned applies them to each new
    // instance, so all placements share one path.
    bool setName = false;
    Ref<EventString> name;
    bool useAudio = false;
    int id2 = 0;
    Ref<PlayAudioSettings> audio;
    bool addToObjectList = false;
    Ref<FoundObjectSetting> foundObject;

    void SetData(Ref<DataObject> data) override;
    // Overrides the walk's entry as well as Handle, because a position or a common centre calls
    // for one spawn and not one for each object.
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "World Object/Model"); }
    // With usePosition on, the place comes from position and "useObject" gives true; at the
    // default of false the objects are needed and it gives false.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "useObject" && usePosition;
    }

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;

private:
    /// Names the new instance, keeps it in the list and plays its sound, as the step asks.
    void Spawned(Ref<BaseEvent> event, Ref<WorldObject> instance);
};

// Picks models by number and not by selecting objects. At its defaults, id 0 and id2 -1, it covers
// all instances of model 0.
class DestroyModelStep : public BaseEventStep {
    QARN_DECLARE(DestroyModelStep);

public:
    int id = 0;
    /// The instance; -1 for all of them.
    int id2 = -1;
    // As in DestroyObjectStep, time and wait go with this switch, and time has no default object.
    bool destroyAfter = false;
    Ref<EventFloat> time;
    bool wait = false;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "World Object/Model"); }
};

/// Shows or hides each object by switching its renderers.
class ObjectVisibleStep : public OnObjectWalkStep {
    // Only renderers are switched, so a hidden object stays active, unlike one turned off by
    // ActivateObjectStep.
    QARN_DECLARE(ObjectVisibleStep);

public:
    bool setVisible = false;

    EventStepInfo Info() override { return InFamily(*this, "World Object/Renderer"); }

protected:
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

// Reduces the visibility of several objects to one answer through needed, as the name and layer
// checks do.
class IsVisibleStep : public ConditionStep {
    QARN_DECLARE(IsVisibleStep);

public:
    // Has to be on for check to be of use, which is why check starts without a default object.
    bool customCheck = false;
    Ref<VisibilityCheck> check;
    Needed needed = Needed::All;
    Ref<EventObjectSetting> checkObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "World Object/Renderer"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
