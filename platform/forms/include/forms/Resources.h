#pragma once

#include <string_view>

// Data built into the program, found by name as the system finds a program's
// resources: form layouts and the application icon.
namespace forms
{

// Returns the bytes of the named resource, or an empty view if there is none.
std::string_view FindResource(std::string_view name);

// Built into the program by cmake/Embed.cmake: each embedded file holds one of
// these at namespace scope, so its resource is known before the program starts.
class ResourceRegistration
{
public:
    ResourceRegistration(std::string_view name, std::string_view bytes);
    ~ResourceRegistration();
    ResourceRegistration(const ResourceRegistration&) = delete;
    ResourceRegistration& operator=(const ResourceRegistration&) = delete;

private:
    std::string_view name_;
};

} // namespace forms
