/*
 * Checks how an editor session turns a note's paragraphs into list rows and how edits, focus
 * requests and pictures act on them. Most tests open a document, change it through the session and
 * read the result back from the paragraphs or from the row model by role name. Paragraphs are
 * addressed by id, while rows go by position, so several tests shift positions between taking an
 * id and using it. The picture tests cover sizing, source choice, background decoding and pasting,
 * and write real image files to disk where pixels matter.
 */
#include "FeatureUI/NoteEditor/NoteBlocks.h"
#include "FeatureUI/NoteEditor/NoteEditorSession.h"
#include "NoteEditorTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace vantle;
using namespace vantle::notetest;

namespace {

using Size = NoteAttachment::ViewSize;

// Makes one paragraph per run list, all with the same style and no indent; tests that need mixed
// styles append further paragraphs themselves.
NoteDocument blocksDocument(QList<QList<NoteRun>> paragraphs, Style style = Style::body())
{
    NoteDocument document;
    for (const QList<NoteRun>& runs : paragraphs)
        document.paragraphs.append(NoteParagraph { style, 0, false, runs });
    return document;
}

// Finds the role's number by its name on each call, so the tests depend on the names the model
// publishes and not on the order of its roles.
QVariant rowValue(NoteEditorSession& session, int row, const char* role)
{
    QAbstractItemModel* model = session.rows();
    const int key = model->roleNames().key(role, -1);
    return model->data(model->index(row, 0), key);
}

NoteRun tableRun()
{
    NoteAttachment attachment = attachmentOf(NoteAttachment::Kind::table, QStringLiteral("T"));
    attachment.table = NoteTable({ { "a" } }, std::nullopt, std::nullopt);
    return attachmentRun(attachment);
}

} // namespace

TEST(NoteEditorBlocksTest, RowKindsFollowTheFirstRuleThatMatches)
{
    const QString divider = QString(3, QChar(0x2500));
    NoteEditorSession session;
    NoteDocument document = blocksDocument({ { tableRun() }, { imageRun(QStringLiteral("I")) },
        { attachmentRun(attachmentOf(NoteAttachment::Kind::drawing, QStringLiteral("D"))) }, { plain(divider) }, { plain("text") } });
    // The same three characters that make a divider in a body paragraph stay plain text in a
    // bulleted one, so the style counts as well as the text.
    document.paragraphs.append(NoteParagraph { Style::bulleted(), 0, false, { plain(divider) } });
    session.open(document);
    const QStringList expected { "table", "image", "chip", "divider", "text", "text" };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rowValue(session, i, "kind").toString(), expected.at(i)) << i;
    EXPECT_EQ(rowValue(session, 2, "symbol").toString(), QStringLiteral("photo")) << "a drawing's chip";
    EXPECT_EQ(rowValue(session, 1, "imageSize").toString(), QStringLiteral("large")) << "no size counts as large";
}

TEST(NoteEditorBlocksTest, NumbersAndTheirDigitBox)
{
    NoteEditorSession session;
    NoteDocument document;
    // Indents cycle through 0, 1 and 2, yet the count runs on: the tenth row is number 10. The
    // body paragraph after it breaks the run, so the last row starts again at 1.
    for (int i = 0; i < 10; ++i)
        document.paragraphs.append(NoteParagraph { Style::numbered(), i % 3, false, { plain("n") } });
    document.paragraphs.append(NoteParagraph { Style::body(), 0, false, { plain("b") } });
    document.paragraphs.append(NoteParagraph { Style::numbered(), 0, false, { plain("n") } });
    session.open(document);
    EXPECT_EQ(rowValue(session, 9, "number").toInt(), 10) << "indentation does not break the count";
    EXPECT_EQ(rowValue(session, 11, "number").toInt(), 1) << "another style restarts it";
    // Row 0 shows a one-digit number but reports two digits, the width needed by the 10 that ends
    // its run.
    EXPECT_EQ(rowValue(session, 0, "digits").toInt(), 2);
}

