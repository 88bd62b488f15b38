#pragma once

#include "output/ResumeDesign.h"

// The design new résumés start in, kept in the settings by its name: the
// default design until the user chooses one, and also when the stored name
// is not one of the designs (an older or newer program wrote it, or a hand).
EResumeDesign DesignForNewResumes();
// Makes design the one new résumés start in; false when the settings cannot
// be written.
bool SetDesignForNewResumes(EResumeDesign design);
