// The Qt Quick Test runner of the note editor's views: every engine gets the
// theme, the symbol provider, the module imports and the fixtures before a
// test file loads.
#include "Actions/Action.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/NoteEditor/NoteContentController.h"
#include "FeatureUI/Services/LinkPolicy.h"
#include "OneNoteModel.h"
#include "Theming/Theme.h"

#include <QImage>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

#include <memory>
#include <vector>

// The QML modules are linked in as static plugins. These macros reference their plugin classes, so
// that the linker keeps them and the QML imports can resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NoteEditorPlugin)

namespace {

using namespace vantle;
using Style = NoteParagraph::Style;

// An empty or unknown name falls through to body, so a row may leave out its style. The checked
// flag has an effect on a checklist alone.
Style styleNamed(const QString& name, bool checked)
{
    if (name == QLatin1String("title"))
        return Style::title();
    if (name == QLatin1String("heading"))
        return Style::heading();
    if (name == QLatin1String("bulleted"))
        return Style::bulleted();
    if (name == QLatin1String("dashed"))
        return Style::dashed();
    if (name == QLatin1String("numbered"))
        return Style::numbered();
    if (name == QLatin1String("checklist"))
        return Style::checklist(checked);
    return Style::body();
}

// The name serves as both identifier and alternative text, so a QML row can tell its attachments
// apart with one string. The type is a general one that table rows overwrite.
NoteAttachment attachmentOfKind(NoteAttachment::Kind kind, const QString& name)
{
    NoteAttachment attachment;
    attachment.kind = kind;
    attachment.typeUTI = QStringLiteral("public.data");
    attachment.identifier = name;
    attachment.altText = name;
    return attachment;
}

// A note from rows written in QML: { text, style, checked, indent, link } for text,
// { table: [[…]] }, { image: name }, { chip: name } or { divider: true }.
NoteDocument documentOf(const QVariantList& rows)
{
    NoteDocument document;
    // Each row becomes one paragraph with a single run. Missing keys read as an empty string,
    // false or 0. The first match wins in the order table, image, chip, divider, so a row with
    // both a table and a text loses the text, and { divider: false } is treated as text.
    for (const QVariant& value : rows) {
        const QVariantMap row = value.toMap();
        NoteParagraph paragraph { styleNamed(row.value("style").toString(), row.value("checked").toBool()), row.value("indent").toInt(),
            false, {} };
        NoteRun run;
        if (row.contains("table")) {
            QList<QStringList> cells;
            for (const QVariant& line : row.value("table").toList())
                cells.append(line.toStringList());
            run.attachment = attachmentOfKind(NoteAttachment::Kind::table, QStringLiteral("T"));
            run.attachment->typeUTI = QStringLiteral("com.apple.notes.table");
            run.attachment->table = NoteTable(cells, std::nullopt, std::nullopt);
        } else if (row.contains("image")) {
            run.attachment = attachmentOfKind(NoteAttachment::Kind::image, row.value("image").toString());
        } else if (row.contains("chip")) {
            run.attachment = attachmentOfKind(NoteAttachment::Kind::pdf, row.value("chip").toString());
        } else if (row.value("divider").toBool()) {
            // A divider is stored as text, not as an attachment: a plain run of box-drawing
            // characters, well above the three that make a paragraph a divider.
            run = NoteRun::plain(QString(12, QChar(0x2500)));
        } else {
            run = NoteRun::plain(row.value("text").toString());
            if (row.contains("link"))
                run.link = row.value("link").toString();
        }
        paragraph.runs = { run };
        document.paragraphs.append(paragraph);
    }
    return document;
}

// The object QML tests create to get sessions, controllers and pictures, and to observe writes and
// opened links through notifying properties. All controllers of one fixture share m_model, so a
// second controller() call replaces the body that the first one reads as well.
class EditorFixtures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int writes READ writes NOTIFY writesChanged FINAL)
    Q_PROPERTY(QStringList openedLinks READ openedLinks NOTIFY openedLinksChanged FINAL)

