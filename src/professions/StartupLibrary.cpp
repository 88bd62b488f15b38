#include "professions/StartupLibrary.h"

#include <QDateTime>
#include <QFileInfo>
#include <future>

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

// The worker's reader, with the file's stamp from before it was read, so a
// change while it read makes the result count as stale.
std::future<CKept>& ReadingAhead()
{
    static std::future<CKept> reading;
    return reading;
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

void ReadAhead(const QString& strPath)
{
    TakeReadAhead(QString()); // one at a time
    ReadingAhead() = std::async(
        std::launch::async,
        [strPath]
        {
            CKept read{std::make_unique<CXmlProfessionsReader>(), CFileStamp::Of(strPath)};
            read.pReader->Open(strPath);
            return read;
        });
}

std::unique_ptr<CXmlProfessionsReader> TakeReadAhead(const QString& strPath)
{
    if (!ReadingAhead().valid())
        return nullptr;
    CKept read = ReadingAhead().get();
    if (strPath.isEmpty() || !(read.stamp == CFileStamp::Of(strPath)))
        return nullptr;
    return std::move(read.pReader);
}
} // namespace StartupLibrary
