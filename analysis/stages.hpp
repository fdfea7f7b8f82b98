// The stages of analyse(), each filling its part of a descent computed up to the stage before.
#pragma once

#include "analysis/descent.hpp"

namespace orv::stages {

void decomposeIntoCosets(const Tables& t, Descent& d);
void findDomainStates(const Tables& t, Descent& d);
void permuteStates(const Tables& t, Descent& d);
void findPairClasses(const Tables& t, Descent& d);

}  // namespace orv::stages
