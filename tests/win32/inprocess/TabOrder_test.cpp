// The Win32 backend in this process, handed the form's tab order again and
// again as the layer hands it: after every pass, the dialog manager moves the
// focus through the buttons in the layout's order, as Tab and Shift+Tab do,
// and round them as one group, as the arrow keys do.
#include "Expected.h"
#include "FormInProcess.h"
#include "TForm1.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace
{

using TabOrder = inprocess::FormInProcess;

// The layer's buttons on the form, in the order of expected::kButtons.
std::vector<TButton*> LayerButtons()
{
    std::vector<TButton*> found;
    for (const auto& expected : driver::expected::kButtons)
    {
        for (forms::Component* component : Form1->Components())
        {
            if (auto* button = dynamic_cast<TButton*>(component);
                button != nullptr && button->Name() == expected.name)
            {
                found.push_back(button);
            }
        }
    }
    return found;
}

TEST_F(TabOrder, TheDialogKeysFollowTheLayoutAfterEveryPass)
{
    const std::vector<TButton*> layers = LayerButtons();
    ASSERT_EQ(layers.size(), buttons_.size());
    const std::size_t count = buttons_.size();
    TButton& first = *layers.front();
    const int firstTabOrder = first.TabOrder();
    const struct
    {
        const char* pass;
        std::function<void()> make;
    } passes[] = {
        // Each pass follows those before it.
        {"as the window was made", [] {}},
        // Nothing is out of place, whatever number of passes the window had before: a pass that
        // moves a button anyway turns the order round.
        {"one more pass over buttons already in order",
         [&first, firstTabOrder] { first.SetTabOrder(firstTabOrder); }},
        {"the first button tabbed last, then first again",
         [&first, firstTabOrder, count] {
             first.SetTabOrder(firstTabOrder + static_cast<int>(count));
             first.SetTabOrder(firstTabOrder);
         }},
    };
    for (const auto& pass : passes)
    {
        SCOPED_TRACE(pass.pass);
        pass.make();
        EXPECT_EQ(GetNextDlgTabItem(main_, nullptr, FALSE), buttons_.front())
            << "the first button in tab order is not the layout's first";
        for (std::size_t at = 0; at < count; ++at)
        {
            const HWND next = buttons_[(at + 1) % count];
            const HWND previous = buttons_[(at + count - 1) % count];
            const std::string after(driver::expected::kButtons[at].name);
            EXPECT_EQ(GetNextDlgTabItem(main_, buttons_[at], FALSE), next) << "Tab from " << after;
            EXPECT_EQ(GetNextDlgTabItem(main_, buttons_[at], TRUE), previous)
                << "Shift+Tab from " << after;
            EXPECT_EQ(GetNextDlgGroupItem(main_, buttons_[at], FALSE), next)
                << "Down or Right from " << after;
            EXPECT_EQ(GetNextDlgGroupItem(main_, buttons_[at], TRUE), previous)
                << "Up or Left from " << after;
        }
    }
}

} // namespace
