/*
 * Drives NotesSharedClient's coroutines to completion against a LocalNotesStore and reads the
 * outcome back through the store and NoteStoreReader. A replacement passes the document the caller
 * started from along with the new one, and is refused as a conflict once the stored text has moved
 * on. Library errors reach the caller as NotesKitError values, whose mapping from numeric codes is
 * tested first. The last test shows that a library of unknown shape is rejected when the client is
 * constructed.
 */
#include "NotesKitBridge/NotesSharedClient.h"

#include "ForeignLibraryFixture.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesKitError.h"
#include "NotesKitBridge/NotesLibraryError.h"
#include "NotesKitFailure.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "Platform/Paths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vantle;

namespace {

TEST(NotesKitErrorMap, CodesOfTheEditorDomainAndOtherErrors)
{
    // Taking the error by value with its concrete type matters: make_exception_ptr stores the
    // static type, so a base class parameter here would slice it.
    const auto map = [](auto error) { return NotesKitError::map(std::make_exception_ptr(error)); };
    // Codes 1, 4 and 6 keep their message; 2, 3 and 5 map to kinds without one, so "m2", "m3" and
    // "m5" are dropped.
    EXPECT_EQ(map(NotesLibraryError(1, QStringLiteral("m1"))), NotesKitError::unavailable(QStringLiteral("m1")));
    EXPECT_EQ(map(NotesLibraryError(2, QStringLiteral("m2"))), NotesKitError::notFound());
    EXPECT_EQ(map(NotesLibraryError(3, QStringLiteral("m3"))), NotesKitError::locked());
    EXPECT_EQ(map(NotesLibraryError(4, QStringLiteral("m4"))), NotesKitError::notEditable(QStringLiteral("m4")));
    EXPECT_EQ(map(NotesLibraryError(5, QStringLiteral("m5"))), NotesKitError::conflict());
    EXPECT_EQ(map(NotesLibraryError(6, QStringLiteral("m6"))), NotesKitError::failed(QStringLiteral("m6")));
    // A code outside the known ones falls back to failed and keeps its message, as does an
    // ordinary standard exception.
    EXPECT_EQ(map(NotesLibraryError(42, QStringLiteral("m42"))), NotesKitError::failed(QStringLiteral("m42")));
    EXPECT_EQ(map(std::runtime_error("disk full")), NotesKitError::failed(QStringLiteral("disk full")));
}

class NotesSharedClientTest : public ::testing::Test
{
protected:
    test::TemporaryXdg xdg;
    std::shared_ptr<LocalNotesStore> store = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
    NotesSharedClient client { store };

