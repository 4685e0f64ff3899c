#pragma once

#include <optional>

namespace text
{

// One lead and trail byte of code page 949 through the platform's own tables:
// iconv's on Linux, the system's code page 949 on Windows. Both carry the same
// Unified Hangul Code mapping, so no table of ours can drift from them.
class PairDecoder
{
public:
    PairDecoder();
    ~PairDecoder();
    PairDecoder(const PairDecoder&) = delete;
    PairDecoder& operator=(const PairDecoder&) = delete;

    // The character, or nothing if the pair has none assigned.
    std::optional<char16_t> Decode(unsigned char lead, unsigned char trail) const;

private:
    void* converter_ = nullptr;
};

} // namespace text
