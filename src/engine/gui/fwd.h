/*
 * Names the interface types for headers that only refer to them.
 */
#pragma once

namespace Engine {

class ButtonWidget;
class Canvas;
class CanvasGroup;
class ControlStyle;
class DisplayContent;
class Font;
class FontFace;
class GUISkin;
class ImageMask;
class ImageWidget;
class InteractiveWidget;
class ListenerCall;
class OutlineEffect;
class Painter;
class PointerEventSystem;
class PointerInputModule;
class PointerRecord;
class RectangleMask;
class RectangleTransform;
class ScrollArea;
class ScrollBar;
class ShadowEffect;
class SliderWidget;
class StackLayout;
class TextBlock;
class TextInputWidget;
class TextWidget;
class ToggleWidget;
class Widget;
class WidgetRayCaster;
class WidgetRenderer;
// An enumeration named ahead of its definition must state the same underlying type as the
// definition, here `int`; with it the type is complete and can be held by value.
enum class FontStyle : int;
enum class ImageScaleMode : int;
enum class TextAlignment : int;
enum class TextAnchor : int;
struct Typeface;

}  // namespace Engine
