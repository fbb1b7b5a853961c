#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Marks an instance of a model with the model it was made from, so that it goes back to that model's pool.
class UIPoolComponent : public Component {
    QARN_DECLARE(UIPoolComponent);

public:
    Ref<WorldObject> Model() const { return model; }
    void SetModel(Ref<WorldObject> value) { model = value; }

private:
    Ref<WorldObject> model;
};

/// The retained-interface objects that boxes have given back, kept for the next box that needs one. They hang
/// outside the canvas, so they stay active but are not drawn; the oldest one given back is the first given out.
class NewUIPool : public Managed {
    QARN_DECLARE(NewUIPool);

public:
    /// The pool's own object is made under the framework's persistent object; `canvas` is the interface it serves.
    explicit NewUIPool(Ref<Engine::WorldObject> canvas);
    /// The GUI handler's pool; none before the GUI is up or on the immediate-mode path.
    static Ref<NewUIPool> Current();

    Ref<Engine::WorldObject> WorldObject() const;

    void Add(const List<Ref<TextWidget>>* texts, const List<Ref<ImageWidget>>* images,
             const List<Ref<UIPoolComponent>>* models);
    void AddTextLabel(Ref<TextWidget> label);
    void AddImageLabel(Ref<ImageWidget> label);
    void AddModel(Ref<UIPoolComponent> instance);

    Ref<TextWidget> GetTextLabel();
    Ref<ImageWidget> GetImageLabel();
    /// A free instance of this very model, or none.
    Ref<Engine::WorldObject> GetModel(Ref<Engine::WorldObject> model);

private:
    void Keep(Ref<Engine::WorldObject> object);

    Ref<Transform> poolObject;
    List<Ref<TextWidget>> textLabelPool;
    List<Ref<ImageWidget>> imageLabelPool;
    OrderedMap<Ref<Engine::WorldObject>, List<Ref<UIPoolComponent>>> modelPool;
};

}  // namespace QarnFramework
