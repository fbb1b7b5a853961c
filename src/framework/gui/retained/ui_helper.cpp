/*
 * Builds and updates the objects of the retained interface, from the canvas and event system down
 * to single texts and images. Texts, images and model instances are asked of the current NewUIPool
 * first and made anew only when it has none, so the update methods set again what an earlier use
 * may have changed. Bounds come in with y counted downwards from the parent's top left and are
 * turned round for the rectangles, whose y runs upwards. Objects made from scratch take their
 * layer from the newUI part of the menu settings, which must exist before the first of them.
 */
#include "framework/gui/retained/ui_helper.h"

#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/masks.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/scroll_area.h"
#include "engine/gui/retained/text_widget.h"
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
#include "framework/gui/retained/new_ui_pool.h"
#include "framework/gui/retained/qarn_input_module.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/values/variables/text_format.h"

namespace QarnFramework {

namespace {

// Anchors count y upwards, so 0 is the left edge and 1 the top.
constexpr Vector2 kTopLeft(0, 1);

int InterfaceLayer() {
    return Qarn::MenuSettings()->newUI->layer;
}

/// A new object with a rectangle, under the parent and on the interface layer.
Ref<WorldObject> NewInterfaceObject(const std::string& name, Ref<WorldObject> parent) {
    auto object = Make<WorldObject>(name);
    object->AddComponent<RectangleTransform>();
    // A null parent leaves the object on its own; CreateGUIBox makes its plain content box this
    // way and attaches it later.
    if (parent) {
        object->GetTransform()->SetParent(parent->GetTransform(), /*keepWorldPose=*/false);
    }
    object->SetLayer(InterfaceLayer());
    return object;
}

// With both anchors on one point, sizeDelta is the plain size and not a difference from the
// parent's size. UpdateBounds and UpdateScrollBar count on that. The scale is reset because an
// instance or a pooled object can arrive with another one.
void AnchorTopLeft(Ref<RectangleTransform> rectangle) {
    rectangle->anchorMin = kTopLeft;
    rectangle->anchorMax = kTopLeft;
    rectangle->pivot = kTopLeft;
    rectangle->Object()->GetTransform()->SetLocalScale({1, 1, 1});
}

void PlaceTopLeft(Ref<RectangleTransform> rectangle, Rect bounds) {
    AnchorTopLeft(rectangle);
    UIHelper::UpdateBounds(rectangle, bounds);
}

/// A widget from the pool, under its new parent, shown, anchored at the top left and untinted.
void Reuse(Ref<Engine::Widget> widget, Ref<WorldObject> parent) {
    auto object = widget->Object();
    // The pool leaves its widgets under its own object outside the canvas, so without a parent
    // here the widget would not be drawn.
    if (parent) {
        object->GetTransform()->SetParent(parent->GetTransform(), /*keepWorldPose=*/false);
    }
    if (!object->IsActiveSelf()) {
        object->SetActive(true);
    }
    AnchorTopLeft(widget->Rectangle());
    // The renderer may still carry a tint from the box that used it last, and the new content
    // would be shown in that colour.
    widget->Renderer()->color = Color::White();
}

// Drawing and measuring both pick their font here, so a format without a font is measured in the
// same default font it is drawn with.
Ref<Font> FontOr(Ref<Font> font) {
    return font ? font : Qarn::MenuSettings()->newUI->defaultFont->Get();
}

// Formats give the offset with y downwards and the effects want it upwards: an offset of (2, 3)
// becomes (2, -3), to the right and below the text.
Vector2 Distance(Vector2 offset) {
    return {offset.x, -offset.y};
}

// Shared by new and reused texts, so that both look alike. Shadow and outline are not touched
// here, as they are separate components.
void ApplyFormat(TextWidget& widget, const TextFormat& format) {
    widget.font = FontOr(format.font);
    widget.fontSize = format.fontSize;
    widget.fontStyle = format.fontStyle;
    widget.color = format.GetTextColor();
    widget.alignment = TextAnchor::MiddleLeft;
}

void SetMaterial(ImageWidget& image, Ref<Texture> texture, Ref<Material> material) {
    image.texture = texture;
    if (material) {
        // This changes the material itself, so images that share one also share its texture; to
        // show different textures at once they need materials of their own.
        material->SetMainTexture(texture);
    }
    // Assigned even when null, so that an image used again does not keep its former material.
    image.material = material;
}

Ref<ImageWidget> NewImage(Ref<Texture> texture, Ref<Material> material, Rect bounds, Ref<WorldObject> parent) {
    auto object = UIHelper::CreateBaseObject("Image", bounds, parent);
    object->AddComponent<WidgetRenderer>();
    auto image = object->AddComponent<ImageWidget>();
    SetMaterial(*image, texture, material);
    // The image is only for show, and the pointer should reach what lies behind it.
    image->pointerTarget = false;
    return image;
}

// Without a pool, or with an empty one, the image is built from scratch; both ways end with the
// same texture, material, part of the texture and bounds.
Ref<ImageWidget> PooledImage(Ref<Texture> texture, Ref<Material> material, Rect texCoords, Rect bounds,
                             Ref<WorldObject> parent) {
    auto pool = NewUIPool::Current();
    auto image = pool ? pool->GetImageLabel() : nullptr;
    if (image) {
        Reuse(image, parent);
        UIHelper::UpdateImage(image, texture, material, texCoords, bounds);
        return image;
    }
    image = NewImage(texture, material, bounds, parent);
    image->texCoords = texCoords;
    return image;
}

// A pooled instance keeps the name, parent and contents of its last use, while a new one is a
// plain copy of the model. Callers therefore set name, parent and bounds themselves as they need
// them.
Ref<WorldObject> PooledOrNewInstance(Ref<WorldObject> model) {
    auto pool = NewUIPool::Current();
    auto instance = pool ? pool->GetModel(model) : nullptr;
    return instance ? instance : Engine::Instantiate(model);
}

}  // namespace

Ref<Engine::Canvas> UIHelper::CreateCanvas() {
    auto newUI = Qarn::MenuSettings()->newUI;
    auto object = NewInterfaceObject("_QarnCanvas", Qarn::Core()->WorldObject());
    auto canvas = object->AddComponent<Engine::Canvas>();
    canvas->mode = newUI->useScreenSpaceCamera ? Engine::CanvasMode::Camera : Engine::CanvasMode::Overlay;
    canvas->pixelPerfect = newUI->pixelPerfect;
    canvas->sortingOrder = newUI->sortingOrder;
    // Pointer rays find the widgets of this canvas through the ray caster; without it no button on
    // it could be hit.
    object->AddComponent<Engine::WidgetRayCaster>();
    return canvas;
}

Ref<PointerEventSystem> UIHelper::CreateEventSystem() {
    auto object = Make<WorldObject>("EventSystem");
    object->GetTransform()->SetParent(Qarn::Core()->WorldObject()->GetTransform(), /*keepWorldPose=*/false);
    object->SetLayer(InterfaceLayer());
    auto system = object->AddComponent<PointerEventSystem>();
    // Moving through choices by keys is not left to the event system; its input module deals with
    // touches and the mouse only.
    system->sendNavigationEvents = false;
    system->dragThreshold = Qarn::MenuSettings()->newUI->pixelDragThreshold;
    object->AddComponent<QarnInputModule>();
    return system;
}

Ref<WorldObject> UIHelper::CreateLayer(const std::string& name, Ref<WorldObject> parent) {
    auto object = NewInterfaceObject(name, parent);
    // A layer fills its parent and follows its size, so it takes no bounds, unlike the objects
    // from CreateBaseObject.
    RectangleTransform::Of(object)->Stretch();
    return object;
}

// The group covers everything placed in the layer, so its images never catch the pointer and the
// choices behind them stay clickable.
Ref<WorldObject> UIHelper::CreateImageLayer(const std::string& name, Ref<WorldObject> parent) {
    auto object = CreateLayer(name, parent);
    auto group = object->AddComponent<Engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRayCasts = false;
    return object;
}

// Builds a root with the window's bounds and a content box inside it, and links both to the box.
// The root is switched off before its parts are attached and is not switched on here, so showing
// it is up to other code.
void UIHelper::CreateGUIBox(Ref<GUIBox> box, Ref<WorldObject> parent) {
    // A box has one root at a time; the one from an earlier call is destroyed before its
    // replacement is made.
    if (box->uiComponent) {
        EngineWrapper::Destroy(box->uiComponent->Object());
    }
    auto root = CreateBaseObject(box->Settings()->name, box->windowRect, parent);
    root->SetActive(false);
    auto group = root->GetOrAddComponent<Engine::CanvasGroup>();
    auto component = root->AddComponent<GUIBoxComponent>();
    box->uiComponent = component;
    component->Clear();

    // A box set not to be shown, or a skin without a model, gets a bare rectangle, so the box has
    // a content object in either case.
    auto model = box->Settings()->showBox ? box->Skins()->contentBoxModel->Get() : Ref<WorldObject>();
    Ref<WorldObject> contentBox;
    if (model) {
        contentBox = PooledOrNewInstance(model);
        component->AddModelUnregister(model, contentBox);
    } else {
        contentBox = NewInterfaceObject("Content Box", {});
    }
    box->worldObject = contentBox;
    contentBox->GetTransform()->SetParent(root->GetTransform(), /*keepWorldPose=*/false);
    auto rectangle = contentBox->GetOrAddComponent<RectangleTransform>();
    // The root already carries the window's position, so the content box starts at zero. A window
    // at (100, 50) of 300 by 200 puts the root at (100, -50) and the content box at (0, 0) with
    // the full size.
    PlaceTopLeft(rectangle, Rect(0, 0, box->windowRect.width, box->windowRect.height));
    component->Init(box, RectangleTransform::Of(root), rectangle, group);
    // A tooltip that caught the pointer would cover the very thing it describes.
    if (box->IsTooltip()) {
        group->blocksRayCasts = false;
    }
}

// Common start for texts, images and panels: a placed rectangle with nothing to draw, to which the
// caller adds its own components.
Ref<WorldObject> UIHelper::CreateBaseObject(const std::string& name, Rect bounds, Ref<WorldObject> parent) {
    auto object = NewInterfaceObject(name, parent);
    PlaceTopLeft(RectangleTransform::Of(object), bounds);
    return object;
}

Ref<WorldObject> UIHelper::InstantiateObject(Ref<WorldObject> model, const std::string& name, Rect bounds,
                                             Ref<WorldObject> parent) {
    auto object = PooledOrNewInstance(model);
    object->SetName(name);
    if (parent) {
        object->GetTransform()->SetParent(parent->GetTransform(), /*keepWorldPose=*/false);
    }
    // A model need not have a rectangle of its own. Placing it comes last, since the bounds are
    // relative to the new parent.
    PlaceTopLeft(object->GetOrAddComponent<RectangleTransform>(), bounds);
    return object;
}

Ref<WorldObject> UIHelper::CreateContentPanel(const std::string& name, Ref<Texture> mask, Rect bounds,
                                              Ref<WorldObject> parent) {
    auto object = CreateBaseObject(name, bounds, parent);
    // A mask texture clips the contents to its shape, and its image is kept hidden so that it only
    // cuts. Without a texture the contents are cut at the plain edges of the rectangle.
    if (mask) {
        auto image = object->AddComponent<ImageWidget>();
        image->texture = mask;
        object->AddComponent<Engine::ImageMask>()->showImage = false;
    } else {
        object->AddComponent<Engine::RectangleMask>();
    }
    return object;
}

// Sideways scrolling is always off. An area already on the object is used again, so the method can
// also be called to change the speed or the vertical setting.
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
    // Scroll bars are copied straight from the model and do not pass through the pool.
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
    // Position and height are read from the scroll area, so its bounds must be set before the bar
    // is added.
    UpdateScrollBar(bar, scrollArea, padding);
    auto group = bar->GetOrAddComponent<Engine::CanvasGroup>();
    group->interactable = true;
    // The bar has to stay usable even when a group above it is switched off for input.
    group->ignoreParentGroups = true;
    scrollArea->verticalScrollBar = bar->GetComponent<Engine::ScrollBar>();
    return bar;
}

