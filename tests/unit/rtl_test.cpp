#include "rtl/Exception.h"
#include "rtl/IntToStr.h"
#include "rtl/TObject.h"
#include "rtl/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace
{

constexpr Integer kMax = std::numeric_limits<Integer>::max();
constexpr Integer kMin = std::numeric_limits<Integer>::min();

TEST(IntToStr, FormatsLikePrintfPercentI)
{
    const struct
    {
        Integer value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {300, "300"},
        {1000000, "1000000"},
        {1073741824, "1073741824"},
        {kMax, "2147483647"},
        {kMin, "-2147483648"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IntToStr(c.value).View(), c.text) << c.value;
    }
}

TEST(WrapAdd, WrapsModuloTwoToTheThirtyTwo)
{
    const struct
    {
        Integer a, b, sum;
    } cases[] = {
        {1, 2, 3},        {-3, -4, -7},    {kMax, 1, kMin},
        {kMin, -1, kMax}, {kMin, kMin, 0}, {1 << 30, 1 << 30, kMin},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(WrapAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
}

TEST(Text, IsEmptyByDefaultAndJoinsByteForByte)
{
    EXPECT_TRUE(Text().IsEmpty());
    EXPECT_EQ(Text().c_str(), std::string_view());

    // Bytes above 0x7F and an inner zero byte pass through unchanged.
    const Text head(std::string_view("\xBE\xCB\0x", 4));
    const Text joined = head + "\xB8\xB2" + Text("\r");
    EXPECT_EQ(joined.Length(), 7U);
    EXPECT_EQ(joined.View(), std::string_view("\xBE\xCB\0x\xB8\xB2\r", 7));
    EXPECT_EQ(head.Length(), 4U) << "joining must not change its operands";
}

struct Counted : TObject
{
    explicit Counted(int& destroyed) : destroyedCount(destroyed) {}
    ~Counted() override { ++destroyedCount; }
    int& destroyedCount;
};

TEST(Free, DestroysThroughTheVirtualDestructorAndIgnoresNull)
{
    Free(nullptr);

    int destroyed = 0;
    TObject* obj = new Counted(destroyed);
    Free(obj);
    EXPECT_EQ(destroyed, 1);

    {
        const Owned<TObject> owned(new Counted(destroyed));
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(TObject, StorageStartsZeroFilled)
{
    constexpr std::size_t size = 256;
    void* storage = TObject::operator new(size);
    const auto* bytes = static_cast<const unsigned char*>(storage);
    EXPECT_EQ(std::basic_string_view<unsigned char>(bytes, size),
              std::basic_string<unsigned char>(size, 0));
    TObject::operator delete(storage);
}

TEST(TObject, RunningOutOfMemoryRaisesEOutOfMemory)
{
    try
    {
        void* storage = TObject::operator new(std::numeric_limits<std::size_t>::max() / 2);
        TObject::operator delete(storage);
        FAIL() << "an impossible allocation succeeded";
    }
    catch (const ENoMemory& e)
    {
        EXPECT_EQ(e.Message().View(), "Out of memory");
    }
}

TEST(Exception, CarriesItsMessageAsBothMessageAndWhat)
{
    const Exception plain("\xC0\xCC\xB0\xC7 failed");
    EXPECT_EQ(plain.Message().View(), "\xC0\xCC\xB0\xC7 failed");
    EXPECT_STREQ(plain.what(), "\xC0\xCC\xB0\xC7 failed");

    const EAbstractError abstract;
    const Exception& asException = abstract;
    EXPECT_EQ(asException.Message().View(), "Abstract Error");
    EXPECT_NE(dynamic_cast<const std::exception*>(&asException), nullptr);
}

} // namespace
