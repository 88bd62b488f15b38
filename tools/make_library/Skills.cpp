#include "Skills.h"

#include "English.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The parts of Microsoft Office that one line lists together, in this order.
const QStringList kOfficeParts = {u"Word"_s, u"Excel"_s, u"PowerPoint"_s, u"Outlook"_s,
                                  u"Access"_s};

// Microsoft Office itself or one of the parts above.
bool IsOfficeName(const QString& strName)
{
    return strName == u"Microsoft Office" ||
           (strName.startsWith(u"Microsoft ") && kOfficeParts.contains(strName.mid(10)));
}

// Web sites everyone uses, which are a skill only in marketing and media work.
const QSet<QString> kConsumerSites = {u"Facebook"_s, u"LinkedIn"_s, u"YouTube"_s, u"Flickr"_s,
                                      u"Social media sites"_s};

// The business systems that the database lists for nearly every kind of
// employer: on a plasterer's or a musician's résumé they read as filler.
const QSet<QString> kEnterpriseSuites = {u"SAP"_s,
                                         u"Microsoft Dynamics"_s,
                                         u"Oracle PeopleSoft"_s,
                                         u"Oracle Hyperion"_s,
                                         u"Salesforce"_s,
                                         u"QuickBooks"_s,
                                         u"Microsoft Project"_s,
                                         u"Oracle Primavera"_s,
                                         u"SAP Business Objects"_s,
                                         u"Oracle JD Edwards EnterpriseOne"_s,
                                         u"MIS"_s};

// Whether the work runs on business systems: management, business and
// finance, computing, engineering, sales and office work, and first-line
// supervisors of the trades and services ("51-1011").
bool RunsOnBusinessSystems(const Onet::Occupation& occupation)
{
    static const QStringList kGroups = {u"11"_s, u"13"_s, u"15"_s, u"17"_s, u"41"_s, u"43"_s};
    // Supervisors head each group from 33 on ("33-1", "51-1"); below it,
    // "19-1" and "29-1" are scientists and practitioners.
    const bool bSupervisor =
        occupation.strCode.left(2).toInt() >= 33 && occupation.strCode.mid(3, 1) == u"1";
    return kGroups.contains(occupation.strCode.left(2)) || bSupervisor;
}

// Company names that the database puts before a product and a résumé leaves out.
const QStringList kVendorPrefixes = {
    u"Adobe Systems "_s,
    u"The MathWorks "_s,
    u"Intuit "_s,
    u"Dassault Systemes "_s,
    u"National Instruments "_s,
    u"ESRI "_s,
    u"Qlik Tech "_s,
    u"SmugMug "_s,
    u"Research Engineers International "_s,
    u"McNeel "_s,
    u"Graphisoft "_s,
    u"Mathsoft "_s,
    u"Informatica Corporation "_s,
    u"Exact Software "_s,
};

// Products whose full names are longer than a résumé line wants.
const QHash<QString, QString>& ShortProductNames()
{
    static const QHash<QString, QString> names = {
        {u"Oracle Primavera Enterprise Project Portfolio Management"_s, u"Oracle Primavera"_s},
        {u"Oracle Business Intelligence Enterprise Edition"_s, u"Oracle Business Intelligence"_s},
        {u"Microsoft Visual Basic for Applications VBA"_s, u"VBA"_s},
        {u"Microsoft Visual Basic Scripting Edition VBScript"_s, u"VBScript"_s},
        {u"Microsoft Active Server Pages ASP"_s, u"ASP"_s},
        {u"Microsoft SQL Server Integration Services SSIS"_s, u"SQL Server Integration Services"_s},
        {u"Amazon Web Services AWS software"_s, u"Amazon Web Services"_s},
        {u"Amazon Web Services AWS CloudFormation"_s, u"AWS CloudFormation"_s},
        {u"Amazon Elastic Compute Cloud EC2"_s, u"Amazon EC2"_s},
        {u"Amazon Simple Storage Service S3"_s, u"Amazon S3"_s},
        {u"Advanced business application programming ABAP"_s, u"ABAP"_s},
        {u"Common business oriented language COBOL"_s, u"COBOL"_s},
        {u"Integrated development environment IDE software"_s, u"IDE software"_s},
        {u"Oracle Java"_s, u"Java"_s},
        {u"IBM Sterling Configure, Price, Quote"_s, u"IBM Sterling CPQ"_s},
    };
    return names;
}

