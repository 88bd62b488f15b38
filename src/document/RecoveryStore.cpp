/*
 * Finds recovery templates in one folder and claims each by taking its lock file, keeping the
 * locks in m_locks keyed by the absolute template path. ClaimLeftovers calls Claim for each
 * template; a claimed entry then ends in Discard, SetAside or Release, each of which erases its
 * lock so another run can take it. Damaged or newer entries go through Reject to the set-aside
 * subfolder, with a message.
 */
#include "document/RecoveryStore.h"

#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

CRecoveryStore::CRecoveryStore(const QString& strFolder) : m_strFolder(strFolder)
{
}

CRecoveryStore::~CRecoveryStore() = default;

QString CRecoveryStore::SetAsideFolder() const
{
    return m_strFolder + u"/set-aside"_s;
}

QList<CRecoveryEntry> CRecoveryStore::ClaimLeftovers()
{
    QList<CRecoveryEntry> entries;
    // Only .vft files directly in the folder are listed, so the set-aside subfolder and the
    // description and lock files are not picked up.
    const QStringList names = QDir(m_strFolder).entryList({u"*.vft"_s}, QDir::Files);
    for (const QString& strName : names)
    {
        CRecoveryEntry entry;
        if (Claim(m_strFolder + u'/' + strName, entry))
            entries.append(entry);
    }
    // Oldest write first; entries written at the same time keep their directory order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CRecoveryEntry& a, const CRecoveryEntry& b)
                     { return a.written < b.written; });
    return entries;
}

bool CRecoveryStore::Claim(const QString& strTemplatePath, CRecoveryEntry& entry)
{
    entry = CRecoveryEntry();
    // The absolute path is the lock map's key, so one template reached by two spellings is claimed
    // once.
    entry.strTemplatePath = QFileInfo(strTemplatePath).absoluteFilePath();
    // Checked again under the lock: the run that held it may have removed it
    // on its way out.
    if (!Lock(entry.strTemplatePath))
        return false;
    if (!QFile::exists(entry.strTemplatePath))
    {
        Release(entry);
        return false;
    }
    if (!ReadRecoveryInfo(entry))
    {
        Reject(entry, LoadText(EText::RecoveryUnreadable));
        return false;
    }
    if (entry.nFormat > CRecoveryEntry::kFormat)
    {
        Reject(entry, LoadText(EText::RecoveryNewerFormat));
        return false;
    }
    return true;
}

// A lock whose run is gone is stale whatever its age; QLockFile finds that out
// from the process id it holds.
bool CRecoveryStore::Lock(const QString& strTemplatePath)
{
    // A lock this store already holds counts as claimed again.
    if (m_locks.count(strTemplatePath))
        return true;
    auto pLock = std::make_unique<QLockFile>(RecoveryLockPath(strTemplatePath));
    pLock->setStaleLockTime(0);
    if (!pLock->tryLock(0))
        return false;
    m_locks[strTemplatePath] = std::move(pLock);
    return true;
}

void CRecoveryStore::Discard(const CRecoveryEntry& entry)
{
    QFile::remove(entry.strTemplatePath);
    QFile::remove(RecoveryInfoPath(entry.strTemplatePath));
    Release(entry);
}

void CRecoveryStore::SetAside(const CRecoveryEntry& entry)
{
    QDir().mkpath(SetAsideFolder());
    for (const QString& strPath : {entry.strTemplatePath, RecoveryInfoPath(entry.strTemplatePath)})
    {
        const QString strTarget = SetAsideFolder() + u'/' + QFileInfo(strPath).fileName();
        // A file of the same name already set aside is removed first, since rename does not
        // replace an existing file.
        QFile::remove(strTarget);
        // A file that cannot be moved must still never be offered again.
        if (!QFile::rename(strPath, strTarget))
            QFile::remove(strPath);
    }
    Release(entry);
}

void CRecoveryStore::Release(const CRecoveryEntry& entry)
{
    m_locks.erase(entry.strTemplatePath); // unlocks, removing the lock file
}

void CRecoveryStore::Reject(const CRecoveryEntry& entry, const QString& strText)
{
    SetAside(entry);
    UserInterface().ShowText(strText.arg(QFileInfo(entry.strTemplatePath).fileName(),
                                         QDir::toNativeSeparators(SetAsideFolder())),
                             EMessageIcon::Warning);
}
