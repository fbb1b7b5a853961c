#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// The variable stores that a step reads or changes.
class EventVariableOrigin : public BaseData {
    QARN_DECLARE(EventVariableOrigin);

public:
    VariableOrigin origin = VariableOrigin::Global;
    bool useObject = true;
    Ref<EventObjectSetting> fromObject;
    Ref<EventString> objectID;
    Ref<EventSelectedData> selectedData;

    void SetData(Ref<DataObject> data) override;

    bool IsSingle() const;
    /// None unless `IsSingle`.
    Ref<VariableHandler> GetSingle(Ref<BaseEvent> event);
    /// Empty when `IsSingle`.
    List<Ref<VariableHandler>> GetMulti(Ref<BaseEvent> event);
    /// The one or the other.
    List<Ref<VariableHandler>> GetAll(Ref<BaseEvent> event);
    Ref<VariableHandler> GetFirst(const Ref<BaseEvent>& event);

    void Clear(Ref<BaseEvent> event);
    void ChangeFloat(const Ref<BaseEvent>& event, const std::string& key, float value, FormulaOperator op);
    void ChangeVector3(Ref<BaseEvent> event, const std::string& key, Vector3 value, Vector3Operator op, bool normalize);
    void SetString(Ref<BaseEvent> event, const std::string& key, const std::string& value);

    std::string GetInfoText();

private:
    /// `GetSingle`, with the event's own store found in line: loops count there at every turn.
    Ref<VariableHandler> SingleStore(const Ref<BaseEvent>& event);
    /// `GetFirst` and `ChangeFloat` for the stores other than the event's own, which those find without the set-up
    /// that these need.
    Ref<VariableHandler> FirstOutside(const Ref<BaseEvent>& event);
    void ChangeFloatOutside(const Ref<BaseEvent>& event, const std::string& key, float value, FormulaOperator op);
    List<Ref<VariableHandler>> ChangedStores(Ref<BaseEvent> event);
    /// Appends the variable stores that the entries of the selected-data lists carry.
    void CollectSelected(Ref<BaseEvent> event, List<Ref<VariableHandler>>& stores);
};

/// The selected-data stores that a step reads or changes.
class EventSelectedDataOrigin : public BaseData {
    QARN_DECLARE(EventSelectedDataOrigin);

public:
    SelectedDataOrigin origin = SelectedDataOrigin::Local;
    Ref<EventObjectSetting> fromObject;
    Ref<EventString> objectID;

    List<Ref<SelectedDataHandler>> Get(Ref<BaseEvent> event);
    /// Appends the stores that the list does not hold yet.
    void Get(Ref<BaseEvent> event, List<Ref<SelectedDataHandler>>& stores);
    Ref<SelectedDataHandler> GetFirst(Ref<BaseEvent> event);

    int GetCount(Ref<BaseEvent> event, const std::string& key);
    List<Ref<Managed>> GetSelectedData(Ref<BaseEvent> event, const std::string& key);
    /// The first variable store that the entries under `key` carry.
    Ref<VariableHandler> GetFirstVariables(Ref<BaseEvent> event, const std::string& key);

    void Change(Ref<BaseEvent> event, const std::string& key, Ref<Managed> entry, ListChangeType changeType);
    void Change(Ref<BaseEvent> event, const std::string& key, const List<Ref<Managed>>& entries,
                ListChangeType changeType);
    /// Clears the stores that exist, and makes none.
    void Clear(Ref<BaseEvent> event);
    void Clear(Ref<BaseEvent> event, const std::string& key);

    virtual std::string GetInfoText();

private:
    std::string ObjectID(Ref<BaseEvent> event);
};

/// One list in each of those stores.
class EventSelectedData : public EventSelectedDataOrigin {
    QARN_DECLARE(EventSelectedData);

public:
    Ref<EventString> key = MakeDefault();

    using EventSelectedDataOrigin::Change;
    using EventSelectedDataOrigin::GetCount;
    using EventSelectedDataOrigin::GetSelectedData;

    List<Ref<Managed>> GetSelectedData(Ref<BaseEvent> event);
    int GetCount(Ref<BaseEvent> event);
    void Change(Ref<BaseEvent> event, Ref<Managed> entry, ListChangeType changeType);
    void Change(Ref<BaseEvent> event, const List<Ref<Managed>>& entries, ListChangeType changeType);

    std::string GetInfoText() override;
};

}  // namespace QarnFramework
