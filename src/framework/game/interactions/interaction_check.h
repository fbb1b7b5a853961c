#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/game/interactions/interactions_enums.h"
#include "framework/hud/core/hud_enums.h"

namespace QarnFramework {

/// Selects kinds of interactions, for HUDs to find and start.
class InteractionCheck : public BaseData {
    QARN_DECLARE(InteractionCheck);

public:
    bool any = true;
    bool battle = false;
    bool evtInt = false;
    bool shop = false;
    bool item = false;
    bool itemBox = false;
    bool musicPlayer = false;
    bool savePoint = false;
    bool sceneChanger = false;
    bool variableEvent = false;
    bool custom = false;
    std::string customType;

    /// Whether the player has one within reach.
    bool Check();
    bool Interact(Ref<InteractionController> controller);
    bool IsType(Ref<BaseInteraction> interaction);
    List<Ref<BaseInteraction>> GetAll();
    Ref<BaseInteraction> GetFirst(InteractionHUDSource source);
    Ref<BaseInteraction> GetFirstIC(Ref<InteractionController> controller);
    Ref<BaseInteraction> GetFirstCursor(Ref<WorldObject> startingObject);

private:
    /// In the order in which they are tried.
    List<InteractionType> FlaggedKinds() const;
    std::string CustomTypeOf(InteractionType type) const;
};

}  // namespace QarnFramework
