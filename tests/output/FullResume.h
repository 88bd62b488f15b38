#pragma once

#include <QStringList>

class CVitaforgeDoc;

// A complete résumé as a job seeker would send it: José Núñez-García, a
// registered nurse of Columbus, OH, with a middle initial, two phones, every
// section filled, nJobs jobs of nDuties duties each (some duties long enough
// to wrap over three lines) and two degrees.
void FillFullResume(CVitaforgeDoc& doc, int nJobs = 3, int nDuties = 5);

// The facts of that résumé in the order a reader meets them: the name, the
// contact details, then each section's heading and items, each job's title,
// employer and duties, each degree and school. Designs place a job's dates
// before or after its title: FullResumeDates lists them.
QStringList FullResumeFields(int nJobs = 3, int nDuties = 5);
QStringList FullResumeDates(int nJobs = 3);
