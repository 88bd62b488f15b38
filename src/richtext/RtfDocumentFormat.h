#pragma once

#include "richtext/RtfOutput.h"
#include "richtext/RtfWriteOptions.h"

// The parts of an RTF file between its tables and its text, from the
// caller's options: the document's information, its page and defaults, and
// the section with the header of page 2 and later.

// {\info{\title ...}{\author ...}}; nothing when the options name neither.
void WriteRtfInfo(CRtfOutput& out, const CRtfWriteOptions& options);
// The paper and margins when the options name them, widow and orphan
// control, and the distance of the default tab stops.
void WriteRtfDocumentFormat(CRtfOutput& out, const CRtfWriteOptions& options, int nDefaultTabTwips);
// The first page without a header, the others with the person's name at the
// left and the page number at the right, in 8 points of font 0. Nothing when
// the options ask for no header.
void WriteRtfSection(CRtfOutput& out, const CRtfWriteOptions& options);
