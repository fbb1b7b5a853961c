#include "framework/gui/text/text_layout_run.h"

#include "framework/core/qarn.h"
#include "framework/gui/text/labels.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

namespace {

constexpr char32_t kCodeMark = U'#';
constexpr char32_t kLineFeed = U'\n';
constexpr char32_t kBlank = U' ';

int FirstBreakAt(const std::u32string& text, int start) {
    for (int position = Math::Max(start, 0); position < static_cast<int>(text.size()); position++) {
        if (text[position] == kCodeMark || text[position] == kLineFeed) {
            return position;
        }
    }
    return -1;
}

/// The last blank in [from, at], or -1.
int LastBlank(const std::u32string& text, int from, int at) {
    for (int position = at; position >= Math::Max(from, 0); position--) {
        if (text[position] == kBlank) {
            return position;
        }
    }
    return -1;
}

bool IsColorID(int id) {
    return id >= 0 && id < Qarn::Colors()->Count();
}

/// Sizes and places come from data and from text codes. One that is no number, or is infinite, counts as 0, so that
/// the pen's comparisons hold and every line ends.
float Finite(float value) {
    return std::isfinite(value) ? value : 0;
}

Rect Finite(const Rect& rect) {
    return Rect(Finite(rect.x), Finite(rect.y), Finite(rect.width), Finite(rect.height));
}

TextLayoutRun::Options FiniteOptions(TextLayoutRun::Options options) {
    options.textBounds = Finite(options.textBounds);
    options.lineSpacing = Finite(options.lineSpacing);
    options.columnSpacing = Finite(options.columnSpacing);
    return options;
}

/// A segment that does not move the start on ends a line, and the next line places something or nothing fits at all.
/// Sums that overflow could still undo that; this many such segments in a row end the layout.
constexpr int kMostSegmentsInPlace = 8;

}  // namespace

TextLayoutRun::TextLayoutRun(MultiContent& content, TextMeasure& measure, const std::string& utf8,
                             const TextFormat& textFormat, const Options& options)
    : content(content),
      measure(measure),
      text(Utf8::Decode(utf8)),
      length(static_cast<int>(text.size())),
      working(textFormat),
      format(textFormat, options.alignment, options.vAlignment),
      options(FiniteOptions(options)),
      bounds(this->options.textBounds),
      pen(bounds.x, bounds.y),
      alignment(options.alignment),
      vAlignment(options.vAlignment) {}

void TextLayoutRun::Run(Ref<MultiContentIcon> startIcon, Ref<Texture> contentIcon) {
    content.bounds = Rect(bounds.x, bounds.y, 0, 0);
    content.remainingText.clear();
    content.label.Clear();
    code.contentIcon = contentIcon;
    PlaceStartIcon(startIcon);
    int furthest = start;
    int inPlace = 0;
    while (!code.finished) {
        Segment();
        inPlace = start > furthest ? 0 : inPlace + 1;
        furthest = Math::Max(furthest, start);
        if (inPlace >= kMostSegmentsInPlace) {
            code.finished = true;
        }
    }
    SetRemainingText();
    SetBounds();
    RedistributeColumns();
}

void TextLayoutRun::PlaceStartIcon(Ref<MultiContentIcon> startIcon) {
    if (!startIcon) {
        return;
    }
    content.AddLabel(startIcon->CreateLabel(pen.x, pen.y));
    lastSize = startIcon->size;
    if (pen.x <= RightEdge()) {
        blank = true;
    } else {
        pen.x = bounds.x;
        pen.y += startIcon->size.y + options.lineSpacing;
    }
}

