#pragma once

// The profile of a heavy but ordinary user, as the files the application
// reads at start: about 2,000 events over four calendars (most of them
// single meetings within three months either side of today, a few hundred
// weekly series and some all-day days), 600 reminders over five lists (due
// over the weeks around today, some timed, some undated, a sixth
// completed), 300 contacts in one address book (every tenth with a small
// photo), and access to all three granted. Benches that start the real
// application write it into the isolated home of AppProcess.h
// (`<root>/XDG_DATA_HOME`); model benches point a store at the same folders.
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vantle::bench {

struct ProfileShape {
    int events = 2000;
    int calendars = 4;
    int reminders = 600;
    int lists = 5;
    int contacts = 300;
};

// The profile `factor` times over: as many events, reminders and contacts in
// as many calendars and lists as before (a heavier user's year, not more
// calendars).
[[nodiscard]] inline ProfileShape scaledProfile(int factor)
{
    ProfileShape shape;
    shape.events *= factor;
    shape.reminders *= factor;
    shape.contacts *= factor;
    return shape;
}

// The sizes a bench runs the profile at: the everyday user and heavier
// years, 5, 20 and 50 times over (about 10,000, 40,000 and 100,000 events).
inline constexpr std::array<int, 4> kProfileScales { 1, 5, 20, 50 };

// The scales a bench registers: 1× only, unless VANTLE_BENCH_HEAVY is set
// ("1": every scale; or a comma list such as "5,20"), so that `make bench`
// stays short by default and a heavy run is asked for by name.
[[nodiscard]] inline std::vector<int> benchedProfileScales()
{
    const QString heavy = qEnvironmentVariable("VANTLE_BENCH_HEAVY");
    if (heavy.isEmpty() || heavy == QLatin1String("0"))
        return { 1 };
    if (heavy == QLatin1String("1"))
        return { kProfileScales.begin(), kProfileScales.end() };
    std::vector<int> scales;
    for (const QString& part : heavy.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int scale = part.trimmed().toInt(&ok);
        if (ok && scale > 0)
            scales.push_back(scale);
    }
    return scales.empty() ? std::vector<int> { 1 } : scales;
}

namespace profile_detail {

inline void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// One vdir collection: its folder, name, colour and kind.
inline QString collection(const QString& root, const QString& folder, const QString& title, const char* color, const char* entity)
{
    const QString path = root + QLatin1Char('/') + folder;
    QDir().mkpath(path);
    write(path + QStringLiteral("/displayname"), title.toUtf8());
    write(path + QStringLiteral("/color"), color);
    write(path + QStringLiteral("/.vantle-collection"), QByteArray(R"({"entities": [")") + entity + "\"]}");
    return path;
}

inline QByteArray wrapped(const QString& component)
{
    return QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Vantle bench//EN\r\n%1END:VCALENDAR\r\n").arg(component).toUtf8();
}

inline QString stamp(const QDate& day, int hour, int minute)
{
    return day.toString(QStringLiteral("yyyyMMdd")) + QString::asprintf("T%02d%02d00Z", hour, minute);
}

inline QByteArray photo(int seed)
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 37) % 360, 120, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

} // namespace profile_detail

