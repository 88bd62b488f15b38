/*
 * Builds the lists that every profession of the library shares: fixed reference lines and section
 * titles, plus degree and school names read from two comma-separated files. ReadCsv turns a file
 * into rows of fields, skipping its header, and SplitCsvLine handles quoted fields. Degrees checks
 * each row of kPrograms against the program codes of the CIP file and names it through DegreeName.
 * Schools keeps the degree-granting rows of the IPEDS directory and cleans each name through
 * TidySchoolName, with IsInitial deciding which single letters take a period. Both report failure
 * through strError and a false return.
 */
#include "SharedLists.h"

#include "platform/AnsiText.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The fields of one line of a comma-separated file; quoted fields may hold
// commas and doubled quotes.
QStringList SplitCsvLine(const QString& strLine)
{
    // Characters collect in strField until an unquoted comma closes it. A quote only switches
    // bQuoted and is never copied, except for a doubled quote inside quotes. Example: the line "a
    // ""b"", c",d gives the two fields a "b", c and d.
    QStringList fields;
    QString strField;
    // A quote sets this anywhere, not only at the start of a field, so ab"c,d"e reads as the one
    // field abc,de.
    bool bQuoted = false;
    for (qsizetype i = 0; i < strLine.size(); ++i)
    {
        const QChar ch = strLine[i];
        if (bQuoted)
        {
            // Inside quotes, a pair of quotes stands for one quote character; ++i steps past the
            // second quote so that it does not end the quoting.
            if (ch == u'"' && i + 1 < strLine.size() && strLine[i + 1] == u'"')
            {
                strField += u'"';
                ++i;
            }
            else if (ch == u'"')
                bQuoted = false;
            else
                strField += ch;
        }
        else if (ch == u'"')
            bQuoted = true;
        else if (ch == u',')
        {
            fields.append(strField);
            strField.clear();
        }
        else
            strField += ch;
    }
    // The last field has no comma after it, so it is added here. A line ending in a comma
    // therefore yields an empty final field, and the result always holds at least one field.
    fields.append(strField);
    return fields;
}

// The lines of a comma-separated file after its header, each split into fields.
bool ReadCsv(const QString& strPath, std::vector<QStringList>& rows, QString& strError)
{
    // Rows are appended to what the caller passed in and are never cleared. On failure only
    // strError is set, and rows are left as they were.
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
    {
        strError = u"cannot read %1"_s.arg(strPath);
        return false;
    }
    // AnsiToUnicode reads UTF-8 (dropping a byte-order mark) and falls back to
    // Windows-1252, in which the IPEDS directory is written.
    const QStringList lines = AnsiToUnicode(file.readAll()).split(u'\n');
    // Index 0 is the header line, so the loop starts at 1; a file with only a header gives no
    // rows.
    for (qsizetype i = 1; i < lines.size(); ++i)
    {
        QString strLine = lines[i];
        // Lines ending in CR LF lose the CR here, so the last field does not carry it.
        if (strLine.endsWith(u'\r'))
            strLine.chop(1);
        // Blank lines are skipped rather than turned into a row of one empty field; this includes
        // the empty piece that follows a final newline.
        if (!strLine.isEmpty())
            rows.push_back(SplitCsvLine(strLine));
    }
    return true;
}
// The kinds of degree that kPrograms uses. DegreeName turns each kind into a full title, some with
// the program's field in it and some as a fixed name.
enum class EDegree
{
    AAS,
    ADN,
    AuD,
    BA,
    BArch,
    BBA,
    BFA,
    BLA,
    BM,
    BS,
    BSN,
    BSW,
    Cert,
    DC,
    DDS,
    DNP,
    DO,
    DPM,
    DPT,
    DVM,
    JD,
    MA,
    MAcc,
    MBA,
    MD,
    MEd,
    MPA,
    MPH,
    MS,
    MSN,
    MSW,
    OD,
    PharmD,
    PsyD,
};

// One row of kPrograms. The views refer to string literals of static storage, which lets the table
// be constexpr; toString() makes a QString wherever one is needed.
struct Program
{
    QStringView strCode; // the CIP program the degree is in
    EDegree degree;
    QStringView strField; // the field as a degree names it
};

