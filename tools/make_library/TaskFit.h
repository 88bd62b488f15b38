#pragma once

#include "OnetData.h"

// Drops the supplemental tasks that describe another occupation's licensed
// acts: prescribing, giving anaesthetics or making diagnoses where the
// occupation is not one that may (a registered nurse "Prescribe or
// recommend drugs"), and arresting or summoning where it is not law
// enforcement (an accountant "summoning taxpayer to office"). A supplemental
// task is one that few of the occupation's incumbents do; a résumé that
// claims such an act for the wrong job misleads its reader.
void DropOtherJobsLicensedActs(Onet::Database& database);
