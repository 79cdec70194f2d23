// The merge of an edit with another program's save, member by member of
// each draft: every member is bound here by name, apart from the merge's own
// field list, so a member the merge leaves out fails here and a member added
// to a draft does not compile until it is here too.
#include "Actions/EditMerge.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using namespace vantle;
using namespace vantle::test;

namespace {

// The `k`-th value unlike `v` (k = 1, 2); false where a member has only one.
bool changed(QString& v, int k)
{
    v += QString(k, QLatin1Char('x'));
    return true;
}
bool changed(std::optional<QString>& v, int k)
{
    v = v.value_or(QString()) + QString(k, QLatin1Char('x'));
    return true;
}
bool changed(QDateTime& v, int k)
{
    v = v.addSecs(3600 * k);
    return true;
}
bool changed(bool& v, int k)
{
    v = !v;
    return k == 1;
}
bool changed(std::optional<QUrl>& v, int k)
{
    v = QUrl(QStringLiteral("https://example.org/%1").arg(k));
    return true;
}
bool changed(QList<Alarm>& v, int k)
{
    v << Alarm::relative(-60.0 * k);
    return true;
}
bool changed(std::optional<RecurrenceRule>& v, int k)
{
    v = RecurrenceRule(RecurrenceRule::Frequency::daily, k, {}, RecurrenceRule::End::never(), false);
    return true;
}
bool changed(EventAvailability& v, int k)
{
    v = k == 1 ? EventAvailability::free : EventAvailability::tentative;
    return true;
}
bool changed(std::optional<ReminderDue>& v, int k)
{
    v = ReminderDue::dateTime(utc(2024, 6, 3 + k, 9));
    return true;
}
bool changed(ReminderPriority& v, int k)
{
    v = k == 1 ? ReminderPriority::low : ReminderPriority::high;
    return true;
}
bool changed(QStringList& v, int k)
{
    v << QStringLiteral("tag%1").arg(k);
    return true;
}
bool changed(std::optional<ReminderID>& v, int k)
{
    v = ReminderID { QStringLiteral("parent-%1").arg(k), std::nullopt };
    return true;
}

auto members(EventDraft& d)
{
    auto& [title, calendarID, start, end, isAllDay, timeZoneIdentifier, location, url, notes, alarms, recurrence, availability] = d;
    return std::tie(title, calendarID, start, end, isAllDay, timeZoneIdentifier, location, url, notes, alarms, recurrence, availability);
}

auto members(ReminderDraft& d)
{
    auto& [title, listID, notes, url, due, start, priority, recurrence, alarms, isFlagged, tags, parentID] = d;
    return std::tie(title, listID, notes, url, due, start, priority, recurrence, alarms, isFlagged, tags, parentID);
}

// For each member: mine only, theirs only, both the same, both different,
// and mine beside theirs in the next member.
template<class Draft> void checkEveryMember(const Draft& base)
{
    constexpr std::size_t count = std::tuple_size_v<decltype(members(std::declval<Draft&>()))>;
    const auto edited = [&](std::size_t member, int k) {
        Draft d = base;
        bool possible = true;
        std::apply(
            [&](auto&... m) {
                std::size_t i = 0;
                ((i++ == member ? (possible = changed(m, k)) : false), ...);
            },
            members(d));
        return std::make_pair(d, possible);
    };
    for (std::size_t member = 0; member < count; ++member) {
        SCOPED_TRACE(::testing::Message() << "member " << member);
        const Draft mine = edited(member, 1).first;
        ASSERT_NE(mine, base);

        const EditMerge<Draft> mineOnly = mergeEdit(base, mine, base);
        EXPECT_TRUE(mineOnly.clean());
        EXPECT_EQ(mineOnly.merged, mine) << "mine only";

        const EditMerge<Draft> theirsOnly = mergeEdit(base, base, mine);
        EXPECT_TRUE(theirsOnly.clean());
        EXPECT_EQ(theirsOnly.merged, mine) << "theirs only";

        const EditMerge<Draft> same = mergeEdit(base, mine, mine);
        EXPECT_TRUE(same.clean());
        EXPECT_EQ(same.merged, mine) << "both the same";

        if (const auto [theirs, possible] = edited(member, 2); possible) {
            const EditMerge<Draft> both = mergeEdit(base, mine, theirs);
            EXPECT_EQ(both.conflicts.size(), 1) << "both different";
            EXPECT_EQ(both.merged, theirs);
        }

        // Where the next member is a field of its own, theirs there stays beside mine.
        const Draft beside = edited((member + 1) % count, 1).first;
        const EditMerge<Draft> apart = mergeEdit(base, mine, beside);
        if (apart.clean()) {
            Draft both = beside;
            std::apply(
                [&](auto&... m) {
                    std::size_t i = 0;
                    ((i++ == member ? changed(m, 1) : false), ...);
                },
                members(both));
            EXPECT_EQ(apart.merged, both) << "mine beside theirs";
        }
    }
}

} // namespace

TEST(EditMerge, EveryEventMemberMergesOnItsOwn)
{
    EventDraft base;
    base.title = QStringLiteral("Review");
    base.calendarID = QStringLiteral("work");
    base.start = utc(2024, 6, 3, 9);
    base.end = utc(2024, 6, 3, 10);
    base.location = QStringLiteral("Room 1");
    checkEveryMember(base);
}

TEST(EditMerge, EveryReminderMemberMergesOnItsOwn)
{
    ReminderDraft base;
    base.title = QStringLiteral("Call the garage");
    base.listID = QStringLiteral("tasks");
    checkEveryMember(base);
}

// Members that change as one are one field: a start from one side and an end
// from the other is a conflict, named as a sentence says it.
TEST(EditMerge, GroupedMembersConflictAsOneNamedField)
{
    EventDraft base;
    base.title = QStringLiteral("Review");
    base.start = utc(2024, 6, 3, 9);
    base.end = utc(2024, 6, 3, 10);
    EventDraft mine = base;
    mine.start = utc(2024, 6, 3, 8);
    EventDraft theirs = base;
    theirs.end = utc(2024, 6, 3, 11);
    theirs.alarms << Alarm::relative(-300);
    mine.alarms << Alarm::relative(-600);
    const EditMerge<EventDraft> merge = mergeEdit(base, mine, theirs);
    EXPECT_EQ(merge.conflicts, (QStringList { QStringLiteral("time"), QStringLiteral("alerts") }));
    EXPECT_EQ(merge.merged, theirs);
    EXPECT_EQ(EditConflictError(QStringLiteral("event"), merge.conflicts).errorDescription(),
        QStringLiteral("Another app changed the time and alerts of this event while you were editing it. "
                       "Nothing was saved: check what it changed and save again."));
}
