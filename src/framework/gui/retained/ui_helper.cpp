#include "framework/gui/retained/ui_helper.h"

#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/masks.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/pointer_input_module.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/scroll_area.h"
#include "engine/gui/retained/widget.h"
#include "engine/gui/text/typeface.h"
#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/text/text_format_setting.h"

namespace QarnFramework {

namespace {

constexpr Vector2 kTopLeft(0, 1);

int InterfaceLayer() {
    return Qarn::MenuSettings()->newUI->layer;
}

/// A new object with a rectangle, under the parent and on the interface layer.
Ref<WorldObject> NewInterfaceObject(const std::string& name, Ref<WorldObject> parent) {
    auto object = Make<WorldObject>(name);
    object->AddComponent<RectangleTransform>();
    if (parent) {
        object->GetTransform()->SetParent(parent->GetTransform(), /*keepWorldPose=*/false);
    }
    object->SetLayer(InterfaceLayer());
    return object;
}

void PlaceTopLeft(Ref<RectangleTransform> rectangle, Rect bounds) {
    rectangle->anchorMin = kTopLeft;
    rectangle->anchorMax = kTopLeft;
    rectangle->pivot = kTopLeft;
    rectangle->Object()->GetTransform()->SetLocalScale({1, 1, 1});
    UIHelper::UpdateBounds(rectangle, bounds);
}

}  // namespace

Ref<Engine::Canvas> UIHelper::CreateCanvas() {
    auto newUI = Qarn::MenuSettings()->newUI;
    auto object = NewInterfaceObject("_QarnCanvas", Qarn::Core()->WorldObject());
    auto canvas = object->AddComponent<Engine::Canvas>();
    canvas->mode = newUI->useScreenSpaceCamera ? Engine::CanvasMode::Camera : Engine::CanvasMode::Overlay;
    canvas->pixelPerfect = newUI->pixelPerfect;
    canvas->sortingOrder = newUI->sortingOrder;
    object->AddComponent<Engine::WidgetRayCaster>();
    return canvas;
}

Ref<PointerEventSystem> UIHelper::CreateEventSystem() {
    auto object = Make<WorldObject>("EventSystem");
    object->GetTransform()->SetParent(Qarn::Core()->WorldObject()->GetTransform(), /*keepWorldPose=*/false);
    object->SetLayer(InterfaceLayer());
    auto system = object->AddComponent<PointerEventSystem>();
    system->sendNavigationEvents = false;
    system->dragThreshold = Qarn::MenuSettings()->newUI->pixelDragThreshold;
    object->AddComponent<Engine::PointerInputModule>();
    return system;
}

Ref<WorldObject> UIHelper::CreateLayer(const std::string& name, Ref<WorldObject> parent) {
    auto object = NewInterfaceObject(name, parent);
    RectangleTransform::Of(object)->Stretch();
    return object;
}

Ref<WorldObject> UIHelper::CreateImageLayer(const std::string& name, Ref<WorldObject> parent) {
    auto object = CreateLayer(name, parent);
    auto group = object->AddComponent<Engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRayCasts = false;
    return object;
}

void UIHelper::CreateGUIBox(Ref<GUIBox> box, Ref<WorldObject> parent) {
    if (box->uiComponent) {
        EngineWrapper::Destroy(box->uiComponent->Object());
    }
    auto root = CreateBaseObject(box->Settings()->name, box->windowRect, parent);
    root->SetActive(false);
    auto group = root->GetOrAddComponent<Engine::CanvasGroup>();
    auto component = root->AddComponent<GUIBoxComponent>();
    box->uiComponent = component;
    component->Clear();

    auto model = box->Settings()->showBox ? box->Skins()->contentBoxModel->Get() : Ref<WorldObject>();
    Ref<WorldObject> contentBox;
    if (model) {
        contentBox = Engine::Instantiate(model);
        component->AddModelUnregister(model, contentBox);
    } else {
        contentBox = NewInterfaceObject("Content Box", {});
    }
    box->worldObject = contentBox;
    contentBox->GetTransform()->SetParent(root->GetTransform(), /*keepWorldPose=*/false);
    auto rectangle = contentBox->GetOrAddComponent<RectangleTransform>();
    PlaceTopLeft(rectangle, Rect(0, 0, box->windowRect.width, box->windowRect.height));
    component->Init(box, RectangleTransform::Of(root), rectangle, group);
    if (box->IsTooltip()) {
        group->blocksRayCasts = false;
    }
}

Ref<WorldObject> UIHelper::CreateBaseObject(const std::string& name, Rect bounds, Ref<WorldObject> parent) {
    auto object = NewInterfaceObject(name, parent);
    PlaceTopLeft(RectangleTransform::Of(object), bounds);
    return object;
}

Ref<WorldObject> UIHelper::InstantiateObject(Ref<WorldObject> model, const std::string& name, Rect bounds,
                                             Ref<WorldObject> parent) {
    auto object = Engine::Instantiate(model);
    object->SetName(name);
    if (parent) {
        object->GetTransform()->SetParent(parent->GetTransform(), /*keepWorldPose=*/false);
    }
    PlaceTopLeft(object->GetOrAddComponent<RectangleTransform>(), bounds);
    return object;
}

Ref<ImageWidget> UIHelper::CreateImageForce(Ref<Texture> texture, Ref<Material> material, Rect bounds,
                                            Ref<WorldObject> parent) {
    auto object = CreateBaseObject("Image", bounds, parent);
    auto image = object->AddComponent<ImageWidget>();
    image->texture = texture;
    if (material) {
        material->SetMainTexture(texture);
    }
    image->material = material;
    AddNonRaycast(object);
    return image;
}

Ref<ImageWidget> UIHelper::CreateImageForce(Ref<Texture> texture, Ref<Material> material, Rect texCoords, Rect bounds,
                                            Ref<WorldObject> parent) {
    auto image = CreateImageForce(texture, material, bounds, parent);
    image->texCoords = texCoords;
    return image;
}

void UIHelper::AddNonRaycast(Ref<WorldObject> object) {
    auto group = object->GetOrAddComponent<Engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRayCasts = false;
}

Ref<WorldObject> UIHelper::CreateContentPanel(const std::string& name, Ref<Texture> mask, Rect bounds,
                                              Ref<WorldObject> parent) {
    auto object = CreateBaseObject(name, bounds, parent);
    if (mask) {
        auto image = object->AddComponent<ImageWidget>();
        image->texture = mask;
        object->AddComponent<Engine::ImageMask>()->showImage = false;
    } else {
        object->AddComponent<Engine::RectangleMask>();
    }
    return object;
}

Ref<ScrollArea> UIHelper::AddScrollRect(Ref<WorldObject> object, float scrollSpeed, bool vertical) {
    auto area = object->GetOrAddComponent<ScrollArea>();
    area->horizontal = false;
    area->vertical = vertical;
    area->autoHideScrollBar = true;
    area->scrollSensitivity = scrollSpeed;
    return area;
}

Ref<WorldObject> UIHelper::AddScrollBar(Ref<ScrollArea> scrollArea, float padding, Ref<WorldObject> model,
                                        Ref<WorldObject> parent) {
    if (!model || !scrollArea) {
        return {};
    }
    auto bar = Engine::Instantiate(model);
    bar->SetName("Vertical Scrollbar");
    if (parent) {
        bar->GetTransform()->SetParent(parent->GetTransform(), /*keepWorldPose=*/false);
    }
    auto rectangle = bar->GetOrAddComponent<RectangleTransform>();
    rectangle->anchorMin = kTopLeft;
    rectangle->anchorMax = kTopLeft;
    rectangle->pivot = kTopLeft;
    bar->GetTransform()->SetLocalScale({1, 1, 1});
    UpdateScrollBar(bar, scrollArea, padding);
    auto group = bar->GetOrAddComponent<Engine::CanvasGroup>();
    group->interactable = true;
    group->ignoreParentGroups = true;
    scrollArea->verticalScrollBar = bar->GetComponent<Engine::ScrollBar>();
    return bar;
}

void UIHelper::UpdateScrollBar(Ref<WorldObject> scrollbar, Ref<ScrollArea> scrollArea, float padding) {
    if (!scrollbar || !scrollArea) {
        return;
    }
    auto area = RectangleTransform::Of(scrollArea->Object());
    auto rectangle = RectangleTransform::Of(scrollbar);
    rectangle->anchoredPosition = area->anchoredPosition + Vector2(area->sizeDelta.x + padding, 0);
    rectangle->sizeDelta = {rectangle->sizeDelta.x, area->sizeDelta.y};
}

void UIHelper::SetScrollContent(Ref<ScrollArea> scrollArea, Ref<RectangleTransform> content) {
    if (!scrollArea || !content) {
        return;
    }
    scrollArea->content = content;
    auto object = content->Object();
    object->GetOrAddComponent<WidgetRenderer>();
    if (!object->GetComponent<Widget>()) {
        object->AddComponent<ImageWidget>()->color = Color::Clear();
    }
}

void UIHelper::UpdateBounds(Ref<RectangleTransform> rectangle, Rect bounds) {
    rectangle->anchoredPosition = {bounds.x, -bounds.y};
    rectangle->sizeDelta = bounds.Size();
}

Vector2 UIHelper::CalculateTextSize(const std::string& text, Ref<TextFormatSetting> format) {
    auto font = format->font->Get();
    if (!font) {
        font = Qarn::MenuSettings()->newUI->defaultFont->Get();
    }
    Engine::Typeface face{font, format->fontSize, format->fontStyle};
    return face.Measure(text);
}

}  // namespace QarnFramework
