#pragma once

/// What the keys that the text values of events and of battle AIs share mean in play, for the data reference.
namespace QarnFramework::ValueMeaning {

/// `type` and `value` of a text read from a value, a variable, a preference or the scene's name.
template <class Value>
void TextSourceKeys(ClassBuilder& builder) {
    using Self = Value;
    QARN_MEANS(type,
               "Where the text comes from: `value` itself, a text variable or preference whose key is `value`, or the "
               "active scene's name.");
    QARN_MEANS(value,
               "The text itself with the Value `type`; with the Game Variable or Preference Store `type`, the key of "
               "the text read.");
}

/// The keys that the numbers of formulas and of plain values share: the preference's kind, the clocks and the draw.
template <class Value>
void NumberSourceKeys(ClassBuilder& builder) {
    using Self = Value;
    QARN_MEANS(isInt, "With the Preference Store `type`, reads the preference as a whole number, not a decimal one.");
    QARN_MEANS(offset,
               "Added to the time read with the Game Time, Time Of Day, Date And Time and Delta Time `type`s, in "
               "seconds.");
    QARN_MEANS(isUTC, "With the Date And Time `type`, reads the clock in universal time, not the local time.");
    QARN_MEANS(value, "The number itself with the Value `type`, and the lower end of the draw with the Random one.");
    QARN_MEANS(value2, "With the Random `type`, the upper end of the draw.");
}

}  // namespace QarnFramework::ValueMeaning
