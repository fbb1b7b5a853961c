#include "framework/core/helpers/guid_collection.h"

namespace QarnFramework {
namespace {

class Tagged : public Managed, public virtual IGUID {
    QARN_DECLARE(Tagged);

public:
    explicit Tagged(std::string guid = "") : guid(std::move(guid)) {}
    const std::string& GUID() override { return guid; }
    void SetGUID(const std::string& value) override { guid = value; }

private:
    std::string guid;
};

QARN_CLASS(Tagged, Managed) {}

bool IsGuid(const std::string& guid) {
    return guid.size() == 32 && guid.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(GUIDCollectionTest, ContentsAreFoundByGuidInTheOrderAdded) {
    GUIDCollection<Tagged> collection;
    auto first = Make<Tagged>("a");
    auto unnamed = Make<Tagged>();
    auto clash = Make<Tagged>("a");
    collection.Add(first);
    collection.Add(unnamed);
    EXPECT_TRUE(IsGuid(unnamed->GUID())) << unnamed->GUID();
    collection.AddIfNotYetAdded(clash);
    EXPECT_EQ(collection.Count(), 2) << "a taken GUID is not added twice";
    collection.Add(clash);
    EXPECT_NE(clash->GUID(), "a") << "a newcomer with a taken GUID gets its own";
    EXPECT_EQ(collection.Values(), (List<Ref<Tagged>>{first, unnamed, clash}));
    EXPECT_EQ(collection.Get("a"), first);
    EXPECT_EQ(collection.Get(unnamed->GUID()), unnamed) << "a new GUID is filed too";
    EXPECT_EQ(collection.Get(clash->GUID()), clash);
    EXPECT_EQ(collection.IndexOf(clash), 2);

    const std::string old = first->GUID();
    first->SetGUID("b");
    collection.GUIDChanged(first, old);
    EXPECT_EQ(collection.Get("b"), first);
    EXPECT_TRUE(collection.Get("a").IsNull());
    EXPECT_EQ(collection.Count(), 3);
    collection.GUIDChanged(first, "not a key");
    EXPECT_EQ(collection.Get("b"), first);

    collection.RemoveAt(-1);
    collection.RemoveAt(3);
    EXPECT_EQ(collection.Count(), 3);
    EXPECT_FALSE(collection.Remove(Make<Tagged>("z")));
    EXPECT_TRUE(collection.Remove(unnamed));
    EXPECT_EQ(collection.Values(), (List<Ref<Tagged>>{first, clash}));
}

TEST(GUIDCollectionTest, RemovingWhatSharesAMembersGuidLeavesThatMember) {
    GUIDCollection<Tagged> collection;
    auto kept = Make<Tagged>("a");
    auto renamed = Make<Tagged>("b");
    collection.AddRange({kept, renamed});

    EXPECT_FALSE(collection.Remove(Make<Tagged>("a"))) << "an outsider with a member's GUID is no member";
    // A GUID set without telling the collection, as a loaded save does.
    renamed->SetGUID("a");
    EXPECT_TRUE(collection.Remove(renamed));
    EXPECT_EQ(collection.Values(), (List<Ref<Tagged>>{kept}));
    EXPECT_EQ(collection.Get("a"), kept);
    EXPECT_FALSE(collection.Contains("b"));
}

}  // namespace
}  // namespace QarnFramework