TEST(NoteEditorBlocksTest, RowsFollowEditsOfTheirOwnAndOfTheirNeighbours)
{
    // Rows of unchanged paragraphs are kept between edits; a number that
    // moves, new runs or a style change must still reach the row.
    NoteEditorSession session;
    session.open(blocksDocument({ { plain("a") }, { plain("b") }, { plain("c") } }, Style::numbered()));
    T::Paragraphs more = session.paragraphs();
    // The three old rows keep their paragraphs, but their numbers move from 1, 2, 3 to 2, 3, 4, so
    // comparing paragraphs alone would leave them stale.
    more.prepend(para("first", Style::numbered()));
    session.setParagraphs(more);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rowValue(session, i, "number").toInt(), i + 1) << i;
    session.setRuns(session.paragraphs().at(2).id, { imageRun(QStringLiteral("I")) });
    EXPECT_EQ(rowValue(session, 2, "kind").toString(), QStringLiteral("image"));
    T::Paragraphs restyled = session.paragraphs();
    restyled[3].style = Style::checklist(true);
    session.setParagraphs(restyled);
    EXPECT_TRUE(rowValue(session, 3, "checked").toBool());
    // Zero stands for no number, here because the row became a checklist item.
    EXPECT_EQ(rowValue(session, 3, "number").toInt(), 0);
    EXPECT_EQ(session.indexOfParagraph(restyled.at(3).id), 3);
    // Removal takes the id as text without braces, unlike setRuns, which takes the QUuid. The last
    // paragraph moves from index 3 to 2, so a remembered index would be wrong, and the new first
    // row drops from number 2 to 1.
    session.removeParagraph(restyled.at(0).id.toString(QUuid::WithoutBraces));
    EXPECT_EQ(session.indexOfParagraph(restyled.at(3).id), 2) << "an index after a removal";
    EXPECT_EQ(rowValue(session, 0, "number").toInt(), 1);
}

TEST(NoteEditorBlocksTest, TypingTouchesNoRowButTheNextRowChangeStillLands)
{
    NoteEditorSession session;
    session.open(blocksDocument({ { plain("a") }, { plain("b") }, { plain("c") } }, Style::numbered()));
    KeyedListModel& rows = *session.rows();
    // The spies are attached after open, so they count only what the edits emit and not the
    // filling of the model.
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&rows, &QAbstractItemModel::rowsMoved);
    const QUuid second = session.paragraphs().at(1).id;
    session.setRuns(second, { plain("bx") });
    session.setRuns(second, { plain("bxy") });
    // Plain typing changes the session's paragraphs but sends no model signal of these four kinds,
    // even though the text differs.
    EXPECT_EQ(changed.count() + inserted.count() + removed.count() + moved.count(), 0);
    EXPECT_EQ(session.paragraphs().at(1).plainText(), QStringLiteral("bxy"));
    EXPECT_EQ(session.indexOfParagraph(second), 1);

    // Runs that turn the paragraph into a block, then a typed-into paragraph
    // changing its style: each reaches its row.
    session.setRuns(second, { imageRun(QStringLiteral("I")) });
    EXPECT_EQ(rowValue(session, 1, "kind").toString(), QStringLiteral("image"));
    // This typing leaves the row untouched, so the row lags behind its paragraph when the style
    // changes next. The style change must still be noticed and refresh the kind and number.
    session.setRuns(session.paragraphs().at(2).id, { plain("cz") });
    T::Paragraphs restyled = session.paragraphs();
    restyled[2].style = Style::checklist(false);
    session.setParagraphs(restyled);
    EXPECT_EQ(rowValue(session, 2, "paragraphStyle").toInt(), int(Style::checklist(false).kind));
    EXPECT_EQ(rowValue(session, 2, "number").toInt(), 0);
}

