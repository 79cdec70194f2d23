/*
 * Answers type questions from a fixed in-memory graph: a conformance test climbs from an
 * identifier through its parents until it meets the one standing for a category. The other
 * direction turns a file name's extension into a MIME type through Qt's database, then into an
 * identifier through a second table, with broad family types and generic data as fallbacks. Both
 * tables are built on first use and not changed afterwards, so calls need no order. Each
 * identifier the second direction can return also has a row in the graph, so its result can go
 * straight into the conformance test.
 */
#include "NotesStoreReader/UniformTypes.h"

#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QMimeType>

namespace vantle {

namespace {

// Each identifier with its direct parents; conformance follows parents.
const QHash<QString, QStringList>& parents()
{
    // The lambda runs once, on the first call, and C++ makes that initialisation thread-safe.
    // Later calls only read the table.
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        // insert() replaces an existing entry, so a second row for the same identifier would drop
        // the parents of the first. List all parents in one row.
        auto add = [&t](const char* identifier, std::initializer_list<const char*> supers) {
            QStringList list;
            for (const char* super : supers)
                list << QString::fromLatin1(super);
            t.insert(QString::fromLatin1(identifier), list);
        };
        // The two roots have empty parent lists, which end the climb. They still need rows,
        // because being known means being a key here. Row order does not matter, since parents are
        // looked up by name only when a question is asked.
        add("public.item", {});
        add("public.content", {});
        add("public.data", { "public.item" });
        add("public.directory", { "public.item" });
        add("public.folder", { "public.directory" });
        add("com.apple.package", { "public.directory" });
        add("com.apple.bundle", { "public.directory" });
        add("com.apple.application-bundle", { "com.apple.bundle", "com.apple.package" });
        // Document packages reach public.item through public.directory and never pass public.data.
        // So com.apple.rtfd conforms to the package category but not to the data category.
        add("com.apple.rtfd", { "com.apple.package", "public.composite-content" });
        add("com.apple.iwork.pages.sffpages", { "com.apple.package", "public.composite-content" });
        add("com.apple.iwork.numbers.sffnumbers", { "com.apple.package", "public.composite-content" });
        add("com.apple.iwork.keynote.sffkey", { "com.apple.package", "public.presentation" });
        add("public.composite-content", { "public.content" });
        add("public.presentation", { "public.composite-content" });

        add("com.adobe.pdf", { "public.data", "public.composite-content" });

        // public.data is a parent here, so each type below public.image conforms to the data
        // category as well as to image.
        add("public.image", { "public.data", "public.content" });
        add("public.jpeg", { "public.image" });
        add("public.png", { "public.image" });
        add("public.tiff", { "public.image" });
        add("public.heic", { "public.heif-standard" });
        add("public.heif", { "public.heif-standard" });
        add("public.heif-standard", { "public.image" });
        add("com.compuserve.gif", { "public.image" });
        add("com.microsoft.bmp", { "public.image" });
        add("com.microsoft.ico", { "public.image" });
        add("org.webmproject.webp", { "public.image" });
        add("public.svg-image", { "public.image", "public.xml" });
        add("public.camera-raw-image", { "public.image" });
        add("com.apple.icns", { "public.image" });
        add("public.avif", { "public.image" });

        add("public.audiovisual-content", { "public.data", "public.content" });
        add("public.audio", { "public.audiovisual-content" });
        add("public.mp3", { "public.audio" });
        // Two parents in different families: this type and com.apple.m4a-audio below it conform to
        // movie, through public.mpeg-4, and to audio. A caller that sorts files into one category
        // gets its answer from whichever it tests first.
        add("public.mpeg-4-audio", { "public.mpeg-4", "public.audio" });
        add("com.apple.m4a-audio", { "public.mpeg-4-audio" });
        add("com.apple.protected-mpeg-4-audio", { "public.audio" });
        add("public.aiff-audio", { "public.aifc-audio" });
        add("public.aifc-audio", { "public.audio" });
        add("com.microsoft.waveform-audio", { "public.audio" });
        add("com.apple.coreaudio-format", { "public.audio" });
        add("org.xiph.flac", { "public.audio" });
        add("public.movie", { "public.audiovisual-content" });
        add("public.video", { "public.movie" });
        add("public.mpeg-4", { "public.movie" });
        add("public.mpeg", { "public.movie" });
        add("com.apple.quicktime-movie", { "public.movie" });
        add("public.avi", { "public.movie" });
        add("com.apple.m4v-video", { "public.movie" });
        add("public.3gpp", { "public.movie" });

        add("public.text", { "public.data", "public.content" });
        add("public.plain-text", { "public.text" });
        add("public.utf8-plain-text", { "public.plain-text" });
        add("public.html", { "public.text" });
        add("public.xml", { "public.text" });
        add("public.json", { "public.text" });
        add("public.comma-separated-values-text", { "public.text" });
        add("public.rtf", { "public.text" });
        add("public.source-code", { "public.plain-text" });
        add("net.daringfireball.markdown", { "public.plain-text" });
        add("public.vcard", { "public.text" });
        add("com.apple.ical.ics", { "public.text" });
        add("public.archive", { "public.data" });
        add("public.zip-archive", { "public.archive" });
        add("org.gnu.gnu-zip-archive", { "public.archive" });
        // Has no path to public.data of its own. The spreadsheet formats below name a second
        // parent for that, such as public.zip-archive, which leads to public.archive and then
        // public.data.
        add("public.spreadsheet", { "public.content" });
        add("org.openxmlformats.wordprocessingml.document", { "public.zip-archive", "public.composite-content" });
        add("org.openxmlformats.spreadsheetml.sheet", { "public.zip-archive", "public.spreadsheet" });
        add("org.openxmlformats.presentationml.presentation", { "public.zip-archive", "public.presentation" });
        add("com.microsoft.word.doc", { "public.data", "public.composite-content" });
        add("com.microsoft.excel.xls", { "public.data", "public.spreadsheet" });
        add("com.microsoft.powerpoint.ppt", { "public.data", "public.presentation" });
        return t;
    }();
    return table;
}

// Gives the graph node a category stands for. The package case leaves the switch and shares the
// final return, so every path returns a value.
QString categoryIdentifier(UniformTypes::Category category)
{
    switch (category) {
    case UniformTypes::Category::pdf:
        return QStringLiteral("com.adobe.pdf");
    case UniformTypes::Category::image:
        return QStringLiteral("public.image");
    case UniformTypes::Category::audio:
        return QStringLiteral("public.audio");
    case UniformTypes::Category::movie:
        return QStringLiteral("public.movie");
    case UniformTypes::Category::data:
        return QStringLiteral("public.data");
    case UniformTypes::Category::package:
        break;
    }
    return QStringLiteral("com.apple.package");
}

// Depth-first search that stops at the first match. For com.apple.m4a-audio and public.audio it
// goes to public.mpeg-4-audio, tries the whole public.mpeg-4 branch up to public.item and
// public.content without a match, then finds public.audio as the second parent, at depth 2.
bool descends(const QString& identifier, const QString& ancestor, int depth)
{
    // Compared before any parent is looked up, so a type conforms to itself: com.adobe.pdf
    // satisfies the pdf category at depth 0.
    if (identifier == ancestor)
        return true;
    if (depth > 16) // the table has no cycles; the bound only guards against a future mistake
        return false;
    // An identifier without a row yields an empty list, so the loop does not run and the answer is
    // false.
    for (const QString& parent : parents().value(identifier)) {
        if (descends(parent, ancestor, depth + 1))
            return true;
    }
    return false;
}

} // namespace

