#pragma once

#include "richtext/RtfCharProps.h"
#include "richtext/RtfDestination.h"
#include "richtext/RtfParaProps.h"

// What a group of an RTF file being read inherits from the group around it
// and gives back when it ends.
struct CRtfGroupState
{
    CRtfCharProps m_chars;
    CRtfParaProps m_para;
    // \ucN: how many fallback characters follow each \uN.
    int m_nUnicodeSkip = 1;
    ERtfDestination m_eDest = ERtfDestination::Body;
};