// Common degrees and the programs of the CIP 2020 classification they belong to.
constexpr Program kPrograms[] = {
    {u"01.0101", EDegree::BS, u"Agricultural Business"},
    {u"01.0601", EDegree::BS, u"Horticulture"},
    {u"01.0605", EDegree::AAS, u"Landscaping and Groundskeeping"},
    {u"01.0901", EDegree::BS, u"Animal Science"},
    {u"01.1001", EDegree::BS, u"Food Science"},
    {u"01.1101", EDegree::BS, u"Plant Science"},
    {u"03.0103", EDegree::BS, u"Environmental Studies"},
    {u"03.0104", EDegree::BS, u"Environmental Science"},
    {u"03.0506", EDegree::BS, u"Forestry"},
    {u"03.0601", EDegree::BS, u"Wildlife Science"},
    {u"04.0201", EDegree::BArch, u"Architecture"},
    {u"04.0301", EDegree::BS, u"Urban Planning"},
    {u"04.0501", EDegree::BS, u"Interior Architecture"},
    {u"04.0601", EDegree::BLA, u"Landscape Architecture"},
    {u"09.0101", EDegree::BA, u"Communication"},
    {u"09.0401", EDegree::BA, u"Journalism"},
    {u"09.0902", EDegree::BA, u"Public Relations"},
    {u"09.0903", EDegree::BA, u"Advertising"},
    {u"10.0202", EDegree::AAS, u"Radio and Television Broadcasting Technology"},
    {u"10.0303", EDegree::AAS, u"Prepress and Desktop Publishing"},
    {u"10.0304", EDegree::AAS, u"Animation and Visual Effects"},
    {u"11.0101", EDegree::BS, u"Computer and Information Sciences"},
    {u"11.0103", EDegree::AAS, u"Information Technology"},
    {u"11.0201", EDegree::BS, u"Computer Programming"},
    {u"11.0401", EDegree::BS, u"Information Science"},
    {u"11.0501", EDegree::BS, u"Computer Systems Analysis"},
    {u"11.0701", EDegree::BS, u"Computer Science"},
    {u"11.0801", EDegree::AAS, u"Web Design"},
    {u"11.0802", EDegree::BS, u"Data Modeling and Database Administration"},
    {u"11.0901", EDegree::AAS, u"Computer Networking"},
    {u"11.1003", EDegree::BS, u"Cybersecurity"},
    {u"11.1005", EDegree::BS, u"Information Technology Project Management"},
    {u"12.0301", EDegree::AAS, u"Funeral Service and Mortuary Science"},
    {u"12.0401", EDegree::AAS, u"Cosmetology"},
    {u"12.0501", EDegree::AAS, u"Baking and Pastry Arts"},
    {u"12.0503", EDegree::AAS, u"Culinary Arts"},
    {u"12.0504", EDegree::AAS, u"Restaurant Management"},
    {u"13.0101", EDegree::BA, u"Education"},
    {u"13.0301", EDegree::MEd, u"Curriculum and Instruction"},
    {u"13.0401", EDegree::MEd, u"Educational Leadership and Administration"},
    {u"13.1001", EDegree::BA, u"Special Education"},
    {u"13.1101", EDegree::MS, u"School Counseling"},
    {u"13.1202", EDegree::BA, u"Elementary Education"},
    {u"13.1203", EDegree::BA, u"Middle School Education"},
    {u"13.1205", EDegree::BA, u"Secondary Education"},
    {u"13.1210", EDegree::BA, u"Early Childhood Education"},
    {u"13.1302", EDegree::BA, u"Art Education"},
    {u"13.1305", EDegree::BA, u"English Education"},
    {u"13.1311", EDegree::BS, u"Mathematics Education"},
    {u"13.1312", EDegree::BA, u"Music Education"},
    {u"13.1314", EDegree::BS, u"Physical Education"},
    {u"13.1316", EDegree::BS, u"Science Education"},
    {u"13.1401", EDegree::BA, u"English as a Second Language"},
    {u"14.0101", EDegree::BS, u"Engineering"},
    {u"14.0201", EDegree::BS, u"Aerospace Engineering"},
    {u"14.0301", EDegree::BS, u"Agricultural Engineering"},
    {u"14.0501", EDegree::BS, u"Biomedical Engineering"},
    {u"14.0701", EDegree::BS, u"Chemical Engineering"},
    {u"14.0801", EDegree::BS, u"Civil Engineering"},
    {u"14.0901", EDegree::BS, u"Computer Engineering"},
    {u"14.0903", EDegree::BS, u"Software Engineering"},
    {u"14.1001", EDegree::BS, u"Electrical Engineering"},
    {u"14.1401", EDegree::BS, u"Environmental Engineering"},
    {u"14.1801", EDegree::BS, u"Materials Engineering"},
    {u"14.1901", EDegree::BS, u"Mechanical Engineering"},
    {u"14.2101", EDegree::BS, u"Mining Engineering"},
    {u"14.2201", EDegree::BS, u"Naval Architecture and Marine Engineering"},
    {u"14.2301", EDegree::BS, u"Nuclear Engineering"},
    {u"14.2501", EDegree::BS, u"Petroleum Engineering"},
    {u"14.2701", EDegree::BS, u"Systems Engineering"},
    {u"14.3301", EDegree::BS, u"Construction Engineering"},
    {u"14.3501", EDegree::BS, u"Industrial Engineering"},
    {u"14.3601", EDegree::BS, u"Manufacturing Engineering"},
    {u"14.4201", EDegree::BS, u"Mechatronics, Robotics, and Automation Engineering"},
    {u"14.4801", EDegree::BS, u"Energy Systems Engineering"},
    {u"15.0101", EDegree::AAS, u"Architectural Engineering Technology"},
    {u"15.0201", EDegree::AAS, u"Civil Engineering Technology"},
    {u"15.0303", EDegree::AAS, u"Electrical Engineering Technology"},
    {u"15.0403", EDegree::AAS, u"Electromechanical Technology"},
    {u"15.0405", EDegree::AAS, u"Robotics Technology"},
    {u"15.0501", EDegree::AAS, u"HVAC Technology"},
    {u"15.0503", EDegree::AAS, u"Energy Management and Systems Technology"},
    {u"15.0505", EDegree::AAS, u"Solar Energy Technology"},
    {u"15.0507", EDegree::AAS, u"Environmental Engineering Technology"},
    {u"15.0612", EDegree::AAS, u"Industrial Technology"},
    {u"15.0613", EDegree::AAS, u"Manufacturing Engineering Technology"},
    {u"15.0701", EDegree::AAS, u"Occupational Safety and Health Technology"},
    {u"15.0702", EDegree::AAS, u"Quality Control Technology"},
    {u"15.0803", EDegree::AAS, u"Automotive Engineering Technology"},
    {u"15.0805", EDegree::AAS, u"Mechanical Engineering Technology"},
    {u"15.1001", EDegree::AAS, u"Construction Engineering Technology"},
    {u"15.1102", EDegree::AAS, u"Surveying Technology"},
    {u"15.1301", EDegree::AAS, u"Drafting and Design Technology"},
    {u"15.1302", EDegree::AAS, u"CAD/CADD Drafting and Design Technology"},
    {u"15.1601", EDegree::AAS, u"Nanotechnology"},
    {u"16.0102", EDegree::BA, u"Linguistics"},
    {u"16.0103", EDegree::BA, u"Translation and Interpretation"},
    {u"16.0301", EDegree::BA, u"Chinese"},
    {u"16.0501", EDegree::BA, u"German"},
    {u"16.0901", EDegree::BA, u"French"},
    {u"16.0905", EDegree::BA, u"Spanish"},
    {u"16.1601", EDegree::BA, u"American Sign Language"},
    {u"19.0501", EDegree::BS, u"Nutrition"},
    {u"19.0706", EDegree::BS, u"Child Development"},
    {u"19.0901", EDegree::BA, u"Fashion Merchandising"},
    {u"22.0001", EDegree::BA, u"Pre-Law Studies"},
    {u"22.0101", EDegree::JD, u"Law"},
    {u"22.0302", EDegree::AAS, u"Paralegal Studies"},
    {u"23.0101", EDegree::BA, u"English"},
    {u"23.1302", EDegree::BA, u"Creative Writing"},
    {u"23.1303", EDegree::BA, u"Technical Writing"},
    {u"24.0101", EDegree::BA, u"Liberal Arts and Sciences"},
    {u"26.0101", EDegree::BS, u"Biology"},
    {u"26.0202", EDegree::BS, u"Biochemistry"},
    {u"26.0502", EDegree::BS, u"Microbiology"},
    {u"26.0701", EDegree::BS, u"Zoology"},
    {u"26.0801", EDegree::BS, u"Genetics"},
    {u"26.1103", EDegree::BS, u"Bioinformatics"},
    {u"26.1201", EDegree::BS, u"Biotechnology"},
    {u"26.1301", EDegree::BS, u"Ecology"},
    {u"26.1501", EDegree::BS, u"Neuroscience"},
    {u"27.0101", EDegree::BS, u"Mathematics"},
    {u"27.0301", EDegree::BS, u"Applied Mathematics"},
    {u"27.0501", EDegree::BS, u"Statistics"},
    {u"30.7001", EDegree::BS, u"Data Science"},
    {u"30.7101", EDegree::BS, u"Data Analytics"},
    {u"31.0101", EDegree::BS, u"Parks, Recreation, and Leisure Studies"},
    {u"31.0504", EDegree::BS, u"Sport and Fitness Administration"},
    {u"31.0505", EDegree::BS, u"Kinesiology and Exercise Science"},
    {u"38.0101", EDegree::BA, u"Philosophy"},
    {u"38.0201", EDegree::BA, u"Religious Studies"},
    {u"40.0201", EDegree::BS, u"Astronomy"},
    {u"40.0401", EDegree::BS, u"Meteorology"},
    {u"40.0501", EDegree::BS, u"Chemistry"},
    {u"40.0601", EDegree::BS, u"Geology"},
    {u"40.0801", EDegree::BS, u"Physics"},
    {u"41.0101", EDegree::AAS, u"Biotechnology Laboratory Technology"},
    {u"41.0301", EDegree::AAS, u"Chemical Technology"},
    {u"42.0101", EDegree::BA, u"Psychology"},
    {u"42.2801", EDegree::PsyD, u"Clinical Psychology"},
    {u"42.2803", EDegree::MA, u"Counseling Psychology"},
    {u"42.2804", EDegree::BS, u"Industrial and Organizational Psychology"},
    {u"43.0104", EDegree::BS, u"Criminal Justice"},
    {u"43.0106", EDegree::BS, u"Forensic Science"},
    {u"43.0107", EDegree::AAS, u"Law Enforcement"},
    {u"43.0203", EDegree::AAS, u"Fire Science"},
    {u"43.0301", EDegree::BS, u"Homeland Security"},
    {u"43.0302", EDegree::BS, u"Emergency Management"},
    {u"44.0000", EDegree::BA, u"Human Services"},
    {u"44.0401", EDegree::BA, u"Public Administration"},
    {u"44.0401", EDegree::MPA, u"Public Administration"},
    {u"44.0701", EDegree::BSW, u"Social Work"},
    {u"44.0701", EDegree::MSW, u"Social Work"},
    {u"45.0101", EDegree::BA, u"Social Sciences"},
    {u"45.0201", EDegree::BA, u"Anthropology"},
    {u"45.0301", EDegree::BA, u"Archeology"},
    {u"45.0401", EDegree::BA, u"Criminology"},
    {u"45.0601", EDegree::BA, u"Economics"},
    {u"45.0701", EDegree::BA, u"Geography"},
    {u"45.0901", EDegree::BA, u"International Relations"},
    {u"45.1001", EDegree::BA, u"Political Science"},
    {u"45.1101", EDegree::BA, u"Sociology"},
    {u"45.1201", EDegree::BA, u"Urban Studies"},
    {u"46.0101", EDegree::AAS, u"Masonry"},
    {u"46.0201", EDegree::AAS, u"Carpentry"},
    {u"46.0302", EDegree::AAS, u"Electrical Construction"},
    {u"46.0401", EDegree::AAS, u"Building Maintenance"},
    {u"46.0403", EDegree::AAS, u"Construction Inspection"},
    {u"46.0415", EDegree::AAS, u"Building Construction Technology"},
    {u"46.0503", EDegree::AAS, u"Plumbing Technology"},
    {u"47.0104", EDegree::AAS, u"Computer Installation and Repair Technology"},
    {u"47.0105", EDegree::AAS, u"Industrial Electronics Technology"},
    {u"47.0201", EDegree::AAS, u"HVAC and Refrigeration Technology"},
    {u"47.0302", EDegree::AAS, u"Heavy Equipment Maintenance Technology"},
    {u"47.0303", EDegree::AAS, u"Industrial Mechanics and Maintenance Technology"},
    {u"47.0603", EDegree::AAS, u"Autobody Collision and Repair Technology"},
    {u"47.0604", EDegree::AAS, u"Automotive Technology"},
    {u"47.0605", EDegree::AAS, u"Diesel Technology"},
    {u"47.0607", EDegree::AAS, u"Airframe and Aircraft Maintenance Technology"},
    {u"47.0608", EDegree::AAS, u"Aircraft Powerplant Technology"},
    {u"47.0609", EDegree::AAS, u"Avionics Maintenance Technology"},
    {u"47.0701", EDegree::AAS, u"Energy Systems Technology"},
    {u"48.0303", EDegree::AAS, u"Upholstery"},
    {u"48.0501", EDegree::AAS, u"Machining Technology"},
    {u"48.0503", EDegree::AAS, u"Machine Shop Technology"},
    {u"48.0508", EDegree::AAS, u"Welding Technology"},
    {u"48.0510", EDegree::AAS, u"CNC Machining Technology"},
    {u"48.0701", EDegree::AAS, u"Woodworking"},
    {u"49.0101", EDegree::BS, u"Aeronautics and Aviation Science"},
    {u"49.0102", EDegree::BS, u"Professional Pilot"},
    {u"49.0205", EDegree::AAS, u"Truck and Bus Driving"},
    {u"49.0309", EDegree::BS, u"Marine Science and Merchant Marine Officer"},
    {u"50.0101", EDegree::BFA, u"Visual and Performing Arts"},
    {u"50.0301", EDegree::BFA, u"Dance"},
    {u"50.0402", EDegree::BFA, u"Commercial and Advertising Art"},
    {u"50.0404", EDegree::BFA, u"Industrial and Product Design"},
    {u"50.0407", EDegree::BFA, u"Fashion Design"},
    {u"50.0408", EDegree::BFA, u"Interior Design"},
    {u"50.0409", EDegree::BFA, u"Graphic Design"},
    {u"50.0411", EDegree::BFA, u"Game and Interactive Media Design"},
    {u"50.0501", EDegree::BFA, u"Drama and Theatre Arts"},
    {u"50.0602", EDegree::BFA, u"Film and Video Production"},
    {u"50.0605", EDegree::BFA, u"Photography"},
    {u"50.0702", EDegree::BFA, u"Fine Arts"},
    {u"50.0703", EDegree::BA, u"Art History"},
    {u"50.0901", EDegree::BM, u"Music"},
    {u"50.0903", EDegree::BM, u"Music Performance"},
    {u"51.0000", EDegree::BS, u"Health Sciences"},
    {u"51.0101", EDegree::DC, u"Chiropractic"},
    {u"51.0202", EDegree::AuD, u"Audiology"},
    {u"51.0204", EDegree::BS, u"Speech-Language Pathology"},
    {u"51.0401", EDegree::DDS, u"Dentistry"},
    {u"51.0601", EDegree::AAS, u"Dental Assisting"},
    {u"51.0602", EDegree::AAS, u"Dental Hygiene"},
    {u"51.0603", EDegree::AAS, u"Dental Laboratory Technology"},
    {u"51.0701", EDegree::BS, u"Health Care Administration"},
    {u"51.0707", EDegree::AAS, u"Health Information Technology"},
    {u"51.0713", EDegree::AAS, u"Medical Insurance Coding"},
    {u"51.0801", EDegree::AAS, u"Medical Assisting"},
    {u"51.0803", EDegree::AAS, u"Occupational Therapy Assistant"},
    {u"51.0805", EDegree::AAS, u"Pharmacy Technician"},
    {u"51.0806", EDegree::AAS, u"Physical Therapy Assistant"},
    {u"51.0808", EDegree::AAS, u"Veterinary Technology"},
    {u"51.0904", EDegree::AAS, u"Emergency Medical Technology (EMT Paramedic)"},
    {u"51.0905", EDegree::AAS, u"Nuclear Medicine Technology"},
    {u"51.0907", EDegree::AAS, u"Radiation Therapy"},
    {u"51.0908", EDegree::AAS, u"Respiratory Therapy"},
    {u"51.0909", EDegree::AAS, u"Surgical Technology"},
    {u"51.0910", EDegree::AAS, u"Diagnostic Medical Sonography"},
    {u"51.0911", EDegree::AAS, u"Radiologic Technology"},
    {u"51.0912", EDegree::MS, u"Physician Assistant Studies"},
    {u"51.0920", EDegree::AAS, u"Magnetic Resonance Imaging Technology"},
    {u"51.1004", EDegree::AAS, u"Medical Laboratory Technology"},
    {u"51.1005", EDegree::BS, u"Clinical Laboratory Science"},
    {u"51.1009", EDegree::AAS, u"Phlebotomy"},
    {u"51.1201", EDegree::MD, u"Medicine"},
    {u"51.1501", EDegree::MA, u"Substance Abuse Counseling"},
    {u"51.1503", EDegree::MSW, u"Clinical Social Work"},
    {u"51.1505", EDegree::MA, u"Marriage and Family Therapy"},
    {u"51.1508", EDegree::MA, u"Mental Health Counseling"},
    {u"51.1701", EDegree::OD, u"Optometry"},
    {u"51.1901", EDegree::DO, u"Osteopathic Medicine"},
    {u"51.2001", EDegree::PharmD, u"Pharmacy"},
    {u"51.2101", EDegree::DPM, u"Podiatric Medicine"},
    {u"51.2201", EDegree::MPH, u"Public Health"},
    {u"51.2301", EDegree::MA, u"Art Therapy"},
    {u"51.2305", EDegree::MA, u"Music Therapy"},
    {u"51.2306", EDegree::MS, u"Occupational Therapy"},
    {u"51.2308", EDegree::DPT, u"Physical Therapy"},
    {u"51.2314", EDegree::BS, u"Rehabilitation Science"},
    {u"51.2401", EDegree::DVM, u"Veterinary Medicine"},
    {u"51.3101", EDegree::BS, u"Dietetics"},
    {u"51.3501", EDegree::AAS, u"Massage Therapy"},
    {u"51.3801", EDegree::ADN, u"Nursing"},
    {u"51.3801", EDegree::BSN, u"Nursing"},
    {u"51.3804", EDegree::MSN, u"Nurse Anesthesia"},
    {u"51.3805", EDegree::MSN, u"Family Practice Nursing"},
    {u"51.3807", EDegree::MSN, u"Nurse Midwifery"},
    {u"51.3818", EDegree::DNP, u"Nursing Practice"},
    {u"51.3901", EDegree::Cert, u"Practical Nursing"},
    {u"51.3902", EDegree::Cert, u"Nursing Assistant"},
    {u"52.0101", EDegree::BS, u"Business"},
    {u"52.0201", EDegree::BBA, u"Business Administration"},
    {u"52.0201", EDegree::MBA, u"Business Administration"},
    {u"52.0203", EDegree::BS, u"Logistics and Supply Chain Management"},
    {u"52.0205", EDegree::BS, u"Operations Management"},
    {u"52.0211", EDegree::BS, u"Project Management"},
    {u"52.0301", EDegree::BS, u"Accounting"},
    {u"52.0301", EDegree::MAcc, u"Accounting"},
    {u"52.0302", EDegree::AAS, u"Accounting Technology and Bookkeeping"},
    {u"52.0401", EDegree::AAS, u"Administrative Assistant and Secretarial Science"},
    {u"52.0402", EDegree::AAS, u"Executive Assistant"},
    {u"52.0407", EDegree::AAS, u"Office Technology"},
    {u"52.0601", EDegree::BS, u"Business Economics"},
    {u"52.0701", EDegree::BS, u"Entrepreneurship"},
    {u"52.0801", EDegree::BS, u"Finance"},
    {u"52.0804", EDegree::BS, u"Financial Planning and Services"},
    {u"52.0901", EDegree::BS, u"Hospitality Management"},
    {u"52.0904", EDegree::BS, u"Hotel Management"},
    {u"52.0907", EDegree::BS, u"Meeting and Event Planning"},
    {u"52.1001", EDegree::BS, u"Human Resources Management"},
    {u"52.1101", EDegree::BS, u"International Business"},
    {u"52.1201", EDegree::BS, u"Management Information Systems"},
    {u"52.1301", EDegree::BS, u"Management Science"},
    {u"52.1304", EDegree::BS, u"Actuarial Science"},
    {u"52.1401", EDegree::BS, u"Marketing"},
    {u"52.1501", EDegree::BS, u"Real Estate"},
    {u"52.1601", EDegree::BS, u"Taxation"},
    {u"52.1701", EDegree::BS, u"Insurance"},
    {u"52.2001", EDegree::BS, u"Construction Management"},
    {u"54.0101", EDegree::BA, u"History"},
};

