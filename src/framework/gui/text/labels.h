#pragma once

#include "engine/gui/gui_enums.h"
#include "framework/core/enums.h"
#include "framework/gui/text/base_label.h"
#include "framework/values/variables/text_format.h"

namespace QarnFramework {

/// A run of text in one format.
class TextLabel : public BaseLabel {
    QARN_DECLARE(TextLabel);

public:
    std::string text;
    Rect shadowBounds;
    TextFormat textFormat;
    /// Built for one draw, and kept only when drawn with an alignment of its own.
    Ref<ControlStyle> textStyle;
    Ref<ControlStyle> shadowStyle;

    TextLabel(const std::string& text, Rect area, const TextFormat& format);
    void Update(const std::string& newText, Rect area, const TextFormat& format);

    int Length() override;
    void Show() override;
    void Show(int length) override;
    void ShowAt(Vector2 offset) override;
    bool AddPictureKey(Engine::PictureKey& key) override;
    void ChangeX(float add) override;
    void ChangeY(float add) override;
    void CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) override;
    void NewUITyping(int length, bool show) override;
    /// Keeps the style that it builds, with that alignment.
    void Show(AnchorPoint alignment);
    void SetSize(float width, float height) override;
    void SetHeight(float height) override;

private:
    void BuildStyles(std::optional<AnchorPoint> alignment);
    /// `BuildStyles` without an alignment, or the styles it built last time when the skin's label style and the
    /// format would build the same again.
    void BuildOrReuseStyles();
    void Draw();

    /// The styles that `Show` built last, and what they were built from: the skin's label style, with a copy of it
    /// as it was then, and the colours of the format.
    Ref<ControlStyle> keptStyle;
    Ref<ControlStyle> keptShadowStyle;
    Ref<ControlStyle> keptSkinLabel;
    Ref<ControlStyle> keptSkinLabelCopy;
    Color keptTextColor;
    Color keptShadowColor;
};

/// A picture, or a part of one.
class ImageLabel : public BaseLabel {
    QARN_DECLARE(ImageLabel);

public:
    Ref<Texture> image;
    ImageScaleMode scaleMode = ImageScaleMode::StretchToFill;
    bool alphaBlend = true;
    float imageAspect = 0;
    Ref<Material> material;
    bool useTexCoords = false;
    Rect texCoords;

    ImageLabel(Ref<Texture> texture, Rect area);
    ImageLabel(Ref<Texture> texture, Rect area, ImageScaleMode mode, bool blend, float aspect);
    ImageLabel(Ref<Texture> texture, Rect area, Rect part, bool blend);
    ImageLabel(Ref<Texture> texture, Rect area, Ref<Material> mask);
    ImageLabel(Ref<Texture> texture, Rect area, Rect part, Ref<Material> mask);

    void Update(Ref<Texture> texture, Rect area);
    void Update(Ref<Texture> texture, Rect area, ImageScaleMode mode, bool blend, float aspect);
    void Update(Ref<Texture> texture, Rect area, Rect part, bool blend);
    void Update(Ref<Texture> texture, Rect area, Ref<Material> mask);
    void Update(Ref<Texture> texture, Rect area, Rect part, Ref<Material> mask);

    int Length() override;
    void Show() override;
    void Show(int length) override;
    void ShowAt(Vector2 offset) override;
    bool AddPictureKey(Engine::PictureKey& key) override;
    void ChangeX(float add) override;
    void ChangeY(float add) override;
    void CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) override;
    void NewUITyping(int length, bool show) override;
    void Draw();
    /// A widget that the label neither keeps nor registers with a box.
    Ref<ImageWidget> CreateObject(Ref<WorldObject> parent);
    /// The same, never taken from the pool.
    Ref<ImageWidget> CreateObjectForce(Ref<WorldObject> parent);
};

/// A pause of the typewriter.
class WaitLabel : public BaseLabel {
    QARN_DECLARE(WaitLabel);

public:
    float time = 0;

    explicit WaitLabel(float time) : time(time) {}

    int Length() override { return 0; }
    void Show() override {}
    void Show(int) override {}
    void ShowAt(Vector2) override {}
    /// Draws nothing.
    bool AddPictureKey(Engine::PictureKey&) override { return true; }
    void ChangeX(float) override {}
    void ChangeY(float) override {}
    void CreateObject(Ref<GUIBox>, Ref<WorldObject>, bool, bool) override {}
    void NewUITyping(int, bool) override {}
};

}  // namespace QarnFramework
