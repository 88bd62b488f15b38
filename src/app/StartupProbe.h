#pragma once

// For measuring start-up from outside: when the environment variable
// VITAFORGE_REPORT_SHOWN is set, the program writes the line "shown" to its
// standard output once its first window is on the screen. Otherwise nothing.
void ReportFirstShownWhenAsked();
