/*
 * Looks up world objects through `Scenes` by name, tag or component class, and narrows them by
 * their distance from a user. The public `Find` takes one of two ways: a plain search for one
 * object goes to `FindOne`, while the others go through `Candidates`, the range test and, when
 * asked for, `KeepNearest`. Both distance steps measure with `DistanceTo`, so they agree on
 * whether height counts. No results are kept between calls.
 */
#include "framework/game/scenes/find_object_setting.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/records/reflection_type_handler.h"

namespace QarnFramework {

QARN_CLASS(FindObjectSetting, BaseData) {
    QARN_STORED(type, multiple, name, useRange, range, ignoreHeightDistance, useNearest);
    QARN_MEANS(type,
               "How objects are found: by their name, their tag, or a component class they carry, given in `name`.");
    QARN_MEANS(multiple, "Finds every object that matches; off, only one.");
    QARN_MEANS(name, "The name, tag or component class that the objects must have, as `type` says.");
    QARN_MEANS(useRange, "Only objects within `range` of the user are found; off, any distance.");
    QARN_MEANS(range, "With `useRange`, the largest distance from the user, in world units.");
    QARN_MEANS(ignoreHeightDistance, "With `useRange`, the distance is measured on the ground, leaving out height.");
    QARN_MEANS(useNearest,
               "Without `multiple` but with `useRange`, the nearest object in range is taken, not the first; without "
               "`useRange` the first found is taken anyway.");
}

void FindObjectSetting::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    bool isTag = false;
    // A true `isTag` in the data overrides the type that the base has just read, which is why the
    // base call goes first.
    if (data->Get("isTag", isTag) && isTag) {
        type = FindObjectType::Tag;
    }
    data->Get("ignoreYDistance", ignoreHeightDistance);
}

List<Ref<WorldObject>> FindObjectSetting::Candidates() {
    List<Ref<WorldObject>> found;
    switch (type) {
        case FindObjectType::Name:
            for (auto object : Scenes::AllObjects()) {
                if (object->Name() == name) {
                    found.Add(object);
                }
            }
            break;
        case FindObjectType::Tag:
            found = Scenes::FindAllWithTag(name);
            break;
        case FindObjectType::Component:
            // A null class leaves the list empty, so a name that fits no component finds nothing.
            if (const ClassInfo* component = ReflectionTypeHandler::GetType(name, Component::classInfo)) {
                for (auto carrier : Scenes::FindComponentsOfClass(*component)) {
                    // An object that carries two components of the class comes up twice in this
                    // loop but enters the list once.
                    if (!found.Contains(carrier->Object())) {
                        found.Add(carrier->Object());
                    }
                }
            }
            break;
    }
    return found;
}

Ref<WorldObject> FindObjectSetting::FindOne() {
    switch (type) {
        case FindObjectType::Name:
            return Scenes::Find(name);
        case FindObjectType::Tag:
            return Scenes::FindWithTag(name);
        case FindObjectType::Component:
            if (const ClassInfo* component = ReflectionTypeHandler::GetType(name, Component::classInfo)) {
                auto carrier = Scenes::FindComponentOfClass(*component);
                return carrier ? carrier->Object() : Ref<WorldObject>();
            }
            return {};
    }
    return {};
}

float FindObjectSetting::DistanceTo(Ref<WorldObject> user, Ref<WorldObject> object) const {
    // Infinity exceeds any finite `range`, so a ranged search without a user finds nothing.
    return user ? VectorHelper::Distance(user, object, ignoreHeightDistance) : Math::kInfinity;
}

void FindObjectSetting::Find(Ref<WorldObject> user, List<Ref<WorldObject>>& list) {
    // With no range set, `useNearest` has no effect: this way out is taken before it is looked at.
    if (!multiple && !useRange) {
        if (auto object = FindOne()) {
            list.Add(object);
        }
        return;
    }
    bool firstOnly = !multiple && !useNearest;
    for (auto object : Candidates()) {
        // The limit itself still counts as in range: with `range` 10, an object at 10 stays and
        // one at 10.5 is skipped.
        if (useRange && DistanceTo(user, object) > range) {
            continue;
        }
        list.Add(object);
        if (firstOnly) {
            break;
        }
    }
    // The nearest can be told only once the loop has gathered every object in range, hence no
    // early stop for this case.
    if (!multiple && useNearest) {
        KeepNearest(user, list);
    }
}

void FindObjectSetting::KeepNearest(Ref<WorldObject> user, List<Ref<WorldObject>>& list) {
    Ref<WorldObject> nearest;
    float best = Math::kInfinity;
    for (auto object : list) {
        float distance = DistanceTo(user, object);
        // The test for an empty `nearest` lets the first entry in even at an infinite distance,
        // which is not less than `best`. For distances 4, 2, 2 the second entry is kept, as the
        // third is not strictly nearer.
        if (!nearest || distance < best) {
            nearest = object;
            best = distance;
        }
    }
    list.Clear();
    if (nearest) {
        list.Add(nearest);
    }
}

List<Ref<WorldObject>> FindObjectSetting::Find(Ref<WorldObject> user) {
    // A fresh list matters to `KeepNearest`, which weighs whatever the list holds.
    List<Ref<WorldObject>> list;
    Find(user, list);
    return list;
}

}  // namespace QarnFramework
