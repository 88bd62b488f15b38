#pragma once

#include "richtext/RtfColourTable.h"
#include "richtext/RtfControlWords.h"
#include "richtext/RtfDocumentBuilder.h"
#include "richtext/RtfFontTable.h"
#include "richtext/RtfGroupState.h"
#include "richtext/RtfTextDecoder.h"
#include "richtext/RtfToken.h"

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>
#include <optional>
#include <vector>

// Reads the tokens of one RTF file into a QTextDocument. Groups keep their
// state on an explicit stack of bounded depth: past kMaxDepth a group shares
// the state around it, and its braces are only counted. The file ends where
// its outermost group closes; input cut short ends where it stops.
class CRtfParser
{
public:
    static constexpr int kMaxDepth = 1000;

    explicit CRtfParser(QTextDocument& doc);

    void Parse(QByteArrayView rtf);

private:
    void OnToken(const CRtfToken& token);
    void OnIgnorableDestination(const CRtfToken& token);
    void OnText(QByteArrayView bytes);
    void OnHexByte(int nByte);
    void OnSymbol(int nSymbol);
    void OpenGroup();
    void CloseGroup();

    // RtfParserWords.cpp: what each control word does.
    void OnWord(const CRtfToken& token);
    bool ApplyTextWord(const CRtfWordInfo& info, const CRtfToken& token);
    bool ApplyCharWord(const CRtfWordInfo& info, const CRtfToken& token);
    bool ApplyParaWord(const CRtfWordInfo& info, const CRtfToken& token);
    bool ApplyTableWord(const CRtfWordInfo& info, const CRtfToken& token);
    void SetDestination(ERtfDestination eDest);
    void SetNumberingBullet(bool bBullet);

    void FlushBytes();
    void EmitText(QStringView text);
    void EmitCharacter(char16_t ch);
    void SyncCharFormat();
    void EndParagraph();
    int CodePage() const;
    QTextCharFormat CharFormatOf(const CRtfCharProps& props) const;
    CRtfGroupState& State() { return m_stack.back(); }
    const CRtfGroupState& State() const { return m_stack.back(); }

    CRtfDocumentBuilder m_builder;
    CRtfFontTable m_fonts;
    CRtfColourTable m_colours;
    CRtfTextDecoder m_decoder;
    std::vector<CRtfGroupState> m_stack;
    // Groups opened past kMaxDepth and not yet closed.
    qint64 m_nOverflowDepth = 0;
    // Fallback characters of the last \uN still to skip.
    qsizetype m_nFallbackLeft = 0;
    bool m_bIgnorableNext = false;
    bool m_bDone = false;
    int m_nAnsiCodePage = 1252;
    int m_nDefaultFont = 0;
    // Text bytes not yet decoded: consecutive ones decode together, as the
    // two bytes of a double-byte character must.
    QByteArray m_pendingBytes;
    // The text of this paragraph's \pntext or \listtext.
    QString m_strMarker;
    std::optional<CRtfCharProps> m_runProps;
};
