#include "document/RecoveryFile.h"

#include "document/RecoveryEntry.h"
#include "document/TemplateText.h"
#include "platform/Clock.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

CRecoveryFile::CRecoveryFile(const QString& strFolder)
    : m_strFolder(strFolder),
      m_strTemplatePath(strFolder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                        u".vft"_s)
{
}

CRecoveryFile::~CRecoveryFile() = default;

bool CRecoveryFile::Lock()
{
    if (m_pLock)
        return true;
    if (!QDir().mkpath(m_strFolder))
        return false;
    auto pLock = std::make_unique<QLockFile>(RecoveryLockPath(m_strTemplatePath));
    pLock->setStaleLockTime(0); // held for the whole run, however long
    if (!pLock->tryLock(0))
        return false;
    m_pLock = std::move(pLock);
    return true;
}

// The template goes first: an entry is found by its template, and one whose
// description is missing is set aside rather than offered.
bool CRecoveryFile::Write(const QString& strText, const QString& strOriginalPath)
{
    if (!Lock())
        return false;
    CRecoveryEntry entry;
    entry.strTemplatePath = m_strTemplatePath;
    entry.strOriginalPath = strOriginalPath;
    entry.written = CurrentDateTime();
    return WriteFileAtomically(m_strTemplatePath, TemplateBytesFromText(strText)) &&
           WriteFileAtomically(RecoveryInfoPath(m_strTemplatePath), RecoveryInfoBytes(entry));
}

void CRecoveryFile::Remove()
{
    QFile::remove(m_strTemplatePath);
    QFile::remove(RecoveryInfoPath(m_strTemplatePath));
}
