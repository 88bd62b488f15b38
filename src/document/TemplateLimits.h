#pragma once

#include <QString>
#include <QtGlobal>

struct CTemplateContent;

// What a résumé template may hold. The template reader refuses a file beyond
// any of these, and a template is written only when the résumé is within all
// of them, so that every template the program writes reads back. They sit
// far above a real résumé, which holds a dozen jobs of a dozen duties, a few
// degrees and a few list sections of tens of items, in a few thousand
// characters.
namespace TemplateLimits
{
// Fifty working years with a new job every half year.
inline constexpr qsizetype kMaxJobs = 100;
// The duties of all jobs together. A job's duties fill a few lines of a
// page, but the program saves, and its tests keep saving, a job of 20,000.
inline constexpr qsizetype kMaxDuties = 20000;
inline constexpr qsizetype kMaxDegrees = 50;
// A profession of the shipped library has five list sections at most.
inline constexpr qsizetype kMaxListSections = 50;
// The items of all list sections together. The largest section of the shipped
// library suggests 34 items, but the list pages are built and tested for
// sections of tens of thousands, and a template of 50,000 skills has always
// opened.
inline constexpr qsizetype kMaxListItems = 100000;
// One text: a field, an item, a duty or a title. The longest item of the
// shipped library has about 300 characters; this is some fifty pages, and
// the exports are tested with a text of 100,000.
inline constexpr qsizetype kMaxTextCharacters = 200000;
// All texts together: some hundreds of pages of text.
inline constexpr qsizetype kMaxTotalCharacters = 2 * 1024 * 1024;

// The most elements a template within the limits holds, for the XML tree's
// budget: every text field of every job, degree and the contact record, the
// sections, items and duties.
inline constexpr qsizetype kMaxElements =
    64 + kMaxListSections + kMaxListItems + kMaxJobs * 16 + kMaxDuties + kMaxDegrees * 8;
// The bytes of a template file the reader takes. Within the limits every text
// is escaped to at most six characters a character (&quot;), and each
// element's markup and indentation take well under a hundred characters, two
// bytes each (the file is UTF-16): about 50 MB at worst.
inline constexpr qint64 kMaxFileBytes =
    2 * (6 * qint64(kMaxTotalCharacters) + 100 * qint64(kMaxElements)) + 1024 * 1024;
// What the XML tree of a template may take whatever its text: enough for
// the most elements, each with its attributes and texts.
inline constexpr std::size_t kMinTreeBytes = std::size_t(kMaxElements) * 256;
} // namespace TemplateLimits

// Which limit a résumé reached, with the bound, for the message that names it.
struct CTemplateLimitBreach
{
    enum class ELimit
    {
        None,
        Jobs,
        Duties,
        Degrees,
        ListSections,
        ListItems,
        TextCharacters,
        TotalCharacters,
        FileBytes,
    };

    ELimit limit = ELimit::None;
    qint64 nLimit = 0;

    explicit operator bool() const { return limit != ELimit::None; }
    bool operator==(const CTemplateLimitBreach&) const = default;
};

// The first limit the content reaches beyond; None when it is within all.
CTemplateLimitBreach CheckTemplateLimits(const CTemplateContent& content);

// "at most 100 jobs" and the like, from the string table.
QString TemplateLimitText(const CTemplateLimitBreach& breach);
