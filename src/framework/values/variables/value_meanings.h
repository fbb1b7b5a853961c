#pragma once

#include "foundation/registration.h"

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

}  // namespace QarnFramework::ValueMeaning
