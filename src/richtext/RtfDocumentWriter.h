#pragma once

#include "richtext/RtfCharProps.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfParaProps.h"
#include "richtext/RtfWriterTables.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <optional>

// Writes one QTextDocument as RTF in a single pass over its blocks. Paragraph
// and character formatting are written only where they change, so the file
// grows with the text, not with the number of fragments.
class CRtfDocumentWriter
{
public:
    explicit CRtfDocumentWriter(const QTextDocument& doc);

    QByteArray Write();

private:
    void WriteParagraph(const QTextBlock& block);
    void WriteParaProps(const CRtfParaProps& props);
    void WriteBulletDefinition();
    void WriteListMarker(const QTextBlock& block, const CRtfParaProps& props);
    void SwitchChars(const CRtfCharProps& props);
    const CRtfCharProps& CharPropsOf(const QTextFragment& fragment);
    CRtfCharProps CharPropsOf(const QTextCharFormat& format);
    qreal DefaultPointSize() const;

    const QTextDocument& m_doc;
    CRtfWriterTables m_tables;
    CRtfOutput m_body;
    CRtfCharProps m_current;
    bool m_bFontWritten = false;
    std::optional<CRtfParaProps> m_lastPara;
    // By the document's format index: a résumé has few formats and many
    // fragments.
    QHash<int, CRtfCharProps> m_mapPropsByFormat;
};
