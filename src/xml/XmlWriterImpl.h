#pragma once

#include "xml/XmlNode.h"
#include "xml/XmlTextFiles.h"

#include <QString>

// The tree of one XML file that a writer changes and saves: it remembers where
// the file lives and whether the tree changed since it was read or saved. The
// owner sets m_bModified after each change and decides when to save.
class CXmlWriterImpl
{
public:
    CXmlWriterImpl() = default;
    virtual ~CXmlWriterImpl() = default;
    CXmlWriterImpl(const CXmlWriterImpl&) = delete;
    CXmlWriterImpl& operator=(const CXmlWriterImpl&) = delete;

    // Reads and parses the file. A missing file starts an empty tree under a
    // root named "database". A file that is there but cannot be read, does not
    // parse or ends before its root element is closed fails, with m_fault
    // saying why: starting afresh would replace it, and lose what it held,
    // at the next save.
    bool Open(const QString& strPath);
    // Writes the tree when it was modified; true without touching the file when
    // it was not. False when nothing is open or the write failed.
    bool Save();

    CXmlNode m_root;
    bool m_bOpen = false;
    QString m_strPath;
    bool m_bModified = false;
    CXmlFileFault m_fault;
    QString m_strSaveError; // why the last Save failed to write the file
};
