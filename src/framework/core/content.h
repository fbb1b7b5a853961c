#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Anything that is shown with a name and an icon.
class IContentSimple {
public:
    virtual ~IContentSimple() = default;

    virtual int ID() = 0;
    virtual std::string GetName() = 0;
    virtual std::string GetShortName() = 0;
    virtual std::string GetDescription() = 0;
    /// The text code that shows the icon inside a text.
    virtual std::string GetIconTextCode() = 0;
    virtual Ref<Texture> GetIcon() = 0;
    virtual Ref<DisplayContent> GetContent() = 0;
};

/// Content that belongs to a type, as an item does to an item type.
class IContent : public virtual IContentSimple {
public:
    virtual int TypeID() = 0;
    virtual Ref<IContentSimple> GetTypeContent() = 0;
    /// A short note for lists, such as a quantity or a cost.
    virtual std::string GetInfo(Ref<Combatant> combatant) = 0;
};

/// Content that defines text codes of its own.
class ICustomTextCodes {
public:
    virtual ~ICustomTextCodes() = default;

    virtual void ReplaceCustomTextCodes(std::string& text) = 0;
};

}  // namespace QarnFramework
