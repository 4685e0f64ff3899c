#include "Hex.h"
#include "TEx.h"
#include "expected/Cp949Texts.h"
#include "rtl/IntToStr.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{

constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

TEST(TEx, StartsWithValueZero)
{
    const Owned<TDelphi> obj(CreateEx());
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->value, 0);
    EXPECT_EQ(obj->ReturnValue(), 0);
    EXPECT_NE(dynamic_cast<TEx*>(obj.get()), nullptr);
}

TEST(TEx, SumAddsWithWrapAndLeavesValueAlone)
{
    const struct
    {
        Integer a, b, sum;
    } cases[] = {{1, 2, 3}, {2, 3, 5}, {-3, -4, -7}, {kMax, 1, kMin}, {kMin, -1, kMax}};
    TEx obj;
    for (const auto& c : cases)
    {
        EXPECT_EQ(obj.Sum(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
    EXPECT_EQ(obj.value, 0);
}

TEST(TEx, SumStringLabelsTheSumAndStoresItsDouble)
{
    const struct
    {
        Integer a, b;
        const char* digits;
        Integer value;
    } cases[] = {
        {100, 200, "300", 600},      {200, 300, "500", 1000},
        {-3, -4, "-7", -14},         {1 << 30, 0, "1073741824", kMin}, // the doubling wraps
        {kMax, 1, "-2147483648", 0},                                   // so does the sum
    };
    for (const auto& c : cases)
    {
        TEx obj;
        const Text text = obj.SumString(c.a, c.b);
        EXPECT_EQ(Hex(text.View()), std::string(cp949::kSumStringPrefix) + Hex(c.digits))
            << c.a << ", " << c.b;
        EXPECT_EQ(obj.value, c.value);
        EXPECT_EQ(obj.ReturnValue(), c.value);
    }
}

TEST(TEx, SumBetweenTwoSumStringsKeepsTheLastStoredValue)
{
    TEx obj;
    obj.SumString(100, 200);
    EXPECT_EQ(obj.Sum(7, 8), 15);
    EXPECT_EQ(obj.value, 600);
    obj.SumString(200, 300);
    EXPECT_EQ(obj.Sum(1, 1), 2);
    EXPECT_EQ(obj.ReturnValue(), 1000);
}

} // namespace
