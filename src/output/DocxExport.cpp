#include "output/DocxExport.h"

#include "output/DocxMainDocument.h"
#include "output/DocxPackage.h"
#include "output/ResumePageLayout.h"
#include "output/ResumeStyle.h"
#include "platform/SaveFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QTextDocument>
#include <QTextOption>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace
{
// Qt's own distance between default tab stops, in its layout units (pixels
// at 96 per inch), when the document sets none.
constexpr qreal kQtTabStopDistance = 80;
constexpr int kTwipsPerLayoutUnit = kTwipsPerInch / 96;
constexpr int kTwipsPerPoint = 20;

int DefaultTabStopTwips(const QTextDocument& resume)
{
    const qreal rDistance = resume.defaultTextOption().tabStopDistance();
    return qRound((rDistance > 0 ? rDistance : kQtTabStopDistance) * kTwipsPerLayoutUnit);
}

// The width of the page's text, in twips.
int TextWidthTwips(const QTextDocument& resume)
{
    const CResumePage page = ResumePageOf(resume);
    const qreal rWidth = page.paper.size(QPageSize::Point).width();
    return qRound((rWidth - page.margins.left() - page.margins.right()) * kTwipsPerPoint);
}

// Every entry gets the earliest date a zip archive can hold, not the time of
// the export: the same résumé gives the same bytes.
QuaZipNewInfo EntryInfo(const QString& strName)
{
    QuaZipNewInfo info(strName);
    info.dateTime = QDateTime(QDate(1980, 1, 1), QTime(0, 0));
    return info;
}

bool AddEntry(QuaZip& zip, const CDocxEntry& part)
{
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, EntryInfo(part.strName)))
        return false;
    const bool bWritten = entry.write(part.bytes) == part.bytes.size();
    entry.close();
    return bWritten && entry.getZipError() == ZIP_OK;
}

QByteArray Zip(const QList<CDocxEntry>& parts)
{
    QBuffer buffer;
    {
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return QByteArray();
        for (const CDocxEntry& part : parts)
            if (!AddEntry(zip, part))
                return QByteArray();
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            return QByteArray();
    }
    return buffer.data();
}
} // namespace

QByteArray DocxPackageBytes(const QTextDocument& resume)
{
    CDocxContent content;
    content.document = MakeDocxMainDocument(resume);
    content.defaultFont = resume.defaultFont();
    content.nDefaultTabStop = DefaultTabStopTwips(resume);
    content.nTextWidth = TextWidthTwips(resume);
    content.strTitle = ResumeFileTitle(resume);
    content.strAuthor = ResumePersonName(resume).trimmed();
    return Zip(DocxPackage(content));
}

bool ExportDocx(const QTextDocument& resume, const QString& strPath)
{
    const QByteArray package = DocxPackageBytes(resume);
    return !package.isEmpty() && WriteFileAtomically(strPath, package);
}
