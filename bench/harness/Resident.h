#pragma once

#include <sys/types.h>

namespace bench
{

// The resident memory of a running process in KiB (VmRSS), or a negative number if the
// process is gone or the kernel does not say.
long ResidentKiB(pid_t pid);

} // namespace bench
