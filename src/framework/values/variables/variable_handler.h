#pragma once

#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A store of named texts, flags, numbers and vectors. The four kinds do not share keys, and a missing variable reads
/// as its kind's zero.
class VariableHandler : public Managed, public virtual ISaveData {
    QARN_DECLARE(VariableHandler);

public:
    /// Only the game's own store sets `notifyNavigation`: navigation markers depend on it.
    explicit VariableHandler(bool notifyNavigation = false) : notifyNavigation(notifyNavigation) {}

    std::string GetString(const std::string& key);
    bool GetBool(const std::string& key);
    float GetFloat(const std::string& key);
    Vector3 GetVector3(const std::string& key);
    bool ContainsString(const std::string& key);
    bool ContainsBool(const std::string& key);
    bool ContainsFloat(const std::string& key);
    bool ContainsVector3(const std::string& key);
    List<std::string> GetStringKeys();
    List<std::string> GetBoolKeys();
    List<std::string> GetFloatKeys();
    List<std::string> GetVector3Keys();
    int StringCount() const { return stringVars.Count(); }
    int BoolCount() const { return boolVars.Count(); }
    int FloatCount() const { return floatVars.Count(); }
    int Vector3Count() const { return vector3Vars.Count(); }
    bool IsEmpty();
    bool IsEqual(Ref<VariableHandler> other);
    /// Whether two contents' stores hold the same variables; no store counts as an empty one.
    static bool SameVariables(Ref<VariableHandler> a, Ref<VariableHandler> b);

    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, std::same_as<bool> auto value) { SetBool(key, value); }
    void Set(const std::string& key, float value);
    void Set(const std::string& key, const Vector3& value);
    void SetSilent(const std::string& key, const std::string& value);
    void SetSilent(const std::string& key, std::same_as<bool> auto value) { SetBoolSilent(key, value); }
    void SetSilent(const std::string& key, float value);
    void SetSilent(const std::string& key, const Vector3& value);
    void ChangeFloat(const std::string& key, float value, FormulaOperator op);
    void ChangeVector3(const std::string& key, const Vector3& value, Vector3Operator op, bool normalize);
    void Remove(const std::string& key);
    void RemoveSilent(const std::string& key);
    void Clear();

    /// False for a missing variable, unlike `CheckFloat` and `CheckVector3`, which read it as zero.
    bool Check(const std::string& key, const std::string& value);
    bool Check(const std::string& key, std::same_as<bool> auto value) { return CheckBool(key, value); }
    bool Check(const std::string& key, float value);
    bool Check(const std::string& key, const Vector3& value);
    bool CheckFloat(const std::string& key, float value, float value2, ValueCheckType check);
    bool CheckVector3(const std::string& key, const Vector3& value, float distance, float distance2,
                      ValueCheckType check);

    void FireChanged();
    Notify& Changed() { return changedHandler; }
    NotifyVariableChanged& StringChanged() { return stringChangedHandler; }
    NotifyVariableChanged& BoolChanged() { return boolChangedHandler; }
    NotifyVariableChanged& FloatChanged() { return floatChangedHandler; }
    NotifyVariableChanged& Vector3Changed() { return vector3ChangedHandler; }

    /// Saving and loading obey the save settings' variable filter.
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
    /// Copying does not: it carries every variable.
    Ref<DataObject> GetCopyData();
    void LoadCopyData(Ref<DataObject> data);

    static float GetMultiFloat(const std::string& key, const List<Ref<VariableHandler>>& handlers,
                               MultiFloatValueUse use);
    static Ref<VariableHandler> GetHandler(Ref<IContentSimple> content);

private:
    void SetBool(const std::string& key, bool value);
    void SetBoolSilent(const std::string& key, bool value);
    bool CheckBool(const std::string& key, bool value);
    /// The stored number, or null; good only until the numbers' map changes.
    float* FindFloat(const std::string& key);
    /// To be called wherever the numbers' map adds, removes or reloads entries, which may move its values.
    void ForgetFoundFloat() { foundFloat = nullptr; }

    OrderedMap<std::string, std::string> stringVars;
    OrderedMap<std::string, bool> boolVars;
    OrderedMap<std::string, float> floatVars;
    OrderedMap<std::string, Vector3> vector3Vars;
    bool notifyNavigation = false;
    /// The number found last and its key: a loop that counts in a store reads and changes one number at every turn,
    /// and a comparison of its key is cheaper than a hashed look-up.
    float* foundFloat = nullptr;
    std::string foundFloatKey;

    Notify changedHandler;
    NotifyVariableChanged stringChangedHandler;
    NotifyVariableChanged boolChangedHandler;
    NotifyVariableChanged floatChangedHandler;
    NotifyVariableChanged vector3ChangedHandler;
};

}  // namespace QarnFramework
