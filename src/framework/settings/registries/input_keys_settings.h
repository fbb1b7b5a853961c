#pragma once

#include "framework/settings/registry.h"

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
