#include "professions/StartupLibrary.h"

#include <QDateTime>
#include <QFileInfo>

namespace
{
// What tells a file apart from the one that was parsed: a save replaces the
// file, which changes its time, and usually its size.
struct CFileStamp
{
    QString strPath;
    qint64 nSize = -1;
    QDateTime modified;
    QDateTime changed;

    static CFileStamp Of(const QString& strPath)
    {
        const QFileInfo info(strPath);
        return {info.absoluteFilePath(), info.size(), info.lastModified(),
                info.metadataChangeTime()};
    }
    bool operator==(const CFileStamp&) const = default;
};

struct CKept
{
    std::unique_ptr<CXmlProfessionsReader> pReader;
    CFileStamp stamp;
};

CKept& Kept()
{
    static CKept kept;
    return kept;
}
} // namespace

namespace StartupLibrary
{
void Keep(std::unique_ptr<CXmlProfessionsReader> pReader, const QString& strPath)
{
    Kept() = {std::move(pReader), CFileStamp::Of(strPath)};
}

std::unique_ptr<CXmlProfessionsReader> Take(const QString& strPath)
{
    CKept kept = std::move(Kept());
    Kept() = {};
    if (!kept.pReader || !(kept.stamp == CFileStamp::Of(strPath)))
        return nullptr;
    return std::move(kept.pReader);
}

void Release()
{
    Kept() = {};
}
} // namespace StartupLibrary
