/*
 * Builds a résumé's .odt package in memory and saves it. The content part is made first, because
 * its list of font families is also passed to the styles part. The meta part follows, then a
 * manifest that lists these three parts. The package is zipped with the uncompressed mimetype
 * entry first, and an empty result means failure all the way up to ExportOdt.
 */
#include "output/OdtExport.h"

#include "output/OdtContent.h"
#include "output/OdtPackageParts.h"
#include "platform/SaveFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileDevice>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

using namespace Qt::Literals::StringLiterals;

namespace
{
struct CEntry
{
    QString strName;
    QByteArray bytes;
};

// The earliest time a zip archive can hold, for every entry.
QDateTime EntryTime()
{
    return QDateTime(QDate(1980, 1, 1), QTime(0, 0));
}

// An entry of the package; the mimetype is stored uncompressed, as readers
// look for it at a fixed place at the start of the file.
bool AddEntry(QuaZip& zip, const CEntry& entry, bool bStored)
{
    // Every entry is given the same date and permissions, so the archive's bytes depend only on
    // the entries' names and contents.
    QuaZipNewInfo info(entry.strName);
    info.dateTime = EntryTime();
    // Readable by anyone once unpacked.
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    QuaZipFile file(&zip);
    // A compression method of 0 and a level of 0 write the bytes as they are, with no compression.
    const bool bOpen = bStored ? file.open(QIODevice::WriteOnly, info, nullptr, 0, 0, 0)
                               : file.open(QIODevice::WriteOnly, info);
    if (!bOpen)
        return false;
    // A short write counts as failure. The file is closed before the zip error is read, so that an
    // error raised while closing is caught too.
    const bool bWritten = file.write(entry.bytes) == entry.bytes.size();
    file.close();
    return bWritten && file.getZipError() == ZIP_OK;
}

QByteArray Zip(const CEntry& mimetype, const QList<CEntry>& parts)
{
    QBuffer buffer;
    {
        QuaZip zip(&buffer);
        // The mimetype entry is added right after the archive is opened, which makes it the
        // archive's first entry.
        if (!zip.open(QuaZip::mdCreate) || !AddEntry(zip, mimetype, true))
            return QByteArray();
        for (const CEntry& part : parts)
            if (!AddEntry(zip, part, false))
                return QByteArray();
        // Closing finishes the archive in the buffer. Any error at this step or earlier gives an
        // empty array, which callers treat as failure.
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return QByteArray();
    }
    // Read after the QuaZip object's scope has ended.
    return buffer.data();
}
} // namespace

QByteArray OdtPackageBytes(const QTextDocument& resume)
{
    // Made first, because OdtStyles needs the font families that the content uses.
    const COdtContent content = MakeOdtContent(resume);
    const QList<CEntry> parts = {
        {u"content.xml"_s, content.xml},
        {u"styles.xml"_s, OdtStyles(resume, content.fontFamilies)},
        {u"meta.xml"_s, OdtMeta(resume)},
    };
    QStringList names;
    for (const CEntry& part : parts)
        names.append(part.strName);
    // The manifest lists only the three parts in names; it names neither itself nor the mimetype
    // entry.
    return Zip({u"mimetype"_s, "application/vnd.oasis.opendocument.text"},
               parts + QList<CEntry>{{u"META-INF/manifest.xml"_s, OdtManifest(names)}});
}

bool ExportOdt(const QTextDocument& resume, const QString& strPath)
{
    const QByteArray package = OdtPackageBytes(resume);
    // When the package is empty, nothing is written and the file at strPath is left untouched.
    return !package.isEmpty() && WriteFileAtomically(strPath, package);
}
