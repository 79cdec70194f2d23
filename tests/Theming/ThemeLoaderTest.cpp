/*
 * Tests how the theme loader reads a document from disk, checks it and reports what went wrong.
 * Each test damages the fixture's private copy of the resources, builds a loader on that folder
 * and inspects either the returned variant or the exception from the constructor. Problems with
 * the schema or the Themes folder stop construction, while problems with a single document come
 * back from load(). LogCapture shows which of these failures are also logged.
 */
#include "ThemeFixture.h"

#include "Theming/ThemeLoader.h"

#include <QFile>

#include <sys/stat.h>

using namespace vantle;
using Appearance = ThemeDocument::Appearance;

namespace {

// Collects what the theme loader logs while it is alive.
class LogCapture
{
public:
    LogCapture()
    {
        // Qt's message handler is a plain function without a context pointer, so the lines live in
        // a static list. It is emptied here because it outlasts each capture, and two captures
        // must not overlap.
        s_lines.clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Puts back the handler that was active before, even when a failed assertion leaves the test
    // early.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    [[nodiscard]] QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        // Only the loader's category is kept; other messages are dropped while the capture lives.
        // The category pointer can be null, so it is tested before the comparison.
        if (context.category && QLatin1String(context.category) == QLatin1String("com.vantle.app.ThemeLoader"))
            s_lines << message;
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

ThemeLoaderError failure(const ThemeLoadResult& result)
{
    static const ThemeLoaderError none = ThemeLoaderError::decodeFailed(QStringLiteral("no failure"));
    const auto* error = std::get_if<ThemeLoaderError>(&result);
    // If the result holds a document, the expectation fails and a placeholder error is returned,
    // so the caller can go on without dereferencing null.
    EXPECT_NE(error, nullptr);
    return error ? *error : none;
}

} // namespace

using ThemeLoaderTest = test::ThemeFixture;

TEST_F(ThemeLoaderTest, LoadsBothBuiltInDocumentsAfreshEachTime)
{
    const ThemeLoader loader(folder());
    const auto light = loader.load(Appearance::Light);
    ASSERT_TRUE(std::holds_alternative<ThemeDocument>(light));
    EXPECT_EQ(std::get<ThemeDocument>(light).appearance, Appearance::Light);
    EXPECT_EQ(std::get<ThemeDocument>(loader.load(Appearance::Light)), std::get<ThemeDocument>(light));
    const auto dark = loader.load(Appearance::Dark);
    ASSERT_TRUE(std::holds_alternative<ThemeDocument>(dark));

    // The loader was built before this edit and still returns the new name, so it keeps no decoded
    // document between calls.
    auto json = document(QStringLiteral("light"));
    json["name"] = "Changed";
    writeDocument(QStringLiteral("light"), json);
    EXPECT_EQ(std::get<ThemeDocument>(loader.load(Appearance::Light)).name, QStringLiteral("Changed"));
}

TEST_F(ThemeLoaderTest, WrongDeclaredAppearanceIsADecodeFailureAndNotLogged)
{
    // The dark file now holds the complete light document, which satisfies the schema. Only the
    // comparison of the declared appearance with the requested one can reject it.
    writeDocument(QStringLiteral("dark"), document(QStringLiteral("light")));
    const ThemeLoader loader(folder());
    LogCapture log;
    const ThemeLoaderError error = failure(loader.load(Appearance::Dark));
    EXPECT_EQ(error.kind(), ThemeLoaderError::Kind::DecodeFailed);
    EXPECT_EQ(error.text(), QStringLiteral("Themes/dark.json declares appearance 'light'"));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(ThemeLoaderTest, DecoderFailureBehindALenientSchemaIsLoggedOnce)
{
    // A schema that only asks for strings lets a bad hex colour through to the decoder.
    write(QStringLiteral("theme.schema.json"), R"({"type":"object","properties":{"colors":{"properties":{"surface":{"type":"string"}}}}})");
    auto json = document(QStringLiteral("light"));
    json["colors"]["surface"] = "#GG0000";
    writeDocument(QStringLiteral("light"), json);
    // The loader has to be built after the schema file is replaced, because its constructor
    // already reads the schema.
    const ThemeLoader loader(folder());
    LogCapture log;
    const ThemeLoaderError error = failure(loader.load(Appearance::Light));
    EXPECT_EQ(error.kind(), ThemeLoaderError::Kind::DecodeFailed);
    EXPECT_TRUE(error.text().contains(QStringLiteral("Invalid hex color '#GG0000'")));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().front().startsWith(QStringLiteral("Theme light rejected: decodeFailed(")));
}

TEST_F(ThemeLoaderTest, SchemaViolationsComeBeforeTheDecoder)
{
    auto json = document(QStringLiteral("light"));
    // Two independent faults show that validation collects its findings: the missing property of
    // the root comes first, then the value nested in colors. The decoder would have stopped at its
    // first failure.
    json.erase("notch");
    json["colors"]["surface"] = "#GG0000";
    writeDocument(QStringLiteral("light"), json);
    const ThemeLoader loader(folder());
    LogCapture log;
    const ThemeLoaderError error = failure(loader.load(Appearance::Light));
    ASSERT_EQ(error.kind(), ThemeLoaderError::Kind::SchemaViolation);
    EXPECT_EQ(error.violations(),
        (QList<SchemaValidationError> { { QStringLiteral("$.notch"), QStringLiteral("required property missing") },
            { QStringLiteral("$.colors.surface"), QStringLiteral("does not match pattern ^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$") } }));
    // Both violations share a single log line.
    EXPECT_EQ(log.lines().size(), 1);

    // Text that does not parse is reported in the same form, as one violation at the root path
    // "$", and not as a decode failure.
    write(QStringLiteral("Themes/light.json"), "not json");
    EXPECT_EQ(failure(loader.load(Appearance::Light)).violations(),
        (QList<SchemaValidationError> { { QStringLiteral("$"), QStringLiteral("not valid JSON") } }));
}

// A document far past any theme's size is refused unread, so the start never
// waits on its parse; a pipe in its place is not waited on either.
TEST_F(ThemeLoaderTest, AHugeDocumentOrAPipeIsRefusedAtOnce)
{
    const ThemeLoader loader(folder());
    {
        // The inner block closes the file before the loader opens it. At 200 MiB it is far over
        // the 1 MiB limit named in the error.
        QFile dark(path(QStringLiteral("Themes/dark.json")));
        ASSERT_TRUE(dark.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(dark.resize(200LL * 1024 * 1024)); // sparse: no disk, no time
    }
    LogCapture log;
    const ThemeLoaderError error = failure(loader.load(Appearance::Dark));
    EXPECT_EQ(error.kind(), ThemeLoaderError::Kind::DecodeFailed);
    EXPECT_EQ(error.text(), QStringLiteral("Themes/dark.json is larger than 1 MiB"));
    EXPECT_EQ(log.lines(), QStringList { QStringLiteral("Theme dark rejected: decodeFailed(Themes/dark.json is larger than 1 MiB)") });

    QFile::remove(path(QStringLiteral("Themes/light.json")));
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // The loader has to notice that this is no regular file and report it as missing. The old file
    // is removed first because mkfifo fails on an existing path.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("Themes/light.json"))).constData(), 0600), 0);
    EXPECT_EQ(failure(loader.load(Appearance::Light)).kind(), ThemeLoaderError::Kind::ResourceMissing);
}

TEST_F(ThemeLoaderTest, MissingResources)
{
    QFile::remove(path(QStringLiteral("Themes/dark.json")));
    {
        // A missing document does not prevent construction. It surfaces only when that appearance
        // is loaded, is not logged, and leaves the other appearance usable.
        const ThemeLoader loader(folder());
        LogCapture log;
        const ThemeLoaderError error = failure(loader.load(Appearance::Dark));
        EXPECT_EQ(error.kind(), ThemeLoaderError::Kind::ResourceMissing);
        EXPECT_EQ(error.text(), QStringLiteral("Themes/dark.json"));
        EXPECT_TRUE(log.lines().isEmpty());
        EXPECT_TRUE(std::holds_alternative<ThemeDocument>(loader.load(Appearance::Light)));
    }
    // Without the whole folder no document could load, so the constructor itself throws.
    QDir(path(QStringLiteral("Themes"))).removeRecursively();
    try {
        ThemeLoader loader(folder());
        ADD_FAILURE();
    } catch (const ThemeLoaderError& e) {
        EXPECT_EQ(e.errorDescription(), QStringLiteral("resourceMissing(Themes)"));
    }
    // The schema is looked for first.
    QFile::remove(path(QStringLiteral("theme.schema.json")));
    try {
        ThemeLoader loader(folder());
        ADD_FAILURE();
    } catch (const ThemeLoaderError& e) {
        EXPECT_EQ(e.errorDescription(), QStringLiteral("resourceMissing(theme.schema.json)"));
    }
    // This is valid JSON but not a usable schema, and it raises a different exception type. The
    // Themes folder is still gone at this point, so the result also shows that the schema is
    // parsed before the folder is looked for.
    write(QStringLiteral("theme.schema.json"), "[]");
    EXPECT_THROW(ThemeLoader { folder() }, SchemaValidationError);
}