// Puts the bar to the right of the area, at the area's height and with the bar's own width. An
// area at (10, -20) of 200 by 100 with a padding of 5 puts the bar at (215, -20) with height 100.
// This holds only if both are anchored at the top left of the same parent, and it must be called
// again after the area is moved or resized.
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
    // A fully transparent image gives the content a surface for the pointer, so that dragging also
    // works in the gaps between its children. A widget that is already there does the same job and
    // is left as it is.
    if (!object->GetComponent<Widget>()) {
        object->AddComponent<ImageWidget>()->color = Color::Clear();
    }
}

// Meant for rectangles anchored at the top left: bounds of (10, 20, 100, 30) give position (10,
// -20) and size (100, 30). With other anchors the same numbers would mean another place and size.
void UIHelper::UpdateBounds(Ref<RectangleTransform> rectangle, Rect bounds) {
    rectangle->anchoredPosition = {bounds.x, -bounds.y};
    rectangle->sizeDelta = bounds.Size();
}

Ref<TextWidget> UIHelper::CreateText(const std::string& text, Rect bounds, const TextFormat& format,
                                     Ref<WorldObject> parent) {
    auto pool = NewUIPool::Current();
    if (auto widget = pool ? pool->GetTextLabel() : nullptr) {
        Reuse(widget, parent);
        UpdateText(widget, text, bounds, TextFormat(format));
        return widget;
    }
    auto object = CreateBaseObject("Text", bounds, parent);
    object->AddComponent<WidgetRenderer>();
    auto widget = object->AddComponent<TextWidget>();
    widget->text = text;
    widget->wrap = false;
    widget->truncate = false;
    ApplyFormat(*widget, format);
    // A new object has no effects yet, so they are added only when the format shows them. A pooled
    // text goes through UpdateTextFormat instead, which also switches off those left from its last
    // use.
    if (format.showShadow) {
        auto shadow = object->AddComponent<ShadowEffect>();
        shadow->color = format.GetShadowColor();
        shadow->distance = Distance(format.shadowOffset);
    }
    if (format.showOutline) {
        auto outline = object->AddComponent<OutlineEffect>();
        outline->color = format.GetOutlineColor();
        outline->distance = Distance(format.outlineOffset);
    }
    return widget;
}

