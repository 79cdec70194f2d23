// The New Event sheet in the running main window (the scene under the app's
// menu bar over a real event store and the live executor), driven by real
// clicks and keys: whatever the user does around the open sheet, the keys
// stay with it, so Escape closes it and Ctrl+N opens the next one.
#include "FeatureUI/Services/SheetRequest.h"
#include "support/LiveCalendarWindowX11.h"

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

// The other files of the folder import the other modules' plugins.
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// Fixture that opens the main window on a known day and adds questions about the sheet and
// keyboard focus. The helpers look items up afresh on each call, so they can be used inside a wait
// while the sheet comes and goes.
class EventSheetFocusX11 : public LiveCalendarWindowX11
{
protected:
    void SetUp() override
    {
        grantBoth();
        // A fatal failure inside a helper returns from that helper alone, so the macro is needed
        // to stop the set-up too. 09:00 in Berlin in December is passed as 08:00 UTC.
        ASSERT_NO_FATAL_FAILURE(openOnCalendar(QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone("Europe/Berlin")).toUTC()));
    }

    [[nodiscard]] QQuickItem* sheet() const { return named(QStringLiteral("eventEditorSheet")); }
    // Needs both the navigation state and the item on screen. As a result, the negated form turns
    // true as soon as either one is gone.
    [[nodiscard]] bool sheetOpen() const { return navigation.sheet() && sheet() != nullptr; }
    // The keys go somewhere inside the sheet.
    [[nodiscard]] bool keysInSheet() const
    {
        QQuickItem* open = sheet();
        // Climbs from the focused item through its visual parents until it meets the sheet. With
        // no sheet or no focused item the loop never runs and the answer is false.
        for (QQuickItem* at = window->activeFocusItem(); open && at; at = at->parentItem())
            if (at == open)
                return true;
        return false;
    }
    // Used in failure messages. The class name is added because an item's object name may be
    // empty.
    [[nodiscard]] QString focusName() const
    {
        QQuickItem* at = window->activeFocusItem();
        return at ? QStringLiteral("%1 (%2)").arg(at->objectName(), QString::fromLatin1(at->metaObject()->className()))
                  : QStringLiteral("none");
    }
    bool openNewEvent()
    {
        // The steps short-circuit, so a failed key press returns at once without waiting. Both the
        // sheet and its focus must arrive within the same 5 seconds, so true means that keys can
        // be sent straight away.
        return keys(QStringLiteral("ctrl+n")) && spinUntil([&] { return sheetOpen() && keysInSheet(); }, 5000) && settled();
    }
};

} // namespace

TEST_F(EventSheetFocusX11, TheOpenSheetKeepsTheKeysWhateverIsClickedAroundIt)
{
    struct Case {
        const char* what;
        // Returns false when the action itself couldn't be carried out, which keeps a broken step
        // apart from a focus that went astray.
        std::function<bool()> act;
    };
    // Each action finds its items when it runs, not when the table is built, because no sheet is
    // open yet at this point.
    const Case cases[] = {
        { "a click on the dimmed page behind", [&] { return clickAt(window->contentItem(), QPointF(40, window->height() - 40)); } },
        { "a click on the sheet's own background",
            [&] {
                QQuickItem* card = named(QStringLiteral("mainCard"));
                // Six pixels in from the bottom right corner, aiming at the card's edge rather
                // than its fields.
                return card && clickAt(card, QPointF(card->width() - 6, card->height() - 6));
            } },
        { "a click on the sheet's header",
            [&] {
                QQuickItem* header = named(QStringLiteral("headerTitle"));
                return header && click(header);
            } },
        { "the window losing the keys to another and getting them back",
            [&] {
                QQuickWindow other;
                other.setGeometry(200, 200, 300, 200);
                other.show();
                other.requestActivate();
                // Waits until the other window is really active. Hiding it earlier could mean that
                // the main window never lost the keys, and the case would prove nothing.
                if (!spinUntil([&] { return other.isActive(); }, 5000))
                    return false;
                other.hide();
                window->requestActivate();
                return spinUntil([&] { return window->isActive(); }, 5000) && settled();
            } },
        { "More Options opened and closed",
            [&] {
                QQuickItem* more = named(QStringLiteral("moreOptionsButton"));
                if (!more || !click(more) || !spinUntil([&] { return named(QStringLiteral("moreOptionsCard")) != nullptr; }))
                    return false;
                // The button is looked up again after the card has opened instead of relying on
                // the earlier pointer.
                more = named(QStringLiteral("moreOptionsButton"));
                return more && click(more) && spinUntil([&] { return named(QStringLiteral("moreOptionsCard")) == nullptr; });
            } },
    };
    // Each round opens a sheet, disturbs it, checks the focus and closes it with Escape. The
    // closing is asserted, since the next round's Ctrl+N must start without an open sheet.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openNewEvent()) << focusName().toStdString();
        ASSERT_TRUE(c.act());
        // Settling first keeps the focus check from passing on the state before the action took
        // effect.
        ASSERT_TRUE(settled());
        // A plain expectation, so the Escape step still runs and shows whether the sheet can be
        // closed.
        EXPECT_TRUE(spinUntil([&] { return keysInSheet(); }, 3000)) << "the keys went to " << focusName().toStdString();
        ASSERT_TRUE(keys(QStringLiteral("Escape")));
        ASSERT_TRUE(spinUntil([&] { return !sheetOpen(); }, 5000))
            << "Escape left the sheet open; the keys are at " << focusName().toStdString();
    }
    // Ctrl+N still opens the next one.
    ASSERT_TRUE(openNewEvent());
}

