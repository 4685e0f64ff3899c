#include "ProgramResources.h"

#include "Win32Api.h"

namespace win32backend
{

std::string_view ProgramData(const wchar_t* name) noexcept
{
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(program, name, RT_RCDATA);
    const HGLOBAL loaded = found == nullptr ? nullptr : LoadResource(program, found);
    const void* bytes = loaded == nullptr ? nullptr : LockResource(loaded);
    if (bytes == nullptr)
    {
        return std::string_view();
    }
    return std::string_view(static_cast<const char*>(bytes), SizeofResource(program, found));
}

} // namespace win32backend
