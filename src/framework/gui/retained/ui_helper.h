#pragma once

#include "engine/gui/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Builds the objects of the retained interface: the canvas, its layers, the boxes and their panels. Bounds are in
/// interface coordinates, y down, from the parent's top-left corner.
class UIHelper {
public:
    static Ref<Engine::Canvas> CreateCanvas();
    static Ref<PointerEventSystem> CreateEventSystem();
    /// An object stretched over its parent.
    static Ref<WorldObject> CreateLayer(const std::string& name, Ref<WorldObject> parent);
    /// A stretched object that takes no pointer input.
    static Ref<WorldObject> CreateImageLayer(const std::string& name, Ref<WorldObject> parent);
    /// The box's root and content box under the parent, replacing any that the box had.
    static void CreateGUIBox(Ref<GUIBox> box, Ref<WorldObject> parent);

    static Ref<WorldObject> CreateBaseObject(const std::string& name, Rect bounds, Ref<WorldObject> parent);
    static Ref<WorldObject> InstantiateObject(Ref<WorldObject> model, const std::string& name, Rect bounds,
                                              Ref<WorldObject> parent);
    /// A plain object that clips its children, through the mask texture when there is one.
    static Ref<WorldObject> CreateContentPanel(const std::string& name, Ref<Texture> mask, Rect bounds,
                                               Ref<WorldObject> parent);
    static Ref<ScrollArea> AddScrollRect(Ref<WorldObject> object, float scrollSpeed, bool vertical);
    static Ref<WorldObject> AddScrollBar(Ref<ScrollArea> scrollArea, float padding, Ref<WorldObject> model,
                                         Ref<WorldObject> parent);
    static void UpdateScrollBar(Ref<WorldObject> scrollbar, Ref<ScrollArea> scrollArea, float padding);
    static void SetScrollContent(Ref<ScrollArea> scrollArea, Ref<RectangleTransform> content);
    static void UpdateBounds(Ref<RectangleTransform> rectangle, Rect bounds);
    /// A text widget at bounds, from the pool when it has one.
    static Ref<TextWidget> CreateText(const std::string& text, Rect bounds, const TextFormat& format,
                                      Ref<WorldObject> parent);
    /// A raw image at bounds, from the pool when it has one; the material may be none.
    static Ref<ImageWidget> CreateImage(Ref<Texture> texture, Ref<Material> material, Rect bounds,
                                        Ref<WorldObject> parent);
    static Ref<ImageWidget> CreateImage(Ref<Texture> texture, Ref<Material> material, Rect texCoords, Rect bounds,
                                        Ref<WorldObject> parent);
    static void UpdateText(Ref<TextWidget> widget, const std::string& text, Rect bounds, const TextFormat& format);
    /// Effects that the format does not use are switched off, never removed, so that a pooled text keeps them.
    static void UpdateTextFormat(Ref<TextWidget> widget, const TextFormat& format);
    /// Texture coordinates go back to the whole texture.
    static void UpdateImage(Ref<ImageWidget> image, Ref<Texture> texture, Ref<Material> material, Rect bounds);
    static void UpdateImage(Ref<ImageWidget> image, Ref<Texture> texture, Ref<Material> material, Rect texCoords,
                            Rect bounds);
    /// The object's plain shadow: outlines do not count.
    static Ref<ShadowEffect> GetShadow(Ref<WorldObject> object);
    /// The first widget renderer on the object or below it is drawn again.
    static void Uncull(Ref<WorldObject> object);
    /// Keeps the object from taking pointer hits and from being interacted with.
    static void AddNonRaycast(Ref<WorldObject> object);
    /// Always a new raw image.
    static Ref<ImageWidget> CreateImageForce(Ref<Texture> texture, Ref<Material> material, Rect bounds,
                                             Ref<WorldObject> parent);
    static Ref<ImageWidget> CreateImageForce(Ref<Texture> texture, Ref<Material> material, Rect texCoords, Rect bounds,
                                             Ref<WorldObject> parent);
    /// The size of the text in one line.
    static Vector2 CalculateTextSize(const std::string& text, Ref<TextFormatSetting> format);
    static Vector2 CalculateTextSize(const std::string& text, const TextFormat& format);
};

}  // namespace QarnFramework
