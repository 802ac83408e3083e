#pragma once

#include "solver.h"

namespace glimbo::check {

// Plays the route again to tell what it steps onto, fires and throws, and what is left.
void DescribeRoute(const LevelRead &level, Solution &s);

} // namespace glimbo::check
