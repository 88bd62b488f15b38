/*
 * Reads a JSON Resume into the editor's résumé parts. The public functions first guard the size
 * and scan the raw bytes for limits and duplicate keys. They then parse with Qt's JSON reader and
 * require an object holding at least one known top-level part. Only then does a parser object fill
 * a fresh content. The parser maps each part onto the contact, experience, education and list
 * sections, and records every value of the wrong kind and every unknown key as a path in
 * notImported; interests and a phone number that cannot be split collect in the personal list,
 * which is written once at the end.
 */
#include "interchange/JsonResumeReader.h"

#include "interchange/ContactParts.h"
#include "interchange/JsonScan.h"
#include "interchange/ResumeDates.h"
#include "interchange/UsStates.h"
#include "platform/ReadFile.h"
#include "product/Settings.h"
#include "product/Strings.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The parts of a résumé this reader takes, and the ones that only describe
// the file (its schema, its tooling), which it passes over without a word.
const QStringList kTopLevelParts{u"basics"_s, u"work"_s,      u"education"_s,
                                 u"skills"_s, u"interests"_s, u"references"_s};
// Top-level keys that ListOthers passes over; they do not count as résumé parts in HasResumePart.
const QStringList kFileDescription{u"$schema"_s, u"meta"_s};

// Reads one JSON Resume into a résumé's parts and keeps the list of what
// found no place. Paths in that list count entries from 1: "work[2].url".
class CJsonResumeParser
{
public:
    // Holds a reference to the caller's content, which must outlive the parser.
    explicit CJsonResumeParser(CJsonResumeContent& content) : m_content(content) {}

    void Read(const QJsonObject& resume);

private:
    void ReadBasics(const QJsonObject& basics);
    void ReadLocation(const QJsonObject& location, const QString& strPath);
    void ReadPhone(const QJsonObject& basics);
    void ReadJob(const QJsonObject& job, const QString& strPath);
    void ReadDegree(const QJsonObject& degree, const QString& strPath);
    void ReadPlace(const QString& strPlace, QString& strCity, QString& strState,
                   QString& strCountry);
    QStringList ReadNamedLists(const QJsonValue& value, const QString& strPath,
                               const QString& strKey);
    QStringList ReadReferences(const QJsonValue& value);

    // The text at key, or empty. A number is read as its digits; any other
    // kind is listed as not imported.
    QString Text(const QJsonObject& object, const QString& strKey, const QString& strPath);
    QStringList Texts(const QJsonObject& object, const QString& strKey, const QString& strPath);
    std::optional<CResumeDate> Date(const QJsonObject& object, const QString& strKey,
                                    const QString& strPath);
    // The entries of an array at path; anything else is listed.
    QJsonArray Entries(const QJsonValue& value, const QString& strPath);
    // The entries of an array of objects, each with its path; entries of
    // another kind are listed.
    QList<std::pair<QString, QJsonObject>> Objects(const QJsonValue& value, const QString& strPath);
    void ListOthers(const QJsonObject& object, const QStringList& known, const QString& strPath);
    void NotImported(const QString& strWhat) { m_content.notImported << strWhat; }
    void SetList(const QString& strKey, QStringList items, const QString& strTitle = QString());

    CJsonResumeContent& m_content;
    // Gathers personal items from basics (a phone number that cannot be split) and from interests,
    // so the personal section is set by one SetList call after both are read.
    QStringList m_personal;
};

QString Join(const QString& strPath, const QString& strKey)
{
    // An empty path gives the bare key, so top-level keys read "work" and not ".work".
    return strPath.isEmpty() ? strKey : strPath + u'.' + strKey;
}

QString Indexed(const QString& strPath, qsizetype nIndex)
{
    // The zero-based index is shown one higher: index 1 under "work" gives "work[2]".
    return u"%1[%2]"_s.arg(strPath).arg(nIndex + 1);
}

QString KindName(const QJsonValue& value)
{
    switch (value.type())
    {
    case QJsonValue::Bool:
        return u"true or false"_s;
    case QJsonValue::Double:
        return u"a number"_s;
    case QJsonValue::String:
        return u"a text"_s;
    case QJsonValue::Array:
        return u"a list"_s;
    case QJsonValue::Object:
        return u"a group of fields"_s;
    default:
        // Null and undefined fall here; a null "basics" is listed with this name by Read.
        return u"no text"_s;
    }
}

