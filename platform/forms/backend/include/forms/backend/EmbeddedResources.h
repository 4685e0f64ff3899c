#pragma once

#include <string_view>

// Resources compiled into the program as data, for platforms whose executables
// carry no resources of their own: classdemo_program_resources writes one
// registration a resource, so each is known before the program starts.
namespace forms::backend
{

// The bytes of the named resource, or an empty view if there is none.
std::string_view EmbeddedResource(std::string_view name);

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

} // namespace forms::backend
