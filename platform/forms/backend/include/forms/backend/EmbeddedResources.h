#pragma once

#include <string_view>

// Resources compiled into the program as data, for platforms whose executables
// carry no resources of their own. The build defines this in each program that
// it gives such resources to (classdemo_program_resources, cmake/Embed.cmake):
// a lookup over a table fixed at compile time.
namespace forms::backend
{

// The bytes of the named resource, or an empty view if there is none.
std::string_view EmbeddedResource(std::string_view name);

} // namespace forms::backend
