#include "framework/combatants/status/status_preview.h"

#include "unbuilt/unbuilt.h"

QarnFramework::StatusValueChangeInformation::StatusValueChangeInformation() {}
