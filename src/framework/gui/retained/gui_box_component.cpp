/*
 * Keeps the retained objects of a GUI box in step with the box: its place, scale, tint and whether
 * it takes input. UpdateBox does this from the box's current state, while the Add methods record
 * what the content has created. Those records come in two lifetimes: ToPoolRecalculate releases
 * the objects of the current content, and ToPoolUnregister also releases those that last as long
 * as the box. The list of renderers to tint is a cache that is emptied when objects change and
 * rebuilt at the next colour update.
 */
#include "framework/gui/retained/gui_box_component.h"

#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/text_widget.h"
#include "engine/gui/retained/widget.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/events/movers/color_fader.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/retained/new_ui_pool.h"
#include "framework/gui/retained/ui_choice_button_component.h"
#include "framework/hud/shortcuts/shortcut_label.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxComponent, Component) {
    QARN_HOLDS(box, containerTransform, boxTransform, canvasGroup, nameBox, canvasRenderer, textLabels, imageLabels,
               noModels, models, portraitLabel, unregisterTextLabels, unregisterImageLabels, unregisterModels,
               shortcuts);
}

namespace {

// The square of 0.00001, so that colours and scales can be compared by squared distance without a
// root.
constexpr float kSameSquared = 1e-10f;

bool Same(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kSameSquared;
}

// An instance that already bears a mark keeps it and only has its model set. DestroyPlainObjects
// relies on this mark to spare model instances.
Ref<UIPoolComponent> PoolMarkOf(Ref<WorldObject> model, Ref<WorldObject> instance) {
    auto mark = instance->GetOrAddComponent<UIPoolComponent>();
    mark->SetModel(model);
    return mark;
}

}  // namespace

void GUIBoxComponent::Init(Ref<QarnFramework::GUIBox> owner, Ref<RectangleTransform> container,
                           Ref<RectangleTransform> content, Ref<Engine::CanvasGroup> group) {
    box = owner;
    containerTransform = container;
    boxTransform = content;
    canvasGroup = group;
    // UpdateBox uses all four references, so they are assigned first.
    UpdateBox();
}

void GUIBoxComponent::UpdateBox() {
    // The box is gone after ToPoolUnregister, and nothing is placed from then on.
    if (!box) {
        return;
    }
    auto layer = box->GUILayer();
    auto core = QarnCore::Instance();
    const Rect window = box->windowRect;
    const Vector2 scale = box->CurrentScale();
    const Vector2 offOne = scale - Vector2(1, 1);
    if (offOne.x * offOne.x + offOne.y * offOne.y < kSameSquared) {
        const Matrix4 matrix = layer->useFullScreen ? core->FullScreenMatrix() : layer->UIMatrix()->NewUIMatrix();
        const Vector3 position = matrix.MultiplyPoint(Vector3(window.x, -window.y, 0));
        containerTransform->anchoredPosition = {position.x, position.y};
        containerTransform->Object()->GetTransform()->SetLocalScale(layer->GetScale());
    } else {
        const Vector3 real = layer->useFullScreen ? core->RealScale() : layer->UIMatrix()->Scale();
        // The lower limit keeps the scale above zero when a box shrinks to nothing.
        const Vector2 k(std::max(real.x * scale.x, 0.0001f), std::max(real.y * scale.y, 0.0001f));
        const Vector2 anchorPoint = GUIHelper::GetRectAnchor(window, box->ScaleAnchor());
        const Vector3 m = layer->UIMatrix()->Scale();
        const Vector2 a(anchorPoint.x * m.x, -anchorPoint.y * m.y);
        const Vector3 t = layer->useFullScreen ? Vector3() : layer->UIMatrix()->NewUITranslate();
        // This origin keeps the anchor point still while the box scales. With no translation, an
        // interface scale of 1, an anchor at x 100 and a box scale of 0.5, it is 100 - 50 = 50. A
        // window at x 60 then lands at 50 + 30 = 80, half its former distance from the anchor.
        const Vector2 origin = Vector2(t.x, t.y) + a - Vector2(a.x * scale.x, a.y * scale.y);
        containerTransform->anchoredPosition = origin + Vector2(window.x * k.x, -window.y * k.y);
        containerTransform->Object()->GetTransform()->SetLocalScale({k.x, k.y, 1});
    }
    boxTransform->sizeDelta = window.Size();
    UpdateColors();
    // Flipping the flag first means that it changes at least once after new content, even if the
    // result equals the old value.
    if (contentUpdated) {
        canvasGroup->interactable = !canvasGroup->interactable;
    }
    canvasGroup->interactable = Interactable();
    // Cleared last, because UpdateColors and the flip above both still need it.
    contentUpdated = false;
}

