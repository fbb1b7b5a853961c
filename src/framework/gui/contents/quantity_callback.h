#pragma once

#include "framework/core/fwd.h"
#include "framework/menu/core/menu_enums.h"

namespace QarnFramework {

/// Learns how a quantity selection ended.
class IQuantityCallback {
public:
    virtual ~IQuantityCallback() = default;

    /// `quantity` is -1 when the selection was cancelled.
    virtual void QuantityCallback(Ref<IShortcut> shortcut, int quantity, QuantitySelectionMode mode) = 0;
};

}  // namespace QarnFramework
