#include "framework/settings/registries/attribute_registries.h"

namespace QarnFramework {

AttackAttributesSettings::AttackAttributesSettings() : EntryList({.file = "attackAttributes"}) {}

DefenceAttributesSettings::DefenceAttributesSettings() : EntryList({.file = "defenceAttributes"}) {}

QARN_CLASS(BaseAttributesSettings, BaseLanguageSettings) {}

QARN_CLASS(AttackAttributesSettings, EntryList<AttackAttributeSetting, BaseAttributesSettings>) {}

QARN_CLASS(DefenceAttributesSettings, EntryList<DefenceAttributeSetting, BaseAttributesSettings>) {}

}  // namespace QarnFramework
