#pragma once

#include "engine/gui/fwd.h"
#include "engine/render/fwd.h"
#include "engine/render/texture.h"
#include "engine/scene/fwd.h"
#include "engine/scene/world_object.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/text_format.h"

namespace Engine {
class PictureKey;
}

namespace QarnFramework {

/// An icon that is waiting to be placed in a text.
class MultiContentIcon : public Managed {
    QARN_DECLARE(MultiContentIcon);

public:
    Ref<Texture> icon;
    Vector2 size;

    explicit MultiContentIcon(Ref<Texture> icon);
    /// Both sides negative keep the texture's own size.
    MultiContentIcon(Ref<Texture> icon, float width, float height);

    /// A negative side follows from the other by the texture's aspect ratio.
    void SetSize(float width, float height);
    /// Places the icon at the pen and moves the pen past it.
    Ref<ImageLabel> CreateLabel(float& x, float& y) const;
};

/// The format that the codes of a text ask for, beside the one before the last change and the one it started with.
struct MultiContentFormat {
    TextFormat oldFormat;
    TextFormat newFormat;
    TextFormat defaultFormat;
    HorizontalTextAlignment oldAlignment;
    HorizontalTextAlignment newAlignment;
    HorizontalTextAlignment defaultAlignment;
    VerticalTextAlignment oldVAlignment;
    VerticalTextAlignment newVAlignment;
    VerticalTextAlignment defaultVAlignment;

    MultiContentFormat(const TextFormat& format, HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment);

    QARN_TRACED(oldFormat, newFormat, defaultFormat);
};

/// What reading one layout code may change in the layout. Positions count characters.
struct MultiContentCode {
    int i = 0;     ///< Where the code's "#" stands.
    int skip = 0;  ///< The next segment starts at `i` - 1 + `skip`.
    float waitTime = -1;
    Ref<MultiContentIcon> icon;
    Ref<Texture> contentIcon;
    bool finished = false;
    bool setNextX = false;
    float nextX = 0;
    bool setNextY = false;
    float nextY = 0;
    bool addNextX = false;
    bool addNextY = false;

    QARN_TRACED(icon, contentIcon);
};

/// A text with layout codes, laid out once into positioned labels.
class MultiContent : public Managed {
    QARN_DECLARE(MultiContent);

public:
    List<Ref<BaseLabel>> label;
    std::string remainingText;  ///< What did not fit, behind the codes that restore its format.
    Rect bounds;  ///< Width and height are the right and bottom edges of the labels, measured from the origin.
    int iconWidth = -1;
    int iconHeight = -1;

    MultiContent(const std::string& text, Ref<MultiContentIcon> startIcon, Ref<Texture> contentIcon, Rect textBounds,
                 float lineSpacing, HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment,
                 BoxHeightAdjustment heightAdjustment, bool oneline, TextFormat textFormat,
                 Ref<IconSizeSetting> iconSize, int columns = 1, float columnSpacing = 10);

    /// Measured with the immediate-mode label style.
    void Create(const std::string& text, Ref<MultiContentIcon> startIcon, Ref<Texture> contentIcon, Rect textBounds,
                float lineSpacing, HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment,
                BoxHeightAdjustment heightAdjustment, bool oneline, TextFormat textFormat, int columns,
                float columnSpacing);
    /// Measured as the retained interface's text widgets measure.
    void CreateNewUI(const std::string& text, Ref<MultiContentIcon> startIcon, Ref<Texture> contentIcon,
                     Rect textBounds, float lineSpacing, HorizontalTextAlignment alignment,
                     VerticalTextAlignment vAlignment, BoxHeightAdjustment heightAdjustment, bool oneline,
                     TextFormat textFormat, int columns, float columnSpacing);

    /// The current skin's label style, copied once for every layout that measures with it.
    static Ref<ControlStyle> LabelStyle();

    // These accept an absent content.
    static void Show(Ref<MultiContent> content);
    /// Adds what `Show` reads to a picture's key, but for the skin and its label style; false where a label cannot.
    static bool AddPictureKey(Engine::PictureKey& key, Ref<MultiContent> content);
    static void CreateObject(Ref<MultiContent> content, Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash,
                             bool poolUnregister);
    /// The same, with every widget hidden for the typewriter.
    static void CreateObjectTyping(Ref<MultiContent> content, Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash,
                                   bool poolUnregister);

    void AddLabel(Ref<BaseLabel> added);
    /// At this layout's icon size, or at the project's default one. None without a texture.
    Ref<MultiContentIcon> CreateIcon(Ref<Texture> texture);

    /// Reads the layout code at `code.i` of `text`, whose positions count characters.
    void ReplaceSpecialTexts(const std::u32string& text, MultiContentFormat& format, MultiContentCode& code);
    /// Consumes the text up to the next "#", or only the "#" at `i` when there is none.
    static void SkipToNext(int i, const std::u32string& text, int& skip);
    /// The same with the second "#".
    static void SkipToNext2(int i, const std::u32string& text, int& skip);
    /// Reads a size suffix ("#w" and "#h" values) that stands where `i` + `skip` - 2 points.
    static bool GetIconSize(int i, const std::u32string& text, int& skip, int& width, int& height);

    /// Moves the labels to the top left corner of the bounds.
    void Trim();
    Rect GetTrimmedBounds() const;
    void ChangePosition(float xAdd, float yAdd);

    /// Draws what has been typed so far.
    void DoTyping(TypingState& typing);
    void DoNewUITyping(TypingState& typing);
    void NewUIFullTyped();

private:
    void RevealTyped(TypingState& typing, FunctionRef<bool(BaseLabel& typed, int count)> reveal);
    /// Where `Trim` would move the labels.
    Vector2 TrimOffset() const;
};

}  // namespace QarnFramework