// How a résumé names each kind of technology.
const QHash<QString, QString>& CommodityLabels()
{
    static const QHash<QString, QString> labels = {
        {u"Analytical or scientific software"_s, u"Analytical software"_s},
        {u"Data base user interface and query software"_s, u"Database software"_s},
        {u"Data base management system software"_s, u"Database management systems"_s},
        {u"Object oriented data base management software"_s, u"Database management systems"_s},
        {u"Development environment software"_s, u"Development tools"_s},
        {u"Object or component oriented development software"_s, u"Programming languages"_s},
        {u"Web platform development software"_s, u"Web development"_s},
        {u"Graphics or photo imaging software"_s, u"Graphics software"_s},
        {u"Operating system software"_s, u"Operating systems"_s},
        {u"Cloud-based data access and sharing software"_s, u"File sharing and collaboration"_s},
        {u"Process mapping and design software"_s, u"Process mapping software"_s},
        {u"Web page creation and editing software"_s, u"Web and social media"_s},
        {u"Video creation and editing software"_s, u"Video editing software"_s},
        {u"Business intelligence and data analysis software"_s,
         u"Business intelligence software"_s},
        {u"Geographic information system"_s, u"GIS software"_s},
        {u"Enterprise application integration software"_s, u"Integration tools"_s},
        {u"Application server software"_s, u"Application servers"_s},
        {u"Data base reporting software"_s, u"Reporting software"_s},
        {u"File versioning software"_s, u"Version control"_s},
        {u"Configuration management software"_s, u"Configuration management tools"_s},
        {u"Program testing software"_s, u"Testing tools"_s},
        {u"Content workflow software"_s, u"Workflow software"_s},
        {u"Cloud-based management software"_s, u"Cloud management software"_s},
        {u"Internet protocol IP multimedia subsystem software"_s, u"IP telephony software"_s},
        {u"Network security and virtual private network VPN equipment software"_s,
         u"Network security software"_s},
        {u"Network security or virtual private network VPN management software"_s,
         u"Network security software"_s},
        {u"Storage networking software"_s, u"Cloud storage"_s},
        {u"Requirements analysis and system architecture software"_s, u"System design software"_s},
        {u"Graphical user interface development software"_s, u"User interface development"_s},
        {u"Portal server software"_s, u"Web servers"_s},
        {u"Electronic mail software"_s, u"Email software"_s},
        {u"Expert system software"_s, u"Automation software"_s},
        {u"Information retrieval or search software"_s, u"Information retrieval software"_s},
        {u"Calendar and scheduling software"_s, u"Scheduling software"_s},
        {u"Materials requirements planning logistics and supply chain software"_s,
         u"Supply chain software"_s},
        {u"Point of sale POS software"_s, u"Point of sale systems"_s},
        {u"Transaction security and virus protection software"_s, u"Security software"_s},
        {u"Music or sound editing software"_s, u"Audio editing software"_s},
        {u"Optical character reader OCR or scanning software"_s, u"Scanning software"_s},
        {u"Computer based training software"_s, u"Training software"_s},
    };
    return labels;
}

bool IsAcronym(const QString& strWord)
{
    return strWord.size() >= 2 &&
           std::all_of(strWord.begin(), strWord.end(),
                       [](QChar ch) { return ch.isUpper() || ch.isDigit(); });
}

