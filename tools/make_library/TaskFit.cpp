/*
 * Removes each occupation's non-core tasks whose text matches a licensed act, unless the
 * occupation's code starts with one of that act's prefixes. LicensedActs builds the table of
 * patterns and prefix lists once, IsOtherJobsAct tests one task against it, and
 * DropOtherJobsLicensedActs erases the flagged tasks in place.
 */
#include "TaskFit.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
struct LicensedAct
{
    QRegularExpression pattern;
    QStringList licensedCodes; // prefixes of the occupations that may do it
};

const std::vector<LicensedAct>& LicensedActs()
{
    // Physicians and surgeons, dentists, podiatrists, optometrists,
    // veterinarians, physician assistants, nurse anesthetists, nurse
    // practitioners and other diagnosing and treating practitioners.
    static const QStringList kPrescribers = {u"29-12"_s,   u"29-102"_s,  u"29-1081"_s,
                                             u"29-1041"_s, u"29-1131"_s, u"29-1071"_s,
                                             u"29-1151"_s, u"29-1171"_s, u"29-1299"_s};
    // Police, detectives and their supervisors.
    static const QStringList kLawEnforcement = {u"33-1"_s, u"33-3"_s};
    // Built on first call and then shared. The anaesthetics pattern needs both words in that
    // order; the last three patterns are case-sensitive, and "^Arrest" matches only at the text's
    // start.
    static const std::vector<LicensedAct> acts = {
        {QRegularExpression(u"\\bprescribe\\b"_s, QRegularExpression::CaseInsensitiveOption),
         kPrescribers},
        {QRegularExpression(u"\\badminister\\b.*\\banesthetics?\\b"_s,
                            QRegularExpression::CaseInsensitiveOption),
         kPrescribers},
        {QRegularExpression(u"\\btentative diagnoses\\b"_s), kPrescribers},
        {QRegularExpression(u"^Arrest\\b"_s), kLawEnforcement},
        {QRegularExpression(u"^Subpoena\\b|\\bsummoning\\b"_s), kLawEnforcement},
    };
    return acts;
}

bool IsOtherJobsAct(const Onet::Occupation& occupation, const Onet::Task& task)
{
    // Core tasks are kept whatever they say.
    if (task.bCore)
        return false;
    // For example, a "Prescribe ..." task under code 29-1141 matches the first pattern, and no
    // prescriber prefix starts that code, so the task is dropped.
    for (const LicensedAct& act : LicensedActs())
        if (act.pattern.match(task.strText).hasMatch() &&
            std::none_of(act.licensedCodes.begin(), act.licensedCodes.end(),
                         [&occupation](const QString& strPrefix)
                         { return occupation.strCode.startsWith(strPrefix); }))
            return true;
    return false;
}
} // namespace

void DropOtherJobsLicensedActs(Onet::Database& database)
{
    for (Onet::Occupation& occupation : database.occupations)
        std::erase_if(occupation.tasks, [&occupation](const Onet::Task& task)
                      { return IsOtherJobsAct(occupation, task); });
}
