#include "ProgramTest.h"

#include "Environment.h"
#include "Expected.h"

namespace driver
{

void ProgramTest::SetUp()
{
    program_.emplace(EnvironmentValue(L"CLASSDEMO_PROGRAM"));
    main_ = program_->WaitForWindowTitled(nullptr, expected::kMainTitle);
    ASSERT_NE(main_, nullptr) << "the main window did not open";
    for (const expected::Button& button : expected::kButtons)
    {
        buttons_.push_back(
            FindWindowExW(main_, nullptr, L"Button", expected::CaptionOf(button).c_str()));
        ASSERT_NE(buttons_.back(), nullptr) << button.name << " is not on the main window";
    }
}

void ProgramTest::Press(HWND button)
{
    PostMessageW(button, BM_CLICK, 0, 0);
}

HWND ProgramTest::WaitForOneBox() const
{
    const std::vector<HWND> boxes = program_->WaitForWindows(L"#32770", 1);
    if (boxes.empty())
    {
        ADD_FAILURE() << "no message box opened";
        return nullptr;
    }
    EXPECT_EQ(GetWindow(boxes.front(), GW_OWNER), nullptr) << "the box has an owner";
    return boxes.front();
}

bool ProgramTest::WaitForNoBox() const
{
    return WaitUntil([&] { return program_->Windows(L"#32770").empty(); });
}

void ProgramTest::PressOk(HWND box)
{
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

HWND ProgramTest::BoxCaptioned(const std::vector<HWND>& boxes, const std::wstring& caption)
{
    for (HWND box : boxes)
    {
        if (WindowText(box) == caption)
        {
            return box;
        }
    }
    return nullptr;
}

} // namespace driver