// Paragraphs of a text: its lines that hold anything.
QStringList Paragraphs(const QString& strText)
{
    QStringList paragraphs;
    // Splitting only on line feeds leaves a carriage return at each line's end, which trimmed()
    // removes.
    for (const QString& strLine : strText.split(u'\n'))
        if (!strLine.trimmed().isEmpty())
            paragraphs << strLine.trimmed();
    return paragraphs;
}

// "Label: text", or whichever of the two there is.
QString Labelled(const QString& strLabel, const QString& strText)
{
    // With one side empty the two are simply joined, so no stray colon appears: ("", "Java") gives
    // "Java".
    return strLabel.isEmpty() || strText.isEmpty() ? strLabel + strText
                                                   : strLabel + u": "_s + strText;
}

QString SectionTitle(const QString& strKey)
{
    // The first of the configured titles for the key, or an empty string when there are none.
    return CSettings::Instance().GetSectionTitles().GetTitles(strKey).value(0);
}

void CJsonResumeParser::Read(const QJsonObject& resume)
{
    const CSettings& settings = CSettings::Instance();
    // toObject() of a missing or non-object value is an empty object, so ReadBasics still runs and
    // sets empty contact fields; a wrong kind is listed just after.
    ReadBasics(resume.value(u"basics"_s).toObject());
    if (resume.contains(u"basics"_s) && !resume.value(u"basics"_s).isObject())
        NotImported(u"basics (%1)"_s.arg(KindName(resume.value(u"basics"_s))));

    for (const auto& [strPath, job] : Objects(resume.value(u"work"_s), u"work"_s))
        ReadJob(job, strPath);
    // A title is set only when some job was read, so an empty work list leaves the section
    // untitled.
    if (!m_content.parts.experience.Items.isEmpty())
        m_content.parts.experience.Title = SectionTitle(settings.GetExperienceKey());

    for (const auto& [strPath, degree] : Objects(resume.value(u"education"_s), u"education"_s))
        ReadDegree(degree, strPath);
    if (!m_content.parts.education.Items.isEmpty())
        m_content.parts.education.Title = SectionTitle(settings.GetEducationKey());

    // Skills go straight to their section; interests join the personal items first, so the
    // personal section is set once with both.
    SetList(settings.GetSkillsKey(),
            ReadNamedLists(resume.value(u"skills"_s), u"skills"_s, settings.GetSkillsKey()));
    m_personal +=
        ReadNamedLists(resume.value(u"interests"_s), u"interests"_s, settings.GetPersonalKey());
    SetList(settings.GetPersonalKey(), m_personal);
    SetList(settings.GetReferencesKey(), ReadReferences(resume.value(u"references"_s)));

    // Unknown top-level keys are listed by their bare names, with no path in front.
    ListOthers(resume, kTopLevelParts + kFileDescription, QString());
}

void CJsonResumeParser::ReadBasics(const QJsonObject& basics)
{
    const CSettings& settings = CSettings::Instance();
    CContactInfo& contact = m_content.parts.contact;
    // A name of another kind is listed by Text and comes back empty, which splits into three empty
    // parts.
    const CPersonName name = SplitPersonName(Text(basics, u"name"_s, u"basics"_s));
    contact.FirstName = name.First;
    contact.MiddleName = name.Middle;
    contact.LastName = name.Last;
    contact.Email = Text(basics, u"email"_s, u"basics"_s);
    m_content.strLabel = Text(basics, u"label"_s, u"basics"_s);
    ReadPhone(basics);

    const QStringList paragraphs = Paragraphs(Text(basics, u"summary"_s, u"basics"_s));
    // The summary's first paragraph becomes the objective and the rest the summary: "Aim\nDid
    // A\nDid B" gives the objective "Aim" and the summary items "Did A" and "Did B".
    SetList(settings.GetObjectiveKey(), paragraphs.mid(0, 1));
    SetList(settings.GetSummaryKey(), paragraphs.mid(1));

    const QJsonValue location = basics.value(u"location"_s);
    if (location.isObject())
        ReadLocation(location.toObject(), u"basics.location"_s);
    else if (!location.isUndefined() && !location.isNull())
        NotImported(u"basics.location (%1)"_s.arg(KindName(location)));
    ListOthers(basics, {u"name"_s, u"label"_s, u"email"_s, u"phone"_s, u"summary"_s, u"location"_s},
               u"basics"_s);
}

