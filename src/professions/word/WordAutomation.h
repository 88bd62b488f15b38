#pragma once

#include "platform/ReadFile.h"
#include "professions/word/DocConverter.h"
#include "professions/word/DocxText.h"

#include <QString>
#include <QStringList>
#include <optional>

// Opens Word documents and hands out their text line by line, with the
// operations of a word processor driven from outside: start, add a blank
// document, hide, open, close the active document, count and read lines,
// quit. The documents are read here: .docx in process, the older .doc
// through an installed converter (see DocConverter.h). A line is one
// paragraph and ends with a carriage return, as a line that ends its
// paragraph does in a word processor.
//
// Nothing is ever written back: closing a document only forgets it.
class CWordAutomation
{
public:
    // bLegacyFormat: the documents are .doc files, which need a converter;
    // without one the application cannot be created.
    explicit CWordAutomation(bool bLegacyFormat = false);
    virtual ~CWordAutomation() = default;

    // True when the documents can be read here; nothing happens if already so.
    bool CreateApplication();
    // A blank document (one empty paragraph) becomes the active one.
    bool AddDocument();
    // Nothing is ever shown, so this only asks for a running application.
    bool HideApplication();
    // Forgets the documents and the application; true also when there was none.
    bool QuitApplication();
    // The file becomes the active document; false when it cannot be read.
    bool OpenDocument(const QString& strPath);
    bool CloseActiveDocument();
    // The active document's number of lines; -1 without one.
    int GetLineCount() const;
    // Line nLine, counted from 1, with its closing carriage return; an empty
    // text for a line that does not exist.
    QString GetLineText(int nLine) const;

    bool IsRunning() const { return m_bRunning; }

    // Why the last OpenDocument failed.
    struct COpenFault
    {
        enum class EKind
        {
            None,
            Unread,       // the file could not be read (see read)
            NotWord,      // neither a zip package nor a compound file
            NoConverter,  // a .doc, and no converter here
            NotConverted, // the converter failed on it
            Docx,         // the package could not be read (see docx)
        };
        EKind kind = EKind::None;
        EReadFileResult read = EReadFileResult::Read;
        CDocxFault docx;
    };
    const COpenFault& LastOpenFault() const { return m_openFault; }

private:
    bool ReadDocument(const QString& strPath, QStringList& paragraphs);

    bool m_bLegacyFormat;
    bool m_bRunning = false;
    std::optional<CDocConverter> m_converter;
    std::optional<QStringList> m_activeDocument; // its paragraphs
    COpenFault m_openFault;
};

// Opens a document and reads its lines over one CWordAutomation, which it owns.
class CEzWordAutomation
{
public:
    explicit CEzWordAutomation(bool bLegacyFormat = false) : m_automation(bLegacyFormat) {}
    virtual ~CEzWordAutomation() = default;

    // Closes the active document (a blank one, say) and opens the file.
    bool Open(const QString& strPath);
    QString GetLine(int nLine) const { return m_automation.GetLineText(nLine); }

    CWordAutomation& Automation() { return m_automation; }

private:
    CWordAutomation m_automation;
};
