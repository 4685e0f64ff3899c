#include "rtl/Exception.h"

#include <utility>

Exception::Exception(AnsiString message) : message_(std::move(message)) {}

EAbstractError::EAbstractError() : Exception("Abstract Error") {}

EOutOfMemory::EOutOfMemory() : Exception("Out of memory") {}