void CJsonResumeParser::ReadPhone(const QJsonObject& basics)
{
    const QString strPhone = Text(basics, u"phone"_s, u"basics"_s);
    if (strPhone.isEmpty())
        return;
    CPhoneParts parts;
    // A number that does not split, such as one with an extension or another country code, leaves
    // the phone fields empty.
    if (SplitUsPhone(strPhone, parts))
    {
        m_content.parts.contact.Phone1 = parts.Area;
        m_content.parts.contact.Phone2 = parts.Exchange;
        m_content.parts.contact.Phone3 = parts.Line;
    }
    else // kept where the user sees it, to move by hand
        m_personal << LoadText(EText::JsonResumePhoneItem).arg(strPhone);
}

void CJsonResumeParser::ReadLocation(const QJsonObject& location, const QString& strPath)
{
    CContactInfo& contact = m_content.parts.contact;
    contact.City = Text(location, u"city"_s, strPath);
    contact.Zip = Text(location, u"postalCode"_s, strPath);
    const QString strRegion = Text(location, u"region"_s, strPath);
    // An empty code for a non-empty region is taken as no state, and the region is listed with its
    // text.
    contact.State = UsStateCode(strRegion);
    if (contact.State.isEmpty() && !strRegion.isEmpty())
        NotImported(
            u"%1.region \"%2\" (not a state of the United States)"_s.arg(strPath, strRegion));
    const QString strCountry = Text(location, u"countryCode"_s, strPath);
    // A missing country code, or "US" in any case, passes silently; any other code is listed,
    // while the city, zip and state are still kept.
    if (!strCountry.isEmpty() && strCountry.compare(u"US"_s, Qt::CaseInsensitive) != 0)
        NotImported(u"%1.countryCode \"%2\""_s.arg(strPath, strCountry));
    ListOthers(location, {u"city"_s, u"postalCode"_s, u"region"_s, u"countryCode"_s}, strPath);
}

void CJsonResumeParser::ReadJob(const QJsonObject& job, const QString& strPath)
{
    CExperienceItem item;
    // Before the schema's version 1, the employer was "company".
    item.Company = Text(job, job.contains(u"name"_s) ? u"name"_s : u"company"_s, strPath);
    item.Position = Text(job, u"position"_s, strPath);
    // ReadPlace sets the state to its no-state mark even for an empty location.
    ReadPlace(Text(job, u"location"_s, strPath), item.City, item.State, item.Country);
    if (const auto start = Date(job, u"startDate"_s, strPath))
    {
        item.StartDateYear = QString::number(start->nYear);
        item.StartDateMonth = MonthName(start->nMonth);
    }
    // A job without an end date is the one the person holds now.
    item.Current = !job.contains(u"endDate"_s);
    if (const auto end = Date(job, u"endDate"_s, strPath))
    {
        item.EndDateYear = QString::number(end->nYear);
        item.EndDateMonth = MonthName(end->nMonth);
    }
    // Duties are the summary's paragraphs, followed by the highlights.
    item.Duties =
        Paragraphs(Text(job, u"summary"_s, strPath)) + Texts(job, u"highlights"_s, strPath);
    m_content.parts.experience.Items.append(item);
    ListOthers(job,
               {u"name"_s, u"company"_s, u"position"_s, u"location"_s, u"startDate"_s, u"endDate"_s,
                u"summary"_s, u"highlights"_s},
               strPath);
}

void CJsonResumeParser::ReadDegree(const QJsonObject& degree, const QString& strPath)
{
    CEducationItem item;
    item.School = Text(degree, u"institution"_s, strPath);
    const QString strType = Text(degree, u"studyType"_s, strPath);
    const QString strArea = Text(degree, u"area"_s, strPath);
    // "Type in Area" only when both are there: "Bachelor" and "Physics" give "Bachelor in
    // Physics"; with one of them, that one stands alone.
    item.Degree = strType.isEmpty() || strArea.isEmpty() ? strType + strArea
                                                         : u"%1 in %2"_s.arg(strType, strArea);
    // Only the end date's year is kept; a startDate is not among the known keys, so ListOthers
    // lists it.
    if (const auto end = Date(degree, u"endDate"_s, strPath))
        item.Year = end->nYear;
    ReadPlace(Text(degree, u"location"_s, strPath), item.City, item.State, item.Country);
    m_content.parts.education.Items.append(item);
    ListOthers(degree, {u"institution"_s, u"studyType"_s, u"area"_s, u"endDate"_s, u"location"_s},
               strPath);
}

