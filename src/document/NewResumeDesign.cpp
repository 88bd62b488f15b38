/*
 * Stores the design for new résumés by its name in the settings, reading unknown names as the
 * default.
 */
#include "document/NewResumeDesign.h"

#include "product/Settings.h"

EResumeDesign DesignForNewResumes()
{
    return DesignFromName(CSettings::Instance().GetDefaultDesign()).value_or(kDefaultResumeDesign);
}

bool SetDesignForNewResumes(EResumeDesign design)
{
    return CSettings::Instance().SetDefaultDesign(DesignName(design));
}
