/*
 * Queues, only when the environment variable is set, a callback that writes and flushes "shown"
 * once the first window appears.
 */
#include "app/StartupProbe.h"

#include "app/FirstShown.h"

#include <cstdio>

void ReportFirstShownWhenAsked()
{
    if (!qEnvironmentVariableIsSet("VITAFORGE_REPORT_SHOWN"))
        return;
    CFirstShown::Instance().Queue(
        []
        {
            std::fputs("shown\n", stdout);
            // Piped standard output is buffered, so without the flush the line could arrive only
            // when the program exits.
            std::fflush(stdout);
        });
}