// "City, ST" or "City, Country": a part that names a state is the state, and
// the country is then the United States; any other part is the country.
void CJsonResumeParser::ReadPlace(const QString& strPlace, QString& strCity, QString& strState,
                                  QString& strCountry)
{
    strState = u"--"_s; // the dialogs' "no state"
    QStringList parts = strPlace.split(u',');
    for (QString& strPart : parts)
        strPart = strPart.trimmed();
    // Blank parts from doubled commas are dropped: "Paris , , France" leaves "Paris" and "France".
    parts.removeAll(QString());
    if (parts.isEmpty())
        return;
    strCity = parts.takeFirst();
    for (const QString& strPart : parts)
    {
        const QString strCode = UsStateCode(strPart);
        // Only the first part that names a state becomes the state; a second one joins the country
        // like any other part.
        if (!strCode.isEmpty() && strState == u"--")
            strState = strCode;
        else
            strCountry = strCountry.isEmpty() ? strPart : strCountry + u", "_s + strPart;
    }
    // The country is filled in only when a state was found and no other part named a country.
    if (strState != u"--" && strCountry.isEmpty())
        strCountry = LoadString(IDS_UNITED_STATES);
}

// Skills and interests. One entry named with one of the library's titles for
// the section is the section itself (as Vitaforge writes it); otherwise each
// entry is an item: "Name (Level): keyword, keyword".
QStringList CJsonResumeParser::ReadNamedLists(const QJsonValue& value, const QString& strPath,
                                              const QString& strKey)
{
    const QList<std::pair<QString, QJsonObject>> entries = Objects(value, strPath);
    QStringList items;
    for (const auto& [strEntryPath, entry] : entries)
    {
        const QString strName = Text(entry, u"name"_s, strEntryPath);
        const QString strLevel = Text(entry, u"level"_s, strEntryPath);
        const QStringList keywords = Texts(entry, u"keywords"_s, strEntryPath);
        ListOthers(entry, {u"name"_s, u"level"_s, u"keywords"_s}, strEntryPath);
        // The single-entry form needs no level and a name among the section's configured titles;
        // its keywords become the items, and the name becomes the title that SetList then keeps.
        if (entries.size() == 1 && strLevel.isEmpty() &&
            CSettings::Instance().GetSectionTitles().GetTitles(strKey).contains(strName))
        {
            m_content.parts.listSections[strKey].Title = strName;
            return keywords;
        }
        QString strHead = strName;
        if (!strLevel.isEmpty())
            strHead = strHead.isEmpty() ? strLevel : u"%1 (%2)"_s.arg(strName, strLevel);
        items << Labelled(strHead, keywords.join(u", "_s));
    }
    return items;
}

QStringList CJsonResumeParser::ReadReferences(const QJsonValue& value)
{
    QStringList items;
    for (const auto& [strPath, entry] : Objects(value, u"references"_s))
    {
        const QString strName = Text(entry, u"name"_s, strPath);
        const QString strReference = Text(entry, u"reference"_s, strPath);
        ListOthers(entry, {u"name"_s, u"reference"_s}, strPath);
        // "Name: text", or whichever of the two is there; an entry with neither gives an empty
        // item, which SetList drops.
        items << Labelled(strName, strReference);
    }
    return items;
}

// A text, or a whole number read as its digits; nullopt for any other kind.
std::optional<QString> ScalarText(const QJsonValue& value)
{
    // Strings are trimmed here, so a text of blanks counts as empty.
    if (value.isString())
        return value.toString().trimmed();
    if (!value.isDouble())
        return std::nullopt;
    const double dValue = value.toDouble();
    // Fractions and magnitudes of 1e15 or more are refused, which keeps the cast to qint64 exact:
    // 2021 gives "2021", while 2.5 is listed as a number.
    if (std::floor(dValue) != dValue || std::abs(dValue) >= 1e15)
        return std::nullopt;
    return QString::number(qint64(dValue));
}

