#include "rtl/Exception.h"

#include <utility>

Exception::Exception(Text message) : message_(std::move(message)) {}

EAbstractError::EAbstractError() : Exception("Abstract Error") {}

ENoMemory::ENoMemory() : Exception("Out of memory") {}
