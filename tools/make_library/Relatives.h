#pragma once

#include "OnetData.h"

#include <vector>

// The occupations closest to one, from which a profession with too few
// duties or skills of its own is topped up: those of the same SOC broad
// group ("15-125"), then those of the same minor group ("15-12"), each
// group ordered by how many detailed work activities they share with the
// occupation (most first, then by code). Occupations that share none are
// left out, so nothing is borrowed from work that has nothing in common.
std::vector<const Onet::Occupation*> ClosestOccupations(const Onet::Database& database,
                                                        const Onet::Occupation& occupation);
