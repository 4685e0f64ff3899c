// The floor no toolkit beats: the program's window, buttons and box drawn by hand on Xlib, with
// Xft for the text, asking fontconfig for the same font. Everything it does, a toolkit must do
// too; whatever a toolkit takes beyond it is the toolkit's own.
#include "FloorLook.h"
#include "IconPixels.h"
#include "MainIconFile.h"

#include <X11/Xatom.h>
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <list>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace
{

using floors::kFontPixels;
using geometry::Rect;

struct Rgb
{
    unsigned r;
    unsigned g;
    unsigned b;
};

// Qt's Fusion palette, so that the floor is the same picture as the programs beside it.
constexpr Rgb kFaceColour{0xEF, 0xEF, 0xEF};
constexpr Rgb kButtonColour{0xF6, 0xF6, 0xF6};
constexpr Rgb kPressedColour{0xD6, 0xD6, 0xD6};
constexpr Rgb kBorderColour{0x9C, 0x9C, 0x9C};
constexpr Rgb kFocusColour{0x30, 0x8C, 0xC6};
constexpr Rgb kWarningColour{0xF0, 0xC0, 0x20};
constexpr Rgb kTextColour{0, 0, 0};

struct Button
{
    Rect area;
    std::string caption;
    bool pressed = false;
};

struct Box
{
    Window window = 0;
    XftDraw* draw = nullptr;
    std::vector<std::string> lines;
    Rect ok;
    int width = 0;
    int height = 0;
    bool okPressed = false;
};

class Floor
{
public:
    Floor(Display* display);
    ~Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    void Run();

private:
    unsigned long Pixel(Rgb colour) const;
    void SetTitle(Window window, const char* title);
    void PrepareTopLevel(Window window, const char* title, Rect place);
    int TextWidth(const char* text) const;
    void DrawText(XftDraw* draw, int x, int baseline, const char* text);
    void DrawButton(Window window, XftDraw* draw, const Rect& area, const char* caption,
                    bool pressed, bool focused);
    void DrawMain();
    void DrawBox(const Box& box);
    void OpenBox(std::size_t button);
    void CloseBox(std::list<Box>::iterator box);
    void Activate(std::size_t button);
    void OnMainEvent(const XEvent& event);
    void OnBoxEvent(std::list<Box>::iterator box, const XEvent& event);

    Display* d_;
    int screen_;
    Window root_;
    Visual* visual_;
    Colormap colormap_;
    GC gc_;
    XftFont* font_ = nullptr;
    XftColor text_{};
    Atom protocols_;
    Atom deleteWindow_;
    Atom netWmName_;
    Atom utf8_;
    Atom netWmPid_;
    Atom netWmIcon_;
    std::vector<unsigned long> icon_;
    Window main_ = 0;
    XftDraw* mainDraw_ = nullptr;
    std::vector<Button> buttons_; // in the order of the program's facts, which Tab follows
    std::size_t focused_ = 0;
    std::list<Box> boxes_;
    bool running_ = true;
};

Floor::Floor(Display* display)
    : d_(display), screen_(DefaultScreen(display)), root_(RootWindow(display, screen_)),
      visual_(DefaultVisual(display, screen_)), colormap_(DefaultColormap(display, screen_)),
      gc_(XCreateGC(display, root_, 0, nullptr)),
      protocols_(XInternAtom(display, "WM_PROTOCOLS", False)),
      deleteWindow_(XInternAtom(display, "WM_DELETE_WINDOW", False)),
      netWmName_(XInternAtom(display, "_NET_WM_NAME", False)),
      utf8_(XInternAtom(display, "UTF8_STRING", False)),
      netWmPid_(XInternAtom(display, "_NET_WM_PID", False)),
      netWmIcon_(XInternAtom(display, "_NET_WM_ICON", False)),
      icon_(floors::IconPixels(floors::kMainIconFile, sizeof floors::kMainIconFile))
{
    for (const auto& button : expected::kButtons)
    {
        buttons_.push_back({button.area, std::string(button.caption)});
    }
    const Rect outer = expected::kMainWindowArea;
    const Rect client{outer.x, outer.y, outer.width - floors::kFrameLeft - floors::kFrameRight,
                      outer.height - floors::kFrameTop - floors::kFrameBottom};
    XSetWindowAttributes attributes{};
    attributes.background_pixel = Pixel(kFaceColour);
    attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask;
    main_ = XCreateWindow(d_, root_, client.x, client.y, static_cast<unsigned>(client.width),
                          static_cast<unsigned>(client.height), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    PrepareTopLevel(main_, std::string(expected::kMainTitle).c_str(), client);
    XMapWindow(d_, main_);
    XFlush(d_);

    // The font is looked up while the window manager frames the window.
    std::string pattern;
    for (const char* family : floors::kFontFamilies)
    {
        pattern += (pattern.empty() ? "" : ",") + std::string(family);
    }
    pattern += ":pixelsize=" + std::to_string(kFontPixels);
    font_ = XftFontOpenName(d_, screen_, pattern.c_str());
    const XRenderColor black{static_cast<unsigned short>(kTextColour.r * 257),
                             static_cast<unsigned short>(kTextColour.g * 257),
                             static_cast<unsigned short>(kTextColour.b * 257), 0xFFFF};
    XftColorAllocValue(d_, visual_, colormap_, &black, &text_);
    mainDraw_ = XftDrawCreate(d_, main_, visual_, colormap_);
}

Floor::~Floor()
{
    while (!boxes_.empty())
    {
        CloseBox(boxes_.begin());
    }
    XftDrawDestroy(mainDraw_);
    XDestroyWindow(d_, main_);
    XftColorFree(d_, visual_, colormap_, &text_);
    if (font_ != nullptr)
    {
        XftFontClose(d_, font_);
    }
    XFreeGC(d_, gc_);
}

unsigned long Floor::Pixel(Rgb colour) const
{
    // A true-colour visual: each channel goes where its mask says.
    const auto place = [](unsigned value, unsigned long mask) {
        return (static_cast<unsigned long>(value) << std::countr_zero(mask)) & mask;
    };
    return place(colour.r, visual_->red_mask) | place(colour.g, visual_->green_mask) |
           place(colour.b, visual_->blue_mask);
}

void Floor::SetTitle(Window window, const char* title)
{
    const auto length = static_cast<int>(std::strlen(title));
    XChangeProperty(d_, window, netWmName_, utf8_, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title), length);
    XChangeProperty(d_, window, XA_WM_NAME, utf8_, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title), length);
}