// A blocked or uncontrollable box takes no input, nor does one in a paused game unless it has
// inPause. Focus matters only for boxes that can have it.
bool GUIBoxComponent::Interactable() const {
    if (box->Blocked() || !box->controlable) {
        return false;
    }
    if (!box->inPause && Qarn::Game()->Paused()) {
        return false;
    }
    return box->focusable ? box->Focused() : true;
}

void GUIBoxComponent::CollectRenderers() {
    canvasRenderer = Object()->GetComponentsInChildren<WidgetRenderer>();
    // Buttons that show their state by tinting keep their own colour.
    canvasRenderer.RemoveIf([](Ref<WidgetRenderer> renderer) {
        return UIChoiceButtonComponent::IsColorTint(renderer->Object()->GetComponent<UIChoiceButtonComponent>());
    });
    // The flags match canvasRenderer by index, so they are built after the removal above, and both
    // lists must always be cleared together.
    doFlash.Clear();
    for (auto renderer : canvasRenderer) {
        doFlash.Add(!renderer->Object()->GetComponent<NoFlashComponent>());
    }
}

void GUIBoxComponent::UpdateColors() {
    ApplyBoxColors();
    // Shortcut slots tint their parts by their own state, over the box's colour.
    for (auto shortcut : shortcuts) {
        shortcut->NewUIUpdateColor(lastColor);
    }
}

void GUIBoxComponent::ApplyBoxColors() {
    // An empty list means that the cache was dropped and the child objects have to be searched
    // again.
    if (canvasRenderer.IsEmpty()) {
        CollectRenderers();
    }
    if (box->doFlash) {
        for (int i = 0; i < canvasRenderer.Count(); i++) {
            if (canvasRenderer[i] && doFlash[i]) {
                canvasRenderer[i]->color = box->flashColor;
            }
        }
        // Remembering the flash colour makes the box's normal colour count as a change once the
        // flash is over, which restores the renderers.
        lastColor = box->flashColor;
        return;
    }
    auto inactive = box->InactiveColor();
    const bool dimmed =
        box->controlable && box->focusable && !box->IsClosing() && !box->Focused() && inactive->setColor;
    const Color target = dimmed ? inactive->color : box->color;
    // Unchanged colours are not written again. New content forces the write, since its renderers
    // have not received the colour even if lastColor already equals it.
    if (!Same(target, lastColor) || contentUpdated) {
        for (auto renderer : canvasRenderer) {
            if (renderer) {
                renderer->color = target;
            }
        }
        lastColor = target;
    }
}

// Only forgets the objects; nothing is pooled or destroyed here, and the box, name box and
// portrait label stay set.
void GUIBoxComponent::Clear() {
    textLabels.Clear();
    imageLabels.Clear();
    noModels.Clear();
    models.Clear();
    unregisterTextLabels.Clear();
    unregisterImageLabels.Clear();
    unregisterModels.Clear();
    shortcuts.Clear();
    canvasRenderer.Clear();
    doFlash.Clear();
}

