#pragma once

#include "engine/render/fwd.h"
#include "engine/render/texture.h"
#include "engine/scene/fwd.h"
#include "engine/scene/world_object.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// An icon that is waiting to be placed in a text.
class MultiContentIcon : public Managed {
    QARN_DECLARE(MultiContentIcon);

public:
    Ref<Texture> icon;
    Vector2 size;

    explicit MultiContentIcon(Ref<Texture> icon);
    MultiContentIcon(Ref<Texture> icon, float width, float height);

    /// A negative side follows from the other by the texture's aspect ratio.
    void SetSize(float width, float height);
    /// Places the icon at the pen and moves the pen past it.
    Ref<ImageLabel> CreateLabel(float& x, float& y) const;
};

/// A text with layout codes, laid out once into positioned labels.
class MultiContent : public Managed {
    QARN_DECLARE(MultiContent);

public:
    List<Ref<BaseLabel>> label;
    std::string remainingText;  ///< What did not fit, behind the codes that restore its format.
    Rect bounds;  ///< Width and height are the right and bottom edges of the labels, measured from the origin.

    MultiContent(const std::string& text, Ref<MultiContentIcon> startIcon, Ref<Texture> contentIcon, Rect textBounds,
                 float lineSpacing, HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment,
                 BoxHeightAdjustment heightAdjustment, bool oneline, const TextFormat& textFormat,
                 Ref<IconSizeSetting> iconSize, int columns = 1, float columnSpacing = 10);

    // These accept an absent content.
    static void Show(Ref<MultiContent> content);
    static void CreateObject(Ref<MultiContent> content, Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash,
                             bool poolUnregister);
    static void CreateObjectTyping(Ref<MultiContent> content, Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash,
                                   bool poolUnregister);

    void AddLabel(Ref<BaseLabel> added);
    void Trim();
    Rect GetTrimmedBounds() const;
    void ChangePosition(float xAdd, float yAdd);

    /// Draws what has been typed so far.
    void DoTyping(TypingState& typing);
    void DoNewUITyping(TypingState& typing);
    void NewUIFullTyped();
};

}  // namespace QarnFramework
