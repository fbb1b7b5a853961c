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
#include "framework/settings/language_registry.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// What attack and defence attributes share: each entry is a set of sub-attributes, addressed by a second index. The
/// shape's label, "Attack" or "Defence", begins the texts for a sub-attribute that is not there.
class BaseAttributesSettings : public BaseLanguageSettings {
    QARN_DECLARE(BaseAttributesSettings);

public:
    using BaseLanguageSettings::GetContent;
    using BaseLanguageSettings::GetDescription;
    using BaseLanguageSettings::GetIcon;
    using BaseLanguageSettings::GetName;
    using BaseLanguageSettings::GetNames;
    using BaseLanguageSettings::GetShortName;

    int AttributeCount(int index);
    std::string GetName(int index, int index2);
    std::string GetShortName(int index, int index2);
    std::string GetDescription(int index, int index2);
    Ref<Texture> GetIcon(int index, int index2);
    Ref<DisplayContent> GetContent(int index, int index2);
    List<std::string> GetNames(int index, bool addIndex) { return GetSubNames(index, addIndex); }
    List<std::string> GetSubNames(int index, bool addIndex) override;

protected:
    using BaseLanguageSettings::BaseLanguageSettings;

    /// Entry 0 for an index out of range; none in an empty registry.
    Ref<BaseAttributeSetting> Attribute(int index);
    /// None when `index2` is out of range.
    Ref<BaseSubAttribute> SubAttribute(int index, int index2);

private:
    std::string SubNotFound(int index, int index2);
    /// The text for a name that cannot be given.
    std::string NameNotFound(int index, int index2);
};

class AttackAttributesSettings : public EntryList<AttackAttributeSetting, BaseAttributesSettings> {
    QARN_DECLARE(AttackAttributesSettings);

public:
    AttackAttributesSettings();

    using EntryList::Get;
    /// The first sub-attribute for an `index2` out of range.
    Ref<AttackSubAttribute> Get(int index, int index2);
};

class DefenceAttributesSettings : public EntryList<DefenceAttributeSetting, BaseAttributesSettings> {
    QARN_DECLARE(DefenceAttributesSettings);

public:
    DefenceAttributesSettings();

    using EntryList::Get;
    /// The first sub-attribute for an `index2` out of range.
    Ref<DefenceSubAttribute> Get(int index, int index2);
};

}  // namespace QarnFramework
