#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Picks a layout: the instance that everybody shares, or a new one.
class GUILayoutSelection : public BaseData {
    QARN_DECLARE(GUILayoutSelection);

public:
    int layoutID = 0;
    bool sharedLayout = false;

    Ref<GUIBaseLayout> GetScreen() const;
    Ref<GUIBaseLayout> Get(Rect bounds) const;
    Ref<GUIBaseLayout> Create(Rect bounds) const;
};

}  // namespace QarnFramework
