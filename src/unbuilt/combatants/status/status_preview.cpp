/*
 * Constructs StatusChangeInformation from a shortcut and one or two combatants.
 */
#include "framework/combatants/status/status_preview.h"

#include "unbuilt/unbuilt.h"

QarnFramework::StatusChangeInformation::StatusChangeInformation(Foundation::Ref<QarnFramework::IShortcut> a0,
                                                                Foundation::Ref<QarnFramework::Combatant> a1,
                                                                Foundation::Ref<QarnFramework::Combatant> a2) {}

// Does not delegate to the three-argument constructor, so code added there will not run for this
// one. Neither stores its arguments.
QarnFramework::StatusChangeInformation::StatusChangeInformation(Foundation::Ref<QarnFramework::IShortcut> a0,
                                                                Foundation::Ref<QarnFramework::Combatant> a1) {}
