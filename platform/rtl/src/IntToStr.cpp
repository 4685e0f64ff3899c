#include "rtl/IntToStr.h"

#include <array>
#include <charconv>
#include <limits>
#include <string_view>

Text IntToStr(Integer value)
{
    // Sign, digits, and one to spare.
    std::array<char, std::numeric_limits<Integer>::digits10 + 3> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return Text(
        std::string_view(digits.data(), static_cast<std::size_t>(result.ptr - digits.data())));
}
