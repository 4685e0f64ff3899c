#pragma once

#include <stdexcept>

namespace processes
{

// Anything that keeps the driver from doing what it was asked: a server that does not start, a
// window that never appears, a program that does not exit. The message says which and why.
class Failure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace processes