// Some kinds append the field, so BS with "Biology" gives "Bachelor of Science in Biology". Kinds
// whose title carries an abbreviation ignore the field, so every field of such a kind maps to the
// same title. MSN puts the field in the parentheses instead: "Nurse Anesthesia" gives "Master of
// Science in Nursing (Nurse Anesthesia)".
QString DegreeName(EDegree degree, const QString& strField)
{
    switch (degree)
    {
    case EDegree::AAS:
        return u"Associate of Applied Science in "_s + strField;
    case EDegree::ADN:
        return u"Associate Degree in Nursing (ADN)"_s;
    case EDegree::AuD:
        return u"Doctor of Audiology (AuD)"_s;
    case EDegree::BA:
        return u"Bachelor of Arts in "_s + strField;
    case EDegree::BArch:
        return u"Bachelor of Architecture (BArch)"_s;
    case EDegree::BBA:
        return u"Bachelor of Business Administration (BBA)"_s;
    case EDegree::BFA:
        return u"Bachelor of Fine Arts in "_s + strField;
    case EDegree::BLA:
        return u"Bachelor of Landscape Architecture (BLA)"_s;
    case EDegree::BM:
        // Plain "Music" takes the fixed title. Any other field, such as "Music Performance", gives
        // "Bachelor of Music in Music Performance".
        return strField == u"Music" ? u"Bachelor of Music (BM)"_s
                                    : u"Bachelor of Music in "_s + strField;
    case EDegree::BS:
        return u"Bachelor of Science in "_s + strField;
    case EDegree::BSN:
        return u"Bachelor of Science in Nursing (BSN)"_s;
    case EDegree::BSW:
        return u"Bachelor of Social Work (BSW)"_s;
    case EDegree::Cert:
        return u"Certificate in "_s + strField;
    case EDegree::DC:
        return u"Doctor of Chiropractic (DC)"_s;
    case EDegree::DDS:
        return u"Doctor of Dental Surgery (DDS)"_s;
    case EDegree::DNP:
        return u"Doctor of Nursing Practice (DNP)"_s;
    case EDegree::DO:
        return u"Doctor of Osteopathic Medicine (DO)"_s;
    case EDegree::DPM:
        return u"Doctor of Podiatric Medicine (DPM)"_s;
    case EDegree::DPT:
        return u"Doctor of Physical Therapy (DPT)"_s;
    case EDegree::DVM:
        return u"Doctor of Veterinary Medicine (DVM)"_s;
    case EDegree::JD:
        return u"Juris Doctor (JD)"_s;
    case EDegree::MA:
        return u"Master of Arts in "_s + strField;
    case EDegree::MAcc:
        return u"Master of Accountancy (MAcc)"_s;
    case EDegree::MBA:
        return u"Master of Business Administration (MBA)"_s;
    case EDegree::MD:
        return u"Doctor of Medicine (MD)"_s;
    case EDegree::MEd:
        return u"Master of Education in "_s + strField;
    case EDegree::MPA:
        return u"Master of Public Administration (MPA)"_s;
    case EDegree::MPH:
        return u"Master of Public Health (MPH)"_s;
    case EDegree::MS:
        return u"Master of Science in "_s + strField;
    case EDegree::MSN:
        return u"Master of Science in Nursing ("_s + strField + u')';
    case EDegree::MSW:
        return u"Master of Social Work (MSW)"_s;
    case EDegree::OD:
        return u"Doctor of Optometry (OD)"_s;
    case EDegree::PharmD:
        return u"Doctor of Pharmacy (PharmD)"_s;
    case EDegree::PsyD:
        return u"Doctor of Psychology (PsyD)"_s;
    }
    // The switch covers every enumerator, so this line is reached only by a value outside them;
    // the bare field then serves as the title.
    return strField;
}
} // namespace

