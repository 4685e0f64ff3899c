// The layer's MessageBoxA shows the one box the program asks for, and refuses
// every other rather than show it as something it is not.
#include "ShownBoxes.h"
#include "forms/MessageBox.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{

TEST(MessageBoxA, ShowsAWarningWithNoOwnerAndAnswersOk)
{
    const ShownBoxes boxes;
    EXPECT_EQ(MessageBoxA(nullptr, "line\rnext", "Title", MB_OK | MB_ICONWARNING), 1);

    ASSERT_EQ(boxes.Calls().size(), 1U);
    EXPECT_EQ(boxes.Calls()[0].kind, ShownBoxes::Box::kMessage);
    EXPECT_EQ(boxes.Calls()[0].text, u"line\rnext");
    EXPECT_EQ(boxes.Calls()[0].caption, u"Title");
}

TEST(MessageBoxA, RefusesEveryOtherStyleByItsValueAndShowsNothing)
{
    const struct
    {
        UINT style;
        const char* written;
    } cases[] = {
        {MB_OK, "0x00000000"},                    // no icon
        {MB_ICONWARNING | 0x1000U, "0x00001030"}, // system modal
        {MB_ICONWARNING | 0x4U, "0x00000034"},    // yes and no
        {0x10U, "0x00000010"},                    // the error icon
        {0x40U, "0x00000040"},                    // the information icon
        {0xFFFFFFFFU, "0xFFFFFFFF"},
    };
    for (const auto& c : cases)
    {
        const ShownBoxes boxes;
        try
        {
            MessageBoxA(nullptr, "text", "caption", c.style);
            ADD_FAILURE() << c.written << " was shown";
        }
        catch (const Exception& e)
        {
            EXPECT_EQ(std::string(e.Message().View()),
                      std::string("MessageBoxA cannot show the style ") + c.written +
                          ": it shows MB_OK | MB_ICONWARNING (0x00000030) alone.");
        }
        EXPECT_TRUE(boxes.Calls().empty()) << c.written;
    }
}

TEST(MessageBoxA, RefusesABoxOwnedByAWindow)
{
    const ShownBoxes boxes;
    // Never a window: the layer gives the program no window handles.
    const auto owner = reinterpret_cast<HWND>(std::uintptr_t{16});
    try
    {
        MessageBoxA(owner, "text", "caption", MB_OK | MB_ICONWARNING);
        ADD_FAILURE() << "an owned box was shown";
    }
    catch (const Exception& e)
    {
        EXPECT_EQ(std::string(e.Message().View()),
                  "MessageBoxA cannot show a box owned by a window: it shows boxes with no "
                  "owner alone.");
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

} // namespace
