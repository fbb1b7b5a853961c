#pragma once

#include "framework/battle/fwd.h"

namespace QarnFramework {

using ActionFinished = Callback<void(Ref<BaseAction> action)>;

/// The results are empty when nothing was calculated.
using ActionCalculationFinished = Callback<void(Ref<ActionResults> results)>;

}  // namespace QarnFramework