// The match is exact and case-sensitive: "public.JPEG" is not known.
bool UniformTypes::isKnown(const QString& identifier)
{
    return parents().contains(identifier);
}

// For public.png and the data category the climb is public.png, public.image, public.data, which
// is true. For public.folder it is public.directory, then public.item, which is false.
bool UniformTypes::conforms(const QString& identifier, Category category)
{
    return isKnown(identifier) && descends(identifier, categoryIdentifier(category), 0);
}

QString UniformTypes::identifierForMime(const QMimeType& mime)
{
    // WAV audio has two MIME names in use, and both map to one identifier.
    // application/octet-stream must stay out of this table: it is an ancestor of nearly every file
    // type, so a row for it would match before the family fallbacks below are reached.
    static const QHash<QString, QString> known {
        { QStringLiteral("image/jpeg"), QStringLiteral("public.jpeg") },
        { QStringLiteral("image/png"), QStringLiteral("public.png") },
        { QStringLiteral("image/gif"), QStringLiteral("com.compuserve.gif") },
        { QStringLiteral("image/tiff"), QStringLiteral("public.tiff") },
        { QStringLiteral("image/heic"), QStringLiteral("public.heic") },
        { QStringLiteral("image/heif"), QStringLiteral("public.heif") },
        { QStringLiteral("image/webp"), QStringLiteral("org.webmproject.webp") },
        { QStringLiteral("image/bmp"), QStringLiteral("com.microsoft.bmp") },
        { QStringLiteral("image/svg+xml"), QStringLiteral("public.svg-image") },
        { QStringLiteral("application/pdf"), QStringLiteral("com.adobe.pdf") },
        { QStringLiteral("audio/mpeg"), QStringLiteral("public.mp3") },
        { QStringLiteral("audio/x-wav"), QStringLiteral("com.microsoft.waveform-audio") },
        { QStringLiteral("audio/vnd.wave"), QStringLiteral("com.microsoft.waveform-audio") },
        { QStringLiteral("audio/flac"), QStringLiteral("org.xiph.flac") },
        { QStringLiteral("audio/mp4"), QStringLiteral("public.mpeg-4-audio") },
        { QStringLiteral("video/mp4"), QStringLiteral("public.mpeg-4") },
        { QStringLiteral("video/quicktime"), QStringLiteral("com.apple.quicktime-movie") },
        { QStringLiteral("text/plain"), QStringLiteral("public.plain-text") },
        { QStringLiteral("text/html"), QStringLiteral("public.html") },
        { QStringLiteral("application/json"), QStringLiteral("public.json") },
        { QStringLiteral("text/csv"), QStringLiteral("public.comma-separated-values-text") },
    };
    // The order decides the result, because the first name found wins. SVG shows why the type's
    // own name leads: text/plain is among its ancestors, and if they came first an SVG image would
    // become public.plain-text.
    QStringList names { mime.name() };
    names += mime.aliases();
    names += mime.allAncestors();
    for (const QString& name : names) {
        if (const auto found = known.constFind(name); found != known.cend())
            return *found;
    }
    // The fallback looks at the type's own name only, not at aliases or ancestors. An unlisted
    // video/ type with no listed relative becomes public.movie.
    const QString name = mime.name();
    if (name.startsWith(QLatin1String("image/")))
        return QStringLiteral("public.image");
    if (name.startsWith(QLatin1String("audio/")))
        return QStringLiteral("public.audio");
    if (name.startsWith(QLatin1String("video/")))
        return QStringLiteral("public.movie");
    // A type such as application/zip, with no row above and a name outside the three families,
    // ends here.
    return QStringLiteral("public.data");
}

QString UniformTypes::identifierForFileName(const QString& fileName)
{
    // The MIME database also has patterns for whole names such as Makefile. Returning early keeps
    // the answer tied to the extension, so a name without one is generic data.
    if (QFileInfo(fileName).suffix().isEmpty())
        return QStringLiteral("public.data");
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    // For an extension it does not recognise the database answers with its default type,
    // application/octet-stream, not with an invalid one, so both are tested.
    if (!mime.isValid() || mime.isDefault())
        return QStringLiteral("public.data");
    return identifierForMime(mime);
}

} // namespace vantle
