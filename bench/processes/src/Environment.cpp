#include "processes/Environment.h"

#include <unistd.h>

namespace processes
{

Environment Environment::Inherited()
{
    Environment environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string text(*entry);
        if (const auto equals = text.find('='); equals != std::string::npos)
        {
            environment.variables_[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    return environment;
}

Environment& Environment::Set(const std::string& name, const std::string& value)
{
    variables_[name] = value;
    return *this;
}

Environment& Environment::Unset(const std::string& name)
{
    variables_.erase(name);
    return *this;
}

std::optional<std::string> Environment::Get(const std::string& name) const
{
    if (const auto found = variables_.find(name); found != variables_.end())
    {
        return found->second;
    }
    return std::nullopt;
}

std::vector<std::string> Environment::Entries() const
{
    std::vector<std::string> result;
    result.reserve(variables_.size());
    for (const auto& [name, value] : variables_)
    {
        result.push_back(name + "=" + value);
    }
    return result;
}

} // namespace processes