// "Computer aided design CAD software" -> "CAD software": a lower-case long
// form before its acronym is dropped; a capitalised one keeps the acronym in
// parentheses ("Microsoft Active Server Pages (ASP)").
QString ShortenAcronymPhrase(const QString& strText)
{
    QStringList words = strText.split(u' ');
    for (qsizetype i = 1; i < words.size(); ++i)
    {
        if (!IsAcronym(words[i]) && words[i] != u"VoIP")
            continue;
        const QStringList before = words.mid(0, i);
        // The acronym stands for words before it ("Active Server Pages ASP"),
        // so its first letter opens one of them; "Dynamics GP" is a name.
        const QChar first = words[i][0].toLower();
        if (std::none_of(before.begin(), before.end(),
                         [&](const QString& w) { return w.toLower().contains(first); }))
            continue;
        const bool bLowerLongForm =
            std::all_of(before.begin() + 1, before.end(),
                        [](const QString& w) { return !w.isEmpty() && w[0].isLower(); });
        if (bLowerLongForm && before.size() >= 2)
            return QStringList(words.mid(i)).join(u' ');
        if (i == words.size() - 1 && before.size() >= 2)
        {
            words[i] = u'(' + words[i] + u')';
            return words.join(u' ');
        }
        return strText;
    }
    return strText;
}

QString CommodityLabel(const QString& strCommodity)
{
    const auto it = CommodityLabels().constFind(strCommodity);
    if (it != CommodityLabels().cend())
        return *it;
    QString strLabel = ShortenAcronymPhrase(strCommodity);
    strLabel.replace(u"Data base"_s, u"Database"_s);
    return strLabel;
}
} // namespace

CSkillsMaker::CSkillsMaker(const Onet::Database& database, const CVerbLexicon& lexicon)
    : m_database(database), m_lexicon(lexicon)
{
    for (const Onet::Occupation& occupation : database.occupations)
    {
        const QString strGroup = occupation.strCode.left(4);
        ++m_groupSizes[strGroup];
        QSet<QString> examples;
        for (const Onet::Technology& technology : occupation.technologies)
            if (technology.bHot)
            {
                ++m_hotCounts[technology.strExample];
                examples.insert(technology.strExample);
            }
        for (const QString& strExample : std::as_const(examples))
            ++m_groupHotCounts[strGroup][strExample];
    }
}

bool CSkillsMaker::IsToolOfTheTrade(const Onet::Occupation& occupation, const Product& product,
                                    int nShareDivisor) const
{
    const QString strGroup = occupation.strCode.left(4);
    const int nAsking = m_groupHotCounts.value(strGroup).value(product.strExample);
    return nAsking >= 2 && nAsking * nShareDivisor >= m_groupSizes.value(strGroup);
}

std::vector<CSkillsMaker::Product>
CSkillsMaker::HotProducts(const Onet::Occupation& occupation) const
{
    std::vector<Product> products;
    QSet<QString> seen;
    for (const Onet::Technology& technology : occupation.technologies)
    {
        if (!technology.bHot)
            continue;
        QString strName = ShortProductNames().value(technology.strExample, technology.strExample);
        for (const QString& strPrefix : kVendorPrefixes)
            if (strName.startsWith(strPrefix) && strName.size() > strPrefix.size())
                strName = strName.mid(strPrefix.size());
        strName = ShortenAcronymPhrase(strName);
        const QString strLabel = CommodityLabel(technology.strCommodity);
        const QString strFirst = strName.section(u' ', 0, 0);
        // "CAD software" under "CAD software": the kind itself, said already.
        if (IsAcronym(strFirst) && strLabel.contains(strFirst) && strName != strFirst)
            continue;
        const QString strRest = strName.section(u' ', 1);
        const bool bAllLowerAfterFirst =
            std::all_of(strRest.begin(), strRest.end(), [](QChar ch) { return !ch.isUpper(); });
        // "Database software", "Social media sites": a kind of software, not
        // a product. A word that the texts use in lower case is no brand.
        const bool bGeneric = bAllLowerAfterFirst && m_lexicon.IsCommonWord(strFirst.toLower()) &&
                              !IsAcronym(strFirst);
        // "Salesforce software", "SAP business and customer relations
        // management software": the brand alone.
        if (!bGeneric && bAllLowerAfterFirst && !strRest.isEmpty())
            strName = strFirst;
        if (!bGeneric && strName.endsWith(u" software") && strName.count(u' ') >= 1)
            strName.chop(9);
        if (seen.contains(strName))
            continue;
        seen.insert(strName);
        products.push_back(Product{technology.strExample, strName, strLabel, bGeneric,
                                   m_hotCounts.value(technology.strExample)});
    }
    std::stable_sort(products.begin(), products.end(),
                     [](const Product& a, const Product& b)
                     { return a.nPopularity > b.nPopularity; });
    return products;
}

