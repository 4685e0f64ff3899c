// Laying a form out from its layout text, on a backend that records what the
// window system would show.
#include "FormButtons.h"
#include "OnRecordingBackend.h"
#include "ProbeForm.h"
#include "TForm1.h"
#include "expected/Program.h"
#include "forms/EFormError.h"
#include "forms/LayoutBinder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Layout = OnRecordingBackend;

forms::Bounds BoundsOf(const geometry::Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}

// A rectangle of the layout at 96 pixels per inch, on a screen of this density: each of its
// numbers scaled and rounded half up, as the layer rounds these positive ones.
constexpr forms::Bounds ScaledArea(const geometry::Rect& r, int pixelsPerInch)
{
    const auto scaled = [pixelsPerInch](int v) { return (v * pixelsPerInch * 2 + 96) / 192; };
    return {scaled(r.x), scaled(r.y), scaled(r.width), scaled(r.height)};
}
// As the layout's second button shows the rounding: 697.5 and 37.5 go up, 581.25 and 31.25 down.
static_assert(ScaledArea({40, 88, 465, 25}, 144) == forms::Bounds{60, 132, 698, 38});
static_assert(ScaledArea({40, 88, 465, 25}, 120) == forms::Bounds{50, 110, 581, 31});
static_assert(ScaledArea({40, 40, 465, 25}, 192) == forms::Bounds{80, 80, 930, 50});

void Bind(TProbeForm& form, const char* layout)
{
    forms::BindLayout(form, form.Names(), layout, "TPROBEFORM");
}

TEST_F(Layout, TheProgramsWindowIsWhatItsLayoutSays)
{
    application_.CreateForm(&Form1);
    const RecordingBackend::Window& window = LastWindow();

    EXPECT_EQ(window.bounds, BoundsOf(expected::kMainWindowArea));
    EXPECT_EQ(window.boundsHanded, 1) << "the window is made with its rectangle, handed over once";
    EXPECT_EQ(window.caption, std::u16string(expected::kMainTitleUtf16));
    EXPECT_EQ(window.color, forms::Color{forms::SystemColor::ButtonFace});
    EXPECT_EQ(Form1->Font(), (forms::Font{u"굴림", -12, forms::SystemColor::WindowText, 0}));
    const forms::backend::Typeface font{{u"굴림"}, 12, 0, forms::SystemColor::WindowText};
    EXPECT_EQ(window.font, font);
    ASSERT_EQ(window.buttons.size(), expected::kButtons.size());
    ASSERT_EQ(Form1->Children().size(), expected::kButtons.size());
    // The layout's buttons are the form's fields, in the order placed.
    for (const auto& [name, field] :
         {std::pair{"Button1", Form1->Button1}, std::pair{"Button2", Form1->Button2}})
    {
        EXPECT_EQ(ButtonNamed(*Form1, name), field) << name;
    }
    std::vector<const RecordingBackend::Button*> inOrder;
    for (std::size_t i = 0; i < expected::kButtons.size(); ++i)
    {
        const expected::Button& shows = expected::kButtons[i];
        const RecordingBackend::Button& shown = *window.buttons[i];
        const auto* button = dynamic_cast<const TButton*>(Form1->Children().at(i));
        ASSERT_NE(button, nullptr) << shows.name;
        EXPECT_EQ(button->Name(), shows.name);
        EXPECT_EQ(button->Caption(), shows.captionUtf16) << shows.name;
        EXPECT_EQ(shown.bounds, BoundsOf(shows.area)) << shows.name;
        EXPECT_EQ(shown.boundsHanded, 1) << shows.name;
        EXPECT_EQ(shown.caption, shows.captionUtf16) << shows.name;
        EXPECT_EQ(shown.font, font) << "buttons take the window's font";
        inOrder.push_back(&shown);
    }
    EXPECT_EQ(window.tabOrder, inOrder);
    EXPECT_FALSE(window.visible) << "a form shows only when asked";
}

