// Compiled with the include path of the client module: it must fail to build,
// because the client may know TDelphi and the factory, never TEx.
#include "Cextern.h"
#include "TEx.h"
