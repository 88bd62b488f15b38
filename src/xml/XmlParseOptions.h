#pragma once

#include <QString>
#include <cstddef>

class CXmlEntityTable;

// How the parser treats texts, and the record of the first error it met.
// One shared instance, g_xmlParseDefaults, serves every caller; the error record
// is written by the first error only, so parses must not run concurrently.
struct CXmlParseOptions
{
    bool bTrim = false;               // strip white space around texts and values
    bool bDecodeEntities = true;      // replace entity references by their characters
    const CXmlEntityTable* pEntities; // null disables decoding
    char16_t chEscape = u'\\';        // makes the next character literal; 0 = none
    bool bForce = false;              // pass over mismatched end tags instead of failing
    // The tree may always take this many bytes, however short the text (see
    // the parser's budget); a reader that knows the most elements its files
    // hold within their limits raises it so that every such file reads.
    std::size_t nMinTreeBytes = 4 * 1024 * 1024;

    // Set by every outermost Load: whether the root element was closed, by
    // its end tag or as an empty element. A forgiving parse of a cut-off file
    // succeeds, and this tells it from a whole one.
    bool bRootClosed = false;
    // Where the text goes on after the root element, once it is closed.
    qsizetype nRootEndPos = -1;

    bool bError = false;
    qsizetype nErrorPos = -1; // offset into the text given to the outermost Load
    int nErrorCode = 0;
    QString strErrorMessage;

    CXmlParseOptions();

    // Records an error unless one is recorded already: the first one stays.
    void SetError(int nCode, qsizetype nPos, const QString& strMessage);
    // Forgets the recorded error, so that the next parse records its own.
    void ClearError();
};

// Error codes kept in CXmlParseOptions::nErrorCode.
enum EXmlParseError
{
    XmlErrorElementNotClosed = 1,   // '/' in a start tag without '>' after it
    XmlErrorEndTagUnterminated = 2, // "</name" with no space or '>' after the name
    XmlErrorEndTagMismatch = 3,     // an end tag names another element
    XmlErrorAttribute = 4,          // an attribute without a space or '=' anywhere after it
    XmlErrorTooDeep = 5,            // elements nested deeper than the parser allows
    XmlErrorTooLarge = 6,           // a tree that would take more memory than the text may ask for
};

extern CXmlParseOptions g_xmlParseDefaults;
