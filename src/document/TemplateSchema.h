#pragma once

#include "document/ContactInfo.h"
#include "document/EducationSection.h"
#include "document/ExperienceSection.h"

#include <QStringView>
#include <array>

// Element names of the résumé template file, and the record fields that are
// plain texts, in the order they are written.
namespace TemplateSchema
{
inline constexpr QStringView kRoot = u"Resume";
inline constexpr QStringView kProfession = u"Profession";
inline constexpr QStringView kContactInfo = u"ContactInfo";
inline constexpr QStringView kEducation = u"Education";
inline constexpr QStringView kExperience = u"Experience";
inline constexpr QStringView kTitle = u"Title";
inline constexpr QStringView kItem = u"Item";
inline constexpr QStringView kCurrent = u"Current";
inline constexpr QStringView kDuties = u"Duties";
inline constexpr QStringView kDuty = u"Duty";
inline constexpr QStringView kYear = u"Year";
// An attribute of the root: the name of the design the résumé is composed in
// (DesignName). An attribute, not a child: readers before it took every
// unknown child of the root for a list section and refused one without a
// "Title", while they never look at the root's attributes. It is left out for
// Classic, so that a classic résumé's file is the one those readers wrote; a
// template without it, or with a name this program does not know, is Classic.
inline constexpr QStringView kDesign = u"Design";

template <typename Record> struct CTextField
{
    QStringView name;
    QString Record::*pMember;
};

inline constexpr std::array<CTextField<CContactInfo>, 15> kContactFields{{
    {u"FirstName", &CContactInfo::FirstName},
    {u"LastName", &CContactInfo::LastName},
    {u"MiddleName", &CContactInfo::MiddleName},
    {u"City", &CContactInfo::City},
    {u"State", &CContactInfo::State},
    {u"Zip", &CContactInfo::Zip},
    {u"Phone1", &CContactInfo::Phone1},
    {u"Phone2", &CContactInfo::Phone2},
    {u"Phone3", &CContactInfo::Phone3},
    {u"PhoneType", &CContactInfo::PhoneType},
    {u"AltPhone1", &CContactInfo::AltPhone1},
    {u"AltPhone2", &CContactInfo::AltPhone2},
    {u"AltPhone3", &CContactInfo::AltPhone3},
    {u"AltPhoneType", &CContactInfo::AltPhoneType},
    {u"Email", &CContactInfo::Email},
}};

// The dates come before "Current", the rest after "Profession".
inline constexpr std::array<CTextField<CExperienceItem>, 2> kJobStartFields{{
    {u"StartDateMonth", &CExperienceItem::StartDateMonth},
    {u"StartDateYear", &CExperienceItem::StartDateYear},
}};
inline constexpr std::array<CTextField<CExperienceItem>, 2> kJobEndFields{{
    {u"EndDateMonth", &CExperienceItem::EndDateMonth},
    {u"EndDateYear", &CExperienceItem::EndDateYear},
}};
inline constexpr std::array<CTextField<CExperienceItem>, 6> kJobPlaceFields{{
    {u"Position", &CExperienceItem::Position},
    {u"Company", &CExperienceItem::Company},
    {u"City", &CExperienceItem::City},
    {u"State", &CExperienceItem::State},
    {u"Zip", &CExperienceItem::Zip},
    {u"Country", &CExperienceItem::Country},
}};

// "Year" comes first and is a number.
inline constexpr std::array<CTextField<CEducationItem>, 6> kEducationFields{{
    {u"Degree", &CEducationItem::Degree},
    {u"School", &CEducationItem::School},
    {u"City", &CEducationItem::City},
    {u"State", &CEducationItem::State},
    {u"Zip", &CEducationItem::Zip},
    {u"Country", &CEducationItem::Country},
}};

// Root children with these names are not list sections.
inline bool IsFixedElement(QStringView name)
{
    return name == kProfession || name == kContactInfo || name == kEducation || name == kExperience;
}
} // namespace TemplateSchema
