#pragma once

#include <QString>
#include <QStringList>

// The words the user added to the dictionary: a UTF-8 file in the program's
// data folder, one word a line.
QString UserWordListPath();

// The words of the list; empty when there is no list yet.
QStringList ReadUserWords();

// Replaces the list with words (atomically). On failure, pstrError receives
// the reason.
bool WriteUserWords(const QStringList& words, QString* pstrError = nullptr);
