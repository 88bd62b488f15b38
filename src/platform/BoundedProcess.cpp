/*
 * Runs a helper with standard input and standard error tied to the null device. It reads standard
 * output in polls of at most 100 ms until the helper exits, the deadline passes or the output
 * passes the limit. Then it kills the process group the helper leads and waits for the helper. The
 * caller's buffer receives the output only on a clean exit; on any other result it is left
 * untouched.
 */
#include "platform/BoundedProcess.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <algorithm>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace
{
// Kills the group the helper leads: the helper and whatever it started.
void KillGroup(qint64 nLeader)
{
    // A zero id would make kill target the caller's own group, so only a positive leader is
    // signalled.
    if (nLeader > 0)
        ::kill(-static_cast<pid_t>(nLeader), SIGKILL);
}

EProcessResult Collect(QProcess& process, const CProcessLimits& limits, QByteArray& output)
{
    // The time limit starts again here; waiting for the start had a limit of its own.
    const QDeadlineTimer deadline(limits.nTimeLimitMs);
    while (process.state() != QProcess::NotRunning)
    {
        if (deadline.hasExpired())
            return EProcessResult::TimedOut;
        // Each wait lasts at most 100 ms, or less near the deadline, so the deadline and the
        // output size are checked at least that often.
        process.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 100)));
        output += process.readAllStandardOutput();
        if (output.size() > limits.nMaxOutputBytes)
            return EProcessResult::TooMuchOutput;
    }
    // This picks up anything written between the last read and the exit.
    output += process.readAllStandardOutput();
    if (output.size() > limits.nMaxOutputBytes)
        return EProcessResult::TooMuchOutput;
    // Only a normal exit with code 0 counts as finished; a crash or any other code is a failure.
    const bool bClean = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return bClean ? EProcessResult::Finished : EProcessResult::Failed;
}
} // namespace

EProcessResult RunBoundedProcess(const QString& strProgram, const QStringList& arguments,
                                 const CProcessLimits& limits, QByteArray& output)
{
    QProcess process;
    process.setProgram(strProgram);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // A group of its own, so that a kill reaches the helper's children too.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(limits.nTimeLimitMs))
        return EProcessResult::NotStarted;
    const qint64 nLeader = process.processId();
    QByteArray collected;
    const EProcessResult result = Collect(process, limits, collected);
    // The kill runs even after a clean exit, so children still running in the group end as well.
    KillGroup(nLeader);
    // This waits without a limit to reap the helper after the kill.
    process.waitForFinished(-1);
    if (result == EProcessResult::Finished)
        output = collected;
    return result;
}
