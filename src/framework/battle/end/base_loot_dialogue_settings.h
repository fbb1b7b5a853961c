#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"

namespace QarnFramework::UI {

/// Which gains to hand out, how to show them, and who waits for it.
struct GainsRequest {
    bool collectLoot = true;
    bool collectExp = true;
    bool showGains = true;
    float autoClose = -1;  ///< Seconds; negative for never.
    bool autoCloseControlable = false;
    bool useItemBox = false;
    bool itemBoxAddType = false;
    std::string itemBoxID;
    Ref<BaseEvent> baseEvent;
    int next = -1;

    QARN_TRACED(baseEvent);
};

/// One kind of dialogue that hands out and shows the gains of a battle.
class BaseLootDialogueSettings : public BaseTypeData {
    QARN_DECLARE(BaseLootDialogueSettings);

public:
    std::string GetTypeNamespace() override { return "UI."; }
    /// Lets the waiting event go on when the dialogue has closed, or at once when there is none.
    virtual void CollectGains(const GainsRequest& request) = 0;
    virtual void Close() = 0;
};

}  // namespace QarnFramework::UI