TEST(NoteEditorBlocksTest, BlockEditsFindTheirParagraphByIdAtCallTime)
{
    NoteEditorSession session;
    session.open(blocksDocument({ { plain("top") }, { imageRun(QStringLiteral("I")) }, { plain("end") } }));
    const QString image = session.paragraphs().at(1).id.toString(QUuid::WithoutBraces);
    // Focus is put on "top", which is at index 1 both after the insertion above it and after the
    // image below it is removed.
    session.onFocus(session.paragraphs().at(0).id);
    // A paragraph inserted above moves the image down; its id still finds it.
    T::Paragraphs more = session.paragraphs();
    more.prepend(para("new"));
    session.setParagraphs(more);
    session.setImageSize(image, QStringLiteral("small"));
    EXPECT_EQ(session.paragraphs().at(2).imageViewSize(), Size::small);
    EXPECT_EQ(rowValue(session, 2, "imageSize").toString(), QStringLiteral("small"));
    session.removeParagraph(image);
    EXPECT_EQ(plainTexts(session.paragraphs()), (QStringList { "new", "top", "end" }));
    EXPECT_TRUE(session.isFocused(session.paragraphs().at(1).id)) << "deleting a block moves no focus";
    // The image's id no longer matches a paragraph; the call has to return without touching the
    // remaining three.
    session.setImageSize(image, QStringLiteral("medium"));
    EXPECT_EQ(session.paragraphs().size(), 3) << "a gone id changes nothing";
}

TEST(NoteEditorBlocksTest, TheEndAreaFocusesTheLastTextOrAddsAParagraph)
{
    NoteEditorSession session;
    session.open(blocksDocument({ { plain("only") } }));
    session.focusEndOfNote();
    // An empty range is a caret: 4 is the position after the last letter of "only". Asking for
    // focus is not an edit, so the session stays unchanged.
    EXPECT_EQ(session.focusRequest(session.paragraphs().first().id), (T::UnitRange { 4, 4 }));
    EXPECT_FALSE(session.isChanged());

    session.open(blocksDocument({ { plain("top") }, { imageRun(QStringLiteral("I")) } }));
    // The note now ends in an image, which has no text to hold a caret. An empty body paragraph is
    // appended and gets the caret at 0, and that does count as a change.
    session.focusEndOfNote();
    ASSERT_EQ(session.paragraphs().size(), 3);
    EXPECT_EQ(session.paragraphs().last().style, Style::body());
    EXPECT_EQ(session.focusRequest(session.paragraphs().last().id), (T::UnitRange { 0, 0 }));
    EXPECT_TRUE(session.isChanged());
}

// A long note makes its rows' views a few at a time; the row a request is
// for is made at once, whether the request is for its text or its table.
TEST(NoteEditorBlocksTest, ARequestNamesTheRowWhoseViewsItNeeds)
{
    NoteEditorSession session;
    session.open(blocksDocument({ { plain("one") }, { tableRun() }, { plain("three") } }));
    const QList<QUuid> ids { session.paragraphs().at(0).id, session.paragraphs().at(1).id, session.paragraphs().at(2).id };
    EXPECT_EQ(session.requestedRows(), QList<int>()) << "opened, nothing asked for";
    session.requestFocus(ids.at(2), { 1, 1 });
    EXPECT_EQ(session.requestedRows(), QList<int> { 2 }) << "the text";
    // There is one outstanding request at a time, so asking for the table's cell replaces the
    // request for row 2 instead of adding to it.
    session.requestTableFocus(ids.at(1), 0, 0);
    EXPECT_EQ(session.requestedRows(), QList<int> { 1 }) << "the table, in place of the text";
    // Focus arriving in a different paragraph than the requested one also ends the request;
    // otherwise the table could take the caret back later.
    session.onFocus(ids.at(0));
    EXPECT_EQ(session.requestedRows(), QList<int>()) << "a text took the caret";
}

TEST(NoteEditorBlocksTest, OnlyTheFocusedParagraphReportsTheSelection)
{
    NoteEditorSession session;
    session.open(blocksDocument({ { plain("first") }, { plain("second") } }));
    const QUuid first = session.paragraphs().at(0).id;
    session.onFocus(first);
    // Paragraph 1 is not focused, so its range is dropped. Had it been taken over, the next line
    // would see 1 to 3 instead of all five letters of "first".
    session.onSelectionChange(session.paragraphs().at(1).id, { 1, 3 });
    EXPECT_EQ(session.effectiveRange(0), (T::UnitRange { 0, 5 })) << "nothing selected: the whole paragraph";
    session.onSelectionChange(first, { 1, 30 });
    EXPECT_EQ(session.effectiveRange(0), (T::UnitRange { 1, 5 })) << "clamped to the paragraph";
}

