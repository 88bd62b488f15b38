#pragma once

#include <QString>

// Why an import source gave no professions, so that the message says what
// happened (a damaged file, a kind the import does not read, more than a
// library can hold) instead of only that the import failed.
struct CSourceFault
{
    enum class EKind
    {
        None,
        Missing,     // nothing at that path
        NotRegular,  // a folder, pipe, device or socket
        TooLarge,    // larger than the bound on files read whole
        Unreadable,  // the system refused to read it
        Unsupported, // an extension the import does not read
        Damaged,     // not what its extension says: a broken archive, XML, RTF
        OverLimit,   // holds more than a library takes (see limit)
        NoText,      // a document without any text
        NoConverter, // a Word document, and nothing here converts Word documents
        Unfinished,  // cut off: it ends before its outermost element or group closes
        NotALibrary, // well-formed XML, but not a professions library
    };

    // What a reader counts against its bounds before it allocates past them.
    enum class ELimit
    {
        None,
        Professions,     // professions in one source
        Items,           // items in one source, all sections together
        ItemCharacters,  // characters in one item or one line
        TotalCharacters, // characters of text in the whole source
        Nesting,         // levels of nested elements
        Lines,           // lines or paragraphs of a document
        Sections,        // sections of an INI file
    };

    EKind kind = EKind::None;
    ELimit limit = ELimit::None;
    qint64 nLimit = 0; // the bound that was reached, for OverLimit
    int nLine = 0;     // the line of a Damaged file's error, 0 when unknown

    static CSourceFault Of(EKind kind, int nLine = 0) { return {kind, ELimit::None, 0, nLine}; }
    static CSourceFault Over(ELimit limit, qint64 nLimit)
    {
        return {EKind::OverLimit, limit, nLimit, 0};
    }
    bool operator==(const CSourceFault&) const = default;
};

enum class EReadFileResult;
struct CXmlFileFault;

// The fault of a source that ReadRegularFile could not read (None for Read).
CSourceFault SourceFaultOfRead(EReadFileResult result);
// The fault of an XML file that did not load as a library.
CSourceFault SourceFaultOfXml(const CXmlFileFault& fault);