TEST_F(EventSheetFocusX11, ASheetOpenedOverTheSearchFieldOrFromThePaletteTakesTheKeys)
{
    QQuickItem* search = waitFor(QStringLiteral("searchToggle"));
    ASSERT_TRUE(search);
    ASSERT_TRUE(click(search));
    // The search field must hold the keys before Ctrl+N is pressed, otherwise the sheet would not
    // be taking them from it.
    ASSERT_TRUE(spinUntil(
        [&] { return window->activeFocusItem() && window->activeFocusItem()->objectName() == QStringLiteral("searchField"); }, 3000))
        << focusName().toStdString();
    ASSERT_TRUE(openNewEvent()) << focusName().toStdString();
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return !sheetOpen(); }, 5000)) << focusName().toStdString();

    ASSERT_TRUE(keys(QStringLiteral("ctrl+k")));
    ASSERT_TRUE(spinUntil([&] { return navigation.isCommandPaletteVisible(); }, 5000));
    // The palette has to be ready before the typing starts, or the first letters could go
    // elsewhere.
    ASSERT_TRUE(settled());
    ASSERT_TRUE(type(QStringLiteral("New Event")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    // The sheet comes from the palette here, so openNewEvent doesn't fit. Opening and focus are
    // waited for separately, which tells a sheet that never opened from one that opened without
    // the keys.
    ASSERT_TRUE(spinUntil([&] { return sheetOpen(); }, 5000));
    EXPECT_TRUE(spinUntil([&] { return keysInSheet(); }, 3000)) << "the keys went to " << focusName().toStdString();
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    EXPECT_TRUE(spinUntil([&] { return !sheetOpen(); }, 5000)) << focusName().toStdString();
}

// Tab from the title goes on to the next field, so Tab and Space never open
// Emoji & Symbols; the palette answers its own key, from the title and from
// a field further on.
TEST_F(EventSheetFocusX11, TabFromTheTitleGoesOnToTheNextFieldAndCtrlPeriodOpensTheEmojiPalette)
{
    ASSERT_TRUE(openNewEvent()) << focusName().toStdString();
    QQuickItem* input = named(QStringLiteral("titleInput"));
    ASSERT_TRUE(input);
    // The named title item is not the one that takes focus; its "area" property holds that item,
    // and the later focus checks use it.
    auto* area = input->property("area").value<QQuickItem*>();
    ASSERT_TRUE(area && spinUntil([&] { return area->hasActiveFocus(); }, 3000)) << focusName().toStdString();
    // A palette that can't be found counts as closed, so the lambda works before the palette has
    // been opened.
    const auto paletteOpen = [&] {
        QObject* palette = named(QStringLiteral("emojiPalette"));
        return palette && palette->property("opened").toBool();
    };

    ASSERT_TRUE(keys(QStringLiteral("Tab")));
    // The key takes effect asynchronously, so the focus has to leave the title before the next
    // field's name is read.
    ASSERT_TRUE(spinUntil([&] { return !area->hasActiveFocus(); }, 3000));
    EXPECT_NE(window->activeFocusItem()->objectName(), QStringLiteral("emojiButton"));
    EXPECT_TRUE(keysInSheet()) << focusName().toStdString();
    // Kept so that the later wait can tell that Escape returned the focus to the very field that
    // Space pressed.
    const QString next = window->activeFocusItem()->objectName();
    EXPECT_EQ(next, QStringLiteral("dateButton")) << "the field under the title";
    // Space presses that field (its date popover opens), not the emoji button.
    ASSERT_TRUE(keys(QStringLiteral("space")));
    ASSERT_TRUE(settled());
    EXPECT_FALSE(paletteOpen()) << "Tab and Space opened Emoji & Symbols from " << next.toStdString();
    // This Escape belongs to the popover. The sheet must survive it, and focus must return to the
    // field before Shift+Tab can lead back to the title.
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    ASSERT_TRUE(spinUntil([&] { return window->activeFocusItem() && window->activeFocusItem()->objectName() == next; }, 3000))
        << focusName().toStdString();
    ASSERT_TRUE(sheetOpen()) << "Escape closed the sheet, not the date popover";
    ASSERT_TRUE(keys(QStringLiteral("shift+Tab")));
    EXPECT_TRUE(spinUntil([&] { return area->hasActiveFocus(); }, 3000)) << "Shift+Tab went to " << focusName().toStdString();

    // From a field further on the key takes the keys back to the title first.
    ASSERT_TRUE(keys(QStringLiteral("Tab")));
    ASSERT_TRUE(spinUntil([&] { return !area->hasActiveFocus(); }, 3000));
    ASSERT_TRUE(keys(QStringLiteral("ctrl+period")));
    EXPECT_TRUE(spinUntil(paletteOpen, 5000)) << "Ctrl+. opened nothing from " << focusName().toStdString();
    // Escape closes the palette alone and hands the keys to the title, though the palette was
    // opened from another field. The sheet needs a second Escape.
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    EXPECT_TRUE(spinUntil([&] { return !paletteOpen(); }, 3000));
    EXPECT_TRUE(spinUntil([&] { return area->hasActiveFocus(); }, 3000)) << "the keys went to " << focusName().toStdString();
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    EXPECT_TRUE(spinUntil([&] { return !sheetOpen(); }, 5000)) << focusName().toStdString();
}
