#pragma once

#include "document/ContactInfo.h"

// A contact record with every field filled in, the alternative phone too,
// that the contact page accepts.
inline CContactInfo CompleteContact()
{
    CContactInfo contact;
    contact.FirstName = QStringLiteral("Ann");
    contact.LastName = QStringLiteral("Lee");
    contact.MiddleName = QStringLiteral("Marie");
    contact.City = QStringLiteral("Austin");
    contact.State = QStringLiteral("TX");
    contact.Zip = QStringLiteral("73301");
    contact.Phone1 = QStringLiteral("512");
    contact.Phone2 = QStringLiteral("555");
    contact.Phone3 = QStringLiteral("0142");
    contact.PhoneType = QStringLiteral("Home");
    contact.AltPhone1 = QStringLiteral("737");
    contact.AltPhone2 = QStringLiteral("555");
    contact.AltPhone3 = QStringLiteral("0199");
    contact.AltPhoneType = QStringLiteral("Work");
    contact.Email = QStringLiteral("ann.lee@example.com");
    return contact;
}
