/*
 * Lists the button layout fields to be stored and describes the effect of each. Nothing is drawn
 * here; the descriptions also say which fields depend on another, as `infoWidth` does on
 * `separateInfo` and `infoWidthType`. The names must match the members of `ButtonSettings`, so a
 * renamed field has to change here in both places and in the class.
 */
#include "framework/gui/boxes/button_settings.h"

namespace QarnFramework {

QARN_CLASS(ButtonSettings, BaseData) {
    // The order is that of the members in the class. A field added there needs an entry here as
    // well as a description below.
    QARN_STORED(padding, showButton, oneline, lineSpacing, contentVerticalAlignment, infoVerticalAlignment,
                ownIconVerticalAlignment, iconVerticalAlignment, alignment, vAlignment, alignmentInfo, vAlignmentInfo,
                separateInfo, infoPosition, infoPadding, infoWidth, infoWidthType, alignIcons, iconPadding, textFormat,
                ownInfoFormat, infoFormat, ownTitleFormat, titleFormat);
    QARN_MEANS(padding, "The space inside the button around its content (left, top, right, bottom).");
    QARN_MEANS(showButton, "The button's background is drawn; off, only its content shows.");
    QARN_MEANS(oneline, "The button's text stays on one line and is not wrapped.");
    QARN_MEANS(lineSpacing, "Extra space between the lines of the button's texts, and below its title.");
    QARN_MEANS(contentVerticalAlignment, "Where the text and icon sit in a button taller than them.");
    QARN_MEANS(infoVerticalAlignment, "Where the information sits in a button taller than it.");
    // A switch and its value come as a pair: while this is off, `iconVerticalAlignment` keeps its
    // value but does not place the icon.
    QARN_MEANS(ownIconVerticalAlignment, "The icon is placed by `iconVerticalAlignment` instead of with the text.");
    QARN_MEANS(iconVerticalAlignment,
               "Where the icon sits in a button taller than it, with `ownIconVerticalAlignment`.");
    QARN_MEANS(alignment, "How the button's text is aligned: left, centre, right or justified.");
    QARN_MEANS(vAlignment, "How text and icons of different heights line up within a line of the text.");
    QARN_MEANS(alignmentInfo, "How the button's information is aligned.");
    QARN_MEANS(vAlignmentInfo, "How text and icons line up within a line of the information.");
    QARN_MEANS(separateInfo,
               "The information stands in a column of its own, `infoWidth` wide, beside the text; off, it shares the "
               "text's area, placed by `alignmentInfo`.");
    QARN_MEANS(infoPosition, "Whether the information's column stands left or right of the text, with `separateInfo`.");
    QARN_MEANS(infoPadding, "The space between the text and the information's column, with `separateInfo`.");
    // For a button 400 pixels wide, 25 gives a column of 25 pixels, or of 100 when read as a
    // percentage.
    QARN_MEANS(infoWidth, "The width of the information's column, a value or a percentage by `infoWidthType`.");
    QARN_MEANS(infoWidthType, "Whether `infoWidth` is in pixels or a percentage of the button's width.");
    QARN_MEANS(alignIcons,
               "The icon is laid out as part of the text's first line; off, it stands apart and the text begins "
               "`iconPadding` after it.");
    QARN_MEANS(iconPadding, "The space between the icon and the text, without `alignIcons`.");
    QARN_MEANS(textFormat, "The font, colour, size and shadow of the button's text.");
    // The information and the title switch separately, so either can stay with `textFormat` while
    // the other has its own format.
    QARN_MEANS(ownInfoFormat, "The information is written in `infoFormat` instead of `textFormat`.");
    QARN_MEANS(infoFormat, "The text format of the information, with `ownInfoFormat`.");
    QARN_MEANS(ownTitleFormat, "The button's title is written in `titleFormat` instead of `textFormat`.");
    QARN_MEANS(titleFormat, "The text format of the title, with `ownTitleFormat`.");
}

}  // namespace QarnFramework
