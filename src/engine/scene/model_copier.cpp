/*
 * Copies an object and its whole tree into a new model in two passes. CopyTree builds the objects
 * and components and records which copy belongs to which original; CopyFields then assigns the
 * field values, and Redirect turns references to originals into references to their copies.
 * Records met on the way are copied as well, once each, while engine objects outside the tree stay
 * shared.
 */
#include "engine/scene/model_copier.h"

#include "engine/assets/storage_hooks.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

class ModelCopier {
public:
    Ref<WorldObject> Copy(Ref<WorldObject> original) {
        // The whole tree comes first, since a field may refer to any part of it.
        const Ref<WorldObject> root = CopyTree(original);
        // These are the originals. Transforms are not among them, since CopyTree has already
        // carried over their pose and parent.
        for (auto component : components) {
            CopyFields(component, copies.Get(component));
        }
        return root;
    }

private:
    Ref<WorldObject> CopyTree(Ref<WorldObject> original) {
        const Ref<WorldObject> copy = WorldObject::CreateModel(original->Name());
        copy->SetTag(original->Tag());
        copy->SetLayer(original->Layer());
        copy->SetActive(original->IsActiveSelf());

        const Ref<Transform> from = original->GetTransform();
        const Ref<Transform> to = copy->GetTransform();
        to->SetLocalPosition(from->LocalPosition());
        to->SetLocalRotation(from->LocalRotation());
        to->SetLocalScale(from->LocalScale());
        copies.Add(original, copy);
        copies.Add(from, to);

        for (auto component : original->Components()) {
            // The new object already has its own transform, so the original's is not added again.
            if (component != from) {
                const Ref<Component> added = copy->AddComponentOfClass(component->GetClassInfo());
                added->SetEnabled(component->IsEnabled());
                copies.Add(component, added);
                components.Add(component);
            }
        }
        for (auto child : from->Children()) {
            // The child's local pose was set before it had a parent, and must stay as it is under
            // the new one.
            CopyTree(child->Object())->GetTransform()->SetParent(to, /*keepWorldPose=*/false);
        }
        return copy;
    }

    void CopyFields(Ref<Managed> from, Ref<Managed> to) {
        if (auto hooks = As<IStorageHooks>(from)) {
            hooks->OnBeforeStore();
        }
        for (const FieldInfo& field : from->GetClassInfo().Fields()) {
            // The plain assignment leaves references pointing at the originals until Redirect has
            // gone through the copied value.
            field.type->assign(field.AddressIn(*to), field.AddressIn(*from));
            Redirect(*field.type, field.AddressIn(*to));
        }
        // This object's fields are complete by now, but components later in the list may still
        // lack theirs.
        if (auto hooks = As<IStorageHooks>(to)) {
            hooks->OnLoaded();
        }
    }

    /// Points the references in a copied value at their counterparts.
    void Redirect(const TypeInfo& type, void* value) {
        if (type.kind == TypeKind::Reference) {
            const Ref<Managed> target = *static_cast<RefBase*>(value);
            if (const Ref<Managed> counterpart = CounterpartOf(target); counterpart != target) {
                type.AssignReference(value, counterpart);
            }
        } else if (type.element && type.trace) {
            // The recursion also handles containers within containers, down to the references.
            for (int i = 0; i < type.container.count(value); ++i) {
                Redirect(*type.element, type.container.at(value, i));
            }
        }
    }

    Ref<Managed> CounterpartOf(Ref<Managed> target) {
        if (const Ref<Managed>* known = copies.Find(target)) {
            return *known;
        }
        // Engine objects of the copied tree were found above, so those that get here lie outside
        // it and are kept, as are null and classes that cannot be created.
        if (target.IsNull() || Is<EngineObject>(target) || !target->GetClassInfo().CanCreate()) {
            return target;
        }
        const Ref<Managed> record = target->GetClassInfo().Create();
        // The record is entered before its fields are copied, so that cycles end: if A refers to B
        // and B back to A, the second lookup of A finds its copy.
        copies.Add(target, record);
        CopyFields(target, record);
        return record;
    }

    OrderedMap<Ref<Managed>, Ref<Managed>> copies;
    List<Ref<Component>> components;
};

}  // namespace

Ref<WorldObject> CopyAsModel(Ref<WorldObject> original) {
    if (!original) {
        throw Error("There is no object to instantiate");
    }
    // Each call starts with an empty map, so records copied for one model are not reused for the
    // next.
    return ModelCopier().Copy(original);
}

}  // namespace Engine
