#pragma once

#include "professions/ProfessionsReader.h"
#include "xml/XmlNode.h"
#include "xml/XmlTextFiles.h"

// The most characters of text a library file may hold: thirteen times the
// shipped library's five million. The text and its tree then take at most
// some 450 MB (the tree takes at most five bytes a character).
inline constexpr qint64 kMaxLibraryCharacters = 64 * 1024 * 1024;

// Reads a professions library file. The whole file is parsed at Open; the
// lists are found anywhere below the root, the first in document order. A
// file of more than kMaxLibraryCharacters characters is refused, its fault
// TooLarge (the source fault names the limit).
class CXmlProfessionsReader : public CProfessionsReader
{
public:
    bool Open(const QString& strPath) override;
    bool IsOpen() const override { return m_bLoaded; }
    bool Close() override { return m_bLoaded; }
    bool GetProfessions(QStringList& professions) override;
    bool GetSections(const QString& strProfession, QStringList& sections) override;
    bool GetItems(const QString& strProfession, const QString& strSection,
                  QStringList& items) override;
    bool GetReferences(QStringList& references) override;
    bool GetDegrees(QStringList& degrees) override;
    bool GetSchools(QStringList& schools) override;

    // Why the last Open failed (None after a successful one).
    const CXmlFileFault& GetFault() const { return m_fault; }
    // True when the last Open parsed the file, even if it holds no
    // professions; the parsed tree, for other readers of the same file.
    bool IsParsed() const { return m_bParsed; }
    const CXmlNode& Tree() const { return m_root; }

private:
    CXmlNode* FindProfession(const QString& strProfession) const;
    bool GetSharedList(QStringView strList, QStringList& items) const;

    CXmlNode m_root;
    bool m_bLoaded = false;
    bool m_bParsed = false;
    QString m_strPath;
    CXmlNode* m_professions = nullptr;
    CXmlFileFault m_fault;
};
