#include "output/DocxExport.h"

#include "output/DocxMainDocument.h"
#include "output/DocxPackage.h"
#include "output/ResumePageLayout.h"
#include "platform/SaveFile.h"

#include <QBuffer>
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

int DefaultTabStopTwips(const QTextDocument& resume)
{
    const qreal rDistance = resume.defaultTextOption().tabStopDistance();
    return qRound((rDistance > 0 ? rDistance : kQtTabStopDistance) * kTwipsPerLayoutUnit);
}

bool AddEntry(QuaZip& zip, const CDocxEntry& part)
{
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(part.strName)))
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
    const CDocxMainDocument document = MakeDocxMainDocument(resume, LocalResumePaper());
    return Zip(DocxPackage(document.xml, resume.defaultFont(), document.fontFamilies,
                           DefaultTabStopTwips(resume)));
}

bool ExportDocx(const QTextDocument& resume, const QString& strPath)
{
    const QByteArray package = DocxPackageBytes(resume);
    return !package.isEmpty() && WriteFileAtomically(strPath, package);
}
