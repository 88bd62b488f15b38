#pragma once

#include "xml/XmlNode.h"

#include <QHash>
#include <QStringList>
#include <QStringView>

// Element and attribute names of the professions library file, and the
// lookups its readers and writers share.
namespace XmlLibrary
{
inline constexpr QStringView kRoot = u"database";
inline constexpr QStringView kProfessions = u"professions";
inline constexpr QStringView kProfession = u"profession";
inline constexpr QStringView kSection = u"section";
inline constexpr QStringView kItem = u"item";
inline constexpr QStringView kReferences = u"references";
inline constexpr QStringView kDegrees = u"degrees";
inline constexpr QStringView kSchools = u"schools";
inline constexpr QStringView kSections = u"sections";
inline constexpr QStringView kTitle = u"title";
inline constexpr QStringView kName = u"name";

enum class ELookup
{
    Found,
    NotFound,
    Nameless, // an element without a name came first: the library is corrupted
};

struct CLookup
{
    ELookup result = ELookup::NotFound;
    CXmlNode* pNode = nullptr;
};

// The first child of pParent named strElement whose "name" attribute equals
// strName. One without a "name" attribute met before the match stops the
// search: a library like that cannot be trusted to answer by name.
CLookup FindNamed(const CXmlNode* pParent, QStringView strElement, const QString& strName);

// FindNamed for the children of one parent, answered from a hash instead of a
// walk, for a writer that looks up many names (an import of thousands of
// professions would otherwise take time in the square of their number). It
// stays right while children are only appended and each append is told to
// Appended; after any other change, Reset, and the next Find builds it anew.
class CNamedIndex
{
public:
    CLookup Find(const CXmlNode* pParent, QStringView strElement, const QString& strName);
    void Appended(const CXmlNode* pParent, CXmlNode* pChild, const QString& strName);
    void Reset() { m_bValid = false; }

private:
    void Build(const CXmlNode* pParent, QStringView strElement);
    void Insert(const QString& strName, qsizetype nPosition, CXmlNode* pNode);

    QHash<QString, std::pair<qsizetype, CXmlNode*>> m_byName; // the first of each name
    qsizetype m_nFirstNameless = -1;                          // none: -1
    bool m_bValid = false;
};
} // namespace XmlLibrary
