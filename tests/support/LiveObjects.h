#pragma once

#include <cstddef>

// Linked into a test program, this puts a counting source of storage under the
// runtime's TObjects: how many objects of the family are alive now. A test
// reads it before and after a click to see that the demonstration object made
// for the click is gone with it, in any build, sanitized or not.
std::size_t LiveObjects() noexcept;
