#pragma once

#include "IsolatedEnvironment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

// Runs vitaforge-cli, built beside the test, with its settings and home in
// the isolated environment. Returns the exit code (-1 when it crashed or
// hung), standard error in strError.
inline int RunCli(const CIsolatedEnvironment& env, const QStringList& args, QString& strError)
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.SettingsFolder());
    environment.insert(QStringLiteral("HOME"), env.Root());
    cli.setProcessEnvironment(environment);
    cli.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vitaforge-cli"), args);
    if (!cli.waitForFinished(60000))
        return -1;
    strError = QString::fromUtf8(cli.readAllStandardError()).trimmed();
    return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
}
