#pragma once

#include <QList>
#include <QString>
#include <optional>

struct CContactInfo;

// The contact page's fields that the check can find at fault, in the page's
// order: top to bottom, left to right.
enum class EContactField
{
    FirstName,
    LastName,
    City,
    State,
    Zip,
    Phone1,
    Phone2,
    Phone3,
    AltPhone1,
    AltPhone2,
    AltPhone3,
    Email,
};

// What keeps the contact record on its page. Every field marked with a star
// must be filled: first and last name, city, a state other than the "--"
// placeholder, ZIP code, the three parts of the phone and the e-mail address.
// The e-mail address needs an "@" and a domain with a dot after it, and the
// alternative phone is either complete or empty.
struct CContactFaults
{
    std::optional<EContactField> firstField; // the first field at fault, in page order
    QList<EContactField> missing;            // the required fields left empty, in page order
    bool bEmailMalformed = false;            // filled, but without "@" and a domain
    bool bAltPhonePartial = false;           // some parts of the alternative phone, not all

    bool IsEmpty() const { return !firstField.has_value(); }
};

CContactFaults FindContactFaults(const CContactInfo& contact);

// An "@" with text before it and a domain after it that holds a dot between
// two of its characters ("name@example.com").
bool IsWellFormedEmail(const QString& strEmail);

// The warning for faults: the required-fields sentence and the labels of the
// fields left empty ("Missing: First Name, Phone."), then a line for a
// malformed e-mail address and one for a partial alternative phone.
QString ContactFaultsMessage(const CContactFaults& faults);
