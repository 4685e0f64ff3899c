#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace xdrive
{

// The environment a child process starts with, edited as a copy so that this process's own
// environment never changes.
class Environment
{
public:
    static Environment inherited();

    Environment& set(const std::string& name, const std::string& value);
    Environment& unset(const std::string& name);
    std::optional<std::string> get(const std::string& name) const;

    // NAME=value strings, as execve takes them.
    std::vector<std::string> entries() const;

private:
    std::map<std::string, std::string> variables_;
};

} // namespace xdrive
