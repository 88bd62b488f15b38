#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

class CVitaforgeDoc;

// Composes the résumé as rich text: a name header with address and telephone
// lines, then Objective, Summary, Skills, Experience, Education, Personal and
// References, each under a bold heading in capitals, with bulleted lists and
// bold entry lines, in Arial 11 points. Each section comes from its page when
// the page is loaded and from the document otherwise. The preview shows the
// result; the résumé file, the exports and the printout are made from it.
//
// Bulleted paragraphs belong to a QTextList with the disc style; the
// document's indent width puts their text 780 twips in, the bullet before it.
class CResumeComposer
{
public:
    // The indent of bulleted text in the layout's units (pixels at 96 per
    // inch, which the layout scales to the device): 780 twips.
    static constexpr qreal kBulletTextIndent = 780.0 / 1440.0 * 96.0;
    // The longest run of paragraphs one list holds (see MakeBulleted).
    static constexpr int kBlocksPerList = 250;

    CResumeComposer();

    // Replaces the text with the résumé of doc.
    void Compose(const CVitaforgeDoc& doc);
    QTextDocument& Document() { return m_document; }
    const QTextDocument& Document() const { return m_document; }

    // The font of composed text: Arial, 11 points.
    static QFont ResumeFont();
    // Sets the look of composed text as the default of document.
    static void SetDefaultFormat(QTextDocument& document);

private:
    void ComposeContact(const CVitaforgeDoc& doc);
    void ComposeObjective(const CVitaforgeDoc& doc);
    void ComposeList(const CVitaforgeDoc& doc, const QString& strKey, const QString& strBreak);
    void ComposeExperience(const CVitaforgeDoc& doc);
    void ComposeEducation(const CVitaforgeDoc& doc);
    void ComposeReferences(const CVitaforgeDoc& doc);

    // Appends strText at the end; a line feed (or CR LF) starts a paragraph.
    // Returns the position where the text starts.
    int Append(const QString& strText, bool bBold = false);
    // Appends the bold heading of a section and a colon, then strAfter.
    void AppendHeading(const QString& strTitle, const QString& strKey, const QString& strAfter);
    // Makes the paragraphs that start in [nFrom, nTo) bulleted, as one list.
    void MakeBulleted(int nFrom, int nTo);

    QTextDocument m_document;
    QTextCursor m_cursor;
};
