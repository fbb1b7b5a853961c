#pragma once

#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// All that tells one registry from another.
struct RegistryShape {
    /// The key of its data file.
    std::string file;
    /// What a missing entry is called: "Loot" gives "Loot(7) not found". Language registries go by their data type.
    std::string label = {};
    /// The names of the entries that a project without any starts with.
    List<std::string> defaults = {"Default"};
    /// The name of an added entry.
    std::string added = "New";
    /// For typed names: the entry's field that holds its type, and the registry of those types.
    std::string typeField = {};
    QarnDataType typeKind = QarnDataType::None;
};

/// A list of entries that the rest of the project, and save games, refer to by index. An index out of range is never
/// an error: it yields entry 0, or a text that says so.
class BaseRegistry : public BaseSettings {
    QARN_DECLARE(BaseRegistry);

public:
    QarnDataType DataType();
    /// `Get`, for code that does not know the entries' class.
    Ref<BaseData> GetEntry(int index);

    std::string FILENAME() override { return shape.file; }
    void LoadProject(Ref<QarnProjectAsset> project) override;
    void SetRealIDs() override;

    std::string GetName(int index) override;
    List<std::string> GetNames(bool addIndex) override;
    /// The names of an entry's sub-entries, for the few kinds that have them.
    virtual List<std::string> GetSubNames(int /*index*/, bool /*addIndex*/) { return {}; }
    /// With `addIndex` each name is a menu path: "Potions/3: Elixir".
    List<std::string> GetTypedNames(bool addIndex);

    int Add() override;
    int Copy(int index) override;
    /// These two throw for an entry or a neighbour that is not there.
    void Remove(int index) override;
    void Move(int index, bool down) override;

protected:
    explicit BaseRegistry(RegistryShape shape) : shape(std::move(shape)) {}

    /// The typed list of a derived class, as plain references.
    virtual std::span<RefBase> Entries() = 0;
    virtual void ResizeEntries(int count) = 0;

    /// A default entry with that name.
    virtual Ref<BaseData> NewEntry(const std::string& name);
    virtual Ref<BaseData> CopyEntry(int index);
    virtual void AddDefaultEntries();
    virtual std::string EntryName(Ref<BaseData> entry);
    virtual std::string NotFound(int index);
    /// What comes before the index in a typed name; none for entries that have no type.
    virtual std::optional<std::string> TypePath(int index);

    bool HasEntry(int index) { return index >= 0 && index < Count(); }
    /// A new entry from the parameterless constructor.
    Ref<BaseData> CreateEntry();
    void Append(Ref<BaseData> entry);
    const RegistryShape& Shape() const { return shape; }
    /// "0: First", or just "First".
    static std::string Numbered(int index, const std::string& name, bool addIndex);

private:
    /// The type of the `data` field's elements, which a derived class need not define in its header.
    const TypeInfo& EntryType();

    RegistryShape shape;
    const TypeInfo* entryType = nullptr;
};

/// Gives a registry its typed list. `T` need only be declared.
template <class T, class Base>
class EntryList : public Base {
    QARN_DECLARE(EntryList);

public:
    List<Ref<T>> data;

    int Count() final { return data.Count(); }
    /// None only when the list is empty.
    Ref<T> Get(int index) const { return data.GetOr(data.HasIndex(index) ? index : 0); }
    /// A new entry with the same data; a default one for an index out of range.
    Ref<T> GetCopy(int index) { return As<T>(this->CopyEntry(index)); }

protected:
    explicit EntryList(RegistryShape shape) : Base(std::move(shape)) {}

    std::span<RefBase> Entries() final { return {static_cast<RefBase*>(data.Span().data()), data.Span().size()}; }
    void ResizeEntries(int count) final { data.Resize(count); }
};

QARN_TEMPLATE_CLASS((class T, class Base), (EntryList<T, Base>), Base) {
    QARN_STORED(data);
    QARN_MEANS(data, "The entries, in order; an entry's place in the list is the id by which other data names it.");
}

/// A registry whose entries have a `name` field. A derived class needs only a constructor, in its source file:
///
///     LootSettings::LootSettings() : Registry({.file = "loot", .label = "Loot", .defaults = {"Default Loot"}}) {}
template <class T>
class Registry : public EntryList<T, BaseRegistry> {
protected:
    using EntryList<T, BaseRegistry>::EntryList;
};

}  // namespace QarnFramework
