#pragma once

#include "OnetData.h"

#include <QString>

// The name a job seeker looks for: one everyday singular title per
// occupation ("Registered Nurse" for "Registered Nurses", "Farmworker" for
// "Farmworkers and Laborers, Crop, Nursery, and Greenhouse").
QString ProfessionName(const Onet::Occupation& occupation);
