#pragma once

#include "framework/gui/text/multi_content.h"
#include "framework/gui/text/text_measure.h"

namespace QarnFramework {

/// One pass of the layouter over a text: segment by segment, from one layout code or line feed to the next, placing
/// labels at a pen that wraps at the right edge and moves on to further columns. Positions count characters.
class TextLayoutRun {
public:
    struct Options {
        Rect textBounds;
        float lineSpacing = 0;
        HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
        VerticalTextAlignment vAlignment = VerticalTextAlignment::Top;
        BoxHeightAdjustment heightAdjustment = BoxHeightAdjustment::None;
        bool oneline = false;
        int columns = 1;
        float columnSpacing = 10;
    };

    TextLayoutRun(MultiContent& content, TextMeasure& measure, const std::string& text, const TextFormat& format,
                  const Options& options);

    void Run(Ref<MultiContentIcon> startIcon, Ref<Texture> contentIcon);

private:
    float RightEdge() const { return bounds.x + bounds.width; }
    bool Fits(float width) const { return pen.x + width <= RightEdge(); }
    int NextBreak(int from);
    int NextBlank(int from);
    bool WrapAtBlankTried(int& end);
    bool WrapAtBlankFound(int& end);

    void PlaceStartIcon(Ref<MultiContentIcon> startIcon);
    void Segment();
    void ApplyPendingFormat();
    void ApplyPositionRequests();
    /// Places the segment's text; false when it has to wrap.
    bool PlaceText();
    void Wrap();
    void PlacePendingIcon();
    /// The alignments of the current line and the move to the next one.
    void CloseLine();
    void EndLine();
    void KeepPendingIconForTheNextPage();
    void PlaceTextLabel(int end);

    void SetRemainingText();
    void SetBounds();
    void RedistributeColumns();

    MultiContent& content;
    TextMeasure& measure;
    std::u32string text;
    int length;
    TextFormat working;
    MultiContentFormat format;
    MultiContentCode code;
    Options options;
    Rect bounds;
    Vector2 pen;
    HorizontalTextAlignment alignment;
    VerticalTextAlignment vAlignment;
    bool blank = false;
    bool xFixed = false;
    bool yFixed = false;
    bool endsLine = false;
    int previousStart = -1;
    int column = 1;
    int lineStart = 0;
    int start = 0;
    int segmentEnd = 0;
    /// The last position of the segment up to which its run fits the line.
    int segmentFit = 0;
    int breakSearchedFrom = -1;
    int breakFound = -1;
    int blankSearchedFrom = -1;
    int blankFound = -1;
    /// `Fits` for the measure's searches.
    std::function<bool(float)> fits = [this](float width) { return Fits(width); };
    Vector2 lastSize;
};

}  // namespace QarnFramework
