#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// A record: an object that can be written to a `DataObject` and filled from one.
class IBaseData {
public:
    virtual ~IBaseData() = default;

    virtual Ref<DataObject> GetData() = 0;
    virtual void SetData(Ref<DataObject> data) = 0;
    /// Lets an editor prepare a record that it has just put into the named field.
    virtual void EditorAutoSetup(const std::string& fieldName) = 0;
};

/// A record whose data is its stored fields. Override `SetData` to read older keys as well.
class BaseData : public Managed, public virtual IBaseData {
    QARN_DECLARE(BaseData);

public:
    Ref<DataObject> GetData() override;
    void SetData(Ref<DataObject> data) override;
    void EditorAutoSetup(const std::string& fieldName) override;
};

/// A record that knows its position in its list. The position is not stored: the list hands it out.
class BaseIndexData : public BaseData {
    QARN_DECLARE(BaseIndexData);

public:
    virtual int RealID() { return realID; }
    virtual void SetRealID(int id) { realID = id; }

protected:
    int realID = 0;
};

/// A node of a step graph. Each of its numbered exits holds the index of a step, or -1.
class BaseNode : public BaseIndexData {
    QARN_DECLARE(BaseNode);

public:
    Vector2 nodePosition{38, 38};
    bool overrideNodeName = false;
    std::string nodeName;

    virtual bool IsRemovable();
    virtual std::string GetNodeName();
    virtual std::string GetNodeDetails();
    virtual std::string GetNextName(int index);
    virtual int GetNextCount();
    virtual int GetNext(int index);
    virtual void SetNext(int index, int next);
    virtual bool IsEnabled();

    /// The first exit that leads nowhere, else 0.
    int GetFirstFree();
};

/// A record that stores its own class name, so that a field of an abstract class reads back as the right one.
class BaseTypeData : public Managed, public virtual IBaseData {
    QARN_DECLARE(BaseTypeData);

public:
    /// What stands between "QarnFramework." and the class's simple name: nothing, "UI." or "Requirements.".
    virtual std::string GetTypeNamespace();

    Ref<DataObject> GetData() override;
    void SetData(Ref<DataObject> data) override;
    void EditorAutoSetup(const std::string& fieldName) override;

    /// Whether `type` is this class's full name.
    virtual bool IsType(const std::string& type);
};

}  // namespace QarnFramework
