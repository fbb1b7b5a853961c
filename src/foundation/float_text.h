#pragma once

namespace Foundation {

/// Room enough for the text of any float.
constexpr int kFloatTextSize = 32;

/// Writes what `ToString(float)` gives, with no allocation, and returns its end. For writers of long texts.
char* ToChars(float value, char* out);

}  // namespace Foundation