void Floor::PrepareTopLevel(Window window, const char* title, Rect place)
{
    SetTitle(window, title);
    XSetWMProtocols(d_, window, &deleteWindow_, 1);
    XSizeHints size{};
    size.flags = USPosition | PPosition | PWinGravity;
    size.x = place.x;
    size.y = place.y;
    size.win_gravity = NorthWestGravity;
    XSetWMNormalHints(d_, window, &size);
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(d_, window, &hints);
    char name[] = "xlib-floor";
    XClassHint classHint{name, name};
    XSetClassHint(d_, window, &classHint);
    const long pid = getpid();
    XChangeProperty(d_, window, netWmPid_, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    if (!icon_.empty())
    {
        XChangeProperty(d_, window, netWmIcon_, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(icon_.data()),
                        static_cast<int>(icon_.size()));
    }
}

int Floor::TextWidth(const char* text) const
{
    XGlyphInfo extents{};
    XftTextExtentsUtf8(d_, font_, reinterpret_cast<const FcChar8*>(text),
                       static_cast<int>(std::strlen(text)), &extents);
    return extents.xOff;
}

void Floor::DrawText(XftDraw* draw, int x, int baseline, const char* text)
{
    XftDrawStringUtf8(draw, &text_, font_, x, baseline, reinterpret_cast<const FcChar8*>(text),
                      static_cast<int>(std::strlen(text)));
}

void Floor::DrawButton(Window window, XftDraw* draw, const Rect& area, const char* caption,
                       bool pressed, bool focused)
{
    const auto w = static_cast<unsigned>(area.width - 1);
    const auto h = static_cast<unsigned>(area.height - 1);
    XSetForeground(d_, gc_, Pixel(pressed ? kPressedColour : kButtonColour));
    XFillRectangle(d_, window, gc_, area.x, area.y, w + 1, h + 1);
    XSetForeground(d_, gc_, Pixel(focused ? kFocusColour : kBorderColour));
    XDrawRectangle(d_, window, gc_, area.x, area.y, w, h);
    const int x = area.x + (area.width - TextWidth(caption)) / 2;
    const int baseline =
        area.y + (area.height - font_->ascent - font_->descent) / 2 + font_->ascent;
    DrawText(draw, x, baseline, caption);
}

void Floor::DrawMain()
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
    {
        DrawButton(main_, mainDraw_, buttons_[i].area, buttons_[i].caption.c_str(),
                   buttons_[i].pressed, i == focused_);
    }
}

void Floor::DrawBox(const Box& box)
{
    // The warning sign: a yellow triangle with an exclamation mark.
    XPoint triangle[] = {{28, 12}, {44, 42}, {12, 42}};
    XSetForeground(d_, gc_, Pixel(kWarningColour));
    XFillPolygon(d_, box.window, gc_, triangle, 3, Convex, CoordModeOrigin);
    XSetForeground(d_, gc_, Pixel(kTextColour));
    XFillRectangle(d_, box.window, gc_, 27, 20, 3, 13);
    XFillRectangle(d_, box.window, gc_, 27, 36, 3, 3);
    const int lineHeight = font_->ascent + font_->descent;
    int baseline = 16 + font_->ascent;
    for (const std::string& line : box.lines)
    {
        DrawText(box.draw, 60, baseline, line.c_str());
        baseline += lineHeight;
    }
    DrawButton(box.window, box.draw, box.ok, "OK", box.okPressed, true);
}