TEST(NoteEditorBlocksTest, ImageSizesAndPictureWidths)
{
    struct Case {
        std::optional<Size> size;
        const char* title;
        std::optional<double> pictureCap;
        double placeholderCap;
        double placeholderHeight;
    };
    // Large has no cap for a real picture, but its placeholder still needs one, as it has no width
    // of its own to stop at. An unset size behaves like large throughout.
    const Case cases[] = {
        { Size::small, "Small", 180, 180, 100 },
        { Size::medium, "Medium", 360, 360, 160 },
        { Size::large, "Large", std::nullopt, 480, 220 },
        { std::nullopt, "Large", std::nullopt, 480, 220 },
    };
    for (const Case& c : cases) {
        const NoteBlocks::ImageSizing sizing = NoteBlocks::sizing(c.size);
        EXPECT_EQ(sizing.title, QString::fromLatin1(c.title));
        EXPECT_EQ(sizing.pictureCap, c.pictureCap) << c.title;
        EXPECT_EQ(sizing.placeholderCap, c.placeholderCap) << c.title;
        EXPECT_EQ(sizing.placeholderHeight, c.placeholderHeight) << c.title;
    }
    // A 4000-pixel photo decodes to 2000 pixels: 1000 points at scale 2.
    EXPECT_EQ(NoteBlocks::pictureWidthCap(2000, 2, std::nullopt), 1000);
    // The natural width of 1000 points is cut to the size's cap, here 360.
    EXPECT_EQ(NoteBlocks::pictureWidthCap(2000, 2, Size::medium), 360);
    EXPECT_EQ(NoteBlocks::pictureWidthCap(2000, 2, Size::small), 180);
    // 100 pixels at scale 2 are 50 points, and a small picture is not stretched to fill its size.
    EXPECT_EQ(NoteBlocks::pictureWidthCap(100, 2, Size::large), 50) << "never wider than its own width";
    // Dividing by 0.5 would give 200 points, twice the pixels there are; with the scale raised to
    // 1 the result is 100.
    EXPECT_EQ(NoteBlocks::pictureWidthCap(100, 0.5, Size::large), 100) << "a scale below 1 counts as 1";
}

TEST(NoteEditorBlocksTest, PicturesComeOnlyFromLocalFiles)
{
    NoteAttachment stored = attachmentOf(NoteAttachment::Kind::image, QStringLiteral("I"));
    EXPECT_FALSE(NoteBlocks::imageSource(stored)) << "no preview: the placeholder";
    stored.previewURL = QUrl(QStringLiteral("https://example.org/p.png"));
    EXPECT_FALSE(NoteBlocks::imageSource(stored)) << "a remote preview is never fetched";
    stored.previewURL = QUrl::fromLocalFile(QStringLiteral("/tmp/preview.png"));
    EXPECT_EQ(NoteBlocks::imageSource(stored), stored.previewURL);
    // The copy keeps its local preview, so both sources are usable and the result shows which one
    // wins: the file waiting to be saved comes before the preview.
    NoteAttachment picked = stored;
    picked.pending = NoteAttachment::Pending::file(QUrl::fromLocalFile(QStringLiteral("/home/me/new.png")));
    EXPECT_EQ(NoteBlocks::imageSource(picked), QUrl::fromLocalFile(QStringLiteral("/home/me/new.png"))) << "the picked file first";
}

TEST(NoteEditorBlocksTest, DecodingCapsTheLongerSideAndDropsAStaleResult)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString big = dir.filePath(QStringLiteral("big.png"));
    const QString small = dir.filePath(QStringLiteral("small.png"));
    QImage(4000, 3000, QImage::Format_RGB32).save(big);
    QImage(100, 50, QImage::Format_RGB32).save(small);
    // The longer side is brought down to 2000 and the other follows in proportion, 3000 to 1500.
    // The small picture below keeps its size, and a missing file or a relative path gives a null
    // image.
    const QImage decoded = NoteBlocks::decodePicture(big);
    EXPECT_EQ(decoded.size(), QSize(2000, 1500));
    EXPECT_EQ(NoteBlocks::decodePicture(small).size(), QSize(100, 50));
    EXPECT_TRUE(NoteBlocks::decodePicture(dir.filePath(QStringLiteral("missing.png"))).isNull());
    EXPECT_TRUE(NoteBlocks::decodePicture(QStringLiteral("relative.png")).isNull());

    NotePicture picture;
    // Both decodes may be under way at once. Results are matched by their source URL, so only the
    // one for the source set last may be shown.
    picture.setSource(QUrl::fromLocalFile(big));
    picture.setSource(QUrl::fromLocalFile(small));
    // The first file's result arriving after the second source was set is dropped.
    picture.finishDecode(QUrl::fromLocalFile(big), decoded);
    // Besides the dropped result, this relies on the decode of the small file not finishing inside
    // setSource; it arrives once the event loop runs.
    EXPECT_FALSE(picture.hasImage());
    ASSERT_TRUE(test::spinUntil([&] { return picture.hasImage(); }));
    EXPECT_EQ(picture.pixelWidth(), 100);
    // Gives the real decode of the big file time to arrive as well; had it been accepted, the
    // width would turn from 100 to 2000.
    test::spinFor(50);
    EXPECT_EQ(picture.pixelWidth(), 100);
}

