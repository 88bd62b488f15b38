#pragma once

#include <QString>
#include <QTextDocument>
#include <optional>

// The files a composed résumé can be saved as.
enum class EResumeFormat
{
    Rtf,
    Pdf,
    Odt,
    Text,
    Docx,
    // JSON Resume is written from the résumé's parts, not from composed text
    // (see SaveJsonResume); ExportResume refuses it.
    Json,
};

// The format named by "rtf", "pdf", "odt", "txt", "docx" or "json" (any case);
// nullopt for anything else.
std::optional<EResumeFormat> ResumeFormatForName(const QString& strName);
// The format of a file name's extension; nullopt for an unknown one.
std::optional<EResumeFormat> ResumeFormatForPath(const QString& strPath);

// The résumé as Rich Text Format, with its page, title, author and running
// header (ResumeRtfOptions); false when the file cannot be written (a file
// that was there stays whole).
bool SaveRichText(const QTextDocument& resume, const QString& strPath);

// The preview's text: one paragraph a line (a line break inside a paragraph
// ends the line too), each bulleted paragraph starting with "• ", tabs kept.
QString ResumePlainText(const QTextDocument& resume);

// Writes the résumé in the format given, atomically; false when it cannot be
// written. Whatever the résumé's text holds, the file holds well-formed text
// (see WellFormedText): no lone surrogates, no control characters besides
// tabs and line breaks.
bool ExportResume(const QTextDocument& resume, const QString& strPath, EResumeFormat format);
