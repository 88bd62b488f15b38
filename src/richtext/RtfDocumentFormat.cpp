#include "richtext/RtfDocumentFormat.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
// What a word processor assumes of a file that names no page: Letter paper,
// an inch and a quarter left and right, an inch above.
constexpr int kDefaultPaperWidth = 12240;
constexpr int kDefaultSideMargin = 1800;
constexpr int kDefaultTopMargin = 1440;
// Where the header stands at most, from the paper's top edge.
constexpr int kHeaderFromTop = 720;
constexpr int kHeaderHalfPoints = 16;

void WriteDestination(CRtfOutput& out, const char* pszWord, const QString& strText)
{
    if (strText.isEmpty())
        return;
    out.OpenGroup();
    out.Word(pszWord);
    out.Text(strText);
    out.CloseGroup();
}

int TextWidthTwips(const CRtfWriteOptions& options)
{
    if (!options.m_page)
        return kDefaultPaperWidth - 2 * kDefaultSideMargin;
    const CRtfPageSetup& page = *options.m_page;
    return page.m_paperTwips.width() - page.m_marginsTwips.left() - page.m_marginsTwips.right();
}

// Half the top margin, and no more than half an inch: the header stays clear
// of the text below it.
int HeaderFromTopTwips(const CRtfWriteOptions& options)
{
    const int nTop = options.m_page ? options.m_page->m_marginsTwips.top() : kDefaultTopMargin;
    return std::clamp(nTop / 2, 0, kHeaderFromTop);
}

// {\field{\*\fldinst PAGE}{\fldrslt 2}}: a word processor puts in the
// number as it lays out each page. The result stands for that number until
// then; LibreOffice draws the field in the result's formatting, and in its
// default size when there is no result.
void WriteField(CRtfOutput& out, QStringView instruction)
{
    out.OpenGroup();
    out.Word("field");
    out.OpenGroup();
    out.Symbol('*');
    out.Word("fldinst");
    out.Text(instruction);
    out.CloseGroup();
    out.OpenGroup();
    out.Word("fldrslt");
    // The first page with the header is the second of at least two.
    out.Text(u"2");
    out.CloseGroup();
    out.CloseGroup();
}

// The text with "%1" as the page's number and "%2" as the number of pages.
void WritePageNumber(CRtfOutput& out, const QString& strText)
{
    static const QRegularExpression placeholder(u"%([12])"_s);
    qsizetype nFrom = 0;
    for (auto it = placeholder.globalMatch(strText); it.hasNext();)
    {
        const QRegularExpressionMatch match = it.next();
        out.Text(QStringView(strText).sliced(nFrom, match.capturedStart() - nFrom));
        WriteField(out, match.capturedView(1) == u"1" ? u"PAGE" : u"NUMPAGES");
        nFrom = match.capturedEnd();
    }
    out.Text(QStringView(strText).sliced(nFrom));
}

void WriteHeader(CRtfOutput& out, const CRtfWriteOptions& options)
{
    out.OpenGroup();
    out.Word("header");
    out.Word("pard");
    out.Word("widctlpar");
    out.Word("tqr");
    out.Word("tx", TextWidthTwips(options));
    out.Word("f", 0);
    out.Word("fs", kHeaderHalfPoints);
    out.Text(options.m_strHeaderName);
    out.Word("tab");
    WritePageNumber(out, options.m_strPageNumber);
    out.Word("par");
    out.CloseGroup();
}
} // namespace

void WriteRtfInfo(CRtfOutput& out, const CRtfWriteOptions& options)
{
    if (options.m_strTitle.isEmpty() && options.m_strAuthor.isEmpty())
        return;
    out.OpenGroup();
    out.Word("info");
    WriteDestination(out, "title", options.m_strTitle);
    WriteDestination(out, "author", options.m_strAuthor);
    out.CloseGroup();
    out.NewLine();
}

void WriteRtfDocumentFormat(CRtfOutput& out, const CRtfWriteOptions& options, int nDefaultTabTwips)
{
    if (options.m_page)
    {
        const CRtfPageSetup& page = *options.m_page;
        out.Word("paperw", page.m_paperTwips.width());
        out.Word("paperh", page.m_paperTwips.height());
        out.Word("margl", page.m_marginsTwips.left());
        out.Word("margr", page.m_marginsTwips.right());
        out.Word("margt", page.m_marginsTwips.top());
        out.Word("margb", page.m_marginsTwips.bottom());
    }
    out.Word("widowctrl");
    out.Word("deftab", nDefaultTabTwips);
    out.NewLine();
}

void WriteRtfSection(CRtfOutput& out, const CRtfWriteOptions& options)
{
    if (options.m_strHeaderName.isEmpty() && options.m_strPageNumber.isEmpty())
        return;
    out.Word("sectd");
    out.Word("titlepg");
    out.Word("headery", HeaderFromTopTwips(options));
    // The first page's header, empty.
    out.OpenGroup();
    out.Word("headerf");
    out.Word("pard");
    out.Word("par");
    out.CloseGroup();
    WriteHeader(out, options);
    out.NewLine();
}
