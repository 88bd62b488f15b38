#include "professions/word/DocxText.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <algorithm>
#include <quazip.h>
#include <quazipfile.h>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kChunkBytes = 64 * 1024;
// Markup is streamed, never held, so its size costs time, not memory: this
// bounds the time (a few seconds).
constexpr qint64 kMaxPartBytes = 256 * kMiB;
// The package relationships are a few hundred bytes; anything near this is no Word document.
constexpr qint64 kRelationshipsLimit = kMiB;

bool IsWordNamespace(QStringView uri)
{
    return uri == u"http://schemas.openxmlformats.org/wordprocessingml/2006/main" ||
           uri == u"http://purl.oclc.org/ooxml/wordprocessingml/main";
}

bool IsFallback(const QXmlStreamReader& xml)
{
    return xml.name() == u"Fallback" &&
           xml.namespaceUri() == u"http://schemas.openxmlformats.org/markup-compatibility/2006";
}

// A paragraph's properties hold no text; their tab stops (w:tabs/w:tab) are
// no tab characters.
bool IsParagraphProperties(const QXmlStreamReader& xml)
{
    return xml.name() == u"pPr" && IsWordNamespace(xml.namespaceUri());
}

// What one part may unpack to: bytes in all, and bytes in one run without a
// '<'. The XML reader holds a text or an attribute whole before it hands it
// on, so a single run of a gigabyte would be held whole: the run is bounded
// before the reader sees it.
struct CPartLimits
{
    qint64 nMaxBytes;
    qint64 nMaxRun;
};

// Counts a chunk against the limits; false when it breaks one.
bool WithinLimits(const QByteArray& chunk, const CPartLimits& limits, qint64& nUnpacked,
                  qint64& nRun)
{
    nUnpacked += chunk.size();
    const qsizetype nLastOpen = chunk.lastIndexOf('<');
    nRun = nLastOpen < 0 ? nRun + chunk.size() : chunk.size() - 1 - nLastOpen;
    return nUnpacked <= limits.nMaxBytes && nRun <= limits.nMaxRun;
}

// Streams one part of the package through the XML reader, handing every token
// to onToken, which returns false to give up; fails on a broken archive or
// XML, a declared document type, or a part past its limits.
template <typename TOnToken>
bool StreamPart(QuaZip& zip, const QString& strName, const CPartLimits& limits, TOnToken&& onToken,
                bool* pPastLimits = nullptr)
{
    if (!zip.setCurrentFile(strName, QuaZip::csSensitive))
        return false;
    QuaZipFile part(&zip);
    if (!part.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml;
    qint64 nUnpacked = 0;
    qint64 nRun = 0;
    bool bOk = true;
    while (bOk)
    {
        const QByteArray chunk = part.read(kChunkBytes);
        if (chunk.isEmpty())
            break;
        if (!WithinLimits(chunk, limits, nUnpacked, nRun))
        {
            if (pPastLimits)
                *pPastLimits = true;
            bOk = false;
            break;
        }
        xml.addData(chunk);
        while (bOk && !xml.atEnd())
        {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::DTD)
                bOk = false;
            else if (token != QXmlStreamReader::Invalid && !onToken(xml))
                bOk = false;
        }
        if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            bOk = false;
    }
    bOk = bOk && part.getZipError() == 0;
    part.close();
    // A part cut short leaves the reader waiting for more; a bad checksum shows on close.
    return bOk && part.getZipError() == 0 && !xml.hasError() &&
           xml.tokenType() == QXmlStreamReader::EndDocument;
}

// The main document part named by the package relationships, or the usual name.
QString MainPartName(QuaZip& zip)
{
    QString strTarget;
    const auto onToken = [&strTarget](QXmlStreamReader& xml)
    {
        if (!strTarget.isEmpty() || !xml.isStartElement() || xml.name() != u"Relationship")
            return true;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(u"Type"_s).endsWith(u"/officeDocument"))
            strTarget = attributes.value(u"Target"_s).toString();
        return true;
    };
    if (!StreamPart(zip, u"_rels/.rels"_s, {kRelationshipsLimit, kRelationshipsLimit}, onToken) ||
        strTarget.isEmpty())
        return u"word/document.xml"_s;
    while (strTarget.startsWith(u'/'))
        strTarget.remove(0, 1);
    return strTarget;
}

// Collects paragraphs from the tokens of the main part. Paragraphs may nest
// (a text box inside a run), so each open paragraph keeps its own text.
class CParagraphCollector
{
public:
    CParagraphCollector(QStringList& paragraphs, qint64 nMaxChars)
        : m_paragraphs(paragraphs), m_nCharsLeft(nMaxChars)
    {
    }

    // Which limit stopped the reading; None while none did.
    CDocxFault::EKind PastLimit() const { return m_pastLimit; }

