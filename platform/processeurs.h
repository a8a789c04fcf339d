#pragma once
// How many processors this process may run on: those its affinity allows,
// which a launch through taskset or a container's quota narrows.
#include <cstddef>

// At least 1.
std::size_t nb_processeurs_disponibles();
