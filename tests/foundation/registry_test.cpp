/*
 * Registers a small family of sample classes through the QARN macros and asks their classInfo for
 * what was registered. Classes are looked up by name, listed by field, called by method name and
 * argument kinds, and read or written through named members. Some of the classes are registered
 * wrongly on purpose, and their mistakes surface as an Error when the fields are asked for. The
 * last test has several threads ask one class for its name and fields at the same moment.
 */
#include <latch>
#include <thread>

namespace Sample {

enum class Mood : int { Calm, Angry };

class Pet;

class Animal : public Managed {
    QARN_DECLARE(Animal);

public:
    // Pure virtual, so Animal cannot be made: its classInfo.Create() gives a null reference.
    virtual std::string Call(int times) = 0;

    int age = 1;
};

class Keeper : public Managed {
    QARN_DECLARE(Keeper);

public:
    // Filled as the Keeper is made, which is why a Keeper created by name can be asked for its
    // pet's legs at once.
    Ref<Pet> pet = MakeDefault();
};

class Pet : public Animal {
    QARN_DECLARE(Pet);

public:
    std::string Call(int times) override { return "int " + ToString(times); }
    std::string Call(float times) { return "float " + ToString(times); }
    float Scale(float by) const { return 2 * by; }
    static int Twice(int value) { return 2 * value; }
    // Left out of the registration below, so a call by name does not find it although it is
    // public.
    void Secret() {}
    float Weight() const { return weight_; }
    void SetWeight(float weight) { weight_ = weight; }
    int Legs() const { return 4; }

    static inline int count = 0;
    Mood mood = Mood::Calm;
    // Registered under the name "default": the trailing underscore, needed because the bare word
    // is a C++ keyword, is dropped.
    bool default_ = false;
    List<int> foodID;
    Engine::Vector2 home;

private:
    float weight_ = 0;
};

template <class T>
class Cage : public Managed {
    QARN_DECLARE(Cage);

public:
    Ref<T> animal;
};

class Careless : public Keeper {
    QARN_DECLARE(Careless);
};

QARN_CLASS(Animal, Managed) {
    QARN_STORED(age);
}

QARN_CLASS(Keeper, Managed) {
    QARN_STORED(pet);
}

QARN_CLASS(Pet, Animal) {
    // The second number given to Per is what the mark holds as `added`, here 100.
    QARN_STORED_WITH(foodID, Id(7), Per(3, 100));
    QARN_STORED(mood, default_, home);
    // The signature picks one of the two functions named Call, as the bare name would be
    // ambiguous.
    QARN_OVERLOAD(Call, std::string(int));
    QARN_OVERLOAD(Call, std::string(float));
    QARN_METHODS(Scale);
    QARN_STATICS(Twice);
    QARN_PROPERTIES(Weight, Legs);
    QARN_FIELDS(count);
}

QARN_GENERIC_CLASS(Cage, Managed) {
    QARN_STORED(animal);
}
// Instantiates the members of Cage<Pet> here. It has to follow the generic registration, since
// only definitions already seen are instantiated.
template class Cage<Pet>;

// Eight ints, four lists and four vectors make the 16 fields that the thread test counts. No other
// test should ask for them first, or the threads would find them already made.
class Crowd : public Managed {
    QARN_DECLARE(Crowd);

public:
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    List<int> i, j, k, l;
    Engine::Vector2 m, n, o, p;
};

QARN_CLASS(Crowd, Managed) {
    QARN_STORED(a, b, c, d, e, f, g, h);
    QARN_STORED(i, j, k, l, m, n, o, p);
}

QARN_CLASS(Careless, Keeper) {
    // Keeper has already registered `pet`, so it is listed twice for Careless, and Fields()
    // throws.
    QARN_HOLDS(pet);
}

// The heap tells an object's storage by its `Managed` base, which is where the object begins only as its first base.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 0;
};

class TaggedFirst : public Tagged, public Managed {};

class RegisteredTaggedFirst : public Tagged, public Managed {
    QARN_DECLARE(RegisteredTaggedFirst);
};

QARN_CLASS(RegisteredTaggedFirst, Managed) {}

