#pragma once

#include "professions/ProfessionsReader.h"

#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

// Reads professions from text in the text layout: the first line names the
// first profession; within a profession one blank line comes before each
// section (its name, then one item a line); two blank lines end a
// profession, and the next line names the next one; three or more end the
// professions, and blocks of lines after them whose first line is
// "References", "Degrees" or "Schools" (any case) hold those shared lists.
// Every line is trimmed of white space as it is read, and every text the
// reader gives is a trimmed line.
//
// Each query reads the source again from its beginning, so every query sees
// the same lines. The lines are read from the file once, at Open, and kept:
// going back to the beginning is free, and the lines that name a profession
// are indexed, so an import of many professions takes time in proportion to
// its size.
//
// The lines are kept as one text with the bounds of each line, eight bytes a
// line beside its characters, and a run of more than three blank lines is
// kept as three, which read alike (three end the professions; in the shared
// part any blank line ends a block). The reader counts lines, characters
// and professions against ImportLimits while it builds them.
class CTextProfessionsReader : public CProfessionsReader
{
public:
    // Reads the file: UTF-16 little- or big-endian after a byte-order mark,
    // otherwise ANSI lines (see AnsiToUnicode). False when it cannot be
    // read or holds more than the import limits allow (see GetSourceFault).
    bool Open(const QString& strPath) override;
    // Takes lines handed over (a converted document), as they are. Lines
    // with a control character that no text holds (a NUL, say: UTF-16 read
    // without its byte-order mark, or a binary file) failed to convert, and
    // the source then holds no lines at all (the fault is Damaged). False,
    // with no lines, when they are past an import limit.
    bool SetLines(const QStringList& lines);
    bool IsOpen() const override { return m_bOpen; }
    bool Close() override;

    bool GetProfessions(QStringList& professions) override;
    bool GetSections(const QString& strProfession, QStringList& sections) override;
    bool GetItems(const QString& strProfession, const QString& strSection,
                  QStringList& items) override;
    bool GetReferences(QStringList& references) override;
    bool GetDegrees(QStringList& degrees) override;
    bool GetSchools(QStringList& schools) override;

protected:
    // Building the lines: Clear, then AddLine for each line as it stands in
    // the source (it is trimmed here), then Finish. AddLine is false once a
    // limit is reached, with the fault set; Finish is false then too.
    void ClearLines();
    bool AddLine(QStringView line);
    bool Finish();

private:
    struct CLine
    {
        qint32 nStart;
        qint32 nLength;
    };

    bool Index();
    QStringView Line(qsizetype i) const
    {
        return QStringView(m_text).sliced(m_lines[i].nStart, m_lines[i].nLength);
    }
    bool IsBlank(qsizetype i) const { return m_lines[i].nLength == 0; }
    qsizetype LineCount() const { return qsizetype(m_lines.size()); }
    QStringList Lines(qsizetype nFirst, qsizetype nEnd) const;
    // The line of the first non-blank line equal to the name before the
    // shared part; none when there is none.
    std::optional<qsizetype> FindProfession(const QString& strProfession) const;
    bool GetSharedList(const QString& strHeader, QStringList& texts) const;
    qsizetype ItemsEnd(qsizetype nFirst) const;

    QString m_text;             // the trimmed lines, one after another
    std::vector<CLine> m_lines; // where each line is in m_text
    int m_nBlankRun = 0;        // blank lines at the end of m_lines
    bool m_bBinary = false;     // a line held a control no text holds
    bool m_bOpen = false;
    // For each profession's name, the first line before the shared part that
    // equals it; and where the shared part starts (the line read after three
    // blank lines), the number of lines when there is none.
    QHash<QStringView, qsizetype> m_firstLine;
    qsizetype m_nSharedStart = 0;
    // The lines of one profession (from its line up to two blank lines), the
    // first line of each text, for GetItems; and that profession's line.
    QHash<QStringView, qsizetype> m_professionLines;
    qsizetype m_nIndexedProfession = -1;
};
