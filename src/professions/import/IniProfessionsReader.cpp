/*
 * Reads one INI file as a single profession named after the file. Its sections, other than the
 * shared references, degrees and schools lists, become that profession's sections, and each line
 * becomes an item, taking the text after the first '='. Open loads the file through CIniFile under
 * the import limits and turns a load failure into a CSourceFault. The section and item getters
 * then read from the loaded file.
 */
#include "professions/import/IniProfessionsReader.h"

#include "platform/AnsiText.h"
#include "professions/import/ImportLimits.h"

#include <QDir>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
bool IsSharedList(const QString& strSection)
{
    // Case-insensitive, so "Schools" and "SCHOOLS" are both left out of the profession's sections.
    const QString strUpper = strSection.toUpper();
    return strUpper == u"REFERENCES"_s || strUpper == u"DEGREES"_s || strUpper == u"SCHOOLS"_s;
}

// The position of the path's last separator: '/', and '\' too where the
// platform uses it.
qsizetype LastSeparator(const QString& strPath)
{
    const qsizetype nSlash = strPath.lastIndexOf(u'/');
    // Where the separator is '\', both kinds count, and the later of the two is used.
    return QDir::separator() == u'\\' ? std::max(nSlash, strPath.lastIndexOf(u'\\')) : nSlash;
}

// The fault of a file that did not load.
CSourceFault LoadFault(const CIniFile& file)
{
    using ELimit = CSourceFault::ELimit;
    switch (file.Result())
    {
    case CIniFile::EResult::Loaded:
        break;
    case CIniFile::EResult::Unreadable:
        return SourceFaultOfRead(file.ReadResult());
    case CIniFile::EResult::TooManySections:
        return CSourceFault::Over(ELimit::Sections, ImportLimits::kMaxSections);
    case CIniFile::EResult::TooManyLines:
        // Too many lines is reported as the item limit, since each line of an INI source is an
        // item.
        return CSourceFault::Over(ELimit::Items, ImportLimits::kMaxLines);
    case CIniFile::EResult::LineTooLong:
        return CSourceFault::Over(ELimit::ItemCharacters, ImportLimits::kMaxLineCharacters);
    case CIniFile::EResult::Binary: // a file whose names or lines hold controls is no INI file
        break;
    }
    return CSourceFault::Of(CSourceFault::EKind::Damaged);
}
} // namespace

bool CIniProfessionsReader::Open(const QString& strPath)
{
    // Closing first means a failed Open leaves no earlier file readable.
    Close();
    SetSourceFault({});
    // An INI source is one profession: its sections are that profession's,
    // and its lines its items.
    CIniLimits limits;
    limits.nMaxSections = ImportLimits::kMaxSections;
    limits.nMaxLines = ImportLimits::kMaxLines;
    limits.nMaxLineCharacters = ImportLimits::kMaxLineCharacters;
    if (!m_file.Load(strPath, limits))
    {
        SetSourceFault(LoadFault(m_file));
        return false;
    }
    // The path is kept only after a successful load, and the profession name is taken from it.
    m_strPath = strPath;
    m_bOpen = true;
    return true;
}

bool CIniProfessionsReader::Close()
{
    m_strPath.clear();
    m_bOpen = false;
    m_file = CIniFile();
    return true;
}

// The file's name less its last four characters (".ini").
bool CIniProfessionsReader::GetProfessions(QStringList& professions)
{
    // "/a/Nurse.ini" has its separator at 2, so the name "Nurse.ini" loses 4 characters and
    // becomes "Nurse"; a path with no separator, such as the empty path left by Close, gives
    // false.
    const qsizetype nSeparator = LastSeparator(m_strPath);
    if (nSeparator <= 0)
        return false;
    professions = {m_strPath.mid(nSeparator + 1)
                       .chopped(std::min<qsizetype>(4, m_strPath.size() - nSeparator - 1))};
    return true;
}

bool CIniProfessionsReader::GetSections(const QString& /*strProfession*/, QStringList& sections)
{
    // False when the file has no sections; a file holding only shared lists gives true with an
    // empty list.
    if (!m_bOpen || m_file.SectionNames().isEmpty())
        return false;
    QStringList names;
    for (const QString& strName : m_file.SectionNames())
        if (!IsSharedList(strName))
            names.append(strName);
    sections = names;
    return true;
}

bool CIniProfessionsReader::GetItems(const QString& /*strProfession*/, const QString& strSection,
                                     QStringList& items)
{
    // The profession is ignored because the file holds only one.
    return GetSectionItems(strSection, items);
}

bool CIniProfessionsReader::GetSectionItems(const QString& strSection, QStringList& items) const
{
    const QStringList lines = m_file.SectionLines(strSection);
    if (!m_bOpen || lines.isEmpty())
        return false;
    QStringList texts;
    for (const QString& strLine : lines)
    {
        const qsizetype nEquals = strLine.indexOf(u'=');
        // "1=Nurse" gives "Nurse", "a=b=c" gives "b=c", and a line without '=' is kept whole.
        texts.append(nEquals < 0 ? strLine : strLine.mid(nEquals + 1));
    }
    items = texts;
    return true;
}

bool CIniProfessionsReader::GetReferences(QStringList& references)
{
    // The shared lists are read like any section, so an absent or empty one gives false.
    return GetSectionItems(u"references"_s, references);
}

bool CIniProfessionsReader::GetDegrees(QStringList& degrees)
{
    return GetSectionItems(u"degrees"_s, degrees);
}

bool CIniProfessionsReader::GetSchools(QStringList& schools)
{
    return GetSectionItems(u"schools"_s, schools);
}
