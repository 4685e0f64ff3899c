// The one failure boundary: whatever the window system calls back runs inside
// it, and a failure there is shown while the program runs on.
#include "FormButtons.h"
#include "OnRecordingBackend.h"
#include "ProbeForm.h"
#include "TForm1.h"
#include "expected/Program.h"
#include "forms/LayoutBinder.h"
#include "text/Cp949.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>

namespace
{

using Box = RecordingBackend::Box;

class Dispatch : public OnRecordingBackend
{
protected:
    void SetUp() override
    {
        OnRecordingBackend::SetUp();
        form_ = Owned<TProbeForm>(new TProbeForm(&application_));
        application_.OpenWindow(*form_);
        forms::BindLayout(*form_, form_->Names(), R"(object Probe: TProbeForm
  object Button1: TButton
    OnClick = Button1Click
  end
end
)",
                          "TPROBEFORM");
    }

    const RecordingBackend::Button& Button() const { return *LastWindow().buttons.at(0); }

    Owned<TProbeForm> form_;
};

TEST_F(Dispatch, AFailingHandlerIsShownAndTheProgramRunsOn)
{
    const struct
    {
        std::function<void()> fail;
        std::string message;
    } cases[] = {
        // Code page 949 bytes reach the box as the text they are.
        {[] { throw Exception("\xBE\xCB\xB8\xB2 failed"); }, "\xBE\xCB\xB8\xB2 failed"},
        {[] { throw std::runtime_error("plain failure"); }, "plain failure"},
        {[] { throw std::bad_alloc(); }, "Out of memory"},
        {[] { throw 42; }, ""},
    };
    for (const auto& c : cases)
    {
        form_->onClick = c.fail;
        const std::size_t before = backend_.Boxes().size();
        RecordingBackend::Click(Button());

        ASSERT_EQ(backend_.Boxes().size(), before + 1);
        EXPECT_EQ(backend_.Boxes().back().kind, Box::kError);
        EXPECT_EQ(backend_.Boxes().back().text, text::DecodeCp949(c.message));
    }

    bool clicked = false;
    form_->onClick = [&clicked] { clicked = true; };
    RecordingBackend::Click(Button());
    EXPECT_TRUE(clicked) << "the window still answers";
}

TEST_F(Dispatch, AFailureWhileTheWindowClosesIsShownToo)
{
    application_.CreateForm(&Form1);
    backend_.onQuit = [] { throw Exception("quit failed"); };
    RecordingBackend::Close(LastWindow());

    ASSERT_EQ(backend_.Boxes().size(), 1U);
    EXPECT_EQ(backend_.Boxes()[0].kind, Box::kError);
    EXPECT_EQ(backend_.Boxes()[0].text, u"quit failed");
}

TEST(NoWindowSystem, FailuresGoWhereThePlatformPutsThem)
{
    RecordingBackend unstarted;
    unstarted.FailToStart("no display");
    TApplication application(unstarted.MakePlatform());
    EXPECT_THROW(application.Initialize(), Exception);
    const Exception failure("no display");
    application.ShowException(&failure);
    EXPECT_FALSE(unstarted.WindowSystemStarted());

    ASSERT_EQ(unstarted.Boxes().size(), 1U);
    EXPECT_EQ(unstarted.Boxes()[0].kind, Box::kReported);
    EXPECT_EQ(unstarted.Boxes()[0].text, u"no display");
}

class MainWindow : public OnRecordingBackend
{
protected:
    void SetUp() override
    {
        OnRecordingBackend::SetUp();
        application_.CreateForm(&Form1);
    }

    // What shows the button a fact describes, found by the name the layout gave it.
    static const RecordingBackend::Button& Button(const expected::Button& fact)
    {
        const TButton* button = ButtonNamed(*Form1, fact.name);
        const RecordingBackend::Button* shown =
            button != nullptr ? RecordingBackend::ShownAs(*button) : nullptr;
        if (shown == nullptr)
        {
            throw std::logic_error("the main window shows no " + std::string(fact.name));
        }
        return *shown;
    }
};

// The facts write each of a report's line breaks as '\n'; the report itself
// breaks its lines with carriage returns.
std::u16string ReportOf(const expected::Button& button)
{
    std::u16string report(button.boxTextUtf16);
    std::replace(report.begin(), report.end(), u'\n', u'\r');
    return report;
}

TEST_F(MainWindow, EachButtonShowsItsReportUnderItsCaption)
{
    ASSERT_EQ(LastWindow().buttons.size(), expected::kButtons.size());
    for (const expected::Button& shows : expected::kButtons)
    {
        // The same again: nothing survives from one click to the next.
        for (int click = 0; click < 2; ++click)
        {
            const std::size_t before = backend_.Boxes().size();
            RecordingBackend::Click(Button(shows));

            ASSERT_EQ(backend_.Boxes().size(), before + 1) << "one click, one box";
            const Box& box = backend_.Boxes().back();
            // The warning box with one OK button and no owner.
            EXPECT_EQ(box.kind, Box::kMessage) << shows.name;
            EXPECT_EQ(box.caption, shows.boxTitleUtf16) << shows.name;
            EXPECT_EQ(box.text, ReportOf(shows)) << shows.name;
        }
    }
}

// A click while a box is open starts a second run inside the first one's box:
// every button's box has the next button's run inside it.
TEST_F(MainWindow, AClickWhileABoxIsOpenRunsOnItsOwn)
{
    ASSERT_EQ(LastWindow().buttons.size(), expected::kButtons.size());
    for (std::size_t first = 0; first < expected::kButtons.size(); ++first)
    {
        const expected::Button& outer = expected::kButtons[first];
        const expected::Button& inner = expected::kButtons[(first + 1) % expected::kButtons.size()];
        const std::size_t before = backend_.Boxes().size();
        bool nested = false;
        backend_.whileBoxOpen = [&nested, &inner](const Box&) {
            if (!nested)
            {
                nested = true;
                RecordingBackend::Click(Button(inner));
            }
        };
        RecordingBackend::Click(Button(outer));

        const std::string pair = std::string(outer.name) + " then " + std::string(inner.name);
        ASSERT_EQ(backend_.Boxes().size(), before + 2) << pair;
        EXPECT_EQ(backend_.Boxes()[before].text, ReportOf(outer)) << pair;
        EXPECT_EQ(backend_.Boxes()[before + 1].text, ReportOf(inner)) << pair;
    }
}

TEST_F(MainWindow, RunShowsTheWindowAndClosingItEndsRun)
{
    backend_.whileRunning = [this] {
        EXPECT_TRUE(LastWindow().visible);
        EXPECT_EQ(backend_.Quits(), 0);
        RecordingBackend::Close(LastWindow());
    };
    application_.Run();

    EXPECT_EQ(backend_.Runs(), 1);
    EXPECT_EQ(backend_.Quits(), 1);
    EXPECT_FALSE(LastWindow().visible);
    EXPECT_TRUE(backend_.Boxes().empty());
}

TEST_F(MainWindow, ClosingAnotherWindowLeavesTheProgramRunning)
{
    TProbeForm other(&application_);
    application_.OpenWindow(other);
    RecordingBackend::Close(LastWindow());
    EXPECT_EQ(backend_.Quits(), 0);
}

} // namespace
