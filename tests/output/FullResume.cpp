/*
 * Fills a document with one fixed résumé and gives back the texts and dates that output of that
 * document is expected to show. FillFullResume writes the contact, five list sections, nJobs jobs
 * and two degrees. FullResumeFields and FullResumeDates build their expectations from the same job
 * table and the same Duty and StartYear helpers. They only match the document when they are called
 * with the same nJobs and nDuties as FillFullResume.
 */
#include "FullResume.h"

#include "document/VitaforgeDoc.h"

using namespace Qt::Literals::StringLiterals;

namespace
{
// Ten duties that the jobs share in turn through Duty().
const QStringList kDuties = {
    u"Assessed, planned and documented care for five to six medical-surgical patients a shift in Epic, meeting every charting audit for three years running."_s,
    u"Administered medications and IV therapy, including blood products and PCA pumps, with zero medication errors reported."_s,
    u"Monitored telemetry for up to 24 patients and escalated rhythm changes to the rapid response team within minutes."_s,
    u"Precepted eleven new graduate nurses through a twelve-week orientation; ten stayed on the unit past their first year."_s,
    u"Led the unit's falls-prevention huddle, which cut patient falls by 38 percent in one year."_s,
    u"Educated patients and families on discharge plans, wound care and new medications, lifting HCAHPS scores on the unit."_s,
    u"Coordinated admissions and transfers with case managers, physicians and therapists to keep the average stay under four days."_s,
    u"Served as charge nurse on night shifts, assigning staff, balancing acuity across 32 beds and resolving bed-flow problems before they reached the house supervisor."_s,
    u"Drew blood, started peripheral IVs and maintained central lines following CLABSI bundle practice."_s,
    u"Responded to codes as a member of the hospital's rapid response team."_s,
};

// Each row gives a position, a company, a city and a start year, newest job first. Jobs past the
// seventh wrap back to the first row.
const char16_t* const kJobs[][4] = {
    {u"Charge Nurse, Medical-Surgical/Telemetry", u"OhioHealth Riverside Methodist Hospital",
     u"Columbus", u"2021"},
    {u"Registered Nurse, Telemetry", u"Mount Carmel East", u"Columbus", u"2019"},
    {u"Registered Nurse, Medical-Surgical", u"Grant Medical Center", u"Columbus", u"2017"},
    {u"Staff Nurse", u"Licking Memorial Hospital", u"Newark", u"2015"},
    {u"Graduate Nurse", u"Fairfield Medical Center", u"Lancaster", u"2014"},
    {u"Patient Care Technician", u"Nationwide Children's Hospital", u"Columbus", u"2012"},
    {u"Nursing Assistant", u"Wesley Glen Retirement Community", u"Columbus", u"2010"},
};

// The index is (nJob * 3 + nDuty) mod 10, so each job's duties start three further on. For
// example, job 1, duty 2 gives index 5, the sixth duty, and job 4, duty 0 gives 12 mod 10 = 2.
QString Duty(int nJob, int nDuty)
{
    return kDuties.at((nJob * 3 + nDuty) % kDuties.size());
}

// The row wraps at 7, so job 7 starts in 2021 again, like job 0.
QString StartYear(int nJob)
{
    return QString::fromUtf16(kJobs[nJob % 7][3]);
}

// A job ends in the start year of the next newer job: job 1 ends in 2021 and job 2 in 2019. Job 0
// is current and has no end year.
QString EndYear(int nJob)
{
    return nJob == 0 ? QString() : QString::number(StartYear(nJob - 1).toInt());
}
} // namespace

