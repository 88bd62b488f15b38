#pragma once

#include "output/ResumeDesign.h"

#include <QColor>
#include <QMarginsF>
#include <QString>
#include <QTextCursor>

class QTextDocument;
struct CContactInfo;
struct CResumeContent;
struct CResumeList;

// How a single-column design looks; sizes in points.
struct CDesignStyle
{
    QString strBodyFamily;
    qreal rBodySize = 10.5;
    qreal rNameSize = 24;
    qreal rHeadingSize = 13;
    qreal rContactSize = 10;
    QColor accent; // the name and the headings
    QColor rule;   // the rule under each heading
    bool bHeadingCapitals = false;
    bool bNameCapitals = false;
    bool bCentredHeader = false;
    bool bEmployerItalic = false;
    int nLineHeightPercent = 100;
    qreal rSpaceBeforeHeading = 10;
    qreal rSpaceAfterHeading = 3;
    qreal rSpaceBetweenEntries = 6;
    qreal rSpaceAfterItem = 1;
    qreal rBulletTextIndent = 14;
    qreal rBulletHang = 10;
    QMarginsF marginsMm;
};

// The look of one of the single-column designs besides Classic.
CDesignStyle DesignStyle(EResumeDesign design);

// Lays the résumé out in a single column that résumé parsers read field by
// field: the name, then each contact detail on its own line; each section
// under a real heading; a job's title on its own line with its dates on the
// right, then its employer and place, then its duties as bullets; a degree on
// its own line, the school on the next. Empty sections are left out. ZIP
// codes appear only in the contact header, and a country only where it is not
// the person's own.
class CStyledDesign
{
public:
    CStyledDesign(QTextDocument& document, const CDesignStyle& style);
    void Compose(const CResumeContent& content);

private:
    enum class ERun
    {
        Body,
        Bold,
        Italic,
    };

    void ComposeHeader(const CContactInfo& contact);
    void ComposeParagraphs(const CResumeList& list);
    void ComposeBullets(const CResumeList& list);
    void ComposeExperience(const CResumeContent& content);
    void ComposeEducation(const CResumeContent& content);
    void ComposeReferences(const CResumeList& list);

    // Starts a paragraph with the given format (the first one replaces the
    // document's empty first block).
    void StartParagraph(const QTextBlockFormat& format);
    void AppendRun(const QString& strText, const QTextCharFormat& format);
    void Heading(const QString& strHeading);
    // A line of an entry: strLeft, and strRight aligned on the right margin.
    void EntryLine(const QString& strLeft, ERun left, const QString& strRight, qreal rSpaceBefore,
                   bool bKeepWithNext);
    void Bullets(const QStringList& items);

    QTextCharFormat RunFormat(ERun run, qreal rSize) const;
    QTextBlockFormat BodyBlock() const;
    qreal TextWidth() const;

    QTextDocument& m_document;
    CDesignStyle m_style;
    QTextCursor m_cursor;
    bool m_bFirstParagraph = true;
};
