#pragma once

#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>

namespace vantle {
class AccessConsent;
class CalendarStore;
} // namespace vantle

namespace vantle::test {

// A real event store over the given folder, in the given zone, with a pinned
// clock and no file watching (change notices come from notice()).
class TestCalendarStore
{
public:
    TestCalendarStore(const QString& root, const QTimeZone& zone);
    ~TestCalendarStore();

    [[nodiscard]] CalendarStore& store() const;
    // The decisions the store reads, for a grant recorded elsewhere (as the tour does).
    [[nodiscard]] AccessConsent& consent() const;

    // Records a stored "denied" decision, as an older build would.
    void storeDenied(bool reminders);
    // Emits the store's change notice, as a burst of file activity would.
    void notice();
    // The folder of a collection, for files written as another tool would.
    [[nodiscard]] QString folderOf(const QString& collectionId, bool reminders) const;
    void writeIcs(const QString& collectionId, bool reminders, const QString& name, const QString& components) const;
    // Marks the collection read-only the way the store reads it.
    void makeReadOnly(const QString& collectionId, bool reminders) const;
    // Runs on the store's queue right before a checked save renames over
    // its file (with the file's path); none clears it.
    void setBeforeReplacing(std::function<void(const QString& path)> hook);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace vantle::test
