#pragma once

#include <QString>

// The person's name, place and telephone numbers as the contact page edits
// them. A telephone number is three parts (area code, exchange, line); the
// phone types are "Cell", "Home" or "Work"; State is a state code or "--".
struct CContactInfo
{
    QString FirstName;
    QString LastName;
    QString MiddleName;
    QString City;
    QString State;
    QString Zip;
    QString Phone1;
    QString Phone2;
    QString Phone3;
    QString PhoneType;
    QString AltPhone1;
    QString AltPhone2;
    QString AltPhone3;
    QString AltPhoneType;
    QString Email;

    void Clear() { *this = CContactInfo(); }
    bool operator==(const CContactInfo&) const = default;
};