// The stores' files under `dataHome` (the application's XDG_DATA_HOME),
// around `today`.
inline void writeProfileStores(const QString& dataHome, const QDate& today, const ProfileShape& shape = {})
{
    using namespace profile_detail;
    const char* colors[] = { "#3B82F6", "#10B981", "#F59E0B", "#EF4444", "#8B5CF6", "#EC4899" };
    const QString calendars = dataHome + QStringLiteral("/calendars");
    static const char* const calendarTitles[] = { "Work", "Home", "Team", "Family", "Sport", "Travel" };
    QStringList calendarPaths;
    for (int c = 0; c < shape.calendars; ++c)
        calendarPaths << collection(
            calendars, QStringLiteral("calendar-%1").arg(c), QString::fromLatin1(calendarTitles[c % 6]), colors[c % 6], "events");
    const QDate first = today.addDays(-91);
    for (int i = 0; i < shape.events; ++i) {
        QString body = QStringLiteral("BEGIN:VEVENT\r\nUID:profile-event-%1\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:%2 %1\r\n").arg(i);
        static const char* const kinds[] = { "Meeting", "Review", "Call", "Lunch", "Planning", "Interview", "Workshop" };
        body = body.arg(QString::fromLatin1(kinds[i % 7]));
        if (i % 25 == 0) {
            // An all-day day.
            const QDate day = first.addDays((i * 13) % 183);
            body += QStringLiteral("DTSTART;VALUE=DATE:%1\r\nDTEND;VALUE=DATE:%2\r\n")
                        .arg(day.toString(QStringLiteral("yyyyMMdd")), day.addDays(1 + i % 3).toString(QStringLiteral("yyyyMMdd")));
        } else {
            const bool weekly = i % 8 == 1;
            // Series began before the window and run through it; single meetings fill the six months.
            const QDate day = weekly ? first.addDays(-(i % 7) - 7) : first.addDays((i * 7) % 183);
            const int hour = 7 + (i * 5) % 11;
            const int minute = (i % 4) * 15;
            body += QStringLiteral("DTSTART:%1\r\nDTEND:%2\r\nLOCATION:Room %3\r\n")
                        .arg(stamp(day, hour, minute), stamp(day, hour + (i % 3 == 0 ? 1 : 0), minute + (i % 3 == 0 ? 0 : 14) + 1))
                        .arg(i % 40);
            if (weekly)
                body += QStringLiteral("RRULE:FREQ=WEEKLY;COUNT=40\r\n");
        }
        body += QStringLiteral("END:VEVENT\r\n");
        write(calendarPaths.at(i % calendarPaths.size()) + QStringLiteral("/profile-event-%1.ics").arg(i), wrapped(body));
    }

    static const char* const listTitles[] = { "Inbox", "Work", "Errands", "Home", "Reading", "Garden" };
    QStringList listPaths;
    for (int l = 0; l < shape.lists; ++l)
        listPaths << collection(
            calendars, QStringLiteral("list-%1").arg(l), QString::fromLatin1(listTitles[l % 6]), colors[(l + 2) % 6], "reminders");
    for (int i = 0; i < shape.reminders; ++i) {
        QString body = QStringLiteral("BEGIN:VTODO\r\nUID:profile-todo-%1\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Task %1\r\n").arg(i);
        const QDate day = today.addDays((i * 11) % 91 - 30);
        if (i % 10 != 9) {
            if (i % 2)
                body += QStringLiteral("DUE:%1\r\n").arg(stamp(day, 8 + i % 10, (i % 4) * 15));
            else
                body += QStringLiteral("DUE;VALUE=DATE:%1\r\n").arg(day.toString(QStringLiteral("yyyyMMdd")));
        }
        body += i % 6 == 0 ? QStringLiteral("STATUS:COMPLETED\r\nCOMPLETED:20260101T090000Z\r\n")
                           : QStringLiteral("STATUS:NEEDS-ACTION\r\n");
        if (i % 9 == 0)
            body += QStringLiteral("PRIORITY:1\r\n");
        body += QStringLiteral("END:VTODO\r\n");
        write(listPaths.at(i % listPaths.size()) + QStringLiteral("/profile-todo-%1.ics").arg(i), wrapped(body));
    }

    const QString book = dataHome + QStringLiteral("/contacts/personal");
    QDir().mkpath(book);
    static const char* const givenNames[] = { "Ada", "Ben", "Chloe", "Dmitri", "Elif", "Farid", "Grace", "Hiro", "Ines", "Jonas" };
    static const char* const familyNames[] = { "Adler", "Brandt", "Costa", "Dubois", "Eriksen", "Fischer", "Garcia", "Haas", "Ivanova",
        "Jensen", "Keller", "Lopez", "Meyer", "Novak", "Okafor", "Park", "Quinn", "Rossi", "Schmidt", "Tanaka" };
    for (int i = 0; i < shape.contacts; ++i) {
        const QString given = QString::fromLatin1(givenNames[i % 10]);
        const QString family = QString::fromLatin1(familyNames[(i / 10) % 20]) + (i >= 200 ? QStringLiteral("-%1").arg(i) : QString());
        QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
        card += QStringLiteral("UID:profile-contact-%1\r\nFN:%2 %3\r\nN:%3;%2;;;\r\n").arg(i).arg(given, family).toUtf8();
        card += QStringLiteral("EMAIL;TYPE=work:%1.%2@example.com\r\nTEL;TYPE=cell:+49 170 %3\r\n")
                    .arg(given.toLower(), family.toLower())
                    .arg(1000000 + i * 7919)
                    .toUtf8();
        if (i % 3 == 0)
            card += QStringLiteral("ORG:Company %1\r\n").arg(i % 17).toUtf8();
        if (i % 5 == 0)
            card += QStringLiteral("BDAY:19%1-%2-%3\r\n")
                        .arg(60 + i % 40)
                        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                        .toUtf8();
        if (i % 10 == 0)
            card += "PHOTO;ENCODING=b;TYPE=PNG:" + photo(i) + "\r\n";
        card += "END:VCARD\r\n";
        write(book + QStringLiteral("/profile-contact-%1.vcf").arg(i), card);
    }
}

// The preferences' entries (without braces) that grant the three stores.
inline QString profileGrants()
{
    return QStringLiteral(
        R"("privacy.access.events": "granted", "privacy.access.reminders": "granted", "privacy.access.contacts": "granted")");
}

} // namespace vantle::bench
