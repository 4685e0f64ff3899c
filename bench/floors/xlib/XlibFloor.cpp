// The floor no toolkit beats: the program's window, buttons and box drawn by hand on Xlib, with
// Xft for the text, asking fontconfig for the same font. Everything it does, a toolkit must do
// too; whatever a toolkit takes beyond it is the toolkit's own.
#include "FloorTexts.h"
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
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using floors::fontPixels;
using xdrive::Rect;

struct Rgb
{
    unsigned r;
    unsigned g;
    unsigned b;
};

// Qt's Fusion palette, so that the floor is the same picture as the programs beside it.
constexpr Rgb faceColour{0xEF, 0xEF, 0xEF};
constexpr Rgb buttonColour{0xF6, 0xF6, 0xF6};
constexpr Rgb pressedColour{0xD6, 0xD6, 0xD6};
constexpr Rgb borderColour{0x9C, 0x9C, 0x9C};
constexpr Rgb focusColour{0x30, 0x8C, 0xC6};
constexpr Rgb warningColour{0xF0, 0xC0, 0x20};
constexpr Rgb textColour{0, 0, 0};

struct Button
{
    Rect area;
    const char* caption;
    bool pressed = false;
};

struct Box
{
    Window window = 0;
    XftDraw* draw = nullptr;
    std::span<const char* const> lines;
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