TEST(NoteEditorBlocksTest, APastedPictureIsNamedByTheMomentItCameIn)
{
    // Declared before the session, so it is destroyed after it and stays in place for as long as
    // the session can write files.
    test::TemporaryXdg xdg;
    NoteEditorSession session(NoteEditorSession::Options { .takesPastedPictures = true });
    const QDateTime moment(QDate(2027, 1, 8), QTime(14, 5, 9));
    // A fixed clock makes the file names predictable and puts both pastes in the same second,
    // which forces the name clash.
    session.now = [moment] { return moment; };
    session.open(blocksDocument({ { plain("Trip") } }));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QUuid first = session.paragraphs().first().id;
    // Two pastes within one second: the second file does not replace the
    // first. Each leaves the caret past its picture, in an empty line the
    // second picture then takes.
    const auto caretParagraph = [&] {
        // Reads where the caret is about to go; without a pending request the result is a null id,
        // which matches no paragraph of the note.
        const auto& request = session.pendingFocusRequest();
        return request ? request->paragraphID : QUuid();
    };
    ASSERT_TRUE(session.onPastePicture(first, picture));
    ASSERT_EQ(session.paragraphs().size(), 3);
    EXPECT_EQ(caretParagraph(), session.paragraphs().at(2).id);
    EXPECT_TRUE(session.paragraphs().at(2).plainText().isEmpty());
    // Pasting into the empty line puts the picture in that line's place and adds a new empty line
    // below. The note grows from three paragraphs to four, not five, and no blank line is left
    // between the pictures.
    ASSERT_TRUE(session.onPastePicture(caretParagraph(), picture));
    ASSERT_EQ(session.paragraphs().size(), 4);
    EXPECT_EQ(caretParagraph(), session.paragraphs().at(3).id);
    const QStringList expected { QStringLiteral("Pasted Picture 2027-01-08 14-05-09.png"),
        QStringLiteral("Pasted Picture 2027-01-08 14-05-09 2.png") };
    // Row 0 is "Trip", so the pictures are rows 1 and 2 and their names sit one lower in the list.
    for (int row = 1; row <= 2; ++row) {
        const QString name = expected.at(row - 1);
        EXPECT_EQ(rowValue(session, row, "altText").toString(), name);
        EXPECT_EQ(rowValue(session, row, "imageCaption").toString(), name + QStringLiteral(" (added on save)"));
        const QUrl source = rowValue(session, row, "imageSource").toUrl();
        EXPECT_EQ(source.fileName(), name);
        // Loading the file shows that the pixels are on disk right after the paste, although the
        // caption says the picture joins the note on save.
        EXPECT_EQ(QImage(source.toLocalFile()).size(), QSize(40, 20)) << name.toStdString();
    }

    // Pasted mid-note, the caret goes to the text after the picture.
    session.open(blocksDocument({ { plain("Trip") }, { plain("Day one") } }));
    // "Day one" already follows and can take the caret, so no empty line is added: the two
    // paragraphs and the picture make three.
    ASSERT_TRUE(session.onPastePicture(session.paragraphs().first().id, picture));
    ASSERT_EQ(session.paragraphs().size(), 3);
    EXPECT_EQ(session.paragraphs().at(2).plainText(), QStringLiteral("Day one"));
    EXPECT_EQ(caretParagraph(), session.paragraphs().at(2).id);
}
