/*
 * Builds the two texts that register templates (*.vft) with a freedesktop desktop: the
 * shared-mime-info package and the desktop entry, both UTF-8. The entry's Exec value is made in
 * two layers. QuoteExecArgument first turns the executable path into one quoted argument.
 * EscapeDesktopString then applies the string-value escapes over the whole value, so a reader
 * undoes them in the reverse order.
 */
#include "platform/DesktopEntry.h"

using namespace Qt::Literals::StringLiterals;

QByteArray TemplateMimePackage()
{
    const QString strPackage =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        u"<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        u"  <mime-type type=\""_s +
        kTemplateMimeType.toString() +
        u"\">\n"
        u"    <comment>Vitaforge Template</comment>\n"
        u"    <glob pattern=\"*.vft\"/>\n"
        u"  </mime-type>\n"
        u"</mime-info>\n"_s;
    return strPackage.toUtf8();
}

QByteArray TemplateDesktopEntry(const QString& strExecutablePath)
{
    // The string escapes apply on top of the quoting: a reader first undoes
    // them, then splits the Exec value into arguments.
    const QString strExec = EscapeDesktopString(QuoteExecArgument(strExecutablePath) + u" %f"_s);
    // The MimeType value is a desktop-entry string list, so it ends with a semicolon, just as
    // Categories does.
    const QString strEntry = u"[Desktop Entry]\n"
                             u"Type=Application\n"
                             u"Name=Vitaforge\n"
                             u"Exec="_s +
                             strExec +
                             u"\n"
                             u"Icon=vitaforge\n"
                             u"Terminal=false\n"
                             u"Categories=Office;\n"
                             u"MimeType="_s +
                             kTemplateMimeType.toString() + u";\n"_s;
    return strEntry.toUtf8();
}

QString QuoteExecArgument(const QString& strPath)
{
    QString strQuoted = u"\""_s;
    for (const QChar ch : strPath)
    {
        // A backslash is doubled here and doubled again by EscapeDesktopString. For example a\b
        // becomes "a\\b" here and then holds four backslashes in the written entry.
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')
            strQuoted += u'\\';
        else if (ch == u'%')
            strQuoted += u'%';
        strQuoted += ch;
    }
    return strQuoted + u'"';
}

QString EscapeDesktopString(const QString& strValue)
{
    QString strEscaped;
    // The reserve is only a lower bound: each escaped character adds one more.
    strEscaped.reserve(strValue.size());
    for (const QChar ch : strValue)
    {
        if (ch == u'\\')
            strEscaped += u"\\\\"_s;
        else if (ch == u'\n')
            strEscaped += u"\\n"_s;
        else if (ch == u'\t')
            strEscaped += u"\\t"_s;
        else if (ch == u'\r')
            strEscaped += u"\\r"_s;
        else
            strEscaped += ch;
    }
    return strEscaped;
}
