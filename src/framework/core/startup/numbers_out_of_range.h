#pragma once

#include "framework/core/startup/silent_settings.h"

namespace QarnFramework {

/// What the record's own numbers say that play does otherwise than written, or that makes what it is for go wrong
/// without a word: a buying price below 0, which a shop takes as 0; a start level below 1, where levels count from 1;
/// start money or a reward below 0; a quest's requirement of none, or of its own task's finish; a camera that sees no
/// angle; a light below 0, or one that reaches nothing; fog that ends where it begins; a capsule's measures below 0.
List<SilentSetting> NumbersOutOfRangeOf(Managed& record);

}  // namespace QarnFramework
