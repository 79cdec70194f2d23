/*
 * Runs the notes tab in a real notch panel on X11, with pointer moves, clicks and keys sent as a
 * user would send them. A note is created in the mock provider, opened through its card and
 * edited; the result is read back from the provider, not from the editor. Input and its effects
 * arrive asynchronously, so most checks poll until the scene, the store or the window focus has
 * caught up.
 */
#include "CoreModels/NoteDraft.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "NotchKit/NotchPanel.h"
#include "NotchX11Fixture.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "support/TestSupport.h"

#include <QQuickItem>

#include <functional>

using namespace vantle;
using namespace vantle::test;

namespace {

class NotchNotesX11 : public NotchPanelX11Fixture
{
protected:
    void SetUp() override
    {
        // Created before the base set-up runs, so the note is already in the provider when the
        // panel is built.
        noteID = await(h.notes->createNote(NoteDraft::fromTitle(QStringLiteral("Grocery list"), QStringLiteral("Milk"), std::nullopt)));
        NotchPanelX11Fixture::SetUp();
    }

    // Reads from the provider on each call, so it shows what was saved and not what is merely
    // typed.
    [[nodiscard]] QStringList storedParagraphs() const
    {
        QStringList lines;
        for (const NoteParagraph& paragraph : await(h.notes->content(noteID)).document.paragraphs)
            lines << paragraph.plainText();
        return lines;
    }

    // The paragraph text views of the open editor, top to bottom.
    [[nodiscard]] QList<QQuickItem*> paragraphViews() const
    {
        QList<QQuickItem*> views;
        QQuickItem* column = find(QStringLiteral("paragraphColumn"));
        // With no editor open there is no column, and the empty list lets callers poll the count
        // without a special case.
        if (!column)
            return views;
        // A std::function because the lambda has to call itself to walk down the item tree.
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("paragraphText") && item->isVisible())
                views << item;
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(column);
        // The order of child items need not match their place on screen, so the views are sorted
        // by their vertical position in the scene.
        std::sort(views.begin(), views.end(),
            [](const QQuickItem* a, const QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
        return views;
    }

    NotesObjectID noteID;
};

} // namespace

// The tint is clear at first, appears with the hover and goes again once the pointer leaves the
// card, without the panel collapsing.
TEST_F(NotchNotesX11, ANoteCardTintsWhilePointedAt)
{
    model().selectTab(NotchTab::Notes);
    ASSERT_TRUE(hoverToExpand());
    // The card's object name ends in the note's id, which picks out this note's card.
    QQuickItem* card = waitFor(QStringLiteral("noteCard-") + noteID.appleScriptID);
    ASSERT_TRUE(card);
    QQuickItem* tint = nullptr;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("tileTint"))
            tint = item;
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(card);
    ASSERT_TRUE(tint);
    EXPECT_EQ(tint->opacity(), 0);
    ASSERT_TRUE(notchPointerTo(screenPoint(card)));
    EXPECT_TRUE(spinUntil([&] { return card->property("hovered").toBool() && tint->opacity() > 0; }));
    // Off the card, still inside the panel.
    ASSERT_TRUE(notchPointerTo(screenPoint(card, QPointF(card->width() / 2, card->height() + 30))));
    EXPECT_TRUE(spinUntil([&] { return !card->property("hovered").toBool() && tint->opacity() == 0; }));
    EXPECT_TRUE(isExpanded());
}

// Follows the keyboard through a whole visit: from another window into the editor, then back to
// that window after the panel collapses.
TEST_F(NotchNotesX11, TypingInTheCompactEditorLandsInTheNoteAndKeysGoBackAfterTheCollapse)
{
    // A second window that counts its key presses, made active first so that it is the one due to
    // get the focus back.
    KeyProbeWindow other;
    ASSERT_TRUE(other.started());
    ASSERT_TRUE(other.activate());
    model().selectTab(NotchTab::Notes);

    ASSERT_TRUE(hoverToExpand());
    ASSERT_TRUE(click(QStringLiteral("cardTitle")));
    // Two views are expected because the title "Grocery list" is the first paragraph and "Milk"
    // the second.
    ASSERT_TRUE(spinUntil([&] { return paragraphViews().size() == 2; })) << paragraphViews().size();

    // Into the end of the second line ("Milk"), then a new line.
    QQuickItem* milk = paragraphViews().at(1);
    // A click 4 px inside the right edge lands behind the short text, which puts the caret at the
    // end of the line.
    ASSERT_TRUE(notchClickAt(screenPoint(milk, QPointF(milk->width() - 4, milk->height() / 2))));
    ASSERT_TRUE(spinUntil([&] { return milk->hasActiveFocus(); }));
    ASSERT_TRUE(notchType(QStringLiteral(" and eggs")));
    ASSERT_TRUE(notchKey(QStringLiteral("Return")));
    ASSERT_TRUE(notchType(QStringLiteral("Bread")));
    EXPECT_TRUE(spinUntil([&] { return paragraphViews().size() == 3; }));
    // None of the keys typed so far may reach the window that was active before.
    EXPECT_EQ(other.keyPresses(), 0);

    // Saves explicitly, so the stored text can be checked without waiting for the debounce.
    ASSERT_TRUE(notchKey(QStringLiteral("ctrl+s")));
    const QStringList expected { QStringLiteral("Grocery list"), QStringLiteral("Milk and eggs"), QStringLiteral("Bread") };
    EXPECT_TRUE(spinUntil([&] { return storedParagraphs() == expected; })) << storedParagraphs().join(QLatin1Char('|')).toStdString();

    // Escape closes the note, the next one the panel; the window active
    // before gets the keys again.
    ASSERT_TRUE(notchKey(QStringLiteral("Escape")));
    EXPECT_TRUE(spinUntil([&] { return !model().editingNoteID().has_value(); }));
    EXPECT_TRUE(isExpanded());
    ASSERT_TRUE(notchKey(QStringLiteral("Escape")));
    ASSERT_TRUE(waitCollapsed());
    ASSERT_TRUE(notchPointerTo(away));
    // xdotool prints the focused window's id as a decimal number. Typing before that id matches
    // could send the keys elsewhere.
    ASSERT_TRUE(spinUntil([&] {
        QByteArray focused;
        return notchXdotool({ QStringLiteral("getwindowfocus") }, &focused) && focused.toUInt() == other.window();
    }));
    ASSERT_TRUE(notchType(QStringLiteral("ok")));
    // Exactly the two letters of "ok" are counted, so neither the editor's keys nor the two
    // Escapes leaked into this window.
    EXPECT_TRUE(spinUntil([&] { return other.keyPresses() == 2; })) << other.keyPresses();
    // The letters typed after the collapse must not have reached the note either.
    EXPECT_EQ(storedParagraphs(), expected);
}
