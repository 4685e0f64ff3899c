#include "forms/Density.h"

#include <cstdint>

int forms::ScaledToDensity(int value, int toPixelsPerInch, int fromPixelsPerInch)
{
    // In 64 bits, so that no stored value can overflow.
    const std::int64_t twice = std::int64_t{2} * value * toPixelsPerInch;
    const std::int64_t halves = std::int64_t{2} * fromPixelsPerInch;
    const std::int64_t scaled = twice >= 0 ? (twice + fromPixelsPerInch) / halves
                                           : -((-twice + fromPixelsPerInch) / halves);
    return static_cast<int>(scaled);
}
