/*
 * Asks the control handler about its different blocks at the end of a test, so that a fixture's
 * teardown can call one shared check.
 */
#pragma once

#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// Whatever a test raised, every control block is lifted again by its end.
inline void ExpectNoControlBlocks() {
    auto control = Qarn::Control();
    // With no control handler the check passes without reporting anything.
    if (!control) {
        return;
    }
    // EXPECT rather than ASSERT lets one run list all the blocks that are left.
    EXPECT_TRUE(control->CanInteract()) << "a player, event, menu or shop block is left";
    EXPECT_FALSE(control->Blocked()) << "the player's controls are blocked";
    EXPECT_FALSE(control->CameraBlocked()) << "the camera's controls are blocked";
    EXPECT_FALSE(control->MenuBlocked()) << "menus are blocked";
    EXPECT_FALSE(control->InBattle()) << "a battle count is left";
    EXPECT_FALSE(control->MoveAIBlocked()) << "movement AI is blocked";
    EXPECT_FALSE(control->ControlMapsBlocked()) << "control maps are blocked";
}

}  // namespace QarnFramework