void Floor::OpenBox(std::size_t button)
{
    const auto& which = expected::kButtons.at(button);
    Box box;
    for (std::string_view text = which.boxText;;)
    {
        const auto end = text.find('\n');
        box.lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
        {
            break;
        }
        text.remove_prefix(end + 1);
    }
    int widest = 0;
    for (const std::string& line : box.lines)
    {
        widest = std::max(widest, TextWidth(line.c_str()));
    }
    const int lineHeight = font_->ascent + font_->descent;
    box.width = std::max(60 + widest + 24, 200);
    box.height = 16 + static_cast<int>(box.lines.size()) * lineHeight + 16 + 24 + 12;
    box.ok = {box.width - 12 - 80, box.height - 12 - 24, 80, 24};
    const Rect place{(DisplayWidth(d_, screen_) - box.width) / 2,
                     (DisplayHeight(d_, screen_) - box.height) / 2, box.width, box.height};

    XSetWindowAttributes attributes{};
    attributes.background_pixel = Pixel(kFaceColour);
    attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask;
    box.window = XCreateWindow(d_, root_, place.x, place.y, static_cast<unsigned>(box.width),
                               static_cast<unsigned>(box.height), 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    PrepareTopLevel(box.window, std::string(which.boxTitle).c_str(), place);
    box.draw = XftDrawCreate(d_, box.window, visual_, colormap_);
    XMapWindow(d_, box.window);
    boxes_.push_back(box);
}

void Floor::CloseBox(std::list<Box>::iterator box)
{
    XftDrawDestroy(box->draw);
    XDestroyWindow(d_, box->window);
    boxes_.erase(box);
}

void Floor::Activate(std::size_t button)
{
    OpenBox(button);
}

void Floor::OnMainEvent(const XEvent& event)
{
    switch (event.type)
    {
    case Expose:
        if (event.xexpose.count == 0)
        {
            DrawMain();
        }
        break;
    case KeyPress:
    {
        const KeySym key = XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0);
        if (key == XK_space || key == XK_Return || key == XK_KP_Enter)
        {
            Activate(focused_);
        }
        else if (key == XK_Tab || key == XK_ISO_Left_Tab)
        {
            // Shift+Tab goes back, wrapping round as Tab does.
            const bool back = key == XK_ISO_Left_Tab || (event.xkey.state & ShiftMask) != 0;
            focused_ = (focused_ + (back ? buttons_.size() - 1 : 1)) % buttons_.size();
            DrawMain();
        }
        break;
    }
    case ButtonPress:
    case ButtonRelease:
        if (event.xbutton.button != Button1)
        {
            break;
        }
        for (std::size_t i = 0; i < buttons_.size(); ++i)
        {
            Button& b = buttons_[i];
            const bool inside = b.area.Contains({event.xbutton.x, event.xbutton.y});
            if (event.type == ButtonPress && inside)
            {
                b.pressed = true;
                focused_ = i;
                DrawMain();
            }
            else if (event.type == ButtonRelease && b.pressed)
            {
                b.pressed = false;
                DrawMain();
                if (inside)
                {
                    Activate(i);
                }
            }
        }
        break;
    case ClientMessage:
        if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_)
        {
            running_ = false;
        }
        break;
    default:
        break;
    }
}

void Floor::OnBoxEvent(std::list<Box>::iterator box, const XEvent& event)
{
    switch (event.type)
    {
    case Expose:
        if (event.xexpose.count == 0)
        {
            DrawBox(*box);
        }
        break;
    case KeyPress:
    {
        const KeySym key = XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0);
        if (key == XK_space || key == XK_Return || key == XK_KP_Enter || key == XK_Escape)
        {
            CloseBox(box);
        }
        break;
    }
    case ButtonPress:
        if (event.xbutton.button == Button1 && box->ok.Contains({event.xbutton.x, event.xbutton.y}))
        {
            box->okPressed = true;
            DrawBox(*box);
        }
        break;
    case ButtonRelease:
        if (box->okPressed)
        {
            if (box->ok.Contains({event.xbutton.x, event.xbutton.y}))
            {
                CloseBox(box);
                break;
            }
            box->okPressed = false;
            DrawBox(*box);
        }
        break;
    case ClientMessage:
        if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_)
        {
            CloseBox(box);
        }
        break;
    default:
        break;
    }
}

void Floor::Run()
{
    while (running_)
    {
        XEvent event{};
        XNextEvent(d_, &event);
        if (event.xany.window == main_)
        {
            OnMainEvent(event);
            continue;
        }
        const auto box = std::find_if(boxes_.begin(), boxes_.end(),
                                      [&](const Box& b) { return b.window == event.xany.window; });
        if (box != boxes_.end())
        {
            OnBoxEvent(box, event);
        }
    }
}

} // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fprintf(stderr, "xlib-floor: cannot open the display\n");
        return 1;
    }
    {
        Floor floor(display);
        floor.Run();
    }
    XCloseDisplay(display);
    FcFini(); // fontconfig's own state, so that a leak check sees only the floor's
    return 0;
}
