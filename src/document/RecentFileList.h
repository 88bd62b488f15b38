#pragma once

#include <QStringList>

// The most recently opened or saved templates, newest first, kept in the
// settings store so that they survive the program.
class CRecentFileList
{
public:
    static constexpr int kMaxFiles = 8;

    CRecentFileList(); // reads the stored list

    const QStringList& Files() const { return m_files; }
    // Puts the file first, dropping an older entry for it and the oldest
    // beyond the limit.
    void Add(const QString& strPath);
    void Remove(const QString& strPath);

private:
    void Store() const;

    QStringList m_files;
};
