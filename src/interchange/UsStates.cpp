/*
 * Finds the two-letter code of a US state or the District of Columbia from its code or its full
 * name. UsStateCode scans a constant table of 51 code and name pairs in order. It compares the
 * cleaned input against both columns without regard to case.
 */
#include "interchange/UsStates.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace
{
struct CState
{
    // These are views of string literals, which live for the whole program, so the table holds no
    // copies.
    QStringView code;
    QStringView name;
};

constexpr std::array<CState, 51> kStates{{
    {u"AL", u"Alabama"},        {u"AK", u"Alaska"},         {u"AZ", u"Arizona"},
    {u"AR", u"Arkansas"},       {u"CA", u"California"},     {u"CO", u"Colorado"},
    {u"CT", u"Connecticut"},    {u"DE", u"Delaware"},       {u"DC", u"District of Columbia"},
    {u"FL", u"Florida"},        {u"GA", u"Georgia"},        {u"HI", u"Hawaii"},
    {u"ID", u"Idaho"},          {u"IL", u"Illinois"},       {u"IN", u"Indiana"},
    {u"IA", u"Iowa"},           {u"KS", u"Kansas"},         {u"KY", u"Kentucky"},
    {u"LA", u"Louisiana"},      {u"ME", u"Maine"},          {u"MD", u"Maryland"},
    {u"MA", u"Massachusetts"},  {u"MI", u"Michigan"},       {u"MN", u"Minnesota"},
    {u"MS", u"Mississippi"},    {u"MO", u"Missouri"},       {u"MT", u"Montana"},
    {u"NE", u"Nebraska"},       {u"NV", u"Nevada"},         {u"NH", u"New Hampshire"},
    {u"NJ", u"New Jersey"},     {u"NM", u"New Mexico"},     {u"NY", u"New York"},
    {u"NC", u"North Carolina"}, {u"ND", u"North Dakota"},   {u"OH", u"Ohio"},
    {u"OK", u"Oklahoma"},       {u"OR", u"Oregon"},         {u"PA", u"Pennsylvania"},
    {u"RI", u"Rhode Island"},   {u"SC", u"South Carolina"}, {u"SD", u"South Dakota"},
    {u"TN", u"Tennessee"},      {u"TX", u"Texas"},          {u"UT", u"Utah"},
    {u"VT", u"Vermont"},        {u"VA", u"Virginia"},       {u"WA", u"Washington"},
    {u"WV", u"West Virginia"},  {u"WI", u"Wisconsin"},      {u"WY", u"Wyoming"},
}};
} // namespace

QString UsStateCode(QStringView strNameOrCode)
{
    // simplified() trims the ends and collapses inner whitespace to one space, so " new  york "
    // matches "New York".
    const QString strWanted = strNameOrCode.toString().simplified();
    for (const CState& state : kStates)
        if (strWanted.compare(state.code, Qt::CaseInsensitive) == 0 ||
            strWanted.compare(state.name, Qt::CaseInsensitive) == 0)
            return state.code.toString();
    // Empty input, or a name that matches no row, gives an empty string.
    return QString();
}
