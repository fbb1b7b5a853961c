/*
 * Declares how a formula step says whose data it uses: which combatant, which variables, which
 * holder of selected data and which list in it. The objects keep only the choice, filled by
 * SetData, and look up its subject afresh for each FormulaCall, so one loaded formula can serve
 * many users and targets.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/formulas/formulas_enums.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// Which combatant a formula step works on.
class FormulaStatusOrigin : public BaseData {
    QARN_DECLARE(FormulaStatusOrigin);

public:
    StatusOrigin origin = StatusOrigin::User;
    // May be null, even with `origin` Selected; GetCombatant then gives the user.
    Ref<FormulaSelectedData> selectedData;
    bool groupLeader = false;

    void SetData(Ref<DataObject> data) override;
    Ref<Combatant> GetCombatant(FormulaCall& call);
    std::string GetInfoText();
};

/// Which variables a formula step works on. Only selected data can yield several stores.
class FormulaVariableOrigin : public BaseData {
    QARN_DECLARE(FormulaVariableOrigin);

public:
    VariableOrigin variableOrigin = VariableOrigin::Global;
    // While this is true, Object finds a store only if `origin` is set; `objectID` is read only
    // when it is false.
    bool useObject = true;
    Ref<FormulaStatusOrigin> origin;
    Ref<FormulaString> objectID;
    Ref<FormulaSelectedData> selectedData;

    void SetData(Ref<DataObject> data) override;
    // Tells which getter to use: GetSingle when true, GetMulti when false. True does not promise a
    // store, as GetSingle may still give null.
    bool IsSingle() const { return variableOrigin != VariableOrigin::Selected; }
    Ref<VariableHandler> GetSingle(FormulaCall& call);
    Ref<VariableHandler> GetFirst(FormulaCall& call);
    List<Ref<VariableHandler>> GetMulti(FormulaCall& call);
    void ChangeFloat(FormulaCall& call, const std::string& key, float value, FormulaOperator op);
    std::string GetInfoText();

private:
    Ref<VariableHandler> GetObject(FormulaCall& call);
};

/// Whose selected data a formula step works on.
class FormulaSelectedDataOrigin : public BaseData {
    QARN_DECLARE(FormulaSelectedDataOrigin);

public:
    SelectedDataOrigin origin = SelectedDataOrigin::Local;
    Ref<FormulaStatusOrigin> fromObject;
    Ref<FormulaString> objectID;

    void SetData(Ref<DataObject> data) override;
    Ref<SelectedDataHandler> Get(FormulaCall& call);
    int GetCount(FormulaCall& call, const std::string& key);
    List<Ref<Managed>> GetSelectedData(FormulaCall& call, const std::string& key);
    void Change(FormulaCall& call, const std::string& key, Ref<Managed> object, ListChangeType type);
    void Change(FormulaCall& call, const std::string& key, const List<Ref<Managed>>& objects, ListChangeType type);
    void Clear(FormulaCall& call);
    void Clear(FormulaCall& call, const std::string& key);
    // Virtual so that FormulaSelectedData can put its key in front of the holder's name.
    virtual std::string GetInfoText();

private:
    Ref<Combatant> ObjectCombatant(FormulaCall& call);
    Ref<SelectedDataHandler> ExistingHandler(FormulaCall& call);
};

/// One list of selected data.
class FormulaSelectedData : public FormulaSelectedDataOrigin {
    QARN_DECLARE(FormulaSelectedData);

public:
    // Made with the object, and used by the methods below without a null test, so code that
    // replaces it must never leave it null.
    Ref<FormulaString> selectedKey = MakeDefault();

    using FormulaSelectedDataOrigin::Change;
    using FormulaSelectedDataOrigin::GetCount;
    using FormulaSelectedDataOrigin::GetSelectedData;

    // Declaring these names here would hide the base's overloads that take a key; the using lines
    // above keep both forms callable.
    int GetCount(FormulaCall& call);
    List<Ref<Managed>> GetSelectedData(FormulaCall& call);
    void Change(FormulaCall& call, Ref<Managed> object, ListChangeType type);
    void Change(FormulaCall& call, const List<Ref<Managed>>& objects, ListChangeType type);
    std::string GetInfoText() override;
};

}  // namespace QarnFramework