void GUIBoxComponent::ToPoolRecalculate() {
    if (auto pool = NewUIPool::Current()) {
        pool->Add(&textLabels, &imageLabels, &models);
    }
    DestroyPlainObjects();
    textLabels.Clear();
    imageLabels.Clear();
    models.Clear();
    shortcuts.Clear();
    canvasRenderer.Clear();
    doFlash.Clear();
}

// Entries may have become empty in the meantime, so each one is tested before use.
void GUIBoxComponent::DestroyPlainObjects() {
    for (auto object : noModels) {
        // An object that went back to the pool as a model instance is not plain, whatever it was registered as.
        if (object && !object->Object()->GetComponent<UIPoolComponent>()) {
            EngineWrapper::Destroy(object->Object());
        }
    }
    noModels.Clear();
}

void GUIBoxComponent::ToPoolUnregister() {
    // With the box dropped first, UpdateBox and CloseBox do nothing from here on.
    box = {};
    ToPoolRecalculate();
    PortraitLabelToPool();
    if (auto pool = NewUIPool::Current()) {
        pool->Add(&unregisterTextLabels, &unregisterImageLabels, &unregisterModels);
    }
    unregisterTextLabels.Clear();
    unregisterImageLabels.Clear();
    unregisterModels.Clear();
    // A name box with a pool mark is not destroyed here; only a plain one is.
    if (nameBox && !nameBox->GetComponent<UIPoolComponent>()) {
        EngineWrapper::Destroy(nameBox);
    }
    nameBox = {};
}

void GUIBoxComponent::PortraitLabelToPool() {
    if (auto pool = NewUIPool::Current()) {
        pool->AddImageLabel(portraitLabel);
    }
    portraitLabel = {};
}

void GUIBoxComponent::AddTextLabel(Ref<TextWidget> label) {
    textLabels.Add(label);
}

// Labels added here outlast a change of content and are released in ToPoolUnregister.
void GUIBoxComponent::AddTextLabelUnregister(Ref<TextWidget> label) {
    unregisterTextLabels.Add(label);
}

void GUIBoxComponent::AddImageLabel(Ref<ImageWidget> label) {
    imageLabels.Add(label);
}

void GUIBoxComponent::AddImageLabelUnregister(Ref<ImageWidget> label) {
    unregisterImageLabels.Add(label);
}

void GUIBoxComponent::AddNoModel(Ref<RectangleTransform> object) {
    noModels.Add(object);
}

void GUIBoxComponent::AddModel(Ref<WorldObject> model, Ref<WorldObject> instance) {
    models.Add(PoolMarkOf(model, instance));
}

// The instance is marked like one from AddModel, but it stays until the box is unregistered.
void GUIBoxComponent::AddModelUnregister(Ref<WorldObject> model, Ref<WorldObject> instance) {
    unregisterModels.Add(PoolMarkOf(model, instance));
}

void GUIBoxComponent::AddShortcutLabel(Ref<ShortcutLabel> label) {
    // A label added twice would be tinted twice in UpdateColors.
    if (!shortcuts.Contains(label)) {
        shortcuts.Add(label);
    }
}

void GUIBoxComponent::SetContentUpdated(bool value) {
    // Dropping the cache makes the next colour update find the new objects. A true value also
    // makes the next UpdateBox recolour everything and flip the interactivity.
    canvasRenderer.Clear();
    doFlash.Clear();
    contentUpdated = value;
}

void GUIBoxComponent::SetNameBox(Ref<WorldObject> value) {
    nameBox = value;
    // The name box brings its own renderers or takes old ones away, so the cached list no longer
    // fits.
    canvasRenderer.Clear();
    doFlash.Clear();
}

void GUIBoxComponent::CloseBox() {
    // A box that is already closing or closed is left alone, so repeated interface events do not
    // start its closing again.
    if (box && !box->IsClosing() && !box->IsClosed()) {
        box->InitOut();
    }
}

}  // namespace QarnFramework
