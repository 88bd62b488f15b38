/*
 * Builds a JSON Resume object from an open document and writes it to a file.
 * JsonResumeFromDocument fills basics first, then one work or education entry per item in document
 * order, then the skills, personal and references list sections, each found by the key the
 * settings give. Every text goes through SetText or TextArray and every array through SetList, so
 * blank texts and empty lists never become keys. JsonResumeBytes serializes that object, and
 * SaveJsonResume passes those bytes to the atomic file writer.
 */
#include "interchange/JsonResumeWriter.h"

#include "document/VitaforgeDoc.h"
#include "interchange/ContactParts.h"
#include "interchange/ResumeDates.h"
#include "interchange/UsStates.h"
#include "platform/SaveFile.h"
#include "platform/WellFormedText.h"
#include "product/Settings.h"
#include "product/Strings.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Sets key to a text only when there is one, so the output holds no empty
// fields.
// Every text the file holds passes here or through TextArray, made well formed
// first: JSON can escape a lone surrogate, but no reader can decode it.
void SetText(QJsonObject& object, const QString& strKey, const QString& strValue)
{
    const QString strText = WellFormedText(strValue);
    // The blank test uses the trimmed text, but the untrimmed well-formed text is what gets
    // stored.
    if (!strText.trimmed().isEmpty())
        object.insert(strKey, strText);
}

void SetList(QJsonObject& object, const QString& strKey, const QJsonArray& array)
{
    if (!array.isEmpty())
        object.insert(strKey, array);
}

QJsonArray TextArray(const QStringList& texts)
{
    QJsonArray array;
    // Blank items are dropped rather than kept as empty strings, so an all-blank list gives an
    // empty array that SetList then leaves out.
    for (const QString& strItem : texts)
    {
        const QString strText = WellFormedText(strItem);
        if (!strText.trimmed().isEmpty())
            array.append(strText);
    }
    return array;
}

bool HasState(const QString& strState)
{
    return !UsStateCode(strState).isEmpty();
}

// "City, ST", with the country after it for a place outside the states.
QString PlaceText(const QString& strCity, const QString& strState, const QString& strCountry)
{
    QStringList parts{strCity.trimmed()};
    // A recognised state code wins over the country; otherwise the country is added unless it
    // matches the loaded United States name. For example, ("Lyon", "", "France") gives "Lyon,
    // France" and ("Boise", "ID", anything) gives "Boise, ID".
    if (HasState(strState))
        parts << strState.trimmed();
    else if (strCountry.trimmed() != LoadString(IDS_UNITED_STATES))
        parts << strCountry.trimmed();
    // This drops a blank city or country, so no leading or doubled separator appears.
    parts.removeAll(QString());
    return parts.join(u", "_s);
}

QStringList ListItems(const CVitaforgeDoc& doc, const QString& strKey, QString* pTitle = nullptr)
{
    QString strTitle;
    QStringList items;
    doc.GetListSection(strKey, strTitle, items);
    // The title is only wanted by NamedList, so other callers pass no pointer.
    if (pTitle)
        *pTitle = strTitle;
    return items;
}

QJsonObject Basics(const CVitaforgeDoc& doc)
{
    const CSettings& settings = CSettings::Instance();
    const CContactInfo contact = doc.GetContact();
    QJsonObject basics;
    SetText(basics, u"name"_s,
            JoinPersonName({contact.FirstName, contact.MiddleName, contact.LastName}));
    SetText(basics, u"label"_s, doc.GetProfession());
    SetText(basics, u"email"_s, contact.Email.trimmed());
    SetText(basics, u"phone"_s, FormatUsPhone({contact.Phone1, contact.Phone2, contact.Phone3}));

    // Only the objective's first item is kept. With objective ["A", "B"] and summary ["C"], the
    // summary becomes "A\n\nC".
    QStringList paragraphs = ListItems(doc, settings.GetObjectiveKey()).mid(0, 1);
    paragraphs += ListItems(doc, settings.GetSummaryKey());
    paragraphs.removeIf([](const QString& s) { return s.trimmed().isEmpty(); });
    SetText(basics, u"summary"_s, paragraphs.join(u"\n\n"_s));

    QJsonObject location;
    SetText(location, u"city"_s, contact.City.trimmed());
    if (HasState(contact.State))
    {
        // This is inserted directly because HasState has already shown the state is not blank. The
        // country code is written only together with a recognised state.
        location.insert(u"region"_s, contact.State.trimmed());
        location.insert(u"countryCode"_s, u"US"_s);
    }
    SetText(location, u"postalCode"_s, contact.Zip.trimmed());
    // Basics is inserted even when empty, but location is added only if one of its fields was set.
    if (!location.isEmpty())
        basics.insert(u"location"_s, location);
    return basics;
}