// Sets the contact fields named here and leaves any others as they are. The experience items are
// cleared before the jobs are added, so a second call does not double them.
void FillFullResume(CVitaforgeDoc& doc, int nJobs, int nDuties)
{
    CContactInfo& contact = doc.m_contact;
    contact.FirstName = u"José"_s;
    contact.MiddleName = u"A."_s;
    contact.LastName = u"Núñez-García"_s;
    contact.City = u"Columbus"_s;
    contact.State = u"OH"_s;
    contact.Zip = u"43215"_s;
    contact.PhoneType = u"Cell"_s;
    contact.Phone1 = u"614"_s;
    contact.Phone2 = u"555"_s;
    contact.Phone3 = u"0142"_s;
    contact.AltPhoneType = u"Home"_s;
    contact.AltPhone1 = u"614"_s;
    contact.AltPhone2 = u"555"_s;
    contact.AltPhone3 = u"0199"_s;
    contact.Email = u"jose.nunez@example.com"_s;

    doc.m_listSections[u"Objective"_s] = {
        u"Objective"_s,
        {u"Charge nurse seeking a telemetry leadership role where steady judgement and teaching new nurses improve patient outcomes."_s}};
    doc.m_listSections[u"Summary"_s] = {
        u"Summary"_s,
        {u"Registered nurse with nine years in medical-surgical and telemetry units of 30-plus beds."_s,
         u"BLS and ACLS certified; fluent in English and Spanish."_s}};
    doc.m_listSections[u"Skills"_s] = {u"Skills"_s,
                                       {u"Telemetry and cardiac rhythm interpretation"_s,
                                        u"Epic electronic health records"_s,
                                        u"IV therapy and central line care"_s}};
    doc.m_listSections[u"Personal"_s] = {u"Personal"_s,
                                         {u"Calm under pressure"_s, u"Patient advocate"_s}};
    doc.m_listSections[u"References"_s] = {u"References"_s,
                                           {u"References available upon request."_s}};

    doc.m_experience.Title = u"Experience"_s;
    doc.m_experience.Items.clear();
    // Only job 0 is current, with an empty end month. Every other job runs from March to February.
    for (int nJob = 0; nJob < nJobs; ++nJob)
    {
        CExperienceItem job;
        job.Position = QString::fromUtf16(kJobs[nJob % 7][0]);
        job.Company = QString::fromUtf16(kJobs[nJob % 7][1]);
        job.City = QString::fromUtf16(kJobs[nJob % 7][2]);
        job.State = u"OH"_s;
        job.Zip = u"43215"_s;
        job.Country = u"United States"_s;
        job.StartDateMonth = u"March"_s;
        job.StartDateYear = StartYear(nJob);
        job.Current = nJob == 0;
        job.EndDateMonth = nJob == 0 ? QString() : u"February"_s;
        job.EndDateYear = EndYear(nJob);
        for (int nDuty = 0; nDuty < nDuties; ++nDuty)
            job.Duties.append(Duty(nJob, nDuty));
        doc.m_experience.Items.append(job);
    }

    doc.m_education.Title = u"Education"_s;
    doc.m_education.Items = {
        {2014, u"Bachelor of Science in Nursing"_s, u"The Ohio State University"_s, u"Columbus"_s,
         u"OH"_s, u"43210"_s, u"United States"_s},
        {2012, u"Associate of Applied Science, Nursing"_s, u"Columbus State Community College"_s,
         u"Columbus"_s, u"OH"_s, u"43215"_s, u"United States"_s}};
}

QStringList FullResumeFields(int nJobs, int nDuties)
{
    // The name is expected as one line with its middle initial. Both phones are expected in
    // "(area) exchange-line" form, built from the three parts set in FillFullResume.
    QStringList fields = {u"José A. Núñez-García"_s,
                          u"Columbus"_s,
                          u"OH"_s,
                          u"43215"_s,
                          u"(614) 555-0142"_s,
                          u"(614) 555-0199"_s,
                          u"jose.nunez@example.com"_s};
    // Only the start of the objective and of the first summary item is expected, together with
    // every skill.
    fields += {u"Charge nurse seeking a telemetry leadership role"_s,
               u"Registered nurse with nine years"_s,
               u"BLS and ACLS certified"_s,
               u"Telemetry and cardiac rhythm interpretation"_s,
               u"Epic electronic health records"_s,
               u"IV therapy and central line care"_s};
    for (int nJob = 0; nJob < nJobs; ++nJob)
    {
        // Each job's expected texts come from the same table row as FillFullResume uses, so
        // wrapping past seven jobs matches too.
        fields += {QString::fromUtf16(kJobs[nJob % 7][0]), QString::fromUtf16(kJobs[nJob % 7][1])};
        for (int nDuty = 0; nDuty < nDuties; ++nDuty)
            fields += Duty(nJob, nDuty).left(40);
    }
    fields += {u"Bachelor of Science in Nursing"_s,
               u"The Ohio State University"_s,
               u"Associate of Applied Science, Nursing"_s,
               u"Columbus State Community College"_s,
               u"Calm under pressure"_s,
               u"Patient advocate"_s,
               u"References available upon request."_s};
    return fields;
}

// Gives one "March <year>" text per job, for start dates only. End dates are not included.
QStringList FullResumeDates(int nJobs)
{
    QStringList dates;
    for (int nJob = 0; nJob < nJobs; ++nJob)
        dates += u"March "_s + StartYear(nJob);
    return dates;
}
