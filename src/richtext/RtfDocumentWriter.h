#pragma once

#include "richtext/RtfCharProps.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfParaStyle.h"
#include "richtext/RtfWriteOptions.h"
#include "richtext/RtfWriterTables.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <optional>

// Writes one QTextDocument as RTF in a single pass over its blocks. Paragraph
// and character formatting are written only where they change, so the file
// grows with the text, not with the number of fragments. A run of text with
// a link goes into a hyperlink field.
class CRtfDocumentWriter
{
public:
    CRtfDocumentWriter(const QTextDocument& doc, const CRtfWriteOptions& options);

    QByteArray Write();

private:
    void WriteParagraph(const QTextBlock& block);
    void WriteListMarker(const QTextBlock& block, const CRtfParaStyle& style);
    void SwitchLink(const QString& strHref);
    void SwitchChars(const CRtfCharProps& props);
    CRtfParagraphExtras ExtrasOf(const QTextBlock& block) const;
    const CRtfCharProps& CharPropsOf(const QTextFragment& fragment);
    CRtfCharProps CharPropsOf(const QTextCharFormat& format);
    qreal DefaultPointSize() const;
    int DefaultTabTwips() const;

    const QTextDocument& m_doc;
    const CRtfWriteOptions& m_options;
    CRtfWriterTables m_tables;
    CRtfOutput m_body;
    CRtfCharProps m_current;
    bool m_bFontWritten = false;
    std::optional<CRtfParaStyle> m_lastStyle;
    // The href of the open hyperlink field, and the formatting around the
    // field, which comes back when its group closes.
    QString m_strLink;
    CRtfCharProps m_outsideLink;
    bool m_bFontWrittenOutsideLink = false;
    // By the document's format index: a résumé has few formats and many
    // fragments.
    QHash<int, CRtfCharProps> m_mapPropsByFormat;
};
