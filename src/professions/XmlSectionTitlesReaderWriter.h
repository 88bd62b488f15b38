#pragma once

#include "professions/SectionTitlesReaderWriter.h"
#include "xml/XmlNode.h"
#include "xml/XmlTextFiles.h"

// Reads the "sections" list of a professions library file: for each section
// key, the titles its heading may take.
class CXMLSectionTitlesReaderWriter : public CSectionTitlesReaderWriter
{
public:
    // Open, ReadAll, Close: the section titles of a library file in one
    // call. False, the collection left alone, when the file is missing or
    // cannot be read, holds no section titles or has a section without a
    // name; fault says which.
    static bool ReadFile(const QString& strPath, CSectionTitlesCollection& collection,
                         CXmlFileFault& fault);
    // The same from a library already parsed: false, the collection left
    // alone, when the tree holds no section titles or a section without a name.
    static bool ReadTree(const CXmlNode& root, CSectionTitlesCollection& collection);

    bool Open(const QString& strPath) override;
    bool IsOpen() const override { return m_bLoaded; }
    bool Close() override { return m_bLoaded; }
    bool ReadAll(CSectionTitlesCollection& collection) override;
    bool GetTitles(const QString& strSection, QStringList& titles) override;

private:
    static bool ReadSections(const CXmlNode* pSections, CSectionTitlesCollection& collection);

    CXmlNode m_root;
    bool m_bLoaded = false;
    QString m_strPath;
    CXmlNode* m_sections = nullptr;
    CXmlFileFault m_fault;
};