// Fixed phrasings offered for the References section; this list reads no file and cannot fail.
QStringList SharedLists::References()
{
    return {
        u"Available upon request."_s,
        u"References available upon request."_s,
        u"Professional references available upon request."_s,
        u"Personal and professional references available upon request."_s,
        u"Excellent references available on request."_s,
        u"References and letters of recommendation available upon request."_s,
    };
}

// Each pair gives a section key and the headings that may stand for it. A vector of pairs, rather
// than a map, keeps the sections in the order written here, Objective first and References last.
std::vector<std::pair<QString, QStringList>> SharedLists::SectionTitles()
{
    return {
        {u"Objective"_s,
         {u"Objective"_s, u"Career Objective"_s, u"Professional Objective"_s,
          u"Employment Objective"_s, u"Career Goal"_s}},
        {u"Summary"_s,
         {u"Professional Summary"_s, u"Summary of Qualifications"_s, u"Summary"_s,
          u"Career Summary"_s, u"Professional Profile"_s, u"Profile"_s}},
        {u"Skills"_s,
         {u"Skills"_s, u"Key Skills"_s, u"Core Competencies"_s, u"Areas of Expertise"_s,
          u"Skills and Abilities"_s, u"Technical Skills"_s}},
        {u"Education"_s,
         {u"Education"_s, u"Education and Training"_s, u"Academic Background"_s,
          u"Education and Certifications"_s}},
        {u"Experience"_s,
         {u"Professional Experience"_s, u"Work Experience"_s, u"Experience"_s,
          u"Employment History"_s, u"Relevant Experience"_s, u"Career History"_s}},
        {u"Personal"_s,
         {u"Personal Qualities"_s, u"Personal Strengths"_s, u"Personal Attributes"_s,
          u"Strengths"_s, u"Personal Information"_s}},
        {u"References"_s,
         {u"References"_s, u"Professional References"_s, u"Personal References"_s}},
    };
}