void TextLayoutRun::Segment() {
    code.skip = 0;
    code.icon = nullptr;
    ApplyPendingFormat();
    measure.SetFormat(working);
    endsLine = false;
    segmentEnd = NextBreak(start);
    const bool final = start == previousStart || segmentEnd < 0;
    if (final) {
        code.finished = true;
        segmentEnd = length - 1;
    }
    ApplyPositionRequests();
    if (code.waitTime > 0) {
        content.AddLabel(Make<WaitLabel>(code.waitTime));
        code.waitTime = -1;
    }
    if (final) {
        // The whole rest is placed, so the next start lies behind the text.
        code.skip = 1;
    } else {
        if (text[segmentEnd] == kCodeMark) {
            code.i = segmentEnd;
            content.ReplaceSpecialTexts(text, format, code);
            segmentEnd = code.i;
        } else {
            code.skip = 2;
            endsLine = true;
        }
        segmentEnd--;
    }
    if (!PlaceText()) {
        Wrap();
    }
    PlacePendingIcon();
    if (!endsLine && code.finished) {
        CloseLine();
    }
    if (endsLine) {
        EndLine();
    }
    start = code.skip + segmentEnd;
}

// The text does not change during a run, so a break found from one place is the first from any place up to it.
int TextLayoutRun::NextBreak(int from) {
    from = Math::Max(from, 0);
    if (!(breakSearchedFrom >= 0 && from >= breakSearchedFrom && (breakFound < 0 || from <= breakFound))) {
        breakSearchedFrom = from;
        breakFound = FirstBreakAt(text, from);
    }
    return breakFound;
}

int TextLayoutRun::NextBlank(int from) {
    from = Math::Max(from, 0);
    if (!(blankSearchedFrom >= 0 && from >= blankSearchedFrom && (blankFound < 0 || from <= blankFound))) {
        blankSearchedFrom = from;
        blankFound = -1;
        for (int position = from; position < length; position++) {
            if (text[position] == kBlank) {
                blankFound = position;
                break;
            }
        }
    }
    return blankFound;
}

void TextLayoutRun::ApplyPendingFormat() {
    TextFormat& pending = format.newFormat;
    if (pending.colorID != working.colorID) {
        format.oldFormat.colorID = working.colorID;
        working.colorID = IsColorID(pending.colorID) ? pending.colorID : format.defaultFormat.colorID;
    }
    if (pending.shadowColorID != working.shadowColorID) {
        format.oldFormat.shadowColorID = working.shadowColorID;
        working.shadowColorID =
            IsColorID(pending.shadowColorID) ? pending.shadowColorID : format.defaultFormat.shadowColorID;
    }
    if (pending.fontSize != working.fontSize) {
        format.oldFormat.fontSize = working.fontSize;
        working.fontSize = pending.fontSize < 0 ? format.defaultFormat.fontSize : pending.fontSize;
    }
    if (pending.fontStyle != working.fontStyle) {
        format.oldFormat.fontStyle = working.fontStyle;
        working.fontStyle = pending.fontStyle;
    }
    if (format.newAlignment != alignment) {
        format.oldAlignment = alignment;
        alignment = format.newAlignment;
    }
    if (format.newVAlignment != vAlignment) {
        format.oldVAlignment = vAlignment;
        vAlignment = format.newVAlignment;
    }
}

void TextLayoutRun::ApplyPositionRequests() {
    code.nextX = Finite(code.nextX);
    code.nextY = Finite(code.nextY);
    if (code.setNextX) {
        pen.x = code.nextX;
        xFixed = true;
    }
    if (code.setNextY) {
        pen.y = code.nextY;
        yFixed = true;
    }
    if (code.addNextX) {
        pen.x += code.nextX;
    }
    if (code.addNextY) {
        pen.y += code.nextY;
        yFixed = true;
    }
    code.setNextX = code.setNextY = code.addNextX = code.addNextY = false;
    code.nextX = code.nextY = 0;
}

bool TextLayoutRun::PlaceText() {
    if (segmentEnd < start) {
        previousStart = start;
        return true;
    }
    measure.Prepare(text, start, segmentEnd);
    // Where a longer run may be narrower, the segment is tried whole first and the wrap tries on from there.
    segmentFit = measure.Grows()                              ? measure.LastFitting(segmentEnd, blank, fits)
                 : Fits(measure.Measure(segmentEnd, blank).x) ? segmentEnd
                                                              : segmentEnd - 1;
    if (segmentFit < segmentEnd) {
        // Only the line's height is read of it before the wrap places a label.
        lastSize = measure.Measure(start - 1, blank);
        return false;
    }
    PlaceTextLabel(segmentEnd);
    return true;
}

