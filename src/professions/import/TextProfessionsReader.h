#pragma once

#include "professions/ProfessionsReader.h"

#include <QHash>
#include <QStringList>
#include <optional>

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
// going back to the beginning is free, and the lines that may name a
// profession are indexed, so an import of many professions takes time in
// proportion to its size.
class CTextProfessionsReader : public CProfessionsReader
{
public:
    // Reads the file: UTF-16 little- or big-endian after a byte-order mark,
    // otherwise ANSI lines (see AnsiToUnicode). False when it cannot be
    // read.
    bool Open(const QString& strPath) override;
    // Takes lines handed over (a converted document), as they are. Lines
    // with a control character that no text holds (a NUL, say: UTF-16 read
    // without its byte-order mark, or a binary file) failed to convert, and
    // the source then holds no lines at all.
    void SetLines(const QStringList& lines);
    bool IsOpen() const override { return m_bOpen; }
    bool Close() override;

    bool GetProfessions(QStringList& professions) override;
    bool GetSections(const QString& strProfession, QStringList& sections) override;
    bool GetItems(const QString& strProfession, const QString& strSection,
                  QStringList& items) override;
    bool GetReferences(QStringList& references) override;
    bool GetDegrees(QStringList& degrees) override;
    bool GetSchools(QStringList& schools) override;

private:
    void Index();
    // The line of the first non-blank line equal to the name before the
    // shared part; none when there is none.
    std::optional<qsizetype> FindProfession(const QString& strProfession) const;
    bool GetSharedList(const QString& strHeader, QStringList& texts) const;
    qsizetype ItemsEnd(qsizetype nFirst) const;

    QStringList m_lines; // trimmed
    bool m_bOpen = false;
    // The first line of each text before the shared part, and where the
    // shared part starts (the line read after three blank lines); the number
    // of lines when there is none.
    QHash<QString, qsizetype> m_firstLine;
    qsizetype m_nSharedStart = 0;
};