// Fails when the file cannot be read or when any code of kPrograms is missing from it. In the
// second case degrees already holds the generic titles, because it is assigned before the check.
bool SharedLists::Degrees(const QString& strCipFile, QStringList& degrees, QString& strError)
{
    std::vector<QStringList> rows;
    if (!ReadCsv(strCipFile, rows, strError))
        return false;
    // The first column of each row is the program code. It is compared as text with the codes of
    // kPrograms, so "01.0101" must appear in exactly that form.
    QSet<QString> programs;
    for (const QStringList& row : rows)
        if (!row.isEmpty())
            programs.insert(row[0]);

    // The generic titles come first and keep the order written here. Assigning them replaces
    // whatever the caller passed in.
    degrees = {
        u"High School Diploma"_s,
        u"GED"_s,
        u"Certificate"_s,
        u"Associate of Arts (AA)"_s,
        u"Associate of Science (AS)"_s,
        u"Associate of Applied Science (AAS)"_s,
        u"Bachelor of Arts (BA)"_s,
        u"Bachelor of Science (BS)"_s,
        u"Bachelor of Fine Arts (BFA)"_s,
        u"Bachelor of Business Administration (BBA)"_s,
        u"Master of Arts (MA)"_s,
        u"Master of Science (MS)"_s,
        u"Master of Fine Arts (MFA)"_s,
        u"Master of Education (MEd)"_s,
        u"Doctor of Philosophy (PhD)"_s,
        u"Doctor of Education (EdD)"_s,
    };
    QStringList fields;
    // Rows are taken in table order. A code listed twice with different degrees, as 51.3801 with
    // ADN and BSN, gives two titles.
    for (const Program& program : kPrograms)
    {
        // Each field names a program of the classification; one that is gone
        // from the file is an error in this table.
        if (!programs.contains(program.strCode.toString()))
        {
            // The loop stops at the first missing code, so any later missing codes go unreported.
            strError = u"CIP program %1 is not in %2"_s.arg(program.strCode, strCipFile);
            return false;
        }
        const QString strDegree = DegreeName(program.degree, program.strField.toString());
        // A title is kept once, even when several rows yield it, and is dropped when the generic
        // list already has it. For example, 52.0201 with BBA gives "Bachelor of Business
        // Administration (BBA)", which already stands in the fixed list.
        if (!fields.contains(strDegree) && !degrees.contains(strDegree))
            fields.append(strDegree);
    }
    // Only the built titles are sorted, so the generic ones stay in their order at the head of the
    // list.
    std::sort(fields.begin(), fields.end());
    degrees.append(fields);
    return true;
}

