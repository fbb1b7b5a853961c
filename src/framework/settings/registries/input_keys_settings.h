#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/settings/registry.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The keys through which all input is read. They are updated once a frame, before anything reads them.
class InputKeysSettings : public Registry<InputKey> {
    QARN_DECLARE(InputKeysSettings);

public:
    InputKeysSettings();

    void Tick();
    /// Ends the input that HUD controls gave.
    void ResetAxisHUD();
    /// Swallows this frame's input, once something has acted on it.
    void ResetInputAxes(bool resetEngineInputs);

protected:
    void AddDefaultEntries() override;
};

}  // namespace QarnFramework
