#pragma once

#include <QString>

// A person's name and a telephone number as the contact record keeps them in
// parts, and as other résumé tools keep them, in one text.

struct CPersonName
{
    QString First;
    QString Middle;
    QString Last;
};

// Splits a full name: one word is a first name; two are first and last; with
// three or more, the words between the first and the last are the middle
// name. "Last, First Middle" (a comma) puts the family name first.
CPersonName SplitPersonName(const QString& strName);
// The parts that are there, separated by single blanks.
QString JoinPersonName(const CPersonName& name);

struct CPhoneParts
{
    QString Area;
    QString Exchange;
    QString Line;
};

// A North American number of ten digits, or eleven starting with the country
// code 1, in any punctuation: "(555) 555-0100", "555.555.0100", "+1 555 555
// 0100". False for anything else, which has no place in the three parts.
bool SplitUsPhone(const QString& strPhone, CPhoneParts& parts);
// "(555) 555-0100" when all three parts are there; otherwise the parts that
// are, separated by hyphens.
QString FormatUsPhone(const CPhoneParts& parts);