namespace
{
// A single capital letter that stands for a name ("Charles R Drew", "A T
// Still") takes a period. "X" (Malcolm X) and "Y" (Spanish "and") are words
// of their own, and a letter beside "&" belongs to a name such as "A & M":
// those are left as they are rather than guessed at.
bool IsInitial(const QStringList& words, qsizetype i)
{
    // In "Charles R Drew", "R" is one capital letter followed by a capitalised word, so it gets a
    // period. In "Texas A & M", the "&" beside "A" rules it out. A single letter at the end of a
    // name has no word after it, so it stays bare.
    const QString& strWord = words[i];
    if (strWord.size() != 1 || !strWord[0].isUpper() || strWord == u"X" || strWord == u"Y")
        return false;
    const QString strBefore = i > 0 ? words[i - 1] : QString();
    const QString strAfter = i + 1 < words.size() ? words[i + 1] : QString();
    return strBefore != u"&" && strAfter != u"&" && !strAfter.isEmpty() && strAfter[0].isUpper();
}
} // namespace

// The steps run in order: trailing numbers go, then periods are added, then company forms are
// removed, then "Med" is expanded. Each step works on the words the one before left.
QString SharedLists::TidySchoolName(const QString& strName)
{
    // simplified() trims the ends and collapses runs of white space, so splitting at one space
    // gives no empty words. The exception is an empty name, which yields one empty word and comes
    // back empty.
    QStringList words = strName.simplified().split(u' ');
    // A branch number at the end ("Chattanooga 2") is the directory's, not
    // the school's.
    while (words.size() > 1 && !words.last().isEmpty() &&
           std::all_of(words.last().begin(), words.last().end(),
                       [](QChar ch) { return ch.isDigit(); }))
        words.removeLast();
    for (qsizetype i = 0; i < words.size(); ++i)
    {
        // "St" may follow a hyphen that joins a campus to its school
        // ("College-St George").
        const bool bSaint = (words[i] == u"St" || words[i].endsWith(u"-St")) &&
                            i + 1 < words.size() && !words[i + 1].isEmpty() &&
                            words[i + 1][0].isUpper();
        // Periods are added before company forms are removed, so IsInitial may see a preceding
        // word that already ends in a period. This has no effect, since IsInitial tests that word
        // only for "&".
        if (bSaint || IsInitial(words, i))
            words[i] += u'.';
    }
    // A company form ("Inc", "LLC") is the owner's, not the school's:
    // "Refrigeration School Inc", "Triangle Tech Inc-Bethlehem".
    static const QRegularExpression companyForm(u"^(Inc|LLC|Corp|Ltd)\\.?(-.*)?$"_s);
    // Walking from the end keeps the indices of the words still to be checked valid after
    // removeAt. Stopping at 1 means a name's first word is never removed.
    for (qsizetype i = words.size() - 1; i > 0; --i)
        if (const QRegularExpressionMatch match = companyForm.match(words[i]); match.hasMatch())
        {
            // The comma that set the form apart goes with it, so "Refrigeration School, Inc." ends
            // as "Refrigeration School". The anchored pattern leaves words such as "Incline"
            // alone, because only an optional period and a hyphenated part may follow the form.
            if (words[i - 1].endsWith(u','))
                words[i - 1].chop(1);
            // captured(2) is the hyphen and what follows it, or empty. For example, "Triangle Tech
            // Inc-Bethlehem" becomes "Triangle Tech-Bethlehem".
            words[i - 1] += match.captured(2);
            words.removeAt(i);
        }
    // The directory cuts "Medicine" short in a few names.
    if (words.size() > 1 && words.last() == u"Med")
        words.last() = u"Medicine"_s;
    return words.join(u' ');
}