TEST(RegistryTest, RefusesAClassWhoseManagedBaseIsNotItsFirst) {
    // A class without any registration is refused when it is made, a registered one when its
    // fields are asked for.
    EXPECT_THAT([] { Make<TaggedFirst>(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("must name its Managed base first")));
    EXPECT_THAT([] { RegisteredTaggedFirst::classInfo.Fields(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("must name its Managed base first")));
}

TEST(RegistryTest, KnowsClassesByNameAndMakesTheConcreteOnes) {
    EXPECT_EQ(ClassRegistry::Find("Sample.Pet"), &Pet::classInfo);
    // Given a base class, Find takes the name without its namespace, and finds only classes
    // derived from that base: Keeper is no Animal, so the next line gets null.
    EXPECT_EQ(ClassRegistry::Find("Pet", Animal::classInfo), &Pet::classInfo);
    EXPECT_EQ(ClassRegistry::Find("Sample.Keeper", Animal::classInfo), nullptr);
    EXPECT_TRUE(Animal::classInfo.Create().IsNull());
    EXPECT_EQ(As<Keeper>(Keeper::classInfo.Create())->pet->Legs(), 4);
    EXPECT_EQ(Cage<Pet>::classInfo.SimpleName(), "Cage`1");
    EXPECT_EQ(Cage<Pet>::classInfo.GenericArguments(), "Sample.Pet");
}

TEST(RegistryTest, ListsOwnFieldsInDeclarationOrderBeforeInheritedOnes) {
    List<std::string> keys;
    for (const FieldInfo& field : Pet::classInfo.Fields()) {
        keys.Add(std::string(field.name));
    }
    // The order is that of the members in the class, not of the macros: foodID is registered first
    // yet comes after mood and default. The inherited age comes last.
    EXPECT_THAT(keys, testing::ElementsAre("mood", "default", "foodID", "home", "age"));
    EXPECT_EQ(Pet::classInfo.FindField("foodID")->FindMark(FieldMark::Kind::Per)->added, Value(100));
}

TEST(RegistryTest, RefusesAMemberThatIsListedTwice) {
    EXPECT_THROW(Careless::classInfo.Fields(), Error);
}

TEST(RegistryTest, CallsOnlyRegisteredMethodsByNameAndArgumentKinds) {
    auto pet = Make<Pet>();
    const auto call = [&](std::string_view name, const List<Value>& arguments) {
        const MethodInfo* method = Pet::classInfo.FindMethod(name, arguments);
        return method ? method->invoke(pet.Get(), arguments) : Value("not found");
    };
    EXPECT_EQ(call("Call", {2}), Value("int 2"));
    EXPECT_EQ(call("Call", {2.5F}), Value("float 2.5"));
    // An int argument is widened for a float parameter, so 3 gives 6.0. The reverse is refused:
    // Twice is not found for 4.0F.
    EXPECT_EQ(call("Scale", {3}), Value(6.0F));
    EXPECT_EQ(call("Twice", {4}), Value(8));
    EXPECT_EQ(call("Twice", {4.0F}), Value("not found"));
    EXPECT_EQ(call("Secret", {}), Value("not found"));
}

TEST(RegistryTest, ReadsAndWritesMembersByName) {
    auto pet = Make<Pet>();
    // A property, an instance field and a static field are told apart by the two flags, so they
    // must match how the member was registered.
    const auto member = [](std::string_view name, bool isProperty = false, bool isStatic = false) {
        return Pet::classInfo.FindMember(name, isProperty, isStatic);
    };
    member("Weight", true)->set(pet.Get(), 3.5F);
    member("home")->set(pet.Get(), Engine::Vector2(1, 2));
    member("foodID")->set(pet.Get(), List<int>{4, 5});
    // A static member belongs to no object, so null is passed for it.
    member("count", false, true)->set(nullptr, 9);
    EXPECT_EQ(pet->Weight(), 3.5F);
    EXPECT_EQ(member("home")->get(pet.Get()), Value(Engine::Vector2(1, 2)));
    EXPECT_EQ(member("age")->get(pet.Get()), Value(1));
    EXPECT_EQ(Pet::count, 9);

    EXPECT_THROW(member("Legs", true)->set(pet.Get(), 3), Error);
    // One element of the wrong kind refuses the whole list, and the field keeps its earlier 4 and
    // 5.
    EXPECT_THROW(member("foodID")->set(pet.Get(), Value::OfList({1, "two", 3})), Error);
    EXPECT_THAT(pet->foodID, testing::ElementsAre(4, 5));
    EXPECT_EQ(member("weight"), nullptr);
}

// A data file read ahead on another thread may ask for a class's fields at the same moment as the game: both are given
// the one list, and none is made and lost.
TEST(RegistryTest, AClassAskedForByThreadsAtOnceMakesItsNamesAndFieldsOnce) {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<const void*> names(kThreads), fields(kThreads);
    std::vector<std::thread> threads;
    for (int at = 0; at < kThreads; ++at) {
        threads.emplace_back([&, at] {
            // Holds each thread until all eight have arrived, so that their first requests
            // overlap. Each then writes only its own slot, which needs no lock, and the slots are
            // read after the joins.
            start.arrive_and_wait();
            names[static_cast<std::size_t>(at)] = &Crowd::classInfo.FullName();
            fields[static_cast<std::size_t>(at)] = &Crowd::classInfo.Fields();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Addresses are compared, not contents: equal lists made twice would fail here.
    EXPECT_THAT(names, testing::Each(&Crowd::classInfo.FullName()));
    EXPECT_THAT(fields, testing::Each(&Crowd::classInfo.Fields()));
    EXPECT_EQ(Crowd::classInfo.Fields().size(), 16U);
}

}  // namespace Sample
