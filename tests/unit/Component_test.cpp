#include "forms/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class TLogged : public forms::Component
{
public:
    TLogged(forms::Component* owner, std::string name, std::vector<std::string>& log)
        : forms::Component(owner), log_(log)
    {
        SetName(std::move(name));
    }
    ~TLogged() override { log_.push_back(Name()); }

private:
    std::vector<std::string>& log_;
};

TEST(Component, AnOwnerDestroysWhatItOwnsNewestFirst)
{
    std::vector<std::string> destroyed;
    {
        TLogged owner(nullptr, "owner", destroyed);
        new TLogged(&owner, "first", destroyed);
        auto* second = new TLogged(&owner, "second", destroyed);
        new TLogged(second, "grandchild", destroyed);
        EXPECT_EQ(owner.Components().size(), 2U);
    }
    // Each logs as its own destructor starts, before its base lets go of what it owns.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"owner", "second", "grandchild", "first"}));
}

TEST(Component, OneDestroyedOnItsOwnLeavesItsOwner)
{
    std::vector<std::string> destroyed;
    TLogged owner(nullptr, "owner", destroyed);
    auto* child = new TLogged(&owner, "child", destroyed);
    Free(child);
    EXPECT_TRUE(owner.Components().empty());
    EXPECT_EQ(destroyed, std::vector<std::string>{"child"});
}

} // namespace
