#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a helper program (a document converter) whose input comes from
// elsewhere and which may therefore hang or talk for ever. The program gets
// its arguments as a list, never through a shell; it runs in a process group
// of its own, and that whole group is killed on every path out, so no child
// it started outlives the call.
struct CProcessLimits
{
    int nTimeLimitMs = 20000;
    qint64 nMaxOutputBytes = 64 * 1024 * 1024; // standard output kept, at most
};

enum class EProcessResult
{
    Finished,      // exit code 0; output holds its standard output
    NotStarted,    // no such program, or it could not be run
    Failed,        // a non-zero exit code, or it crashed
    TimedOut,      // still running after the time limit
    TooMuchOutput, // wrote more than the output limit
};

EProcessResult RunBoundedProcess(const QString& strProgram, const QStringList& arguments,
                                 const CProcessLimits& limits, QByteArray& output);
