/*
 * Gives benchmarked programs a display and times their start-up. CBenchDisplay's constructor
 * launches Xvfb if it is found and reads the display number the server picks. Apply writes that
 * display, or the offscreen platform, into an environment that MillisecondsUntilShown passes to
 * its child. The destructor stops the server, so the display must outlive every child that uses
 * it.
 */
#include "ProcessStart.h"

#include <QElapsedTimer>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Generous: a start under a loaded machine may take seconds, never this.
constexpr int kBoundMs = 60000;
} // namespace

CBenchDisplay::CBenchDisplay()
{
    const QString strXvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
    if (strXvfb.isEmpty())
        return;
    // With -displayfd the server picks a free display and writes its number
    // once it accepts clients.
    m_server.start(strXvfb, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x1024x24"_s,
                             u"-nolisten"_s, u"tcp"_s});
    QByteArray baNumber;
    // Output may arrive in pieces, so it is gathered until a newline; ten silent seconds end the
    // wait.
    while (!baNumber.contains('\n') && m_server.waitForReadyRead(10000))
        baNumber += m_server.readAllStandardOutput();
    bool bOk = false;
    // Output "5\n" yields ":5"; anything unparsable leaves the display empty, meaning offscreen.
    const int nDisplay = baNumber.trimmed().toInt(&bOk);
    if (bOk)
        m_strDisplay = u':' + QString::number(nDisplay);
}

CBenchDisplay::~CBenchDisplay()
{
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
    m_server.waitForFinished();
}

void CBenchDisplay::Apply(QProcessEnvironment& env) const
{
    if (m_strDisplay.isEmpty())
    {
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        return;
    }
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.insert(u"DISPLAY"_s, m_strDisplay);
}

std::optional<double> MillisecondsUntilShown(const QString& strProgram,
                                             const QProcessEnvironment& env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    child.start(strProgram, {});
    std::optional<double> shown;
    QByteArray baOut;
    // The bound limits each wait for output, not the whole run; searching the gathered output
    // finds a line split across reads.
    while (!shown && child.waitForReadyRead(kBoundMs))
    {
        baOut += child.readAllStandardOutput();
        if (baOut.contains("shown\n"))
            shown = double(timer.nsecsElapsed()) / 1e6;
    }
    child.kill();
    child.waitForFinished();
    return shown;
}
