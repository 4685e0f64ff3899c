#pragma once

#include <string>

namespace qtbackend
{

// What Qt says on standard error. While it starts, its messages are held back. If it cannot
// start, they are passed on as Qt would have said them, and then one line of the program's
// says why in the user's language, and the program exits with 1 instead of aborting. Once
// started, the held messages are passed on, but for those about what it tried on the way,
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
