#pragma once

#include "richtext/RtfWriteOptions.h"

#include <QTextDocument>

// What the RTF of a styled résumé holds besides its text: the résumé's page
// (ResumePageOf), its title and author, the header of page 2 and later with
// the person's name and the page number, and each paragraph's keeps, rule and
// bullet hang. The options refer to nothing of resume: they outlive it.
CRtfWriteOptions ResumeRtfOptions(const QTextDocument& resume);
