/*
 * Ties components to their object and tracks whether it is active in the hierarchy. UpdateActivity
 * settles the flags down the subtree and collects the components affected; only then does
 * Stage::Sync wake, enable or disable them, so that their callbacks see a consistent tree. Models
 * stay inactive until PlaceInScene turns them into objects of a scene. Dispose takes the whole
 * subtree through each stage of destruction before the next one begins.
 */
#include "engine/scene/world_object.h"

#include "engine/scene/model_copier.h"
#include "engine/scene/skeleton.h"
#include "engine/scene/stage.h"

namespace Engine {

QARN_CLASS(WorldObject, EngineObject) {
    QARN_HOLDS(transform, components);
    QARN_PROPERTIES(Tag, Layer);
    QARN_METHODS(SetActive);
}

WorldObject::WorldObject(const std::string& name, Placement placement)
    : isModel(placement == Placement::Model), objectName(name) {}

Ref<WorldObject> WorldObject::CreateModel(const std::string& name) {
    return Make<WorldObject>(name, Placement::Model);
}

Ref<WorldObject> WorldObject::MakeChild(const std::string& name, Ref<Transform> parent) {
    if (!parent || parent->Object()->isModel || parent->Object()->ending) {
        // As a new parent is given in any other case: refused with a warning, or as the root that a lost one leaves.
        const auto object = Make<WorldObject>(name);
        object->transform->SetParent(parent, /*keepWorldPose=*/false);
        return object;
    }
    // Made as a model, so that it stands in no list, and then placed where a new parent puts it.
    const auto object = Make<WorldObject>(name, Placement::Model);
    object->isModel = false;
    // Set directly, without SetParent: the pose of a new transform is stale already, and there is
    // no old list to leave.
    object->transform->parent = parent;
    parent->ChildList().Add(object->transform);
    // The flag can be copied without a Sync, since the transform is the only component and has no
    // callbacks. Sync would have counted the change, so Revise does it here.
    object->activeInHierarchy = parent->Object()->activeInHierarchy;
    Stage::Revise();
    return object;
}

void WorldObject::OnConstructed() {
    // The transform and, mostly, one more: both fit the storage that the first one takes.
    components.Reserve(2);
    transform = Make<Transform>();
    // Attached before any other component, because UpdateActivity skips the first one as the
    // transform.
    Attach(transform);
    if (!isModel) {
        activeInHierarchy = true;
        Stage::Roots().Add(transform);
    }
}

void WorldObject::SetLayer(int value) {
    if (value >= 0 && value < kLayerCount) {
        layer = static_cast<std::uint8_t>(value);
    } else {
        LogWarning("There is no layer " + ToString(value));
    }
}

void WorldObject::SetActive(bool value) {
    // This is only the object's own setting. Under an inactive parent it is remembered, and takes
    // effect once the parent is active.
    if (std::exchange(activeSelf, value) != value) {
        RefreshActivity();
    }
}

Ref<Component> WorldObject::AddComponentOfClass(const ClassInfo& type) {
    if (!type.IsA<Component>() || !type.CanCreate()) {
        throw Error(type.FullName() + " is not a component that can be added");
    }
    const auto component = As<Component>(type.Create());
    Attach(component);
    return component;
}

const std::string& WorldObject::Tag() const {
    static const std::string untagged = kUntagged;
    return tag ? *tag : untagged;
}

void WorldObject::SetTag(const std::string& value) {
    // A string is made only for a tag other than the default. Once there, it is reused, even to
    // hold the default.
    if (tag) {
        *tag = value;
    } else if (value != kUntagged) {
        tag = std::make_unique<std::string>(value);
    }
}

void WorldObject::Attach(Ref<Component> component) {
    if (IsDestroyed()) {
        throw Error("\"" + Name() + "\" has been destroyed");
    }
    // Refuses a component that already has an owner, and a second transform. The object's own
    // passes because OnConstructed sets the field before attaching it.
    if (!component->ownerObject.IsNull() || (Is<Transform>(component) && component != transform)) {
        throw Error("\"" + Name() + "\" cannot take this " + component->GetClassInfo().SimpleName());
    }
    component->ownerObject = this;
    components.Add(component);
    // On an inactive object the component waits for the Sync that follows when the object becomes
    // active.
    if (activeInHierarchy) {
        Stage::Sync(*component);
    }
}

bool WorldObject::SendMessage(const std::string& method, const std::optional<Value>& argument) {
    bool received = false;
    Notify([&](Component& component) {
        List<Value> arguments;
        if (argument) {
            arguments.Add(*argument);
        }
        // A method that accepts the argument is preferred; failing that, one without parameters is
        // called and the argument is dropped.
        const MethodInfo* receiver = component.GetClassInfo().FindMethod(method, arguments);
        if (!receiver) {
            arguments.Clear();
            receiver = component.GetClassInfo().FindMethod(method, arguments);
        }
        if (receiver) {
            received = true;
            receiver->invoke(&component, arguments);
        }
    });
    return received;
}

bool WorldObject::BroadcastMessage(const std::string& method, const std::optional<Value>& argument) {
    // Counts rather than stopping at the first receiver, so that the message reaches the whole
    // subtree.
    return Subtree().CountIf([&](const Ref<WorldObject>& object) { return object->SendMessage(method, argument); }) > 0;
}

void WorldObject::Notify(FunctionRef<void(Component&)> callback) {
    const auto receives = [this](const Ref<Component>& component) {
        const auto stage = component->lifeStage;
        return activeInHierarchy && (stage == Component::LifeStage::Awake || stage == Component::LifeStage::Started);
    };
    // Until a callback runs nothing changes, so an object none of whose components would be called now is not copied.
    if (!std::ranges::any_of(components.Span(), receives)) {
        return;
    }
    // The copy lets a callback add components during the walk. The test is repeated before each
    // call, so if a callback deactivates the object, the remaining components are not called.
    for (auto component : List(components)) {
        if (receives(component)) {
            Guarded(component.Get(), [&] { callback(*component); });
        }
    }
}

List<Ref<WorldObject>> WorldObject::Subtree() {
    List<Ref<WorldObject>> objects;
    // Children go onto the stack last to first, so the first is taken next and parents precede
    // their children. If A has the children B and C, and B has the child D, the result is A, B, D,
    // C.
    for (List<Ref<Transform>> unvisited{transform}; !unvisited.IsEmpty();) {
        const Ref<Transform> next = unvisited.TakeLast();
        objects.Add(next->Object());
        for (int i = next->ChildCount() - 1; i >= 0; --i) {
            unvisited.Add(next->Child(i));
        }
    }
    return objects;
}

void WorldObject::UpdateActivity(List<Ref<Component>>& affected) {
    const Ref<Transform> parent = transform->Parent();
    const bool active =
        activeSelf && !isModel && !IsDestroyed() && (parent.IsNull() || parent->Object()->activeInHierarchy);
    // A child's state depends on its parent's and its own settings, so where this one stays the
    // same the walk need not go deeper. The new value is stored before the children read it.
    if (std::exchange(activeInHierarchy, active) == active) {
        return;
    }
    // The transform has no callbacks, and so stays asleep.
    affected.AddRange(components.Slice(1, components.Count() - 1));
    for (auto child : transform->ChildItems()) {
        child->Object()->UpdateActivity(affected);
    }
}

void WorldObject::RefreshActivity() {
    List<Ref<Component>> affected;
    UpdateActivity(affected);
    Stage::Sync(affected);
}

void WorldObject::OnReparented() {
    RefreshActivity();
    if (!activeInHierarchy) {
        return;
    }
    const auto tell = [](Component& component) { component.OnParentChanged(); };
    // An object without children, as each one is that a model's nodes are placed as, is its whole subtree.
    if (transform->ChildCount() == 0) {
        Notify(tell);
        return;
    }
    // The subtree is listed before the first call, so callbacks may rearrange it meanwhile.
    for (auto object : Subtree()) {
        object->Notify(tell);
    }
}

void WorldObject::Dispose() {
    if (isModel) {
        LogWarning("The model \"" + Name() + "\" cannot be destroyed");
        return;
    }
    // A callback run during the destruction may ask for it again; that call ends here.
    if (ending) {
        return;
    }
    // A descendant that is already ending is left to the Dispose call that marked it.
    const auto doomed = Subtree().Filter([](const Ref<WorldObject>& object) { return !object->ending; });
    List<Ref<Component>> parts;
    for (auto object : doomed) {
        // Marked before any callback runs, so that SetParent refuses to move parts of the doomed
        // tree elsewhere.
        object->ending = true;
        parts.AddRange(object->components);
    }
    // Disabling is finished for all the parts before any of them is ended here, so a component
    // being disabled can still reach its fellows.
    for (auto component : parts) {
        component->Disable();
    }
    for (auto component : parts) {
        component->EndLife();
    }
    for (auto object : doomed) {
        object->Dismantle();
    }
    // Only the top object leaves its list; its descendants stay in the lists of parents that are
    // destroyed with them.
    transform->Detach();
}

void WorldObject::Dismantle() {
    activeInHierarchy = false;
    MarkDestroyed();
    for (auto component : components) {
        component->MarkDestroyed();
    }
    Skeleton::Destroyed(*transform);
    // These can only be children that a callback has just added.
    for (auto child : transform->Children()) {
        DestroyNow(child->Object());
    }
}

Ref<WorldObject> Instantiate(Ref<WorldObject> original) {
    const Ref<WorldObject> copy = CopyAsModel(original);
    const Ref<Transform> source = original->GetTransform();
    // The copy becomes a root, so it takes the original's world position and rotation. They are
    // set before PlaceInScene, whose Sync may wake components that read them.
    copy->GetTransform()->SetPositionAndRotation(source->Position(), source->Rotation());
    PlaceInScene({copy});
    return copy;
}

Ref<WorldObject> Instantiate(Ref<WorldObject> original, const Vector3& position, const Quaternion& rotation) {
    const Ref<WorldObject> copy = CopyAsModel(original);
    copy->GetTransform()->SetPositionAndRotation(position, rotation);
    PlaceInScene({copy});
    return copy;
}

Ref<WorldObject> Instantiate(Ref<WorldObject> original, Ref<Transform> parent) {
    const Ref<WorldObject> copy = CopyAsModel(original);
    // The copy has to be placed first, because SetParent refuses to put a model under an object of
    // a scene. Waking is held back until both steps are done, so the components wake under their
    // final parent.
    Stage::WakeTogether([&] {
        PlaceInScene({copy});
        copy->GetTransform()->SetParent(parent, /*keepWorldPose=*/false);
    });
    return copy;
}

void PlaceInScene(const List<Ref<WorldObject>>& roots) {
    List<Ref<Component>> affected;
    for (auto root : roots) {
        for (auto object : root->Subtree()) {
            // Cleared in the whole subtree first, since UpdateActivity treats a model as inactive.
            object->isModel = false;
        }
        Stage::Roots().Add(root->transform);
        root->UpdateActivity(affected);
    }
    // Runs once after all the roots are placed, so a component that wakes finds the other roots in
    // the scene too.
    Stage::Sync(affected);
}

}  // namespace Engine
