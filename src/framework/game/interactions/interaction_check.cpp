/*
 * Turns a set of flags into questions about which interactions can be started, and passes them to
 * the control handler, an interaction controller or the game's interaction handler. FlaggedKinds
 * lists the chosen kinds in a fixed order, and most searches walk that list and stop at the first
 * hit. Interactions under the cursor are instead walked one by one and tested with IsType.
 * GetFirst joins the two searches by the source that a HUD asks for.
 */
#include "framework/game/interactions/interaction_check.h"

#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interaction_controller.h"
#include "framework/game/interactions/interaction_handler.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(InteractionCheck, BaseData) {
    QARN_STORED(any, battle, evtInt, shop, item, itemBox, musicPlayer, savePoint, sceneChanger, variableEvent, custom,
                customType);
    QARN_MEANS(any, "Interactions of every kind count.");
    QARN_MEANS(battle, "Interactions that start a battle count.");
    QARN_MEANS(evtInt, "Interactions that start an event count.");
    QARN_MEANS(shop, "Interactions that open a shop count.");
    QARN_MEANS(item, "Items to collect count.");
    QARN_MEANS(itemBox, "Item boxes count.");
    QARN_MEANS(musicPlayer, "Music players count.");
    QARN_MEANS(savePoint, "Save points count.");
    QARN_MEANS(sceneChanger, "Doors to other scenes count.");
    QARN_MEANS(variableEvent, "Interactions that change variables count.");
    QARN_MEANS(custom, "Custom interactions of the type `customType` count.");
    QARN_MEANS(customType, "The type of custom interaction that counts, with `custom`.");
}

// The order is a precedence. With `shop` and `item` both set and one of each available, GetFirstIC
// returns the shop even if the item is nearer. With no flag set the list is empty, and the
// searches that walk it find nothing.
List<InteractionType> InteractionCheck::FlaggedKinds() const {
    List<InteractionType> kinds;
    auto flag = [&kinds](bool set, InteractionType type) {
        if (set) {
            kinds.Add(type);
        }
    };
    flag(any, InteractionType::Any);
    flag(battle, InteractionType::Battle);
    flag(evtInt, InteractionType::Event);
    flag(shop, InteractionType::Shop);
    flag(item, InteractionType::Item);
    flag(itemBox, InteractionType::ItemBox);
    flag(musicPlayer, InteractionType::MusicPlayer);
    flag(savePoint, InteractionType::SavePoint);
    flag(sceneChanger, InteractionType::SceneChange);
    flag(variableEvent, InteractionType::VariableEvent);
    flag(custom, InteractionType::Custom);
    return kinds;
}

// The controller compares a custom type with interactions of every kind but Any, so it may only be
// sent along with Custom. With a `customType` of "lever", Shop gets an empty string and shops are
// not measured against "lever".
std::string InteractionCheck::CustomTypeOf(InteractionType type) const {
    return type == InteractionType::Custom ? customType : std::string();
}

// Only asks and starts nothing.
bool InteractionCheck::Check() {
    for (auto type : FlaggedKinds()) {
        if (Qarn::Control()->InteractionsAvailable(type, CustomTypeOf(type))) {
            return true;
        }
    }
    return false;
}

// Starts one interaction at most, as it returns with the first kind that succeeds. Without a
// controller nothing is started.
bool InteractionCheck::Interact(Ref<InteractionController> controller) {
    if (!controller) {
        return false;
    }
    for (auto type : FlaggedKinds()) {
        if (controller->Interact(type, CustomTypeOf(type))) {
            return true;
        }
    }
    return false;
}

// The interaction must not be null, since its kind is read unless `any` is set.
bool InteractionCheck::IsType(Ref<BaseInteraction> interaction) {
    if (any) {
        return true;
    }
    auto type = interaction->Type();
    if (type == InteractionType::Custom) {
        // An empty `customType` admits every custom interaction. With "lever", one whose type is
        // "door" fails.
        return custom && (customType.empty() || customType == interaction->customType);
    }
    return FlaggedKinds().Contains(type);
}

List<Ref<BaseInteraction>> InteractionCheck::GetAll() {
    auto handler = Qarn::Game()->Interactions();
    // Returning the whole list here keeps interactions of kinds that are flagged as well from
    // being added a second time.
    if (any) {
        return handler->GetAll();
    }
    List<Ref<BaseInteraction>> all;
    for (auto type : FlaggedKinds()) {
        all.AddRange(handler->Get(type, customType));
    }
    return all;
}

// Among interactions of one kind the controller's own order decides, so distance matters within a
// kind but not between kinds.
Ref<BaseInteraction> InteractionCheck::GetFirstIC(Ref<InteractionController> controller) {
    if (!controller) {
        return {};
    }
    // One question covers every kind, and if it finds nothing, the single kinds would not either.
    if (any) {
        return controller->GetFirstAvailable(InteractionType::Any, "");
    }
    for (auto type : FlaggedKinds()) {
        if (auto found = controller->GetFirstAvailable(type, CustomTypeOf(type))) {
            return found;
        }
    }
    return {};
}

Ref<BaseInteraction> InteractionCheck::GetFirstCursor(Ref<WorldObject> startingObject) {
    for (auto interaction : Qarn::Game()->Interactions()->CursorInteractions()) {
        // The null test has to stay in front, because the tests after it, IsType included, call
        // into the interaction.
        if (interaction && interaction->IsEnabled() &&
            interaction->CanInteract(EventStartType::Interact, startingObject) && IsType(interaction) &&
            (customType.empty() || customType == interaction->customType)) {
            return interaction;
        }
    }
    return {};
}

Ref<BaseInteraction> InteractionCheck::GetFirst(InteractionHUDSource source) {
    auto controller = Qarn::Control()->InteractionController();
    auto player = Qarn::Game()->GetPlayer();
    switch (source) {
        case InteractionHUDSource::InteractionController:
            return GetFirstIC(controller);
        case InteractionHUDSource::Cursor:
            return GetFirstCursor(player);
        // The second source is asked only when the first has nothing. A missing controller counts
        // as having nothing, so the cursor still gets its turn.
        case InteractionHUDSource::InteractionControllerFirst: {
            auto found = GetFirstIC(controller);
            return found ? found : GetFirstCursor(player);
        }
        case InteractionHUDSource::CursorFirst: {
            auto found = GetFirstCursor(player);
            return found ? found : GetFirstIC(controller);
        }
    }
    // Reached only with a value outside the four cases, which finds nothing.
    return {};
}

}  // namespace QarnFramework
