#pragma once

#include "professions/SectionTitlesReaderWriter.h"
#include "xml/XmlNode.h"

// Reads the "sections" list of a professions library file: for each section
// key, the titles its heading may take.
class CXMLSectionTitlesReaderWriter : public CSectionTitlesReaderWriter
{
public:
    enum class EReadResult
    {
        Read,
        NotFound,  // the file cannot be read or holds no section titles
        Malformed, // a section without a name; the collection is left alone
    };
    // Open, ReadAll, Close: the section titles of a library file in one call.
    static EReadResult ReadFile(const QString& strPath, CSectionTitlesCollection& collection);

    bool Open(const QString& strPath) override;
    bool IsOpen() const override { return m_bLoaded; }
    bool Close() override { return m_bLoaded; }
    bool ReadAll(CSectionTitlesCollection& collection) override;
    bool GetTitles(const QString& strSection, QStringList& titles) override;

private:
    CXmlNode m_root;
    bool m_bLoaded = false;
    QString m_strPath;
    CXmlNode* m_sections = nullptr;
};