// A button placed on a window that is already open takes its place in the tab order at once,
// whether or not it is given a tab order of its own afterwards.
TEST_F(Layout, TabOrderFollowsTheLayoutNotThePlacing)
{
    const struct
    {
        const char* what;
        std::optional<int> secondTabOrder;
        std::vector<std::size_t> expectedOrder; // indices into the window's buttons
    } cases[] = {
        {"the button placed second, tabbed first", 0, {1, 0}},
        {"the button placed second, with no tab order", std::nullopt, {0, 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TProbeForm form(&application_);
        application_.OpenWindow(form);
        forms::BindLayout(form, form.Names(), R"(object P: TProbeForm
  object Button1: TButton
    TabOrder = 1
  end
end
)",
                          "TPROBEFORM");
        auto* second = new TButton(&form);
        second->SetParent(&form);
        if (c.secondTabOrder)
        {
            second->SetTabOrder(*c.secondTabOrder);
        }

        const RecordingBackend::Window& window = LastWindow();
        ASSERT_EQ(window.buttons.size(), 2U);
        std::vector<const RecordingBackend::Button*> expected;
        for (const std::size_t index : c.expectedOrder)
        {
            expected.push_back(window.buttons[index].get());
        }
        EXPECT_EQ(window.tabOrder, expected);
    }
}

TEST_F(Layout, NamesBindWhateverTheirCase)
{
    TProbeForm form(&application_);
    application_.OpenWindow(form);
    Bind(form, R"(OBJECT p: tprobeform
  caption = 'x'
  font.height = -20
  font.charset = hangeul_charset
  color = CLWINDOW
  oldcreateorder = false
  object button1: tbutton
    onclick = button1click
  END
end
)");
    EXPECT_EQ(form.Caption(), u"x");
    EXPECT_EQ(form.Font().Height, -20);
    EXPECT_EQ(form.Color(), forms::Color{forms::SystemColor::Window});
    ASSERT_NE(form.Button1, nullptr) << "the field is found whatever the case";
    bool clicked = false;
    form.onClick = [&clicked] { clicked = true; };
    RecordingBackend::Click(*LastWindow().buttons.at(0));
    EXPECT_TRUE(clicked) << "the handler is found whatever the case";
}

TEST_F(Layout, EachMistakeNamesItsLine)
{
    const struct
    {
        const char* layout;
        int line;
        const char* problem;
    } cases[] = {
        {"object P: TProbeForm\n  Colour = clBtnFace\nend\n", 2, "no property Colour"},
        {"object P: TProbeForm\n  Color = clPurple\nend\n", 2, "clPurple is not a colour"},
        {"object P: TProbeForm\n  Font.Charset = OEM_CHARSET\nend\n", 2,
         "OEM_CHARSET is not a character set"},
        {"object P: TProbeForm\n  Left = 'ten'\nend\n", 2, "Left takes a number"},
        {"object P: TProbeForm\n  OldCreateOrder = Maybe\nend\n", 2, "True or False"},
        {"object P: TProbeForm\n  Font.Style = [fsBlink]\nend\n", 2, "fsBlink"},
        {"object P: TProbeForm\n  PixelsPerInch = 0\nend\n", 2, "above zero"},
        {"object P: TForm2\nend\n", 1, "not TProbeForm"},
        {"object P: TProbeForm\n\n  object Button1: TLabel\n  end\nend\n", 3, "TLabel"},
        {"object P: TProbeForm\n  object Button3: TButton\n  end\nend\n", 2, "no field Button3"},
        {"object P: TProbeForm\n  object Button1: TButton\n    OnClick = Nope\n  end\nend\n", 3,
         "no handler Nope"},
        {"object P: TProbeForm\n  object Button1: TButton\n    Default = True\n  end\nend\n", 3,
         "no property Default"},
        {"object P: TProbeForm\n  object Button1: TButton\n  end\n  object Button1: TButton\n"
         "  end\nend\n",
         4, "used twice"},
        // The same name in another case is still the same name.
        {"object P: TProbeForm\n  object Button1: TButton\n  end\n  object BUTTON1: TButton\n"
         "  end\nend\n",
         4, "used twice"},
        {"object P: TProbeForm\n  Left 10\nend\n", 2, "="},
    };
    for (const auto& c : cases)
    {
        TProbeForm form(&application_);
        application_.OpenWindow(form);
        try
        {
            Bind(form, c.layout);
            ADD_FAILURE() << "accepted:\n" << c.layout;
        }
        catch (const forms::EFormError& e)
        {
            const std::string message(e.Message().View());
            EXPECT_EQ(e.Line(), c.line) << message;
            EXPECT_NE(message.find("TPROBEFORM"), std::string::npos) << message;
            EXPECT_NE(message.find("line " + std::to_string(c.line)), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST_F(Layout, ALayoutStoredAtAnotherDensityIsScaledToTheScreen)
{
    TProbeForm form(&application_);
    application_.OpenWindow(form);
    const RecordingBackend::Window& window = LastWindow();
    const int handedWhenOpened = window.boundsHanded;
    Bind(form, R"(object P: TProbeForm
  Left = 210
  Top = 111
  Width = 614
  Height = 192
  Font.Height = -12
  PixelsPerInch = 96
  object Button1: TButton
    Left = 40
    Top = 88
    Width = 465
    Height = 25
  end
end
)");
    // An open window is handed each rectangle once its layout is read, not a side at a time.
    EXPECT_EQ(window.boundsHanded, handedWhenOpened + 1);
    ASSERT_EQ(window.buttons.size(), 1U);
    EXPECT_EQ(window.buttons[0]->boundsHanded, 1);
    // As the application does once the layout is read, for the screen the window opens on.
    form.ScaleTo(144);
    // Positions on the screen stay; sizes and everything inside grow by half.
    EXPECT_EQ(form.BoundsRect(), (forms::Bounds{210, 111, 921, 288}));
    EXPECT_EQ(form.Button1->BoundsRect(), (forms::Bounds{60, 132, 698, 38}));
    EXPECT_EQ(form.Font().Height, -18);
    EXPECT_EQ(window.bounds, form.BoundsRect()) << "the window system is told the scaled size";
    EXPECT_EQ(window.boundsHanded, handedWhenOpened + 2);
    EXPECT_EQ(window.buttons[0]->bounds, form.Button1->BoundsRect());
    EXPECT_EQ(window.buttons[0]->boundsHanded, 2);
    EXPECT_EQ(window.font.pixelSize, 18);
}

// Each change of density lays the window out again from its stored layout:
// nothing drifts however often it moves, and the buttons follow the font.
TEST_F(Layout, ADensityChangeScalesFromTheStoredLayout)
{
    application_.CreateForm(&Form1);
    RecordingBackend::Window& window = LastWindow();
    // The window keeps its place on the screen and scales its size, as each button does.
    const auto windowAt = [](int pixelsPerInch) {
        const geometry::Rect& stored = expected::kMainWindowArea;
        const forms::Bounds scaled = ScaledArea(stored, pixelsPerInch);
        return forms::Bounds{stored.x, stored.y, scaled.width, scaled.height};
    };
    const int storedFontHeight = Form1->Font().Height;
    const struct
    {
        int pixelsPerInch;
        int fontHeight;
    } steps[] = {
        {144, -18},
        // At the density the layout is stored at, its own rectangles.
        {96, storedFontHeight},
        // Sizes times 1.25 round; going on from here must not add up.
        {120, -15},
        {144, -18},
        {192, -24},
        {96, storedFontHeight},
    };
    ASSERT_EQ(window.buttons.size(), expected::kButtons.size());
    for (const auto& step : steps)
    {
        // Each change hands the window and each button one rectangle.
        const int windowHanded = window.boundsHanded;
        std::vector<int> buttonsHanded;
        for (const auto& shown : window.buttons)
        {
            buttonsHanded.push_back(shown->boundsHanded);
        }
        RecordingBackend::ChangeDensity(window, step.pixelsPerInch);
        const std::string at = std::to_string(step.pixelsPerInch) + " dpi";
        EXPECT_EQ(window.bounds, windowAt(step.pixelsPerInch)) << at;
        EXPECT_EQ(window.boundsHanded, windowHanded + 1) << at;
        for (std::size_t i = 0; i < window.buttons.size(); ++i)
        {
            EXPECT_EQ(window.buttons[i]->boundsHanded, buttonsHanded[i] + 1) << at;
        }
        EXPECT_EQ(Form1->BoundsRect(), window.bounds) << at << ": the layer agrees";
        for (const expected::Button& button : expected::kButtons)
        {
            const TButton* layers = ButtonNamed(*Form1, button.name);
            ASSERT_NE(layers, nullptr) << button.name;
            const RecordingBackend::Button* shown = RecordingBackend::ShownAs(*layers);
            ASSERT_NE(shown, nullptr) << button.name;
            const forms::Bounds scaled = ScaledArea(button.area, step.pixelsPerInch);
            EXPECT_EQ(shown->bounds, scaled) << at << ", " << button.name;
            EXPECT_EQ(layers->BoundsRect(), scaled) << at << ", " << button.name;
            EXPECT_EQ(shown->font.pixelSize, -step.fontHeight) << at << ", " << button.name;
        }
        EXPECT_EQ(Form1->Font().Height, step.fontHeight) << at;
        EXPECT_EQ(window.font.pixelSize, -step.fontHeight) << at;
        EXPECT_EQ(Form1->PixelsPerInch(), step.pixelsPerInch) << at;
    }
}

// A button and its form: either may go first, and the one left never reaches
// what went with the other.
TEST_F(Layout, AButtonAndItsFormMayEachGoFirst)
{
    {
        TProbeForm form(&application_);
        application_.OpenWindow(form);
        auto* first = new TButton(&form);
        first->SetParent(&form);
        auto* second = new TButton(&form);
        second->SetParent(&form);
        const RecordingBackend::Window& window = LastWindow();
        Free(first);
        EXPECT_FALSE(window.buttons.at(0)->alive) << "its peer goes with it";
        EXPECT_EQ(form.Children(), (std::vector<forms::Widget*>{second}));
        form.ScaleTo(192);
        EXPECT_EQ(window.buttons.at(1)->bounds, (forms::Bounds{0, 0, 150, 50}));
    }
    TButton elsewhere(nullptr);
    const RecordingBackend::Button* shown = nullptr;
    {
        TProbeForm form(&application_);
        application_.OpenWindow(form);
        elsewhere.SetParent(&form);
        shown = LastWindow().buttons.at(0).get();
        EXPECT_EQ(elsewhere.Parent(), &form);
    }
    EXPECT_EQ(elsewhere.Parent(), nullptr);
    EXPECT_EQ(elsewhere.Peer(), nullptr);
    EXPECT_FALSE(shown->alive);
    elsewhere.SetCaption(u"still usable");
    elsewhere.SetTabOrder(3);
}

// The layer resolves the stored font once: a backend gets the height in pixels,
// whichever convention stored it, the stored face as stored, the style and the colour.
TEST_F(Layout, TheStoredFontReachesTheWindowSystemInPixels)
{
    const struct
    {
        const char* settings;
        forms::backend::Typeface typeface;
    } cases[] = {
        {"Font.Height = -14\n  Font.Name = 'Arial'",
         {{u"Arial"}, 14, 0, forms::SystemColor::WindowText}},
        {"Font.Height = 14\n  Font.Name = 'Arial'",
         {{u"Arial"}, 14, 0, forms::SystemColor::WindowText}},
        {"Font.Height = 0\n  Font.Name = 'Arial'",
         {{u"Arial"}, 1, 0, forms::SystemColor::WindowText}},
        {"Font.Height = -2147483648\n  Font.Name = 'Arial'",
         {{u"Arial"}, 2147483647, 0, forms::SystemColor::WindowText}},
        {"Font.Name = 'GULIM'\n  Font.Style = [fsBold, fsItalic]\n  Font.Color = clWhite",
         {{u"GULIM"},
          11,
          static_cast<std::uint8_t>(forms::kBold | forms::kItalic),
          forms::Rgb{255, 255, 255}}},
    };
    for (const auto& c : cases)
    {
        TProbeForm form(&application_);
        application_.OpenWindow(form);
        const std::string layout = std::string("object P: TProbeForm\n  ") + c.settings +
                                   "\n  object Button1: TButton\n  end\nend\n";
        Bind(form, layout.c_str());
        EXPECT_EQ(LastWindow().font, c.typeface) << c.settings;
        EXPECT_EQ(LastWindow().buttons.at(0)->font, c.typeface) << c.settings;
    }
}

TEST_F(Layout, AFormWhoseLayoutIsNotBuiltInSaysSo)
{
    try
    {
        TProbeForm* form = nullptr;
        application_.CreateForm(&form);
        ADD_FAILURE() << "a form without a layout was made";
    }
    catch (const Exception& e)
    {
        EXPECT_NE(std::string(e.Message().View()).find("TPROBEFORM"), std::string::npos);
    }
}

} // namespace