void TextLayoutRun::PlaceTextLabel(int end) {
    std::string labelText = blank ? " " : "";
    if (end >= start) {
        labelText += Utf8::Encode(std::u32string_view(text).substr(start, end - start + 1));
    }
    lastSize = measure.Measure(end, blank);
    content.AddLabel(Make<TextLabel>(labelText, Rect(pen.x, pen.y, lastSize.x, lastSize.y), working));
    pen.x += lastSize.x;
    blank = blank && endsLine;
    previousStart = start;
}

void TextLayoutRun::Wrap() {
    // The code that ended the segment is read again when the next line reaches it.
    code.icon = nullptr;
    code.skip = 0;
    code.waitTime = -1;
    code.setNextX = code.setNextY = code.addNextX = code.addNextY = false;
    endsLine = true;

    int end = segmentEnd;
    const bool fitsAtBlank = measure.Grows() ? WrapAtBlankFound(end) : WrapAtBlankTried(end);

    // A line that already holds something gives the whole segment to the next line. The pen has then moved from the
    // line's start.
    const bool lineHoldsContent = pen.x > bounds.x;
    const bool placesLabel = fitsAtBlank || !lineHoldsContent || xFixed;
    if (placesLabel) {
        const int fitEnd = measure.LastFitting(Math::Min(end, segmentEnd), blank, fits);
        int position = fitEnd;
        while (position > start + 1 && text[position] != kBlank) {
            position--;
        }
        const bool atBlank = position >= start && position <= fitEnd && text[position] == kBlank;
        end = atBlank ? position : fitEnd;
        segmentEnd = atBlank ? position : fitEnd + 1;
    } else {
        segmentEnd = start;
        start = previousStart = -1;
    }

    format.newFormat = working;
    format.newAlignment = alignment;
    format.newVAlignment = vAlignment;
    code.finished = segmentEnd == start && pen.x == bounds.x;
    if (placesLabel) {
        PlaceTextLabel(end);
    }
}

// From the segment's end backwards, blank by blank, to the first at which the run fits; a run without such a blank
// ends one before the last blank tried, or before the segment's end. Whether the run fits there.
bool TextLayoutRun::WrapAtBlankTried(int& end) {
    float width = measure.Measure(end, blank).x;
    while (!Fits(width)) {
        end--;
        if (end < 0 || end >= length) {
            end = 0;
            break;
        }
        const int blankAt = LastBlank(text, start, end);
        if (blankAt <= 0) {
            break;
        }
        end = blankAt;
        width = measure.Measure(end, blank).x;
    }
    return Fits(width);
}

// The same where a longer run is never narrower: the run fits up to the segment's fitting part and no further, so the
// blank sought is the last within that part, and the blanks behind it would only have been tried in vain.
bool TextLayoutRun::WrapAtBlankFound(int& end) {
    const int lowest = Math::Max(start, 1);
    for (int position = Math::Min(segmentFit, segmentEnd - 1); position >= lowest; position--) {
        if (text[position] == kBlank) {
            end = position;
            return true;
        }
    }
    const int firstTried = NextBlank(Math::Max(segmentFit + 1, lowest));
    end = (firstTried >= 0 && firstTried <= segmentEnd - 1 ? firstTried : segmentEnd) - 1;
    if (end < 0) {
        end = 0;
    }
    return false;
}

void TextLayoutRun::PlacePendingIcon() {
    if (!code.icon) {
        return;
    }
    pen.x += measure.Measure(U".").x;
    if (!Fits(code.icon->size.x)) {
        endsLine = true;
        return;
    }
    content.AddLabel(code.icon->CreateLabel(pen.x, pen.y));
    lastSize = code.icon->size;
    code.icon = nullptr;
    blank = !endsLine;
}