QStringList CSkillsMaker::TechnologyLines(const Onet::Occupation& occupation) const
{
    constexpr int kMaxLines = 5;
    constexpr int kMaxPerLine = 4;
    const std::vector<Product> products = HotProducts(occupation);

    QStringList lines;
    QStringList officeParts;
    for (const QString& strPart : kOfficeParts)
        if (std::any_of(products.begin(), products.end(),
                        [&](const Product& p) { return p.strName == u"Microsoft "_s + strPart; }))
            officeParts.append(strPart);
    const bool bOffice =
        std::any_of(products.begin(), products.end(),
                    [](const Product& p) { return p.strName == u"Microsoft Office"; });
    if (officeParts.size() >= 2)
        lines.append(u"Microsoft Office (%1)"_s.arg(officeParts.join(u", "_s)));
    else if (bOffice || officeParts.size() == 1)
        lines.append(bOffice ? u"Microsoft Office"_s : u"Microsoft "_s + officeParts[0]);

    // The other products by kind. The kinds with most products come first:
    // they are the tools of the trade ("Programming languages" for a
    // developer); among equals, the kind of the best-known product.
    std::vector<std::pair<QString, std::vector<const Product*>>> kinds;
    const bool bBusinessSystems = RunsOnBusinessSystems(occupation);
    constexpr int kEverywhere = 20; // products asked for in as many occupations are no niche
    for (const Product& product : products)
    {
        // A widely used product the occupation's neighbours do not ask for
        // (Swift for a game warden, AutoCAD for a rock splitter) reads as
        // noise in the data.
        const bool bStray = product.nPopularity >= kEverywhere && !product.bGeneric &&
                            !IsToolOfTheTrade(occupation, product, 5);
        if (IsOfficeName(product.strName) || bStray ||
            (!bBusinessSystems && kEnterpriseSuites.contains(product.strName)))
            continue;
        auto it = std::find_if(kinds.begin(), kinds.end(),
                               [&](const auto& kind) { return kind.first == product.strLabel; });
        if (it == kinds.end())
        {
            kinds.emplace_back(product.strLabel, std::vector<const Product*>{});
            it = kinds.end() - 1;
        }
        it->second.push_back(&product);
    }
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b)
                     { return a.second.size() > b.second.size(); });
    // Windows alone and social networks are no skill to list, except for
    // the work of managers, marketers, writers and sales people.
    const bool bSocialWork =
        occupation.strCode.startsWith(u"11") || occupation.strCode.startsWith(u"13") ||
        occupation.strCode.startsWith(u"27") || occupation.strCode.startsWith(u"41");
    for (const auto& [strLabel, members] : kinds)
    {
        if (lines.size() >= kMaxLines)
            break;
        const bool bWindowsOnly = strLabel == u"Operating systems" && members.size() == 1 &&
                                  members.front()->strName == u"Microsoft Windows";
        const bool bConsumerSites =
            std::all_of(members.begin(), members.end(),
                        [](const Product* p) { return kConsumerSites.contains(p->strName); });
        if (bWindowsOnly ||
            ((strLabel == u"Web and social media" || bConsumerSites) && !bSocialWork))
            continue;
        QStringList names;
        for (const Product* pProduct : members)
            if (!pProduct->bGeneric && names.size() < kMaxPerLine)
                names.append(pProduct->strName);
        // A kind with no product named ("Database software") says nothing
        // an employer can check.
        if (!names.isEmpty())
            lines.append(strLabel + u": "_s + names.join(u", "_s));
    }
    return lines;
}

