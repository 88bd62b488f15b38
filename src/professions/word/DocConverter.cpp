#include "professions/word/DocConverter.h"

#include "platform/BoundedProcess.h"
#include "platform/ReadFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace
{
// LibreOffice makes its profile on the first run, which takes a few seconds.
constexpr int kDefaultTimeLimitMs = 30000;

std::function<std::optional<CDocConverter>()>& Search()
{
    static std::function<std::optional<CDocConverter>()> search;
    return search;
}

int& TimeLimitMs()
{
    static int nTimeLimitMs = kDefaultTimeLimitMs;
    return nTimeLimitMs;
}

std::optional<CDocConverter> SearchPath()
{
    for (const QString& strName : {u"soffice"_s, u"libreoffice"_s})
        if (QString strProgram = QStandardPaths::findExecutable(strName); !strProgram.isEmpty())
            return CDocConverter{CDocConverter::EKind::LibreOffice, strProgram};
    if (QString strProgram = QStandardPaths::findExecutable(u"antiword"_s); !strProgram.isEmpty())
        return CDocConverter{CDocConverter::EKind::Antiword, strProgram};
    return std::nullopt;
}

// The text of a document is rarely longer than the document; UTF-8 may take
// up to three bytes for a character the document stores in two.
qint64 OutputLimit(qint64 nDocumentBytes)
{
    return 4 * nDocumentBytes + 1024 * 1024;
}

QStringList SplitParagraphs(CDocConverter::EKind kind, const QByteArray& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString strText = decoder(text);
    if (strText.startsWith(QChar::ByteOrderMark))
        strText.remove(0, 1);
    strText.remove(u'\r');
    // antiword starts its text with a line feed of its own.
    if (kind == CDocConverter::EKind::Antiword && strText.startsWith(u'\n'))
        strText.remove(0, 1);
    // The line feed that ends the last paragraph starts no paragraph of its own.
    if (strText.endsWith(u'\n'))
        strText.chop(1);
    return strText.isEmpty() ? QStringList() : strText.split(u'\n');
}

bool RunLibreOffice(const QString& strProgram, const QTemporaryDir& work, const QString& strInput,
                    const CProcessLimits& limits, QByteArray& text)
{
    const QString strOutDir = work.filePath(u"out"_s);
    const QStringList arguments = {
        u"--headless"_s,
        u"--norestore"_s,
        u"--nolockcheck"_s,
        // A profile of its own, so that a LibreOffice the user has open does not take the job.
        u"-env:UserInstallation="_s + QUrl::fromLocalFile(work.filePath(u"profile"_s)).toString(),
        u"--convert-to"_s,
        u"txt:Text (encoded):UTF8"_s,
        u"--outdir"_s,
        strOutDir,
        strInput,
    };
    QByteArray ignored;
    if (RunBoundedProcess(strProgram, arguments, limits, ignored) != EProcessResult::Finished)
        return false;
    QByteArray converted;
    const QString strConverted = QDir(strOutDir).filePath(u"document.txt"_s);
    if (ReadRegularFile(strConverted, converted) != EReadFileResult::Read ||
        converted.size() > limits.nMaxOutputBytes)
        return false;
    text = converted;
    return true;
}
} // namespace

bool LooksLikeCompoundFile(const QByteArray& bytes)
{
    return bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

std::optional<CDocConverter> FindDocConverter()
{
    return Search() ? Search()() : SearchPath();
}

void SetDocConverterSearch(std::function<std::optional<CDocConverter>()> search)
{
    Search() = std::move(search);
}

void SetDocConverterTimeLimit(int nMilliseconds)
{
    TimeLimitMs() = nMilliseconds;
}

bool ConvertDocToParagraphs(const CDocConverter& converter, const QByteArray& document,
                            QStringList& paragraphs)
{
    // The converter reads a copy under a name of our own, so that nothing in
    // the user's file name can be taken for an option or change the output name.
    QTemporaryDir work;
    const QString strInput = work.filePath(u"document.doc"_s);
    QFile input(strInput);
    if (!work.isValid() || !input.open(QIODevice::WriteOnly) ||
        input.write(document) != document.size() || !input.flush())
        return false;
    input.close();
    const CProcessLimits limits{TimeLimitMs(), OutputLimit(document.size())};
    QByteArray text;
    bool bOk = false;
    if (converter.kind == CDocConverter::EKind::Antiword)
        bOk = RunBoundedProcess(converter.strProgram,
                                {u"-w"_s, u"0"_s, u"-m"_s, u"UTF-8.txt"_s, strInput}, limits,
                                text) == EProcessResult::Finished;
    else
        bOk = RunLibreOffice(converter.strProgram, work, strInput, limits, text);
    if (!bOk)
        return false;
    QStringList read = SplitParagraphs(converter.kind, text);
    if (!IsPlausibleText(read))
        return false;
    paragraphs = std::move(read);
    return true;
}

bool IsPlausibleText(const QStringList& paragraphs)
{
    qsizetype nLetters = 0;
    qsizetype nVisible = 0;
    for (const QString& strParagraph : paragraphs)
    {
        for (const QChar c : strParagraph)
        {
            if (c.isSpace())
                continue;
            switch (c.category())
            {
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Other_Surrogate:
            case QChar::Other_PrivateUse:
            case QChar::Other_NotAssigned:
                return false;
            default:
                break;
            }
            if (c == QChar::ReplacementCharacter)
                return false;
            ++nVisible;
            nLetters += c.isLetter();
        }
    }
    // Words make up most of any library text; a document whose pieces were
    // read at the wrong width gives letters and filler in turn.
    return nVisible == 0 || nLetters * 10 >= nVisible * 6;
}
