#pragma once

// The one value type of every computation in extended precision, and the
// few operations that take a value apart. The build chooses its folder: on
// an x86-64 processor the x87 unit's own long double (x86_64/), elsewhere,
// or when asked for, the same format in software (soft/). Both give the
// same bits for every operation the program makes.
#include "extended_type.hpp"