QStringList CSkillsMaker::KeyProducts(const Onet::Occupation& occupation, int nMax) const
{
    QStringList names;
    bool bOfficeNamed = false;
    // Sentences name only products that many employers ask for, and no
    // operating system or social network.
    constexpr int kWellKnown = 20;
    for (const Product& product : HotProducts(occupation))
    {
        if (names.size() >= nMax)
            break;
        if (product.bGeneric || product.nPopularity < kWellKnown ||
            product.strLabel == u"Operating systems" ||
            product.strLabel == u"Web and social media" ||
            kConsumerSites.contains(product.strName) || product.strName.count(u' ') > 2 ||
            !IsToolOfTheTrade(occupation, product, 3))
            continue;
        if (IsOfficeName(product.strName))
        {
            if (!bOfficeNamed)
                names.append(u"Microsoft Office"_s);
            bOfficeNamed = true;
            continue;
        }
        names.append(product.strName);
    }
    return names;
}

namespace
{
// The activity's title without a pair of alternatives that none of the
// occupation's tasks names: a cage cashier's "Prepare reports, including
// ..." belongs to "Prepare research or technical reports", which the cashier
// claims as "Prepare reports". Plural words ("blueprints or
// drawings") are things of their own and stay.
QString WithoutForeignAlternatives(const QString& strTitle, const QString& strTasks,
                                   const QString& strAllTasks)
{
    static const QRegularExpression alternatives(u"^(\\S+) ([a-z]+) or ([a-z]+) ([a-z]+)(.*)$"_s);
    static const QSet<QString> kNotNouns = {u"to"_s,  u"of"_s,   u"for"_s, u"in"_s, u"on"_s,
                                            u"and"_s, u"with"_s, u"or"_s,  u"the"_s};
    const QRegularExpressionMatch match = alternatives.match(strTitle);
    if (!match.hasMatch())
        return strTitle;
    const QString strFirst = match.captured(2);
    const QString strSecond = match.captured(3);
    const QString strNoun = match.captured(4);
    const auto named = [&strTasks](const QString& strWord)
    { return strTasks.contains(strWord.left(5)); };
    const bool bModifiers =
        !strFirst.endsWith(u's') && !strSecond.endsWith(u's') && !kNotNouns.contains(strNoun);
    if (!bModifiers || named(strFirst) || (strSecond != u"other" && named(strSecond)))
        return strTitle;
    if (named(strNoun))
        return match.captured(1) + u' ' + strNoun + match.captured(5);
    // Neither the task nor its noun names them: the one alternative that the
    // occupation's other tasks name is the one it does ("Practice athletic
    // or artistic skills" -> "Practice artistic skills" for a musician).
    // ("Train transportation or material moving personnel": "material
    // moving" is one of the two.)
    if (strSecond == u"other" || strNoun.endsWith(u"ing"))
        return strTitle;
    const bool bFirstElsewhere = strAllTasks.contains(strFirst.left(5));
    const bool bSecondElsewhere = strAllTasks.contains(strSecond.left(5));
    if (bFirstElsewhere == bSecondElsewhere)
        return strTitle;
    return match.captured(1) + u' ' + (bFirstElsewhere ? strFirst : strSecond) + u' ' + strNoun +
           match.captured(5);
}

// The activity's title without an example that the occupation never names:
// an embalmer's "Transport biological or other medical materials" becomes
// "Transport medical materials", a roofer's "Cut carpet, vinyl or other
// flexible materials" becomes "Cut flexible materials". Where only a bare
// generic noun would be left ("Sew articles") the activity says too little
// to be claimed, and the result is empty.
QString WithoutForeignExample(const QString& strTitle, const QString& strOccupationWords)
{
    static const QString kOrOther = u" or other "_s;
    const qsizetype nAt = strTitle.indexOf(kOrOther);
    if (nAt < 0)
        return strTitle;
    static const QSet<QString> kBoundaries = {
        u"of"_s, u"to"_s, u"into"_s, u"onto"_s, u"for"_s, u"in"_s, u"on"_s,  u"with"_s, u"from"_s,
        u"at"_s, u"by"_s, u"the"_s,  u"a"_s,    u"an"_s,  u"or"_s, u"and"_s, u"about"_s};
    QStringList head = strTitle.left(nAt).split(u' ');
    qsizetype nStart = head.size();
    // The verb after "to" stays ("to identify contamination or other
    // problems" -> "to identify problems"); a word there that a comma ends
    // is the first of a list ("to courtrooms, prisons, or other facilities").
    const auto verbAfterTo = [&head](qsizetype nWord)
    { return nWord > 1 && head.at(nWord - 1) == u"to" && !head.at(nWord).endsWith(u','); };
    while (nStart > 1 && !kBoundaries.contains(head.at(nStart - 1)) && !verbAfterTo(nStart - 1))
        --nStart;
    const QStringList example = head.mid(nStart);
    const bool bNamed = std::any_of(example.begin(), example.end(),
                                    [&strOccupationWords](QString strWord)
                                    {
                                        strWord.remove(u',');
                                        return strWord.size() > 3 && strOccupationWords.contains(
                                                                         strWord.toLower().left(5));
                                    });
    if (example.isEmpty() || bNamed)
        return strTitle;
    QString strRest = strTitle.mid(nAt + kOrOther.size());
    if (strRest.startsWith(u"types of "_s))
        strRest.remove(0, 9);
    static const QSet<QString> kBareNouns = {u"articles."_s, u"resources."_s, u"items."_s,
                                             u"work."_s, u"things."_s};
    if (kBareNouns.contains(strRest))
        return {};
    head.resize(nStart);
    return head.join(u' ') + u' ' + strRest;
}
} // namespace

