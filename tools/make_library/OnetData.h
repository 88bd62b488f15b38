#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// The parts of the O*NET database that the library is made from, read from
// its tab-separated text files.
namespace Onet
{
struct Task
{
    int nId = 0;
    QString strText;
    bool bCore = false;         // "Core" tasks come before "Supplemental" and unrated ones
    bool bSupplemental = false; // rated as less relevant to the occupation
    int nIncumbents = 0;        // how many incumbents reported the task
    QStringList dwaIds;         // the detailed work activities the task belongs to
};

struct Technology
{
    QString strExample;   // "Microsoft Excel"
    QString strCommodity; // "Spreadsheet software"
    bool bHot = false;
};

struct WorkStyle
{
    QString strName;       // "Attention to Detail"
    double importance = 0; // 1 to 5
};

struct Occupation
{
    QString strCode; // "29-1141.00"
    QString strTitle;
    QString strDescription;
    // Core tasks first, then by how many incumbents reported them; ties
    // keep the order of the file.
    std::vector<Task> tasks;
    std::vector<Technology> technologies;
    std::vector<WorkStyle> workStyles;
    int nJobZone = 0; // 1 (little preparation) to 5 (extensive); 0 when unknown
};

struct Database
{
    // Every occupation that has task statements, in the order of its code.
    std::vector<Occupation> occupations;
    QHash<QString, QString> dwaTitles; // DWA ID -> "Inspect equipment ..."
    // The mean importance of each work style over all occupations that rate it.
    std::map<QString, double> workStyleMeans;
};

// Reads the files from the O*NET folder; on failure returns false and names
// the file in strError.
bool Load(const QString& strFolder, Database& database, QString& strError);
} // namespace Onet
