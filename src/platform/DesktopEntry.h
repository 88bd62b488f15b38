#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The texts that register Vitaforge templates (*.vft) with a freedesktop
// desktop: a shared-mime-info package and a desktop entry.

inline constexpr QStringView kTemplateMimeType = u"application/x-vitaforge-template";

// The shared-mime-info package declaring kTemplateMimeType for "*.vft".
QByteArray TemplateMimePackage();

// The desktop entry that opens templates with the executable at
// strExecutablePath, UTF-8 encoded.
QByteArray TemplateDesktopEntry(const QString& strExecutablePath);

// strPath as one quoted argument of an Exec key, before the key's own string
// escapes: in double quotes, with '"', '`', '$' and '\\' preceded by a
// backslash and '%' doubled so that no field code is read into it.
QString QuoteExecArgument(const QString& strPath);

// strValue with the escapes of a desktop entry string value: a backslash
// doubled, and line feed, tab and carriage return written as \n, \t and \r.
QString EscapeDesktopString(const QString& strValue);
