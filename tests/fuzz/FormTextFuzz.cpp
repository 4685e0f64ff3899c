// Any text handed to the layout reader is either read or refused with a
// mistake that names a line of it; nothing else may come out.
#include "forms/EFormError.h"
#include "forms/FormText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    try
    {
        const forms::ObjectText form = forms::ReadFormText(text, "FUZZED");
        if (form.line < 1 || form.line > lines)
        {
            std::abort();
        }
    }
    catch (const forms::EFormError& mistake)
    {
        const std::string_view message = mistake.Message().View();
        if (mistake.Line() < 1 || mistake.Line() > lines ||
            message.find("FUZZED at line " + std::to_string(mistake.Line())) ==
                std::string_view::npos)
        {
            std::abort();
        }
    }
    return 0;
}
