/*
 * Declares the named regions of the world and the tree of types that groups them. An area points
 * to its type by id and looks it up when asked, so the two hold no references to each other.
 */
#pragma once

#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/content.h"
#include "framework/core/data_type.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

/// A node in the tree of the world's regions.
class AreaType : public TypeTreeData {
    QARN_DECLARE(AreaType);

public:
    bool isSubType = false;
    // The id of another area type, read through `ParentType`, which weighs it together with
    // `isSubType`.
    int parentTypeID = 0;

    std::string GetIconTextCode() override;
    int ParentType() override { return ParentOf(isSubType, parentTypeID); }
    QarnDataType TreeKind() override { return QarnDataType::AreaType; }
};

/// A named region of the world.
class Area : public BaseLanguageData, public virtual IContent, public virtual IPortraitContent {
    QARN_DECLARE(Area);

public:
    int typeID = 0;
    List<Ref<TypeImagePortrait>> portrait;
    bool ownLayout = false;
    bool useNewAreaNotification = false;
    // Both layouts are set up with the area even while `ownLayout` is off, so switching it on
    // needs no further setup.
    Ref<AreaNotificationLayout> layout = MakeDefault();
    Ref<AreaNotificationLayout> newAreaLayout = MakeDefault();

    using BaseLanguageData::BaseLanguageData;

    void SetData(Ref<DataObject> data) override;

    int TypeID() override { return typeID; }
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetIconTextCode() override;
    // An area has no info text, whichever combatant is asked about.
    std::string GetInfo(Ref<Combatant> /*combatant*/) override { return {}; }
    Ref<IPortrait> GetPortrait(int portraitTypeID) override;

private:
    void UpgradeSinglePortrait(Ref<DataObject> data);
};

}  // namespace QarnFramework
