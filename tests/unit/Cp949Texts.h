#pragma once

// The program's texts as code page 949 bytes, in hex, taken from iconv rather
// than from the compiler that builds the program.
namespace cp949
{
// "이건 C++ String 문자열입니당 : " (31 bytes)
inline constexpr const char* kSumStringPrefix =
    "C0CCB0C720432B2B20537472696E6720B9AEC0DABFADC0D4B4CFB4E7203A20";
// "C++클래스로 계산한 결과: " (25 bytes)
inline constexpr const char* kSumLabel = "432B2BC5ACB7A1BDBAB7CE20B0E8BBEAC7D120B0E1B0FA3A20";
// "이건 value 멤버 변수값: " (24 bytes)
inline constexpr const char* kValueLabel = "C0CCB0C72076616C756520B8E2B9F620BAAFBCF6B0AA3A20";
// "알림"
inline constexpr const char* kCaptionProDelphi = "BECBB8B2";
// "알음"
inline constexpr const char* kCaptionProDelphi2 = "BECBC0BD";
// Two carriage returns, and never a line feed.
inline constexpr const char* kTwoCr = "0D0D";
} // namespace cp949
