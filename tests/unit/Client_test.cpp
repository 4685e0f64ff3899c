// The client procedures against a stand-in implementation of TDelphi, made by
// this file's own CreateEx: they must use nothing but what TDelphi declares,
// and ProDelphi2 must release its object however it leaves.
#include "Cextern.h"
#include "ShownBoxes.h"
#include "Test.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

struct Probe
{
    int alive = 0;
    int made = 0;
    bool failInSumString = false;
    bool failInBox = false;
    // What happened to the stand-ins and their boxes, in order.
    std::vector<std::string> calls;
};
Probe probe;

class TStandIn : public TDelphi
{
public:
    TStandIn()
    {
        ++probe.alive;
        ++probe.made;
        probe.calls.emplace_back("made");
    }
    ~TStandIn() override
    {
        --probe.alive;
        probe.calls.emplace_back("released");
    }

    Integer Sum(Integer a, Integer b) override
    {
        probe.calls.push_back("Sum(" + std::to_string(a) + ", " + std::to_string(b) + ")");
        return a * 10 + b;
    }
    Text SumString(Integer a, Integer b) override
    {
        probe.calls.push_back("SumString(" + std::to_string(a) + ", " + std::to_string(b) + ")");
        if (probe.failInSumString)
        {
            throw Exception("SumString failed");
        }
        value = 42;
        return "S";
    }
    // Never asked for: the field is read.
    Integer ReturnValue() override
    {
        probe.calls.emplace_back("ReturnValue");
        return -1;
    }
};

class ClientTest : public testing::Test
{
protected:
    void SetUp() override { probe = Probe{}; }
};

TEST_F(ClientTest, ProDelphi2UsesOnlyTheFactorysObjectAndReleasesIt)
{
    const ShownBoxes boxes([](const ShownBoxes::Box&) {
        EXPECT_EQ(probe.alive, 1) << "the object lives while its box is open";
    });
    ProDelphi2();

    EXPECT_EQ(probe.made, 1);
    EXPECT_EQ(probe.alive, 0);
    ASSERT_EQ(boxes.Calls().size(), 1U);
    // Sum(2, 3) as the stand-in computes it, its text, and the field it stored.
    EXPECT_NE(boxes.Calls()[0].text.find(u": 23\r\rS\r\r"), std::u16string::npos)
        << testing::PrintToString(boxes.Calls()[0].text);
    EXPECT_TRUE(boxes.Calls()[0].text.ends_with(u": 42"));
}

TEST_F(ClientTest, ProDelphi2ReleasesItsObjectWhenAFailurePassesThrough)
{
    const struct
    {
        bool inSumString;
        bool inBox;
        const char* message;
    } cases[] = {{true, false, "SumString failed"}, {false, true, "box failed"}};
    for (const auto& c : cases)
    {
        probe = Probe{};
        probe.failInSumString = c.inSumString;
        const ShownBoxes boxes([&c](const ShownBoxes::Box&) {
            if (c.inBox)
            {
                throw Exception("box failed");
            }
        });
        try
        {
            ProDelphi2();
            ADD_FAILURE() << "the failure did not reach the caller";
        }
        catch (const Exception& e)
        {
            EXPECT_EQ(e.Message().View(), c.message);
        }
        EXPECT_EQ(probe.made, 1);
        EXPECT_EQ(probe.alive, 0) << c.message;
    }
}

// The steps in their order: the object first, Sum, then SumString, whose stored
// field the report reads, then the box; ReturnValue never.
TEST_F(ClientTest, EachProcedureCallsTheObjectInItsOrder)
{
    const struct
    {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> calls;
    } cases[] = {
        {"ProDelphi",
         [] {
             TStandIn obj;
             probe.calls.clear();
             ProDelphi(&obj);
             probe.calls.emplace_back("returned");
         },
         {"Sum(1, 2)", "SumString(100, 200)", "box", "returned", "released"}},
        {"ProDelphi2",
         [] { ProDelphi2(); },
         {"made", "Sum(2, 3)", "SumString(200, 300)", "box", "released"}},
    };
    for (const auto& c : cases)
    {
        probe = Probe{};
        const ShownBoxes boxes([](const ShownBoxes::Box&) { probe.calls.emplace_back("box"); });
        c.run();
        EXPECT_EQ(probe.calls, c.calls) << c.what;
    }
}

TEST_F(ClientTest, ProDelphiBorrowsItsObject)
{
    const ShownBoxes boxes;
    TStandIn obj;
    ProDelphi(&obj);
    EXPECT_EQ(probe.alive, 1);
    ASSERT_EQ(boxes.Calls().size(), 1U);
    EXPECT_NE(boxes.Calls()[0].text.find(u": 12\r\rS\r\r"), std::u16string::npos);
}

// An implementation that leaves out all but Sum.
class TPartial : public TDelphi
{
public:
    Integer Sum(Integer a, Integer b) override { return a + b; }
};

TEST(TDelphi, EachOperationLeftWithoutABodyRaisesAbstractError)
{
    TDelphi base;
    TPartial partial;
    const struct
    {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"TDelphi::Sum", [&base] { base.Sum(1, 2); }},
        {"TDelphi::SumString", [&base] { base.SumString(1, 2); }},
        {"TDelphi::ReturnValue", [&base] { base.ReturnValue(); }},
        {"SumString, left out", [&partial] { partial.SumString(1, 2); }},
        {"ReturnValue, left out", [&partial] { partial.ReturnValue(); }},
    };
    for (const auto& c : cases)
    {
        try
        {
            c.call();
            ADD_FAILURE() << c.what << " returned";
        }
        catch (const EAbstractError& e)
        {
            EXPECT_EQ(e.Message().View(), "Abstract Error") << c.what;
        }
    }
    EXPECT_EQ(partial.Sum(1, 2), 3) << "what a class supplies still runs";
    EXPECT_EQ(base.value, 0);
}

} // namespace

TDelphi* CreateEx()
{
    return new TStandIn;
}
