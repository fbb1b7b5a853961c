/*
 * Declares the registries for AI types, behaviours and rulesets, each with a file name of its own.
 */
#pragma once

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_type.h"
#include "framework/core/data_type.h"
#include "framework/settings/language_registry.h"

namespace QarnFramework {

/// The project's AI types.
class AITypesSettings : public LanguageRegistry<AIType> {
    QARN_DECLARE(AITypesSettings);

public:
    AITypesSettings() : LanguageRegistry({.file = "aiTypes"}) {}
};

/// The project's AI behaviours.
class AIBehavioursSettings : public LanguageRegistry<AIBehaviour> {
    QARN_DECLARE(AIBehavioursSettings);

public:
    // `typeField` must match the key under which a behaviour stores its type.
    AIBehavioursSettings()
        : LanguageRegistry({.file = "aiBehaviours", .typeField = "typeID", .typeKind = QarnDataType::AIType}) {}
};

/// The project's AI rulesets.
class AIRulesetsSettings : public LanguageRegistry<AIRuleset> {
    QARN_DECLARE(AIRulesetsSettings);

public:
    // Rulesets are sorted by the same kind of type as behaviours, so both share one tree.
    AIRulesetsSettings()
        : LanguageRegistry({.file = "aiRulesets", .typeField = "typeID", .typeKind = QarnDataType::AIType}) {}
};

}  // namespace QarnFramework
