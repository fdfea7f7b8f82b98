// The typed-number reader lives in output/, below both choice/ and analysis/; this header
// keeps the old include path working.
#pragma once

#include "output/number_line.hpp"