void TextLayoutRun::CloseLine() {
    const int count = content.label.Count();
    if (alignment != HorizontalTextAlignment::Left && !xFixed) {
        float shift = bounds.width - (pen.x - bounds.x);
        if (alignment == HorizontalTextAlignment::Center) {
            shift /= 2;
        }
        for (int i = lineStart; i < count; i++) {
            content.label[i]->ChangeX(shift);
        }
    }
    float lineHeight = 0;
    for (int i = lineStart; i < count; i++) {
        lineHeight = Math::Max(lineHeight, content.label[i]->bounds.height);
    }
    if (vAlignment != VerticalTextAlignment::Top && !yFixed) {
        for (int i = lineStart; i < count; i++) {
            float shift = lineHeight - content.label[i]->bounds.height;
            if (vAlignment == VerticalTextAlignment::Middle) {
                shift /= 2;
            }
            content.label[i]->ChangeY(shift);
        }
    }
    pen.x = bounds.x;
    pen.y += lineHeight + options.lineSpacing;
}

void TextLayoutRun::EndLine() {
    CloseLine();
    const int next = segmentEnd + code.skip;
    if (next >= 0 && next < length && text[next] == kBlank) {
        segmentEnd++;
    }
    const bool nextColumn = options.oneline || (options.heightAdjustment == BoxHeightAdjustment::None &&
                                                pen.y + lastSize.y > bounds.height);
    blank = false;
    if (nextColumn) {
        column++;
        if (column > options.columns) {
            code.finished = true;
            KeepPendingIconForTheNextPage();
        } else {
            bounds.x += bounds.width + options.columnSpacing;
            pen = Vector2(bounds.x, bounds.y);
        }
    }
    // An icon that did not fit behind the line goes first on the next line or column.
    if (code.icon && !code.finished) {
        pen.x += measure.Measure(U".").x;
        content.AddLabel(code.icon->CreateLabel(pen.x, pen.y));
        lastSize = code.icon->size;
        code.icon = nullptr;
        blank = true;
    }
    xFixed = yFixed = false;
    lineStart = content.label.Count();
}

void TextLayoutRun::KeepPendingIconForTheNextPage() {
    // The rest of the text starts again at the icon's code, unless the icon is too wide for any line, which would
    // make every page the same.
    if (code.icon && measure.Measure(U".").x + code.icon->size.x <= bounds.width) {
        segmentEnd = code.i;
        code.skip = 0;
    }
    code.icon = nullptr;
}

void TextLayoutRun::SetRemainingText() {
    if (start < 0 || start >= length) {
        return;
    }
    content.remainingText = TextHelper::GetTextFormatString(format.newFormat) +
                            TextHelper::GetAlignmentString(static_cast<TextAlignment>(format.newAlignment)) +
                            TextHelper::GetVAlignmentString(format.newVAlignment) +
                            Utf8::Encode(std::u32string_view(text).substr(start));
}

void TextLayoutRun::SetBounds() {
    content.bounds.width = 0;
    content.bounds.height = 0;
    for (auto placed : content.label) {
        content.bounds.width = Math::Max(content.bounds.width, placed->bounds.x + placed->bounds.width);
        content.bounds.height = Math::Max(content.bounds.height, placed->bounds.y + placed->bounds.height);
    }
}

void TextLayoutRun::RedistributeColumns() {
    if (options.heightAdjustment == BoxHeightAdjustment::None || options.columns <= 1) {
        return;
    }
    float columnHeight = content.bounds.height / static_cast<float>(options.columns);
    if (options.heightAdjustment == BoxHeightAdjustment::Scroll) {
        columnHeight = Math::Max(columnHeight, options.textBounds.height);
    }
    const float columnShift = options.textBounds.width + options.columnSpacing;
    for (int pass = 0; pass < options.columns; pass++) {
        std::optional<float> lift;
        for (auto placed : content.label) {
            if (placed->bounds.y > columnHeight) {
                if (!lift) {
                    lift = -placed->bounds.y;
                }
                placed->ChangeX(columnShift);
                placed->ChangeY(*lift);
            }
        }
    }
    SetBounds();
}

}  // namespace QarnFramework
