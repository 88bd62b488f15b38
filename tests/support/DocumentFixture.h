#pragma once

#include "LibraryFixture.h"
#include "document/VitaforgeDoc.h"
#include "document/VitaforgePageQuery.h"

#include <QFile>
#include <optional>

// The shared library fixture with the settings loaded, as every document
// test wants them.
class CDocumentFixture : public CLibraryFixture
{
public:
    explicit CDocumentFixture(const QString& strLibrary = QStringLiteral("library-small.xml"))
        : CLibraryFixture(strLibrary)
    {
        LoadSettings();
    }
};

// A complete contact record, as the contact page accepts it: Ann Marie Lee of
// Dayton, OH.
inline CContactInfo SampleContact()
{
    CContactInfo contact;
    contact.FirstName = QStringLiteral("Ann");
    contact.MiddleName = QStringLiteral("Marie");
    contact.LastName = QStringLiteral("Lee");
    contact.City = QStringLiteral("Dayton");
    contact.State = QStringLiteral("OH");
    contact.Zip = QStringLiteral("45402");
    contact.Phone1 = QStringLiteral("937");
    contact.Phone2 = QStringLiteral("555");
    contact.Phone3 = QStringLiteral("0101");
    contact.PhoneType = QStringLiteral("Cell");
    contact.Email = QStringLiteral("ann@example.com");
    return contact;
}

// Pages that hold what the test puts in them; a section left unset counts as
// a page that was never loaded.
class CFakePages : public IVitaforgePageQuery
{
public:
    bool ReadContact(CContactInfo& contact) override { return Take(m_contact, contact); }
    bool ReadListSection(const QString& strKey, QString& strTitle, QStringList& items) override
    {
        const auto it = m_lists.find(strKey);
        if (it == m_lists.end())
            return false;
        strTitle = it->second.Title;
        items = it->second.Items;
        return true;
    }
    bool ReadEducation(QString& strTitle, QList<CEducationItem>& items) override
    {
        if (!m_education)
            return false;
        strTitle = m_education->Title;
        items = m_education->Items;
        return true;
    }
    bool ReadExperience(QString& strTitle, QList<CExperienceItem>& items) override
    {
        if (!m_experience)
            return false;
        strTitle = m_experience->Title;
        items = m_experience->Items;
        return true;
    }

    std::optional<CContactInfo> m_contact;
    CListSectionMap m_lists;
    std::optional<CEducationSection> m_education;
    std::optional<CExperienceSection> m_experience;

private:
    template <typename T> static bool Take(const std::optional<T>& source, T& target)
    {
        if (!source)
            return false;
        target = *source;
        return true;
    }
};
