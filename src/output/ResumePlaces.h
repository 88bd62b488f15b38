#pragma once

#include <QString>
#include <QStringList>

struct CContactInfo;
struct CExperienceItem;

// The non-empty parts, trimmed, joined by a comma and a space.
QString JoinedParts(const QStringList& parts);

// "City, ST", and the country after them when it is not the person's own (the
// United States, or the country of the system's locale). A state that is the
// no-selection placeholder is left out.
QString PlaceOf(const QString& strCity, const QString& strState, const QString& strCountry);

// "May 2019 – Present", "May 2019 – June 2022"; a side without month or year
// shows what it has.
QString JobDates(const CExperienceItem& job);

// The contact header's lines below the name: "City, ST ZIP", then each phone
// number with its type ("Cell: (614) 555-0134"); empty lines are left out.
QStringList ContactDetailLines(const CContactInfo& contact);
