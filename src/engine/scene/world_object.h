#pragma once

#include "engine/scene/transform.h"

namespace Engine {

/// A node of the scene: a transform and further components. `Make<WorldObject>("Name")` puts a new one into the scene.
/// A model is a tree of objects outside any scene, whose components never wake; `Instantiate` copies it.
class WorldObject final : public EngineObject, public ComponentQueries<WorldObject> {
    QARN_DECLARE(WorldObject);

public:
    static constexpr int kLayerCount = 32;
    static constexpr const char* kUntagged = "Untagged";

    enum class Placement { Scene, Model };

    explicit WorldObject(const std::string& name = "New Object", Placement placement = Placement::Scene);
    static Ref<WorldObject> CreateModel(const std::string& name);
    /// A new object as the last child of `parent`, with its local pose the identity: as one made and then given that
    /// parent without keeping its world pose, but without passing through the roots, so that a model's nodes placed by
    /// the thousand leave no gaps there.
    static Ref<WorldObject> MakeChild(const std::string& name, Ref<Transform> parent);
    bool IsModel() const { return isModel; }

    const Ref<Transform>& GetTransform() const { return transform; }
    const std::string& Name() override { return objectName; }
    void SetName(const std::string& value) override { objectName = value; }

    const std::string& Tag() const;
    void SetTag(const std::string& value);
    bool HasTag(const std::string& value) const { return Tag() == value; }

    int Layer() const { return layer; }
    /// A layer outside 0..31 is refused with a warning.
    void SetLayer(int value);

    bool IsActiveSelf() const { return activeSelf; }
    /// Active, like all its ancestors, and in a scene.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Lets the object and its children outlive scene loads, for as long as it is a root.
    void KeepAcrossLoads() { keptAcrossLoads = true; }
    /// Lets the object go with its scene again.
    void StopKeepingAcrossLoads() { keptAcrossLoads = false; }
    bool IsKeptAcrossLoads() const { return keptAcrossLoads; }

    /// On an active object the component is woken and enabled before this returns.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        Ref<T> component = Make<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }
    /// Throws unless the class is a component that can be created.
    Ref<Component> AddComponentOfClass(const ClassInfo& type);
    /// Adds a new component whose fields were set first, so that `OnWake` sees them.
    void Attach(Ref<Component> component);
    /// The transform comes first.
    const List<Ref<Component>>& Components() const { return components; }

    /// Calls the registered method of that name on every component that has one, with the argument if it takes one.
    /// Tells whether any had; an inactive object receives nothing.
    bool SendMessage(const std::string& method, const std::optional<Value>& argument = {});
    /// The same for the object and its descendants.
    bool BroadcastMessage(const std::string& method, const std::optional<Value>& argument = {});

    /// Calls `callback` on each awake component of an active object, disabled ones too, and logs what it throws.
    void Notify(FunctionRef<void(Component&)> callback);

    /// The object and its descendants, active or not, parents first.
    List<Ref<WorldObject>> Subtree();

    void OnConstructed() override;

protected:
    void Dispose() override;

private:
    friend class Component;
    friend class Transform;
    friend class ComponentQueries<WorldObject>;
    friend void PlaceInScene(const List<Ref<WorldObject>>& roots);

    /// Works out which objects of the subtree are active, and lists the components of those that changed.
    void UpdateActivity(List<Ref<Component>>& affected);
    void RefreshActivity();
    void OnReparented();
    void Dismantle();
    WorldObject* SearchOrigin() const { return const_cast<WorldObject*>(this); }

    // The references that the collector reads come first, beside the object's own count, and the name last.
    Ref<Transform> transform;
    // Beside the transform, since drawing reads both of every object; a byte, so that the flags fit beside it.
    std::uint8_t layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isModel = false;
    bool keptAcrossLoads = false;
    bool ending = false;
    List<Ref<Component>> components;
    /// None until the object is given a tag other than `kUntagged`, which nearly all keep.
    std::unique_ptr<std::string> tag;
    std::string objectName;
};

/// Copies a model or a scene object into the scene and wakes the copy. References within the tree lead to the copies;
/// those to assets and other objects are shared. Throws for no object.
Ref<WorldObject> Instantiate(Ref<WorldObject> original);
Ref<WorldObject> Instantiate(Ref<WorldObject> original, const Vector3& position, const Quaternion& rotation);
/// The copy keeps the original's local pose.
Ref<WorldObject> Instantiate(Ref<WorldObject> original, Ref<Transform> parent);

/// Turns models into scene objects. All are in place before the first component wakes.
void PlaceInScene(const List<Ref<WorldObject>>& roots);

}  // namespace Engine