QString CJsonResumeParser::Text(const QJsonObject& object, const QString& strKey,
                                const QString& strPath)
{
    const QJsonValue value = object.value(strKey);
    if (const std::optional<QString> text = ScalarText(value))
        return *text;
    // A null or absent value is simply empty; any other non-text kind is listed with its path and
    // kind, such as "basics.email (a list)".
    if (!value.isUndefined() && !value.isNull())
        NotImported(u"%1 (%2)"_s.arg(Join(strPath, strKey), KindName(value)));
    return QString();
}

QStringList CJsonResumeParser::Texts(const QJsonObject& object, const QString& strKey,
                                     const QString& strPath)
{
    const QString strListPath = Join(strPath, strKey);
    const QJsonValue value = object.value(strKey);
    // Paragraphs give one item per non-blank line of that text.
    if (value.isString()) // a single text where a list belongs
        return Paragraphs(value.toString());
    QStringList texts;
    const QJsonArray entries = Entries(value, strListPath);
    for (qsizetype i = 0; i < entries.size(); ++i)
    {
        const std::optional<QString> text = ScalarText(entries[i]);
        // Null entries and blank texts are skipped silently; other kinds are listed by index, such
        // as "work[1].highlights[3] (a group of fields)".
        if (!text && !entries[i].isNull())
            NotImported(u"%1 (%2)"_s.arg(Indexed(strListPath, i), KindName(entries[i])));
        else if (text && !text->isEmpty())
            texts << *text;
    }
    return texts;
}

std::optional<CResumeDate> CJsonResumeParser::Date(const QJsonObject& object, const QString& strKey,
                                                   const QString& strPath)
{
    const QString strDate = Text(object, strKey, strPath);
    if (strDate.isEmpty())
        return std::nullopt;
    // A text that does not parse is listed and gives nullopt, so the caller leaves its date fields
    // empty.
    const std::optional<CResumeDate> date = ParseResumeDate(strDate);
    if (!date)
        NotImported(u"%1 \"%2\" (not a date)"_s.arg(Join(strPath, strKey), strDate));
    return date;
}

QList<std::pair<QString, QJsonObject>> CJsonResumeParser::Objects(const QJsonValue& value,
                                                                  const QString& strPath)
{
    QList<std::pair<QString, QJsonObject>> objects;
    const QJsonArray entries = Entries(value, strPath);
    for (qsizetype i = 0; i < entries.size(); ++i)
    {
        // Null entries are skipped without a listing, yet the paths of the kept objects count
        // every entry, so they match the positions in the file.
        if (entries[i].isObject())
            objects.append({Indexed(strPath, i), entries[i].toObject()});
        else if (!entries[i].isNull())
            NotImported(u"%1 (%2)"_s.arg(Indexed(strPath, i), KindName(entries[i])));
    }
    return objects;
}

QJsonArray CJsonResumeParser::Entries(const QJsonValue& value, const QString& strPath)
{
    if (value.isArray())
        return value.toArray();
    // Absent or null gives an empty list without a listing.
    if (!value.isUndefined() && !value.isNull())
        NotImported(u"%1 (%2)"_s.arg(strPath, KindName(value)));
    return {};
}

void CJsonResumeParser::ListOthers(const QJsonObject& object, const QStringList& known,
                                   const QString& strPath)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()) && !it.value().isNull())
            NotImported(Join(strPath, it.key()));
}

void CJsonResumeParser::SetList(const QString& strKey, QStringList items, const QString& strTitle)
{
    // Blank items are dropped first, so a list of nothing but blanks neither creates a section nor
    // sets its title.
    items.removeIf([](const QString& s) { return s.trimmed().isEmpty(); });
    if (items.isEmpty())
        return;
    CListSection& section = m_content.parts.listSections[strKey];
    // A title set earlier, such as one taken from a single named skills entry, is kept; otherwise
    // strTitle, and failing that the configured title.
    if (section.Title.isEmpty())
        section.Title = strTitle.isEmpty() ? SectionTitle(strKey) : strTitle;
    section.Items += items;
}

bool HasResumePart(const QJsonObject& object)
{
    // At least one résumé part must be present; the file-description keys alone do not make a
    // résumé.
    return std::any_of(kTopLevelParts.begin(), kTopLevelParts.end(),
                       [&object](const QString& strPart) { return object.contains(strPart); });
}
} // namespace