public:
    using QObject::QObject;
    // The controllers go before the model they read.
    ~EditorFixtures() override
    {
        // QObject would delete its children in its own destructor, which runs after the members
        // here are gone, and the controllers hold on to m_model. Taking direct children alone
        // avoids deleting a grandchild that its parent has already deleted.
        qDeleteAll(findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly));
        // The opener set by catchLinks() captures this object and must not outlive it.
        LinkPolicy::instance()->setOpener({});
    }

    // An editing session over the rows.
    Q_INVOKABLE vantle::NoteEditorSession* session(const QVariantList& rows)
    {
        // The parent keeps ownership in C++: the QML engine may collect an object that an
        // invokable returns without a parent. The session therefore lives as long as the fixture.
        auto* session = new NoteEditorSession(this);
        session->open(documentOf(rows));
        return session;
    }
    // The main window's controller with the rows loaded; each write stores
    // the body it performs.
    Q_INVOKABLE vantle::NoteContentController* controller(const QVariantList& rows)
    {
        // The body is in place before the controller exists, so whatever it loads for the note set
        // below already comes from these rows.
        m_model.body = documentOf(rows);
        NoteContentController::Writes writes;
        // Every action counts as a write, but an UpdateNoteBody payload alone changes the model.
        // The body is stored before the signal, so a handler that reacts to the count finds the
        // new text. There is no co_await inside, so the coroutine finishes in one go and does not
        // use the captured pointer later.
        writes.perform = [this](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
            if (const auto* update = std::get_if<Action::UpdateNoteBody>(&action.payload))
                m_model.body = update->document;
            ++m_writes;
            emit writesChanged();
            co_return ActionOutcome {};
        };
        writes.flushCloudSync = []() -> QCoro::Task<void> { co_return; };
        auto* controller = new NoteContentController(writes, m_model, this);
        NoteSummary note;
        // Any fixed id will do for reading the content, because OneNoteModel::content() ignores
        // its argument and returns its one body.
        note.id.appleScriptID = QStringLiteral("x-coredata://S/ICNote/q1");
        note.title = QStringLiteral("Fixture");
        controller->setNote(note);
        return controller;
    }
    Q_INVOKABLE QStringList texts(vantle::NoteEditorSession* session) const
    {
        QStringList result;
        for (const NoteEditorParagraph& paragraph : session->paragraphs())
            result.append(paragraph.plainText());
        return result;
    }
    Q_INVOKABLE bool isChecked(vantle::NoteEditorSession* session, int index) const
    {
        // value() gives a default-constructed paragraph for an index out of range instead of
        // asserting. The whole style is compared, so an unticked checklist yields false.
        return session->paragraphs().value(index).style == Style::checklist(true);
    }
    Q_INVOKABLE bool isBold(vantle::NoteEditorSession* session, int index, int run) const
    {
        return session->paragraphs().value(index).runs.value(run).bold;
    }
    Q_INVOKABLE int runCount(vantle::NoteEditorSession* session, int index) const
    {
        return int(session->paragraphs().value(index).runs.size());
    }
    // The note of the rows as a NoteDocument value, for the read-only view.
    Q_INVOKABLE QVariant document(const QVariantList& rows) const { return QVariant::fromValue(documentOf(rows)); }
    // Links the views hand to be opened are kept here instead of reaching
    // the desktop.
    Q_INVOKABLE void catchLinks()
    {
        // The opener keeps writing to this fixture until the destructor clears it or another one
        // is set.
        LinkPolicy::instance()->setOpener([this](const QUrl& url) {
            m_openedLinks << url.toString();
            emit openedLinksChanged();
            return true;
        });
    }
    [[nodiscard]] QStringList openedLinks() const { return m_openedLinks; }
    // A picture file: its left half red, its right half blue.
    Q_INVOKABLE QUrl twoColourPicture(int width, int height)
    {
        // Integer division places the border: a width of 5 gives two red columns, 0 and 1, and
        // three blue ones.
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < height; ++y)
            for (int x = width / 2; x < width; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 255));
        // The name comes from the size alone, so a repeated call with the same size rewrites the
        // same file with the same picture. If saving fails, the caller gets an empty URL.
        const QString path = m_files.filePath(QStringLiteral("picture-%1x%2.png").arg(width).arg(height));
        return picture.save(path) ? QUrl::fromLocalFile(path) : QUrl();
    }
    [[nodiscard]] int writes() const { return m_writes; }

signals:
    void writesChanged();
    void openedLinksChanged();

private:
    notetest::OneNoteModel m_model;
    int m_writes = 0;
    // Removes its directory on destruction, so picture URLs are valid only during the fixture's
    // lifetime.
    QTemporaryDir m_files;
    QStringList m_openedLinks;
};

// Qt Quick Test calls these slots by name through the meta-object. Renaming one would still
// compile, but its setup would no longer run.
class NoteEditorQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Fixes the locale so that formatted text does not depend on the machine's settings. The
        // fixture type is registered here too, before any engine loads a file that imports
        // NoteEditorTest.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qmlRegisterType<EditorFixtures>("NoteEditorTest", 1, 0, "EditorFixtures");
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // The modules' QML files are looked up in the compiled-in resources, so the path must be
        // there before the first import. The theme returned below is dropped on purpose; the call
        // itself is what counts.
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        static_cast<void>(vantle::Theme::instance());
    }
};

} // namespace

// Expands to main(). The .moc include that follows supplies the meta-objects of the two Q_OBJECT
// classes, which is required because they are declared in a .cpp file.
QUICK_TEST_MAIN_WITH_SETUP(noteeditor, NoteEditorQuickSetup)

#include "NoteEditorQuickTestMain.moc"
