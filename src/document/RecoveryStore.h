#pragma once

#include "document/RecoveryEntry.h"

#include <QList>
#include <QLockFile>
#include <QString>
#include <map>
#include <memory>

// The entries that runs which ended without a normal close left in the
// recovery folder. An entry is claimed by taking its lock, which only works
// once its run is gone; the store holds the locks it took until the entry is
// discarded, set aside or released, or the store goes.
class CRecoveryStore
{
public:
    explicit CRecoveryStore(const QString& strFolder = DefaultRecoveryFolder());
    ~CRecoveryStore();
    CRecoveryStore(const CRecoveryStore&) = delete;
    CRecoveryStore& operator=(const CRecoveryStore&) = delete;

    // Claims every leftover entry, oldest first. An entry whose description
    // is damaged or of a newer format is reported and set aside instead.
    QList<CRecoveryEntry> ClaimLeftovers();
    // Claims the entry of one template path; false when another run holds
    // it or it is gone, or (reported and set aside) when it is damaged.
    bool Claim(const QString& strTemplatePath, CRecoveryEntry& entry);

    // Removes a claimed entry.
    void Discard(const CRecoveryEntry& entry);
    // Moves a claimed entry's files to the set-aside folder, where nobody
    // offers them again but the user can still find them.
    void SetAside(const CRecoveryEntry& entry);
    // Lets go of a claimed entry, for another run to claim.
    void Release(const CRecoveryEntry& entry);

    QString Folder() const { return m_strFolder; }
    QString SetAsideFolder() const;

private:
    bool Lock(const QString& strTemplatePath);
    // Sets the entry aside and tells the user why, with strText's "%1" the
    // file and "%2" the set-aside folder.
    void Reject(const CRecoveryEntry& entry, const QString& strText);

    QString m_strFolder;
    std::map<QString, std::unique_ptr<QLockFile>> m_locks;
};
