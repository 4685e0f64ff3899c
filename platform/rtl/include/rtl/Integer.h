#pragma once

#include <cstdint>

// The program's Integer is exactly 32 bits, and its sums wrap around.
using Integer = std::int32_t;

// Adds modulo 2^32: the sum is taken in unsigned arithmetic, where wrapping is
// defined, and converted back, which C++20 defines as modular.
constexpr Integer WrapAdd(Integer a, Integer b) noexcept
{
    return static_cast<Integer>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