QStringList CSkillsMaker::ActivityPhrases(const Onet::Occupation& occupation,
                                          bool bCentralOnly) const
{
    // Each activity counts the tasks that belong to it; ties keep the order
    // of the first task (core tasks come first), and the words of its tasks
    // say which of its title's alternatives the work involves.
    std::map<QString, std::pair<int, int>> counts; // DWA ID -> (tasks, first task index)
    QSet<QString> central;             // DWA IDs that a task not rated supplemental belongs to
    QHash<QString, QString> taskWords; // DWA ID -> its tasks, in lower case
    QString strAllTasks;               // all of them, in lower case
    int nIndex = 0;
    for (const Onet::Task& task : occupation.tasks)
    {
        strAllTasks += task.strText.toLower() + u' ';
        for (const QString& strDwa : task.dwaIds)
        {
            auto [it, bInserted] = counts.try_emplace(strDwa, 0, nIndex);
            ++it->second.first;
            taskWords[strDwa] += task.strText.toLower() + u' ';
            if (!task.bSupplemental)
                central.insert(strDwa);
        }
        ++nIndex;
    }
    std::vector<std::pair<QString, std::pair<int, int>>> ranked(counts.begin(), counts.end());
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&central](const auto& a, const auto& b)
                     {
                         if (central.contains(a.first) != central.contains(b.first))
                             return central.contains(a.first);
                         if (a.second.first != b.second.first)
                             return a.second.first > b.second.first;
                         return a.second.second < b.second.second;
                     });

    const QString strOccupationWords = strAllTasks + occupation.strTitle.toLower();
    static const QRegularExpression orWord(u"\\bor\\b"_s);
    QStringList phrases;
    for (const auto& [strDwa, rank] : ranked)
    {
        if (bCentralOnly && !central.contains(strDwa))
            continue;
        // An activity that one task alone stands for claims no more than
        // that task says.
        const QString strDwaTitle =
            WithoutForeignExample(m_database.dwaTitles.value(strDwa), strOccupationWords);
        const QString strTitle =
            rank.first == 1
                ? WithoutForeignAlternatives(strDwaTitle, taskWords.value(strDwa), strAllTasks)
                : strDwaTitle;
        if (strTitle.isEmpty())
            continue;
        QString strPhrase = RewriteStatement(strTitle, EVerbForm::Gerund, m_lexicon);
        if (strPhrase.endsWith(u'.'))
            strPhrase.chop(1);
        // The titles drop the article the public takes: "Entertain public
        // with comedic performances", "assistance to public".
        static const QRegularExpression barePublic(u"\\b(\\w+ing|to) public\\b(?! (or|order))"_s);
        strPhrase.replace(barePublic, u"\\1 the public"_s);
        // A skill is claimed whole: "Giving medications and immunizations".
        if (!strPhrase.contains(u"either") && !strPhrase.contains(u"whether"))
            strPhrase.replace(orWord, u"and"_s);
        if (!phrases.contains(strPhrase))
            phrases.append(strPhrase);
    }
    return phrases;
}
