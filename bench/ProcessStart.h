#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <optional>

// A display for programs that the benchmark starts: an Xvfb server of its own
// when Xvfb is installed, otherwise Qt's offscreen platform.
class CBenchDisplay
{
public:
    CBenchDisplay();
    ~CBenchDisplay();
    CBenchDisplay(const CBenchDisplay&) = delete;
    CBenchDisplay& operator=(const CBenchDisplay&) = delete;

    // "xvfb" or "offscreen".
    QString Kind() const
    {
        return m_strDisplay.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xvfb");
    }
    // Points env at this display.
    void Apply(QProcessEnvironment& env) const;

private:
    QProcess m_server;
    QString m_strDisplay; // ":N" of the running server; empty for offscreen
};

// Starts strProgram with env and returns the milliseconds from the start
// until it writes "shown" (the start-up probe's line: its first window is on
// the screen), then ends it. Nothing when it never says so within the bound.
std::optional<double> MillisecondsUntilShown(const QString& strProgram,
                                             const QProcessEnvironment& env);