    // The task is moved on because the helper takes it by rvalue and awaits it to the end.
    template<class T> NotesKitError failure(QCoro::Task<T>&& task) { return test::notesKitFailure(std::move(task)); }
};

TEST_F(NotesSharedClientTest, CreatesReplacesAndPins)
{
    NoteDocument document = NoteDocument::fromPlainText(QStringLiteral("Title\nline"));
    document.paragraphs[1].style = NoteParagraph::Style::checklist(false);
    const QString id = test::await(client.createNote(std::nullopt, document));
    const NotesObjectID object { id, std::nullopt, std::nullopt };
    EXPECT_EQ(NoteStoreReader(store->path()).document(object), document);

    NoteDocument ticked = document;
    ticked.paragraphs[1].style = NoteParagraph::Style::checklist(true);
    // Base and replacement have the same text and differ only in the tick, so a change of
    // paragraph style alone must be written too.
    test::await(client.replaceDocument(id, document, ticked));
    EXPECT_EQ(NoteStoreReader(store->path()).document(object), ticked);

    // The base is what the caller read before: the note's text has moved on since.
    NoteDocument edited = ticked;
    edited.paragraphs[1].runs[0].text = QStringLiteral("line, edited elsewhere");
    test::await(client.replaceDocument(id, ticked, edited));
    // The base still says "line" while the store holds "line, edited elsewhere". The call must
    // fail and, as the next check shows, leave the stored text alone.
    EXPECT_EQ(failure(client.replaceDocument(id, ticked, NoteDocument::fromPlainText(QStringLiteral("lost")))), NotesKitError::conflict());
    EXPECT_EQ(NoteStoreReader(store->path()).document(object), edited);

    test::await(client.setPinned(true, id));
    // The second call shows that pinning sets a state: a toggle would leave the note unpinned.
    test::await(client.setPinned(true, id));
    EXPECT_TRUE(store->isPinned(id));

    // A document without paragraphs is stored as empty text, without even a line feed.
    const QString empty = test::await(client.createNote(std::nullopt, NoteDocument {}));
    EXPECT_EQ(store->noteText(empty), QString());
}

TEST_F(NotesSharedClientTest, AMegabyteNotePastedAndThenEditedReadsBackByteForByte)
{
    // About a megabyte of lines (just below what the reader reads of a body),
    // with characters outside the Basic Multilingual Plane, pasted whole
    // into a new note.
    QString pastedText;
    // The size counts UTF-16 units, in which the emoji takes two, though it takes four bytes in
    // UTF-8. Keep that in mind when raising the limit.
    for (int line = 0; pastedText.size() < 990'000; ++line)
        pastedText += QStringLiteral("Line %1 of the pasted minutes, carried over \U0001F600 again\n").arg(line);
    // Removes the last line feed so that the text ends within a line, matching stored(), which
    // strips one final feed.
    pastedText.chop(1);
    const NoteDocument empty = NoteDocument::fromPlainText(QStringLiteral("New Note"));
    const QString id = test::await(client.createNote(std::nullopt, empty));
    const NotesObjectID object { id, std::nullopt, std::nullopt };
    // Reads the store anew at each call, so the same lambda serves the check after the paste and
    // the one after the edit.
    const auto stored = [&] {
        QString text = store->noteText(id);
        if (text.endsWith(u'\n'))
            text.chop(1);
        return text;
    };

    const NoteDocument pasted = NoteDocument::fromPlainText(pastedText);
    test::await(client.replaceDocument(id, empty, pasted));
    // Comparing inside EXPECT_TRUE keeps a failure from printing both megabyte texts, as EXPECT_EQ
    // would.
    EXPECT_TRUE(stored() == pastedText);
    EXPECT_TRUE(NoteStoreReader(store->path()).document(object) == pasted);

    QString editedText = pastedText;
    // The insertion falls in the middle, leaving long unchanged text on both sides that must
    // survive the edit.
    editedText.insert(editedText.size() / 2, QStringLiteral(" one word more"));
    const NoteDocument edited = NoteDocument::fromPlainText(editedText);
    test::await(client.replaceDocument(id, pasted, edited));
    EXPECT_TRUE(stored() == editedText);
    EXPECT_TRUE(NoteStoreReader(store->path()).document(object) == edited);
}

TEST_F(NotesSharedClientTest, FailuresArriveAsNotesKitErrors)
{
    const QString missing = QStringLiteral("x-coredata://%1/ICNote/p404").arg(store->storeUUID());
    EXPECT_EQ(failure(client.setPinned(true, missing)), NotesKitError::notFound());
    // Both documents are empty, and the missing note must still be reported as notFound.
    EXPECT_EQ(failure(client.replaceDocument(missing, {}, {})), NotesKitError::notFound());
    EXPECT_EQ(
        failure(client.createNote(QStringLiteral("x-coredata://%1/ICFolder/p404").arg(store->storeUUID()), {})), NotesKitError::notFound());
}

TEST(NotesSharedClientCreation, AForeignLibraryMakesNoClient)
{
    test::TemporaryXdg xdg;
    const QString path = xdg.path(QStringLiteral("foreign.sqlite"));
    ASSERT_TRUE(test::writeUnknownShapeLibrary(path));
    // The store is constructed outside the try block, so opening a foreign file must succeed; the
    // refusal comes from the client's constructor.
    auto store = std::make_shared<LocalNotesStore>(path);
    try {
        NotesSharedClient client(store);
        // Reached only if construction succeeds, which is the failure this test looks for.
        FAIL();
    } catch (const NotesKitError& error) {
        EXPECT_EQ(error.kind(), NotesKitError::Kind::unavailable);
        EXPECT_EQ(error.message(), QStringLiteral("This notes library was not made by Vantle and stays read-only"));
    }
}

} // namespace
