/*
 * Takes back widgets and model instances that boxes have finished with and hands them out again.
 * What comes in goes through Keep, which hangs the object under the pool's own, and then waits in
 * a queue until a getter takes it from the front. An object handed out still hangs under the pool,
 * so the caller has to give it a new parent and fresh content.
 */
#include "framework/gui/retained/new_ui_pool.h"

#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/retained/ui_choice_button_component.h"
#include "framework/gui/retained/ui_helper.h"

namespace QarnFramework {

QARN_CLASS(UIPoolComponent, Component) {
    QARN_HOLDS(model);
}

QARN_CLASS(NewUIPool, Managed) {
    QARN_HOLDS(poolObject, textLabelPool, imageLabelPool, modelPool);
}

namespace {

// Takes from the front until an entry that is not null turns up, so entries that have become null
// are dropped on the way. With null, A, B it returns A and leaves B; an empty queue gives null.
template <class T>
Ref<T> TakeOldest(List<Ref<T>>& queue) {
    while (!queue.IsEmpty()) {
        if (auto item = queue.TakeAt(0)) {
            return item;
        }
    }
    return {};
}

}  // namespace

NewUIPool::NewUIPool(Ref<Engine::WorldObject> /*canvas*/)
    : poolObject(Make<Engine::WorldObject>("UIPool")->GetTransform()) {
    poolObject->SetParent(Qarn::Core()->WorldObject()->GetTransform(), /*keepWorldPose=*/false);
}

Ref<Engine::WorldObject> NewUIPool::WorldObject() const {
    return poolObject->Object();
}

void NewUIPool::Add(const List<Ref<TextWidget>>* texts, const List<Ref<ImageWidget>>* images,
                    const List<Ref<UIPoolComponent>>* models) {
    if (texts) {
        for (auto label : *texts) {
            AddTextLabel(label);
        }
    }
    if (images) {
        for (auto label : *images) {
            AddImageLabel(label);
        }
    }
    if (models) {
        for (auto instance : *models) {
            AddModel(instance);
        }
    }
}

void NewUIPool::Keep(Ref<Engine::WorldObject> object) {
    UIHelper::Uncull(object);
    object->GetTransform()->SetParent(poolObject, /*keepWorldPose=*/false);
}

// The queue is not checked for duplicates, so a label must be added once per use; a second entry
// would hand one widget to two callers.
void NewUIPool::AddTextLabel(Ref<TextWidget> label) {
    if (!label) {
        return;
    }
    label->text.clear();
    Keep(label->Object());
    textLabelPool.Add(label);
}

void NewUIPool::AddImageLabel(Ref<ImageWidget> label) {
    if (!label) {
        return;
    }
    label->texture = nullptr;
    label->material = nullptr;
    Keep(label->Object());
    imageLabelPool.Add(label);
}

void NewUIPool::AddModel(Ref<UIPoolComponent> instance) {
    if (!instance) {
        return;
    }
    auto object = instance->Object();
    Keep(object);
    // A choice that was hidden when its box changed leaves its button inactive; it is given out again shown, and
    // its button must be found to be cleared.
    object->SetActive(true);
    if (auto button = object->GetComponentInChildren<UIChoiceButtonComponent>()) {
        button->Clear();
    }
    // The instance is filed under the model it carries, so SetModel must have been called before
    // it gets here, or GetModel will not find it.
    modelPool[instance->Model()].Add(instance);
}

Ref<TextWidget> NewUIPool::GetTextLabel() {
    return TakeOldest(textLabelPool);
}

Ref<ImageWidget> NewUIPool::GetImageLabel() {
    return TakeOldest(imageLabelPool);
}

Ref<Engine::WorldObject> NewUIPool::GetModel(Ref<Engine::WorldObject> model) {
    // A model that never had an instance returned has no queue, which gives null just as an
    // emptied queue does.
    auto* queue = model ? modelPool.Find(model) : nullptr;
    auto instance = queue ? TakeOldest(*queue) : nullptr;
    return instance ? instance->Object() : nullptr;
}

Ref<NewUIPool> NewUIPool::Current() {
    auto gui = Qarn::GUI();
    return gui ? gui->NewUIPool() : nullptr;
}

}  // namespace QarnFramework
