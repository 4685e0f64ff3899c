#include "Native.h"

#include <X11/Xatom.h>

#include <cstring>

namespace xdrive
{

namespace
{

struct RawProperty
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    XPtr<unsigned char> data;
};

std::optional<RawProperty> ReadProperty(Connection::Native& native, Window window,
                                        const std::string& property, Atom type)
{
    // Long enough for any title or list the driver reads, in 32-bit units as Xlib counts.
    constexpr long maxLength = 1L << 16;
    RawProperty raw;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    ErrorTrap trap(native);
    const int status =
        XGetWindowProperty(native.display, window, native.AtomNamed(property), 0, maxLength, False,
                           type, &raw.type, &raw.format, &raw.items, &bytesAfter, &data);
    raw.data.reset(data);
    if (trap.Failed() || status != Success || raw.type != type || raw.data == nullptr)
    {
        return std::nullopt;
    }
    return raw;
}

} // namespace

std::optional<std::string> StringProperty(Connection::Native& native, Window window,
                                          const std::string& property, const std::string& type)
{
    auto raw = ReadProperty(native, window, property, native.AtomNamed(type));
    if (!raw || raw->format != 8)
    {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(raw->data.get()), raw->items);
}

std::optional<std::vector<long>> LongProperty(Connection::Native& native, Window window,
                                              const std::string& property, Atom type)
{
    auto raw = ReadProperty(native, window, property, type);
    if (!raw || raw->format != 32)
    {
        return std::nullopt;
    }
    // Format 32 arrives as an array of C longs, whatever their width on this machine.
    std::vector<long> values(raw->items);
    if (!values.empty())
    {
        std::memcpy(values.data(), raw->data.get(), values.size() * sizeof(long));
    }
    return values;
}

} // namespace xdrive