void UIHelper::UpdateText(Ref<TextWidget> widget, const std::string& text, Rect bounds, const TextFormat& format) {
    UpdateBounds(widget->Rectangle(), bounds);
    // The widget may have been switched off during its earlier use.
    widget->SetEnabled(true);
    widget->text = text;
    widget->wrap = false;
    widget->truncate = false;
    UpdateTextFormat(widget, format);
}

// Effects that the format does not show are disabled and not removed, so a text that changes
// format often keeps its components and only has them switched on again.
void UIHelper::UpdateTextFormat(Ref<TextWidget> widget, const TextFormat& format) {
    ApplyFormat(*widget, format);
    auto object = widget->Object();
    auto shadow = GetShadow(object);
    if (format.showShadow) {
        if (!shadow) {
            shadow = object->AddComponent<ShadowEffect>();
        }
        shadow->SetEnabled(true);
        shadow->color = format.GetShadowColor();
        shadow->distance = Distance(format.shadowOffset);
    } else if (shadow) {
        shadow->SetEnabled(false);
    }
    auto outline = object->GetComponent<OutlineEffect>();
    if (format.showOutline) {
        if (!outline) {
            outline = object->AddComponent<OutlineEffect>();
        }
        outline->SetEnabled(true);
        outline->color = format.GetOutlineColor();
        outline->distance = Distance(format.outlineOffset);
    } else if (outline) {
        outline->SetEnabled(false);
    }
}

