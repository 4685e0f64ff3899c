#include "Environment.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace
{

// An icon group as the resource compiler stores it.
#pragma pack(push, 2)
struct IconGroupHeader
{
    WORD reserved;
    WORD type;
    WORD count;
};
struct IconGroupEntry
{
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// The program file, opened for its resources only.
class ProgramFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        module_ = LoadLibraryExW(driver::EnvironmentValue(L"CLASSDEMO_PROGRAM").c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override
    {
        if (module_ != nullptr)
        {
            FreeLibrary(module_);
        }
    }

    std::string_view Resource(LPCWSTR name, LPCWSTR type) const
    {
        const HRSRC found = FindResourceW(module_, name, type);
        const HGLOBAL loaded = found == nullptr ? nullptr : LoadResource(module_, found);
        const void* bytes = loaded == nullptr ? nullptr : LockResource(loaded);
        return bytes == nullptr ? std::string_view()
                                : std::string_view(static_cast<const char*>(bytes),
                                                   SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

TEST_F(ProgramFile, CarriesMainIconAsOne32x32ImageIn16Colours)
{
    const std::string_view group = Resource(L"MAINICON", RT_GROUP_ICON);
    ASSERT_EQ(group.size(), sizeof(IconGroupHeader) + sizeof(IconGroupEntry));
    IconGroupHeader header;
    IconGroupEntry entry;
    std::memcpy(&header, group.data(), sizeof header);
    std::memcpy(&entry, group.data() + sizeof header, sizeof entry);
    EXPECT_EQ(header.type, 1);
    ASSERT_EQ(header.count, 1);
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.colourCount, 16);

    // The image itself: a bitmap twice the icon's height, its mask below it.
    const std::string_view image = Resource(MAKEINTRESOURCEW(entry.id), RT_ICON);
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER bitmap;
    std::memcpy(&bitmap, image.data(), sizeof bitmap);
    EXPECT_EQ(bitmap.biWidth, 32);
    EXPECT_EQ(bitmap.biHeight, 64);
    EXPECT_EQ(bitmap.biBitCount, 4);
}

TEST_F(ProgramFile, CarriesTheLayoutTextUnchangedAsTFORM1)
{
    std::ifstream file(driver::EnvironmentValue(L"CLASSDEMO_LAYOUT").c_str(), std::ios::binary);
    ASSERT_TRUE(file) << "the layout file cannot be read";
    const std::string layout{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(layout.empty());
    EXPECT_EQ(Resource(L"TFORM1", RT_RCDATA), layout);
}

TEST_F(ProgramFile, AsksForCommonControls6AndPerMonitorDensity)
{
    const std::string_view manifest = Resource(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    EXPECT_NE(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"),
              std::string_view::npos)
        << manifest;
    EXPECT_NE(manifest.find(">PerMonitorV2<"), std::string_view::npos) << manifest;
    // The program converts every text itself; the system's code page is never changed for it.
    EXPECT_EQ(manifest.find("activeCodePage"), std::string_view::npos) << manifest;
}

TEST_F(ProgramFile, NamesItsProductAndVersion)
{
    const std::string_view info = Resource(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    ASSERT_FALSE(info.empty());
    // VerQueryValueW wants a writable copy of the block.
    std::string copy(info);
    const auto value = [&](const wchar_t* name) {
        void* text = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueW(copy.data(), path.c_str(), &text, &length) || length == 0)
        {
            return std::wstring();
        }
        return std::wstring(static_cast<const wchar_t*>(text));
    };
    EXPECT_EQ(value(L"ProductName"), L"classdemo");
    EXPECT_EQ(value(L"ProductVersion"), L"1.0");
}

} // namespace