    // False once the text grows past its limit, the nesting goes deeper than
    // its bound, or the paragraphs grow too many.
    bool operator()(QXmlStreamReader& xml)
    {
        if (xml.isStartElement() && ++m_nDepth > kMaxDocxNesting)
            m_pastLimit = CDocxFault::EKind::Nesting;
        else if (xml.isEndElement())
            --m_nDepth;
        if (m_pastLimit != CDocxFault::EKind::None)
            return false;
        if (m_nSkipDepth > 0)
            Skip(xml);
        else if (xml.isStartElement())
            Start(xml);
        else if (xml.isEndElement())
            End(xml);
        else if (xml.isCharacters() && m_bInText && !m_open.empty())
        {
            m_nCharsLeft -= xml.text().size();
            m_open.back() += xml.text();
        }
        if (m_nCharsLeft < 0)
            m_pastLimit = CDocxFault::EKind::Characters;
        else if (m_paragraphs.size() > kMaxDocxParagraphs)
            m_pastLimit = CDocxFault::EKind::Paragraphs;
        return m_pastLimit == CDocxFault::EKind::None;
    }

private:
    void Skip(const QXmlStreamReader& xml)
    {
        if (xml.isStartElement())
            ++m_nSkipDepth;
        else if (xml.isEndElement())
            --m_nSkipDepth;
    }

    void Start(const QXmlStreamReader& xml)
    {
        if (IsFallback(xml) || IsParagraphProperties(xml))
        {
            m_nSkipDepth = 1;
            return;
        }
        if (!IsWordNamespace(xml.namespaceUri()))
            return;
        const QStringView name = xml.name();
        if (name == u"p")
            m_open.emplace_back();
        else if (m_open.empty())
            return;
        else if (name == u"t")
            m_bInText = true;
        else if (name == u"tab")
            m_open.back() += u'\t';
        else if (name == u"noBreakHyphen")
            m_open.back() += u'-';
        else if (name == u"cr" || (name == u"br" && IsLineBreak(xml)))
            AppendParagraph(std::exchange(m_open.back(), QString()));
    }

    void End(const QXmlStreamReader& xml)
    {
        if (!IsWordNamespace(xml.namespaceUri()))
            return;
        if (xml.name() == u"t")
            m_bInText = false;
        else if (xml.name() == u"p" && !m_open.empty())
        {
            AppendParagraph(m_open.back());
            m_open.pop_back();
        }
    }

    // Every paragraph counts too, so that millions of empty ones are bounded as well.
    void AppendParagraph(const QString& strParagraph)
    {
        m_paragraphs.append(strParagraph);
        --m_nCharsLeft;
    }

    // A page or column break moves the text on without starting a line of its own.
    static bool IsLineBreak(const QXmlStreamReader& xml)
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView type = attributes.value(xml.namespaceUri().toString(), u"type"_s);
        return type.isEmpty() || type == u"textWrapping";
    }

    QStringList& m_paragraphs;
    qint64 m_nCharsLeft;
    std::vector<QString> m_open;
    qint64 m_nDepth = 0;
    CDocxFault::EKind m_pastLimit = CDocxFault::EKind::None;
    int m_nSkipDepth = 0;
    bool m_bInText = false;
};
} // namespace

qint64 DocxTextLimit(qint64 nPackageBytes)
{
    return std::max(nPackageBytes * 16, 4 * kMiB);
}

bool LooksLikeZip(const QByteArray& bytes)
{
    return bytes.startsWith("PK\x03\x04");
}

bool ReadDocxParagraphs(const QByteArray& package, QStringList& paragraphs, CDocxFault* pFault)
{
    CDocxFault fault{CDocxFault::EKind::Damaged, 0};
    QBuffer buffer;
    buffer.setData(package);
    QuaZip zip(&buffer);
    bool bOk = LooksLikeZip(package) && zip.open(QuaZip::mdUnzip);
    if (bOk)
    {
        QStringList read;
        const qint64 nMaxText = DocxTextLimit(package.size());
        // No single text or attribute is longer than all the text may be.
        const CPartLimits limits{kMaxPartBytes, nMaxText};
        CParagraphCollector collector(read, nMaxText);
        bool bPastPartLimits = false;
        bOk = StreamPart(zip, MainPartName(zip), limits, collector, &bPastPartLimits);
        zip.close();
        if (bOk)
        {
            paragraphs = read;
            fault = {};
        }
        else if (collector.PastLimit() == CDocxFault::EKind::Nesting)
            fault = {CDocxFault::EKind::Nesting, kMaxDocxNesting};
        else if (collector.PastLimit() == CDocxFault::EKind::Paragraphs)
            fault = {CDocxFault::EKind::Paragraphs, kMaxDocxParagraphs};
        else if (collector.PastLimit() == CDocxFault::EKind::Characters || bPastPartLimits)
            fault = {CDocxFault::EKind::Characters, nMaxText};
    }
    if (pFault)
        *pFault = fault;
    return bOk;
}