// Makes a new image even if the pool has a free one, so the caller gets an object with no
// components or settings from an earlier use.
Ref<ImageWidget> UIHelper::CreateImageForce(Ref<Texture> texture, Ref<Material> material, Rect bounds,
                                            Ref<WorldObject> parent) {
    return NewImage(texture, material, bounds, parent);
}

Ref<ImageWidget> UIHelper::CreateImageForce(Ref<Texture> texture, Ref<Material> material, Rect texCoords, Rect bounds,
                                            Ref<WorldObject> parent) {
    auto image = NewImage(texture, material, bounds, parent);
    image->texCoords = texCoords;
    return image;
}

Ref<ImageWidget> UIHelper::CreateImage(Ref<Texture> texture, Ref<Material> material, Rect bounds,
                                       Ref<WorldObject> parent) {
    // The rectangle from 0 to 1 is the whole texture. It is passed on explicitly because a pooled
    // image may still be set to a part of its former one.
    return PooledImage(texture, material, Rect(0, 0, 1, 1), bounds, parent);
}

Ref<ImageWidget> UIHelper::CreateImage(Ref<Texture> texture, Ref<Material> material, Rect texCoords, Rect bounds,
                                       Ref<WorldObject> parent) {
    return PooledImage(texture, material, texCoords, bounds, parent);
}

