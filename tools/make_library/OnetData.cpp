/*
 * Loads seven tab-separated tables from one folder into a Database of occupations ordered by code.
 * Load reads every table first. It then attaches tasks, technologies, work styles and job zones to
 * the occupations named in the occupation table, and skips rows for other codes. ReadTable reports
 * the first malformed line it meets.
 */
#include "OnetData.h"

#include <QDir>
#include <QFile>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
using Rows = std::vector<QStringList>;

// The rows of a tab-separated file after its header row. The files are ASCII;
// they are read as UTF-8 all the same.
bool ReadTable(const QDir& folder, const QString& strName, int nColumns, Rows& rows,
               QString& strError)
{
    QFile file(folder.filePath(strName));
    if (!file.open(QIODevice::ReadOnly))
    {
        strError = u"cannot read %1"_s.arg(file.fileName());
        return false;
    }
    const QString strText = QString::fromUtf8(file.readAll());
    const QStringList lines = strText.split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i)
    {
        QString strLine = lines[i];
        if (strLine.endsWith(u'\r'))
            strLine.chop(1);
        if (strLine.isEmpty())
            continue;
        QStringList fields = strLine.split(u'\t');
        if (fields.size() < nColumns)
        {
            strError = u"%1, line %2: expected %3 columns"_s.arg(strName).arg(i + 1).arg(nColumns);
            return false;
        }
        rows.push_back(std::move(fields));
    }
    return true;
}
} // namespace

bool Onet::Load(const QString& strFolder, Database& database, QString& strError)
{
    const QDir folder(strFolder);
    Rows occupations, tasks, taskDwas, dwas, technologies, workStyles, jobZones;
    // The chain stops at the first table that fails and leaves that table's message in strError.
    if (!ReadTable(folder, u"Occupation Data.txt"_s, 3, occupations, strError) ||
        !ReadTable(folder, u"Task Statements.txt"_s, 4, tasks, strError) ||
        !ReadTable(folder, u"Tasks to DWAs.txt"_s, 3, taskDwas, strError) ||
        !ReadTable(folder, u"DWA Reference.txt"_s, 4, dwas, strError) ||
        !ReadTable(folder, u"Technology Skills.txt"_s, 5, technologies, strError) ||
        !ReadTable(folder, u"Work Styles.txt"_s, 5, workStyles, strError) ||
        !ReadTable(folder, u"Job Zones.txt"_s, 2, jobZones, strError))
        return false;

    std::map<QString, Occupation> byCode;
    for (const QStringList& row : occupations)
        byCode[row[0]] = Occupation{row[0], row[1], row[2], {}, {}, {}, 0};

    QHash<int, QStringList> dwasOfTask;
    for (const QStringList& row : taskDwas)
        dwasOfTask[row[1].toInt()].append(row[2]);
    for (const QStringList& row : dwas)
        database.dwaTitles.insert(row[2], row[3]);

    for (const QStringList& row : tasks)
    {
        const auto it = byCode.find(row[0]);
        if (it == byCode.end())
            continue;
        const int nId = row[1].toInt();
        // The fifth column is optional: value(4) gives an empty text for a shorter row, and toInt
        // turns that into 0.
        it->second.tasks.push_back(Task{nId, row[2], row[3] == u"Core", row[3] == u"Supplemental",
                                        row.value(4).toInt(), dwasOfTask.value(nId)});
    }
    // Core tasks come first, and then tasks with more incumbents. stable_sort keeps the file order
    // among equals.
    for (auto& [strCode, occupation] : byCode)
        std::stable_sort(occupation.tasks.begin(), occupation.tasks.end(),
                         [](const Task& a, const Task& b)
                         {
                             if (a.bCore != b.bCore)
                                 return a.bCore;
                             return a.nIncumbents > b.nIncumbents;
                         });
    for (const QStringList& row : technologies)
        if (const auto it = byCode.find(row[0]); it != byCode.end())
            it->second.technologies.push_back(Technology{row[1], row[3], row[4] == u"Y"});

    // Means cover every row with "IM" in the fourth column, including rows whose occupation is not
    // loaded. Each style entry has a count of at least 1, so the division never divides by zero.
    std::map<QString, std::pair<double, int>> styleSums;
    for (const QStringList& row : workStyles)
    {
        if (row[3] != u"IM")
            continue;
        const double value = row[4].toDouble();
        auto& [sum, count] = styleSums[row[2]];
        sum += value;
        ++count;
        if (const auto it = byCode.find(row[0]); it != byCode.end())
            it->second.workStyles.push_back(WorkStyle{row[2], value});
    }
    for (const auto& [strName, sumAndCount] : styleSums)
        database.workStyleMeans[strName] = sumAndCount.first / sumAndCount.second;

    for (const QStringList& row : jobZones)
        if (const auto it = byCode.find(row[0]); it != byCode.end())
            it->second.nJobZone = row[1].toInt();

    // Occupations without tasks are dropped, and the std::map hands the rest over sorted by code.
    for (auto& [strCode, occupation] : byCode)
        if (!occupation.tasks.empty())
            database.occupations.push_back(std::move(occupation));
    if (database.occupations.empty())
    {
        strError = u"no occupation with task statements in %1"_s.arg(strFolder);
        return false;
    }
    return true;
}
