#pragma once

#include "framework/core/content.h"
#include "framework/core/save_data.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

/// Which sub-attributes of one attribute are known.
class BestiaryAttribute : public Managed, public virtual ISaveData {
    QARN_DECLARE(BestiaryAttribute);

public:
    List<bool> attribute;

    explicit BestiaryAttribute(int count) { attribute.Resize(count); }

    bool IsComplete() const { return !attribute.Contains(false); }
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
};

/// What is known about a kind of combatant.
class BestiaryStatus : public Managed, public virtual ISaveData {
    QARN_DECLARE(BestiaryStatus);

public:
    bool statusValues = false;
    bool equipment = false;
    List<Ref<BestiaryAttribute>> attackAttribute;
    List<Ref<BestiaryAttribute>> defenceAttribute;
    List<bool> defAttrID;

    BestiaryStatus();

    bool IsComplete() const;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
};

/// One kind of combatant in the bestiary.
class BestiaryEntry : public Managed,
                      public virtual ISaveData,
                      public virtual IContent,
                      public virtual IMarkNewContent {
    QARN_DECLARE(BestiaryEntry);

public:
    List<int> areaIDs;
    Ref<BestiaryStatus> status;  ///< None once everything is known.

    explicit BestiaryEntry(const std::string& key);
    BestiaryEntry(const std::string& key, Ref<DataObject> data);

    bool IsComplete() const { return !status; }
    void SetIsComplete(bool value);
    int Level() const { return level; }
    int ClassLevel() const { return classLevel; }
    int ClassID() const { return classID; }
    /// A new combatant that stands for the entry.
    Ref<Combatant> GetCombatant();

    int ID() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    bool IsNewContent() override { return isNewContent; }
    void SetIsNewContent(bool value) override;
    void UnmarkID(int id) override;
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    int combatantID = -1;
    int classID = 0;
    int level = 1;
    int classLevel = 1;
    bool isNewContent = false;
    bool statusChanged = false;
    List<int> newAreaIDs;
};

}  // namespace QarnFramework
