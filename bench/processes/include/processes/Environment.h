#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace processes
{

// The environment a child process starts with, edited as a copy so that this process's own
// environment never changes.
class Environment
{
public:
    static Environment Inherited();

    Environment& Set(const std::string& name, const std::string& value);
    Environment& Unset(const std::string& name);
    std::optional<std::string> Get(const std::string& name) const;

    // NAME=value strings, as execve takes them.
    std::vector<std::string> Entries() const;

private:
    std::map<std::string, std::string> variables_;
};

} // namespace processes
