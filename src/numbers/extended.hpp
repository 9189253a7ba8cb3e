#pragma once

// The one value type of every computation in extended precision, and the
// few operations that take a value apart. The build chooses the folder: on
// an x86-64 processor the x87 unit's own long double (x87/), elsewhere,
// or when asked for, the same format in software (soft/). Both give the
// same bits for every operation the program makes.
#if QUORVANE_SOFT_EXTENDED
#include "numbers/soft/extended_type.hpp"
#else
#include "numbers/x87/extended_type.hpp"
#endif
