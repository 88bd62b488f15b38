/*
 * Keeps up to kMaxFiles paths under numbered entries File1, File2 and on in the profile store,
 * reading them at construction and rewriting the whole group after each change.
 */
#include "document/RecentFileList.h"

#include "platform/ProfileStore.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kGroup = u"Recent File List"_s;

QString EntryName(int nNumber)
{
    return u"File%1"_s.arg(nNumber);
}
} // namespace

CRecentFileList::CRecentFileList()
{
    const std::unique_ptr<QSettings> pStore = OpenProfileStore();
    pStore->beginGroup(kGroup);
    for (int nNumber = 1; nNumber <= kMaxFiles; ++nNumber)
    {
        // Blank and repeated entries are skipped, so the list may be shorter than the stored
        // numbers.
        const QString strPath = pStore->value(EntryName(nNumber)).toString().trimmed();
        if (!strPath.isEmpty() && !m_files.contains(strPath))
            m_files.append(strPath);
    }
}

void CRecentFileList::Add(const QString& strPath)
{
    // Cleaning the absolute path makes two spellings of one file a single entry.
    const QString strClean = QDir::cleanPath(QDir(strPath).absolutePath());
    m_files.removeAll(strClean);
    m_files.prepend(strClean);
    while (m_files.size() > kMaxFiles)
        m_files.removeLast();
    Store();
}

void CRecentFileList::Remove(const QString& strPath)
{
    if (m_files.removeAll(strPath) > 0)
        Store();
}

void CRecentFileList::Store() const
{
    const std::unique_ptr<QSettings> pStore = OpenProfileStore();
    // The group is emptied first so entries beyond the new length do not remain.
    pStore->remove(kGroup);
    pStore->beginGroup(kGroup);
    for (int i = 0; i < m_files.size(); ++i)
        pStore->setValue(EntryName(i + 1), m_files[i]);
}
