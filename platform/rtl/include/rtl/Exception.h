#pragma once

#include "rtl/TObject.h"
#include "rtl/Text.h"

#include <exception>

// The family of failures. Each carries a message text in code page 949; what()
// gives the same bytes so that code written against std::exception reads it too.
class Exception : public TObject, public std::exception
{
public:
    explicit Exception(Text message);

    const Text& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    Text message_;
};

// The failure of reaching an abstract operation: one that a class declares and
// leaves to the classes derived from it, as TDelphi does its three.
class EAbstractError : public Exception
{
public:
    EAbstractError();
};

// Raised when an object's storage cannot be had.
class ENoMemory : public Exception
{
public:
    ENoMemory();
};
