/*
 * Ties the three AI registries to their entry types; their settings are in the constructors.
 */
#include "framework/battle/ai/ai_settings.h"

namespace QarnFramework {

QARN_CLASS(AITypesSettings, LanguageRegistry<AIType>) {}

QARN_CLASS(AIBehavioursSettings, LanguageRegistry<AIBehaviour>) {}

QARN_CLASS(AIRulesetsSettings, LanguageRegistry<AIRuleset>) {}

}  // namespace QarnFramework
