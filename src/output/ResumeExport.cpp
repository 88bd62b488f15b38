#include "output/ResumeExport.h"

#include "output/DocxExport.h"
#include "output/PdfExport.h"
#include "platform/SaveFile.h"
#include "richtext/RtfWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocumentWriter>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

namespace
{
bool SaveText(const QTextDocument& resume, const QString& strPath)
{
    return WriteFileAtomically(strPath, ResumePlainText(resume).toUtf8());
}

// Qt's own OpenDocument writer, into memory first so that the file is
// replaced in one step.
bool SaveOpenDocument(const QTextDocument& resume, const QString& strPath)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "ODF");
    return writer.write(&resume) && WriteFileAtomically(strPath, buffer.data());
}

bool IsBulleted(const QTextBlock& block)
{
    const QTextList* pList = block.textList();
    return pList && pList->format().style() == QTextListFormat::ListDisc;
}
} // namespace

std::optional<EResumeFormat> ResumeFormatForName(const QString& strName)
{
    const QString strLower = strName.toLower();
    if (strLower == u"rtf")
        return EResumeFormat::Rtf;
    if (strLower == u"pdf")
        return EResumeFormat::Pdf;
    if (strLower == u"odt")
        return EResumeFormat::Odt;
    if (strLower == u"txt")
        return EResumeFormat::Text;
    if (strLower == u"docx")
        return EResumeFormat::Docx;
    if (strLower == u"json")
        return EResumeFormat::Json;
    return std::nullopt;
}

std::optional<EResumeFormat> ResumeFormatForPath(const QString& strPath)
{
    return ResumeFormatForName(QFileInfo(strPath).suffix());
}

bool SaveRichText(const QTextDocument& resume, const QString& strPath)
{
    return SaveRtfFile(resume, strPath);
}

QString ResumePlainText(const QTextDocument& resume)
{
    QString strText;
    for (QTextBlock block = resume.begin(); block.isValid(); block = block.next())
    {
        if (IsBulleted(block))
            strText += u"• "_s;
        QString strLine = block.text();
        strLine.replace(QChar::LineSeparator, u'\n');
        strText += strLine + u'\n';
    }
    return strText;
}

bool ExportResume(const QTextDocument& resume, const QString& strPath, EResumeFormat format)
{
    switch (format)
    {
    case EResumeFormat::Rtf:
        return SaveRichText(resume, strPath);
    case EResumeFormat::Pdf:
        return ExportPdf(resume, strPath);
    case EResumeFormat::Odt:
        return SaveOpenDocument(resume, strPath);
    case EResumeFormat::Text:
        return SaveText(resume, strPath);
    case EResumeFormat::Docx:
        return ExportDocx(resume, strPath);
    case EResumeFormat::Json:
        break;
    }
    return false;
}
