/*
 * Maps format names and extensions to EResumeFormat and writes a composed résumé in that format.
 * ExportResume first makes sure the text is well formed, using the document itself when its raw
 * text already is and a mended clone otherwise. It then hands the text to the RTF, PDF, ODT, DOCX
 * or plain-text writer; JSON is refused. Plain text is built block by block, with a bullet for
 * each disc-list paragraph.
 */
#include "output/ResumeExport.h"

#include "output/DocxExport.h"
#include "output/OdtExport.h"
#include "output/PdfExport.h"
#include "output/ResumeRtfOptions.h"
#include "platform/SaveFile.h"
#include "platform/WellFormedText.h"
#include "richtext/RtfWriter.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace
{
bool SaveText(const QTextDocument& resume, const QString& strPath)
{
    // Plain text goes out as UTF-8 through the same atomic write that the other formats use.
    return WriteFileAtomically(strPath, ResumePlainText(resume).toUtf8());
}

// The résumé's text as every format can hold it (see WellFormedText). The
// composer makes its text so; the preview's, which the user edits, may need
// a copy with its texts mended, fragment by fragment to keep their formats.
const QTextDocument& WellFormedResume(const QTextDocument& resume,
                                      std::unique_ptr<QTextDocument>& pMended)
{
    // A single check over the whole raw text decides whether a copy is needed at all.
    if (IsWellFormedText(resume.toRawText()))
        return resume;
    // The clone belongs to the caller's pointer, so the returned reference is valid only as long
    // as that pointer lives.
    pMended.reset(resume.clone());
    struct CMend
    {
        int nPosition;
        int nLength;
        QString strText;
        QTextCharFormat format;
    };
    QList<CMend> mends;
    for (QTextBlock block = pMended->begin(); block.isValid(); block = block.next())
    {
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            const QString strText = fragment.text();
            // Only fragments holding a bad character are recorded. Their position, length and
            // format are taken before any edit is made.
            if (!IsWellFormedText(strText))
                mends.append({fragment.position(), fragment.length(), WellFormedText(strText),
                              fragment.charFormat()});
        }
    }
    // From the end, so that each mend leaves the positions before it alone.
    for (auto it = mends.crbegin(); it != mends.crend(); ++it)
    {
        QTextCursor cursor(pMended.get());
        cursor.setPosition(it->nPosition);
        cursor.setPosition(it->nPosition + it->nLength, QTextCursor::KeepAnchor);
        // Inserting over the selection replaces the fragment's text while keeping its own
        // character format.
        cursor.insertText(it->strText, it->format);
    }
    return *pMended;
}

bool IsBulleted(const QTextBlock& block)
{
    const QTextList* pList = block.textList();
    // Only disc-style lists count as bulleted; any other list style gets no prefix.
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
    // suffix() is the text after the last dot. So "cv.final.PDF" gives Pdf, and a name without a
    // dot gives nullopt.
    return ResumeFormatForName(QFileInfo(strPath).suffix());
}

bool SaveRichText(const QTextDocument& resume, const QString& strPath)
{
    return SaveRtfFile(resume, ResumeRtfOptions(resume), strPath);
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

bool ExportResume(const QTextDocument& composed, const QString& strPath, EResumeFormat format)
{
    std::unique_ptr<QTextDocument> pMended;
    // pMended must outlive resume, because resume may refer to the copy it owns.
    const QTextDocument& resume = WellFormedResume(composed, pMended);
    switch (format)
    {
    case EResumeFormat::Rtf:
        return SaveRichText(resume, strPath);
    case EResumeFormat::Pdf:
        return ExportPdf(resume, strPath);
    case EResumeFormat::Odt:
        return ExportOdt(resume, strPath);
    case EResumeFormat::Text:
        return SaveText(resume, strPath);
    case EResumeFormat::Docx:
        return ExportDocx(resume, strPath);
    case EResumeFormat::Json:
        // Json falls through to false, and no file is written.
        break;
    }
    return false;
}