void UIHelper::UpdateImage(Ref<ImageWidget> image, Ref<Texture> texture, Ref<Material> material, Rect bounds) {
    UpdateImage(image, texture, material, Rect(0, 0, 1, 1), bounds);
}

// Every value is written again, whether or not it changed, which makes this fit for a pooled image
// of unknown state as well as for one already on show.
void UIHelper::UpdateImage(Ref<ImageWidget> image, Ref<Texture> texture, Ref<Material> material, Rect texCoords,
                           Rect bounds) {
    UpdateBounds(image->Rectangle(), bounds);
    image->SetEnabled(true);
    SetMaterial(*image, texture, material);
    image->texCoords = texCoords;
}

// An outline is itself a kind of shadow, so a plain search for a shadow could return it, and
// UpdateTextFormat would then recolour or disable the outline by mistake. Returns null if the
// object has outlines only.
Ref<ShadowEffect> UIHelper::GetShadow(Ref<WorldObject> object) {
    for (auto shadow : object->GetComponents<ShadowEffect>()) {
        if (!Is<OutlineEffect>(shadow)) {
            return shadow;
        }
    }
    return {};
}

void UIHelper::AddNonRaycast(Ref<WorldObject> object) {
    // A group already on the object is changed in place, so calling this twice does no more than
    // calling it once.
    auto group = object->GetOrAddComponent<Engine::CanvasGroup>();
    group->interactable = false;
    group->blocksRayCasts = false;
}

// Lifts the culled mark from the first renderer found on the object or below it, hidden ones
// included; further renderers keep theirs. The pool calls this on what it takes back, as a widget
// culled in its old place could otherwise stay invisible in the next.
void UIHelper::Uncull(Ref<WorldObject> object) {
    if (auto renderer = object->GetComponentInChildren<WidgetRenderer>(/*includeInactive=*/true)) {
        renderer->culled = false;
    }
}

// Measures with the font, size and style that ApplyFormat gives a text, so the result fits what is
// drawn. No width limit is passed, in line with wrapping being off for the texts made here. The
// setting's font source must be present, though the font it yields may be null.
Vector2 UIHelper::CalculateTextSize(const std::string& text, Ref<TextFormatSetting> format) {
    const Engine::Typeface face{FontOr(format->font->Get()), format->fontSize, format->fontStyle};
    return face.Measure(text);
}

// For a format already worked out, whose font is held directly and not through an asset source;
// equal values give the same size as the method above.
Vector2 UIHelper::CalculateTextSize(const std::string& text, const TextFormat& format) {
    const Engine::Typeface face{FontOr(format.font), format.fontSize, format.fontStyle};
    return face.Measure(text);
}

}  // namespace QarnFramework
