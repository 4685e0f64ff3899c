#include "Environment.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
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
    // Windows 10 1703 on reads the first, 1607 the second; 8.1 reads dpiAware as
    // per monitor, and 7 and 8 as the system's density.
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor<"), std::string_view::npos) << manifest;
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string_view::npos) << manifest;
    // The program converts every text itself; the system's code page is never changed for it.
    EXPECT_EQ(manifest.find("activeCodePage"), std::string_view::npos) << manifest;
}

// Started with the rights of the user who starts it, never asking for more, and
// on every Windows from 7 on without the compatibility shims of an older program.
TEST_F(ProgramFile, RunsAsItsInvokerOnWindows7AndLater)
{
    const std::string_view manifest = Resource(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="asInvoker")"),
              std::string_view::npos)
        << manifest;
    const struct
    {
        const char* windows;
        const char* id;
    } supported[] = {
        {"7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
        {"8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
        {"8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
        {"10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
    };
    std::size_t named = 0;
    for (std::size_t at = manifest.find("<supportedOS "); at != std::string_view::npos;
         at = manifest.find("<supportedOS ", at + 1))
    {
        ++named;
    }
    EXPECT_EQ(named, std::size(supported)) << manifest;
    for (const auto& [windows, id] : supported)
    {
        EXPECT_NE(manifest.find(std::string(R"(<supportedOS Id=")") + id + R"("/>)"),
                  std::string_view::npos)
            << "Windows " << windows << " is not named";
    }
}

// What Explorer's Details tab shows: the one version, and the licence's holder
// as the company and in the copyright.
TEST_F(ProgramFile, NamesItsProductVersionCompanyAndCopyright)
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
    const std::wstring holder = L"The classdemo developers";
    const struct
    {
        const wchar_t* name;
        std::wstring value;
    } values[] = {
        {L"CompanyName", holder},
        {L"LegalCopyright", CLASSDEMO_COPYRIGHT},
        // The name that the Start menu, "Apps and features" and the installer give it too.
        {L"ProductName", L"Class Demo"},
        {L"FileDescription", L"Class Demo"},
        {L"ProductVersion", CLASSDEMO_VERSION},
        {L"FileVersion", CLASSDEMO_VERSION},
        {L"InternalName", L"classdemo"},
        {L"OriginalFilename", L"classdemo.exe"},
    };
    for (const auto& [name, expected] : values)
    {
        EXPECT_EQ(value(name), expected) << name;
    }
    const std::wstring copyright = value(L"LegalCopyright");
    EXPECT_TRUE(copyright.starts_with(L"Copyright (c) ") && copyright.ends_with(L" " + holder))
        << copyright;

    // The four numbers that Windows compares: the same version, zeros after it.
    void* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(copy.data(), L"\\", &fixed, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto& numbers = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
    std::wstring version;
    for (const WORD part : {HIWORD(numbers.dwFileVersionMS), LOWORD(numbers.dwFileVersionMS),
                            HIWORD(numbers.dwFileVersionLS), LOWORD(numbers.dwFileVersionLS)})
    {
        version += (version.empty() ? L"" : L".") + std::to_wstring(part);
    }
    std::wstring padded = CLASSDEMO_VERSION;
    while (std::count(padded.begin(), padded.end(), L'.') < 3)
    {
        padded += L".0";
    }
    EXPECT_EQ(version, padded);
    EXPECT_EQ(numbers.dwProductVersionMS, numbers.dwFileVersionMS);
    EXPECT_EQ(numbers.dwProductVersionLS, numbers.dwFileVersionLS);
}

} // namespace
