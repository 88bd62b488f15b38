#pragma once

#include <QString>
#include <QStringList>

// What becomes of an output that would replace a read-only file: the window
// asks the user, vitaforge-cli (nobody to ask) refuses.
enum class EReadOnlyOutput
{
    Ask,
    Refuse,
};

// Whether an output of the program may be written at strPath, as
// CheckOutputPath sees it; when not, the user has been told why (or has
// declined to replace a read-only file). sources are the files the output is
// made from; the library in use is never an output's place either. A path
// through links is approved for the file at their end, where the write goes.
bool ApproveOutputPath(const QString& strPath, const QStringList& sources,
                       EReadOnlyOutput readOnly);
