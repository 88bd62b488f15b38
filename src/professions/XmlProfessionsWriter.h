#pragma once

#include "professions/ProfessionsWriter.h"
#include "professions/XmlLibrarySchema.h"
#include "xml/XmlWriterImpl.h"

// Changes a professions library file. Only the root's own "professions",
// "references", "degrees" and "schools" children are used, and a missing one
// is created at the end of the root. Every change marks the file modified.
class CXmlProfessionsWriter : public CProfessionsWriter
{
public:
    ~CXmlProfessionsWriter() override;

    bool Open(const QString& strPath, bool bReplaceProfessions) override;
    bool IsOpen() const override { return m_impl.m_bOpen; }
    bool Save() override { return m_impl.Save(); }
    bool Close() override;
    // Closes the library without writing the changes made since it was
    // opened or last saved: the file stays as it was.
    void Discard() { m_impl.m_bOpen = false; }
    void AddProfession(const QString& strProfession) override;
    bool RemoveProfession(const QString& strProfession) override;
    bool AddItems(const QString& strProfession, const QString& strSection,
                  const QStringList& items) override;
    bool RemoveSection(const QString& strProfession, const QString& strSection) override;
    bool AddItem(const QString& strProfession, const QString& strSection,
                 const QString& strItem) override;
    bool RemoveItem(const QString& strProfession, const QString& strSection,
                    const QString& strItem) override;
    void AddReference(const QString& strReference) override;
    void AddDegree(const QString& strDegree) override;
    void AddSchool(const QString& strSchool) override;
    void AddReferences(const QStringList& references) override;
    void AddDegrees(const QStringList& degrees) override;
    void AddSchools(const QStringList& schools) override;
    bool IsCorrupted() const override { return m_bCorrupted; }
    // Why the last Open failed (None after a successful one).
    const CXmlFileFault& GetFault() const { return m_impl.m_fault; }
    // Why the last Save could not write the file (the system's reason).
    const QString& GetSaveError() const { return m_impl.m_strSaveError; }

private:
    CXmlNode* RootList(QStringView strName);
    void AddToList(QStringView strList, const QStringList& texts);
    XmlLibrary::CLookup FindProfession(const QString& strProfession);
    CXmlNode* FindSection(const QString& strProfession, const QString& strSection);
    XmlLibrary::CLookup Checked(XmlLibrary::CLookup lookup);

    CXmlWriterImpl m_impl;
    CXmlNode* m_professions = nullptr;
    XmlLibrary::CNamedIndex m_professionIndex; // the children of m_professions by name
    // The sections of the profession AddItems added to last, by name; reset
    // whenever a section or profession goes.
    void ForgetSections();
    XmlLibrary::CNamedIndex m_sectionIndex;
    const CXmlNode* m_pIndexedProfession = nullptr;
    bool m_bCorrupted = false;
};
