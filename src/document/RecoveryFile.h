#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// This run's entry in the recovery folder (see CRecoveryEntry). Its lock is
// taken at the first write and held until the object goes, so that another
// run never offers the changes of a run that is still alive.
class CRecoveryFile
{
public:
    explicit CRecoveryFile(const QString& strFolder);
    ~CRecoveryFile();
    CRecoveryFile(const CRecoveryFile&) = delete;
    CRecoveryFile& operator=(const CRecoveryFile&) = delete;

    // Replaces the entry with strText (a template's text) and the file it
    // belongs to; false when it cannot be written.
    bool Write(const QString& strText, const QString& strOriginalPath);
    // Removes the entry's files; the lock stays for the next write.
    void Remove();
    QString TemplatePath() const { return m_strTemplatePath; }

private:
    bool Lock();

    QString m_strFolder;
    QString m_strTemplatePath;
    std::unique_ptr<QLockFile> m_pLock;
};
