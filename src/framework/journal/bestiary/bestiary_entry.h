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

    explicit BestiaryAttribute(int count) { attribute.Resize(count, false); }

    bool IsComplete() const { return !attribute.Contains(false); }
    /// Sets every unknown flag to `value`; `changed` becomes true if any was unknown.
    void SetAll(bool value, bool& changed);
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
};

/// What is known about a kind of combatant.
class BestiaryStatus final : public Managed, public virtual ISaveData {
    QARN_DECLARE(BestiaryStatus);

public:
    bool statusValues = false;
    bool equipment = false;
    /// One for each attack attribute of the project, sized to its sub-attributes.
    List<Ref<BestiaryAttribute>> attackAttribute;
    /// One for each defence attribute of the project, sized to its sub-attributes.
    List<Ref<BestiaryAttribute>> defenceAttribute;
    /// One for each defence attribute: whether the chosen one is known.
    List<bool> defAttrID;

    BestiaryStatus();
    explicit BestiaryStatus(Ref<DataObject> data);

    /// Nothing known, with the arrays sized to the current project.
    void Clear();
    bool IsComplete() const;
    void SetAllAttackAttributes(bool value, bool& changed);
    void SetAllDefenceAttributes(bool value, bool& changed);
    void SetAllDefenceAttributeIDs(bool value, bool& changed);
    /// False when the indices lie outside the arrays or the flag is known already.
    bool SetAttackAttribute(int id, int id2, bool value);
    bool SetDefenceAttribute(int id, int id2, bool value);
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
};

/// One kind of combatant in the bestiary.
class BestiaryEntry final : public Managed,
                            public virtual ISaveData,
                            public virtual IContent,
                            public virtual IMarkNewContent {
    QARN_DECLARE(BestiaryEntry);

public:
    /// The areas in which the kind was met, in the order of meeting.
    List<int> areaIDs;
    /// None once everything is known.
    Ref<BestiaryStatus> status = Make<BestiaryStatus>();

    explicit BestiaryEntry(const std::string& key);
    BestiaryEntry(const std::string& key, Ref<DataObject> data);

    /// Forgets the areas and everything learned.
    void Clear();
    /// Drops the status once everything in it is known.
    void CheckComplete();
    bool IsComplete() const { return !status; }
    /// False starts over with nothing known.
    void SetIsComplete(bool value);
    int CombatantID() const { return combatantID; }
    int Level() const { return level; }
    int ClassLevel() const { return classLevel; }
    int ClassID() const { return classID; }
    bool StatusChanged() const { return statusChanged; }
    void SetStatusChanged() { statusChanged = true; }
    const List<int>& NewAreaIDs() const { return newAreaIDs; }
    /// Adds an area to the met and the new areas unless it was met before, and says whether it did.
    bool AddArea(int area);
    /// Adds an area to the met and the new areas as it stands.
    void AppendArea(int area) {
        areaIDs.Add(area);
        newAreaIDs.Add(area);
    }
    /// A new combatant that stands for the entry, of its class and levels, on each call; none for a key that did not
    /// name a combatant.
    Ref<Combatant> GetCombatant();

    int ID() override { return combatantID; }
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant>) override { return {}; }
    bool IsNewContent() override { return isNewContent; }
    void SetIsNewContent(bool value) override;
    /// -1 forgets every new area.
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

    /// Reads the combatant, class and levels back from the key, unless they are known already.
    void Init(const std::string& key);
    Ref<CombatantSetting> Setting() const;
    /// Applies the bestiary's rule for changed entries.
    void MarkEachChange();
};

}  // namespace QarnFramework