bool ParseJsonResume(const QByteArray& bytes, CJsonResumeContent& content, CJsonResumeError& error)
{
    // The error is reset first so that a success carries no fault from an earlier call.
    error = {};
    if (bytes.size() > kMaxJsonResumeBytes)
    {
        error.fault = EJsonResumeFault::TooLarge;
        return false;
    }
    const auto lineAt = [&bytes](qsizetype nOffset)
    { return bytes.first(std::clamp<qsizetype>(nOffset, 0, bytes.size())).count('\n') + 1; };
    // The raw scan runs before Qt's parser, so zero bytes, deep nesting and too many values get
    // their own messages, and the duplicate keys it finds are listed at the end.
    const CJsonScan scan = ScanJson(bytes);
    switch (scan.stop)
    {
    case CJsonScan::EStop::None:
        break;
    case CJsonScan::EStop::ZeroByte:
    case CJsonScan::EStop::Nesting:
        // The parser's own words for what it cannot read: malformed, with the line.
        error.fault = EJsonResumeFault::Malformed;
        error.strDetail =
            LoadText(EText::JsonResumeErrorAt)
                .arg(scan.stop == CJsonScan::EStop::ZeroByte
                         ? LoadText(EText::JsonZeroByte)
                         : LoadText(EText::JsonLimitNesting).arg(JsonScanLimits::kMaxNesting))
                .arg(lineAt(scan.nOffset));
        return false;
    case CJsonScan::EStop::Values:
        error.fault = EJsonResumeFault::OverLimit;
        error.strDetail = LoadText(EText::JsonLimitValues).arg(JsonScanLimits::kMaxValues);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Any other syntax error uses Qt's own error text, with the line of its offset.
    if (parseError.error != QJsonParseError::NoError)
    {
        error.fault = EJsonResumeFault::Malformed;
        error.strDetail = LoadText(EText::JsonResumeErrorAt)
                              .arg(parseError.errorString())
                              .arg(lineAt(parseError.offset));
        return false;
    }
    // An array, or an object with none of the résumé parts, is refused without detail.
    if (!document.isObject() || !HasResumePart(document.object()))
    {
        error.fault = EJsonResumeFault::NotResume;
        return false;
    }
    // Content is replaced only after every check has passed, so a failure leaves the caller's
    // content as it was.
    content = CJsonResumeContent();
    CJsonResumeParser(content).Read(document.object());
    // One message per duplicate-key path from the scan, added after the parser's own listings.
    for (const QString& strPath : scan.duplicateKeys)
        content.notImported << LoadText(EText::JsonResumeDuplicateKey).arg(strPath);
    return true;
}

bool ReadJsonResumeFile(const QString& strPath, CJsonResumeContent& content,
                        CJsonResumeError& error)
{
    error = {};
    // Checked on the file's size before reading, so an oversized file is refused without loading
    // it; a missing file has size 0 here and fails below as unreadable.
    if (QFileInfo(strPath).size() > kMaxJsonResumeBytes)
    {
        error.fault = EJsonResumeFault::TooLarge;
        return false;
    }
    QByteArray bytes;
    switch (ReadRegularFile(strPath, bytes))
    {
    case EReadFileResult::Read:
        return ParseJsonResume(bytes, content, error);
    case EReadFileResult::TooLarge:
        error.fault = EJsonResumeFault::TooLarge;
        return false;
    default:
        error.fault = EJsonResumeFault::Unreadable;
        return false;
    }
}

QString JsonResumeErrorText(const QString& strPath, const CJsonResumeError& error)
{
    const QString strName = QFileInfo(strPath).fileName();
    switch (error.fault)
    {
    case EJsonResumeFault::None:
        break;
    case EJsonResumeFault::Unreadable:
        return LoadText(EText::JsonResumeUnreadable).arg(strName);
    case EJsonResumeFault::TooLarge:
        return LoadText(EText::JsonResumeTooLarge)
            .arg(strName)
            .arg(kMaxJsonResumeBytes / (1024 * 1024));
    case EJsonResumeFault::Malformed:
        return LoadText(EText::JsonResumeMalformed).arg(strName, error.strDetail);
    case EJsonResumeFault::NotResume:
        return LoadText(EText::JsonResumeNotResume).arg(strName);
    case EJsonResumeFault::OverLimit:
        return LoadText(EText::JsonResumeOverLimit).arg(strName, error.strDetail);
    }
    // None, or any value outside the listed faults, gives an empty text.
    return QString();
}
