#pragma once

struct CContactInfo;

// Whether the contact record may leave the contact page: first and last name;
// the e-mail address or the city; a state other than the "--" placeholder;
// the ZIP code or the area code; the exchange and the line.
bool HasRequiredContactFields(const CContactInfo& contact);
