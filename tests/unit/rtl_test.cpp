#include "rtl/Exception.h"
#include "rtl/IntToStr.h"
#include "rtl/ObjectStorage.h"
#include "rtl/TObject.h"
#include "rtl/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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

TEST(Text, AZeroByteOnEitherSideOfAJoinKeepsEveryByteAfterIt)
{
    const std::string_view zeroInside("a\0b", 3);
    const struct
    {
        std::string_view head, tail;
    } cases[] = {
        {zeroInside, "cd"},
        {"cd", zeroInside},
        {zeroInside, zeroInside},
        {"cd", std::string_view("\0", 1)},
    };
    for (const auto& c : cases)
    {
        const std::string whole = std::string(c.head) + std::string(c.tail);
        EXPECT_EQ((Text(c.head) + Text(c.tail)).View(), whole) << "+";
        Text grown(c.head);
        grown += Text(c.tail);
        EXPECT_EQ(grown.View(), whole) << "+=";
    }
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

// Storage that still holds what an earlier user left in it, as reused heap
// memory does; fresh pages from the system would come zeroed anyway.
void* TakeDirty(std::size_t size) noexcept
{
    void* storage = ::operator new(size, std::nothrow);
    if (storage != nullptr)
    {
        std::memset(storage, 0xA5, size);
    }
    return storage;
}

void GiveDirty(void* storage) noexcept
{
    ::operator delete(storage);
}

class FromDirtyStorage
{
public:
    FromDirtyStorage() : previous_(SetObjectStorageSource({TakeDirty, GiveDirty})) {}
    ~FromDirtyStorage() { SetObjectStorageSource(previous_); }
    FromDirtyStorage(const FromDirtyStorage&) = delete;
    FromDirtyStorage& operator=(const FromDirtyStorage&) = delete;

private:
    ObjectStorageSource previous_;
};

TEST(TObject, StorageStartsZeroFilledWhateverItHeldBefore)
{
    const FromDirtyStorage dirty;
    for (const std::size_t size :
         {std::size_t{1}, sizeof(TObject), std::size_t{33}, std::size_t{256}})
    {
        void* storage = TObject::operator new(size);
        const auto* bytes = static_cast<const unsigned char*>(storage);
        EXPECT_EQ(std::basic_string_view<unsigned char>(bytes, size),
                  std::basic_string<unsigned char>(size, 0))
            << size << " bytes";
        TObject::operator delete(storage);
    }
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
