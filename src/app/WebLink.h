#pragma once

#include <QString>

// One entry of the links menu: "label\naddress" as the settings keep it. A
// text without a line feed is all label, with no address.
struct CWebLink
{
    QString strLabel;
    QString strAddress;
};

CWebLink ParseWebLink(const QString& strText);

// Opens a web address in the user's browser. Only http, https and mailto
// addresses are opened; anything else (a program, a file) is ignored, as is
// the browser's answer.
void OpenWebAddress(const QString& strAddress);
bool IsOpenableWebAddress(const QString& strAddress);