// schools is appended to rather than cleared. The final sort and the empty check both cover
// whatever the list held before the call.
bool SharedLists::Schools(const QString& strIpedsFile, QStringList& schools, QString& strError)
{
    std::vector<QStringList> rows;
    if (!ReadCsv(strIpedsFile, rows, strError))
        return false;
    // Columns: UNITID, INSTNM, SECTOR, ICLEVEL, CONTROL, CARNEGIE. Level 1
    // (four-year) and 2 (two-year) grant degrees; sector 0 is a system
    // office, not a school.
    QSet<QString> seen;
    for (const QStringList& row : rows)
    {
        // Rows too short to have the level column are skipped. Only the first four columns are
        // read, so CONTROL and CARNEGIE may be missing.
        if (row.size() < 4)
            continue;
        // The name is tidied before the duplicate test. Rows whose names differ only in a trailing
        // branch number or a company form therefore count as one school, and only the first such
        // row is kept.
        const QString strName = TidySchoolName(row[1]);
        // A row is dropped when its level is anything other than the text 1 or 2, when its sector
        // is 0, or when tidying left its name empty.
        const bool bDegrees = row[3] == u"1" || row[3] == u"2";
        if (!bDegrees || row[2] == u"0" || strName.isEmpty() || seen.contains(strName))
            continue;
        seen.insert(strName);
        schools.append(strName);
    }
    // An empty list is an error even when the file was read. A directory with only a header, or
    // one whose rows are all filtered out, fails instead of giving no schools.
    if (schools.isEmpty())
    {
        strError = u"no degree-granting institution in %1"_s.arg(strIpedsFile);
        return false;
    }
    // Case-insensitive order puts "ABC College" beside "Abc College". When two names compare equal
    // that way, the plain comparison decides between them. This makes the order total and the same
    // on every run.
    std::sort(schools.begin(), schools.end(),
              [](const QString& a, const QString& b)
              {
                  const int nOrder = a.compare(b, Qt::CaseInsensitive);
                  return nOrder != 0 ? nOrder < 0 : a < b;
              });
    return true;
}
