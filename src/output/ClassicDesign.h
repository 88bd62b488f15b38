#pragma once

#include <QTextCursor>

class QTextDocument;
struct CResumeContent;
struct CResumeList;

// The long-standing look: a name header with address and telephone lines,
// then Objective, Summary, Skills, Experience, Education, Personal and
// References, each under a bold heading in capitals and a colon, with
// bulleted lists and bold entry lines, in Arial 11 points. Headings and a
// job's line keep with what follows them and a bulleted item stays on one
// page, so that the pages break well.
//
// Bulleted paragraphs belong to a QTextList with the disc style; the
// document's indent width puts their text 780 twips in, the bullet before it.
class CClassicDesign
{
public:
    // The indent of bulleted text in layout units (1/96 inch): 780 twips.
    static constexpr qreal kBulletTextIndent = 780.0 / 1440.0 * 96.0;
    // The longest run of paragraphs one list holds (see MakeBulleted).
    static constexpr int kBlocksPerList = 250;

    explicit CClassicDesign(QTextDocument& document);
    void Compose(const CResumeContent& content);

    // The font of composed text: Arial, 11 points.
    static QFont ResumeFont();
    // Sets the look of composed text as the default of document.
    static void SetDefaultFormat(QTextDocument& document);

private:
    void ComposeContact(const CResumeContent& content);
    void ComposeObjective(const CResumeList& objective);
    void ComposeList(const CResumeList& list, const QString& strBreak);
    void ComposeExperience(const CResumeContent& content);
    void ComposeEducation(const CResumeContent& content);
    void ComposeReferences(const CResumeList& references);

    // Appends strText at the end; a line feed (or CR LF) starts a paragraph.
    // Returns the position where the text starts.
    int Append(const QString& strText, bool bBold = false, const QString& strHref = QString());
    // Appends the bold heading of a section and a colon, then strAfter.
    void AppendHeading(const QString& strHeading, const QString& strAfter);
    // Makes the paragraphs that start in [nFrom, nTo) bulleted, as one list.
    void MakeBulleted(int nFrom, int nTo);
    // The paragraph holding nPosition keeps with the paragraph after it.
    void KeepWithNext(int nPosition);

    QTextDocument& m_document;
    QTextCursor m_cursor;
    // Where the paragraphs that keep with the next one are.
    QList<int> m_keptWithNext;
};
