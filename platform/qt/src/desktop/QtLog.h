#pragma once

#include <string>

namespace qtbackend
{

// What Qt says on standard error. While it starts, its messages are held back:
// if it cannot start, the user sees one line saying why and the program exits
// with 1 instead of aborting. Once started, the held messages are passed on,
// and a fatal message later still ends the program the same plain way.
class QtLog
{
public:
    explicit QtLog(std::string programName);
    ~QtLog();
    QtLog(const QtLog&) = delete;
    QtLog& operator=(const QtLog&) = delete;

    // Qt is up: pass on what it said while starting, and all it says from now.
    void PassOnHeldMessages();
};

} // namespace qtbackend