QJsonObject Job(const CExperienceItem& item)
{
    QJsonObject job;
    SetText(job, u"name"_s, item.Company);
    SetText(job, u"position"_s, item.Position);
    SetText(job, u"location"_s, PlaceText(item.City, item.State, item.Country));
    SetText(job, u"startDate"_s, ResumeDateText(item.StartDateYear, item.StartDateMonth));
    // A current job gets no endDate at all, whatever end date the item still holds.
    if (!item.Current)
        SetText(job, u"endDate"_s, ResumeDateText(item.EndDateYear, item.EndDateMonth));
    SetList(job, u"highlights"_s, TextArray(item.Duties));
    return job;
}

QJsonObject Degree(const CEducationItem& item)
{
    QJsonObject degree;
    SetText(degree, u"institution"_s, item.School);
    // "Bachelor of Science in Nursing": the kind of degree, then the field.
    const qsizetype nIn = item.Degree.indexOf(u" in "_s);
    // The split happens at the first " in " only, and only past position 0. "Bachelor of Science
    // in Nursing" splits into "Bachelor of Science" and "Nursing", where 4 is the length of " in
    // ".
    if (nIn > 0)
    {
        SetText(degree, u"studyType"_s, item.Degree.first(nIn).trimmed());
        SetText(degree, u"area"_s, item.Degree.sliced(nIn + 4).trimmed());
    }
    else
        SetText(degree, u"studyType"_s, item.Degree.trimmed());
    SetText(degree, u"endDate"_s, ResumeDateText(QString::number(item.Year), QString()));
    SetText(degree, u"location"_s, PlaceText(item.City, item.State, item.Country));
    return degree;
}

// A list section as one entry named with its title, its items the keywords.
QJsonArray NamedList(const CVitaforgeDoc& doc, const QString& strKey)
{
    QString strTitle;
    const QJsonArray keywords = TextArray(ListItems(doc, strKey, &strTitle));
    // Without a non-blank item the whole entry is omitted, even if the section has a title.
    if (keywords.isEmpty())
        return {};
    QJsonObject entry;
    SetText(entry, u"name"_s, strTitle);
    entry.insert(u"keywords"_s, keywords);
    return {entry};
}
} // namespace

QJsonObject JsonResumeFromDocument(const CVitaforgeDoc& doc)
{
    const CSettings& settings = CSettings::Instance();
    QJsonObject resume;
    resume.insert(u"basics"_s, Basics(doc));

    QJsonArray work;
    // Each experience item adds one entry, even if all its fields are blank.
    for (const CExperienceItem& item : doc.GetExperience().Items)
        work.append(Job(item));
    SetList(resume, u"work"_s, work);

    QJsonArray education;
    for (const CEducationItem& item : doc.GetEducation().Items)
        education.append(Degree(item));
    SetList(resume, u"education"_s, education);

    SetList(resume, u"skills"_s, NamedList(doc, settings.GetSkillsKey()));
    SetList(resume, u"interests"_s, NamedList(doc, settings.GetPersonalKey()));

    QJsonArray references;
    // Each non-blank reference item becomes its own object with a single "reference" field.
    for (const QJsonValue& text : TextArray(ListItems(doc, settings.GetReferencesKey())))
        references.append(QJsonObject{{u"reference"_s, text}});
    SetList(resume, u"references"_s, references);
    return resume;
}

QByteArray JsonResumeBytes(const CVitaforgeDoc& doc)
{
    return QJsonDocument(JsonResumeFromDocument(doc)).toJson(QJsonDocument::Indented);
}

bool SaveJsonResume(const CVitaforgeDoc& doc, const QString& strPath)
{
    // The result is the writer's success flag. The bytes are fully built before the write starts.
    return WriteFileAtomically(strPath, JsonResumeBytes(doc));
}
