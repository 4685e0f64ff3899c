#include "forms/backend/EmbeddedResources.h"

#include <map>

namespace forms::backend
{
namespace
{

// Built on first use, since registrations run during static initialisation.
std::map<std::string_view, std::string_view>& Table()
{
    static std::map<std::string_view, std::string_view> table;
    return table;
}

} // namespace

std::string_view EmbeddedResource(std::string_view name)
{
    const auto& table = Table();
    const auto found = table.find(name);
    return found == table.end() ? std::string_view() : found->second;
}

ResourceRegistration::ResourceRegistration(std::string_view name, std::string_view bytes)
    : name_(name)
{
    Table()[name] = bytes;
}

ResourceRegistration::~ResourceRegistration()
{
    Table().erase(name_);
}

} // namespace forms::backend