    void run();

private:
    unsigned long pixel(Rgb colour) const;
    void setTitle(Window window, const char* title);
    void prepareTopLevel(Window window, const char* title, Rect place);
    int textWidth(const char* text) const;
    void drawText(XftDraw* draw, int x, int baseline, const char* text);
    void drawButton(Window window, XftDraw* draw, const Rect& area, const char* caption,
                    bool pressed, bool focused);
    void drawMain();
    void drawBox(const Box& box);
    void openBox(int button);
    void closeBox(std::list<Box>::iterator box);
    void activate(int button);
    void onMainEvent(const XEvent& event);
    void onBoxEvent(std::list<Box>::iterator box, const XEvent& event);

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
    Button buttons_[2];
    int focused_ = 0;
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
      icon_(floors::iconPixels(floors::mainIconFile, sizeof floors::mainIconFile)),
      buttons_{{floors::button1.area, floors::button1Caption},
               {floors::button2.area, floors::button2Caption}}
{
    const Rect outer = floors::window;
    const Rect client{outer.x, outer.y, outer.width - floors::frameLeft - floors::frameRight,
                      outer.height - floors::frameTop - floors::frameBottom};
    XSetWindowAttributes attributes{};
    attributes.background_pixel = pixel(faceColour);
    attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask;
    main_ = XCreateWindow(d_, root_, client.x, client.y, static_cast<unsigned>(client.width),
                          static_cast<unsigned>(client.height), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    prepareTopLevel(main_, floors::mainTitle.data(), client);
    XMapWindow(d_, main_);
    XFlush(d_);

    // The font is looked up while the window manager frames the window.
    std::string pattern;
    for (const char* family : floors::fontFamilies)
    {
        pattern += (pattern.empty() ? "" : ",") + std::string(family);
    }
    pattern += ":pixelsize=" + std::to_string(fontPixels);
    font_ = XftFontOpenName(d_, screen_, pattern.c_str());
    const XRenderColor black{static_cast<unsigned short>(textColour.r * 257),
                             static_cast<unsigned short>(textColour.g * 257),
                             static_cast<unsigned short>(textColour.b * 257), 0xFFFF};
    XftColorAllocValue(d_, visual_, colormap_, &black, &text_);
    mainDraw_ = XftDrawCreate(d_, main_, visual_, colormap_);
}

Floor::~Floor()
{
    while (!boxes_.empty())
    {
        closeBox(boxes_.begin());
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

unsigned long Floor::pixel(Rgb colour) const
{
    // A true-colour visual: each channel goes where its mask says.
    const auto place = [](unsigned value, unsigned long mask) {
        return (static_cast<unsigned long>(value) << std::countr_zero(mask)) & mask;
    };
    return place(colour.r, visual_->red_mask) | place(colour.g, visual_->green_mask) |
           place(colour.b, visual_->blue_mask);
}

void Floor::setTitle(Window window, const char* title)
{
    const auto length = static_cast<int>(std::strlen(title));
    XChangeProperty(d_, window, netWmName_, utf8_, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title), length);
    XChangeProperty(d_, window, XA_WM_NAME, utf8_, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title), length);
}

void Floor::prepareTopLevel(Window window, const char* title, Rect place)
{
    setTitle(window, title);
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

int Floor::textWidth(const char* text) const
{
    XGlyphInfo extents{};
    XftTextExtentsUtf8(d_, font_, reinterpret_cast<const FcChar8*>(text),
                       static_cast<int>(std::strlen(text)), &extents);
    return extents.xOff;
}

void Floor::drawText(XftDraw* draw, int x, int baseline, const char* text)
{
    XftDrawStringUtf8(draw, &text_, font_, x, baseline, reinterpret_cast<const FcChar8*>(text),
                      static_cast<int>(std::strlen(text)));
}

void Floor::drawButton(Window window, XftDraw* draw, const Rect& area, const char* caption,
                       bool pressed, bool focused)
{
    const auto w = static_cast<unsigned>(area.width - 1);
    const auto h = static_cast<unsigned>(area.height - 1);
    XSetForeground(d_, gc_, pixel(pressed ? pressedColour : buttonColour));
    XFillRectangle(d_, window, gc_, area.x, area.y, w + 1, h + 1);
    XSetForeground(d_, gc_, pixel(focused ? focusColour : borderColour));
    XDrawRectangle(d_, window, gc_, area.x, area.y, w, h);
    const int x = area.x + (area.width - textWidth(caption)) / 2;
    const int baseline =
        area.y + (area.height - font_->ascent - font_->descent) / 2 + font_->ascent;
    drawText(draw, x, baseline, caption);
}

void Floor::drawMain()
{
    for (int i = 0; i < 2; ++i)
    {
        drawButton(main_, mainDraw_, buttons_[i].area, buttons_[i].caption, buttons_[i].pressed,
                   i == focused_);
    }
}

void Floor::drawBox(const Box& box)
{
    // The warning sign: a yellow triangle with an exclamation mark.
    XPoint triangle[] = {{28, 12}, {44, 42}, {12, 42}};
    XSetForeground(d_, gc_, pixel(warningColour));
    XFillPolygon(d_, box.window, gc_, triangle, 3, Convex, CoordModeOrigin);
    XSetForeground(d_, gc_, pixel(textColour));
    XFillRectangle(d_, box.window, gc_, 27, 20, 3, 13);
    XFillRectangle(d_, box.window, gc_, 27, 36, 3, 3);
    const int lineHeight = font_->ascent + font_->descent;
    int baseline = 16 + font_->ascent;
    for (const char* line : box.lines)
    {
        drawText(box.draw, 60, baseline, line);
        baseline += lineHeight;
    }
    drawButton(box.window, box.draw, box.ok, "OK", box.okPressed, true);
}

void Floor::openBox(int button)
{
    const auto& which = button == 0 ? floors::button1 : floors::button2;
    Box box;
    box.lines = button == 0 ? std::span<const char* const>(floors::box1Lines)
                            : std::span<const char* const>(floors::box2Lines);
    int widest = 0;
    for (const char* line : box.lines)
    {
        widest = std::max(widest, textWidth(line));
    }
    const int lineHeight = font_->ascent + font_->descent;
    box.width = std::max(60 + widest + 24, 200);
    box.height = 16 + static_cast<int>(box.lines.size()) * lineHeight + 16 + 24 + 12;
    box.ok = {box.width - 12 - 80, box.height - 12 - 24, 80, 24};
    const Rect place{(DisplayWidth(d_, screen_) - box.width) / 2,
                     (DisplayHeight(d_, screen_) - box.height) / 2, box.width, box.height};

    XSetWindowAttributes attributes{};
    attributes.background_pixel = pixel(faceColour);
    attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask;
    box.window = XCreateWindow(d_, root_, place.x, place.y, static_cast<unsigned>(box.width),
                               static_cast<unsigned>(box.height), 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    prepareTopLevel(box.window, which.boxTitle.data(), place);
    box.draw = XftDrawCreate(d_, box.window, visual_, colormap_);
    XMapWindow(d_, box.window);
    boxes_.push_back(box);
}

void Floor::closeBox(std::list<Box>::iterator box)
{
    XftDrawDestroy(box->draw);
    XDestroyWindow(d_, box->window);
    boxes_.erase(box);
}

void Floor::activate(int button)
{
    openBox(button);
}

void Floor::onMainEvent(const XEvent& event)
{
    switch (event.type)
    {
    case Expose:
        if (event.xexpose.count == 0)
        {
            drawMain();
        }
        break;
    case KeyPress:
    {
        const KeySym key = XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0);
        if (key == XK_space || key == XK_Return || key == XK_KP_Enter)
        {
            activate(focused_);
        }
        else if (key == XK_Tab || key == XK_ISO_Left_Tab)
        {
            focused_ = 1 - focused_;
            drawMain();
        }
        break;
    }
    case ButtonPress:
    case ButtonRelease:
        if (event.xbutton.button != Button1)
        {
            break;
        }
        for (int i = 0; i < 2; ++i)
        {
            Button& b = buttons_[i];
            const bool inside = b.area.contains({event.xbutton.x, event.xbutton.y});
            if (event.type == ButtonPress && inside)
            {
                b.pressed = true;
                focused_ = i;
                drawMain();
            }
            else if (event.type == ButtonRelease && b.pressed)
            {
                b.pressed = false;
                drawMain();
                if (inside)
                {
                    activate(i);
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

void Floor::onBoxEvent(std::list<Box>::iterator box, const XEvent& event)
{
    switch (event.type)
    {
    case Expose:
        if (event.xexpose.count == 0)
        {
            drawBox(*box);
        }
        break;
    case KeyPress:
    {
        const KeySym key = XLookupKeysym(const_cast<XKeyEvent*>(&event.xkey), 0);
        if (key == XK_space || key == XK_Return || key == XK_KP_Enter || key == XK_Escape)
        {
            closeBox(box);
        }
        break;
    }
    case ButtonPress:
        if (event.xbutton.button == Button1 && box->ok.contains({event.xbutton.x, event.xbutton.y}))
        {
            box->okPressed = true;
            drawBox(*box);
        }
        break;
    case ButtonRelease:
        if (box->okPressed)
        {
            if (box->ok.contains({event.xbutton.x, event.xbutton.y}))
            {
                closeBox(box);
                break;
            }
            box->okPressed = false;
            drawBox(*box);
        }
        break;
    case ClientMessage:
        if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_)
        {
            closeBox(box);
        }
        break;
    default:
        break;
    }
}

void Floor::run()
{
    while (running_)
    {
        XEvent event{};
        XNextEvent(d_, &event);
        if (event.xany.window == main_)
        {
            onMainEvent(event);
            continue;
        }
        const auto box = std::find_if(boxes_.begin(), boxes_.end(),
                                      [&](const Box& b) { return b.window == event.xany.window; });
        if (box != boxes_.end())
        {
            onBoxEvent(box, event);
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
        floor.run();
    }
    XCloseDisplay(display);
    return 0;
}
