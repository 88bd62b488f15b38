#pragma once

#include <QString>

// What the experience dialog's required-field check looks at: the selected
// indexes of the four date lists (0 is the "--" placeholder), the current
// employer mark and the texts of the other fields.
struct CExperienceEntries
{
    int nStartMonth = 0;
    int nStartYear = 0;
    int nEndMonth = 0;
    int nEndYear = 0;
    bool bCurrent = false;
    QString strPosition;
    QString strCompany;
    QString strCity;
    QString strState;
    QString strZip;
    QString strCountry;
};

// One line per missing field, in the dialog's order, joined by line feeds;
// empty when nothing is missing. A current job needs no end date; the state
// is needed only in the United States.
QString MissingExperienceFields(const CExperienceEntries& entries);
