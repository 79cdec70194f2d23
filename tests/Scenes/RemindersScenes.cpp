/*
 * Prepares reminder rows, a strip of list chips and four carries already in mid-drag, and offers
 * them to QML as one singleton. When a scene's name fits, the hook builds a RemindersScene, whose
 * constructor does the whole setup, then registers it and gives it to the fixture to keep. The row
 * reorder and the four flights share one fake timeline. The strip is given the same width registry
 * that QML reads through chipWidths.
 */
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Reminders/ListStripReorder.h"
#include "FeatureUI/Reminders/ReminderListFlight.h"
#include "FeatureUI/Reminders/ReminderRowReorder.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "support/FakeFocusTimeline.h"

#include <QObject>
#include <QQmlEngine>

namespace vantle {

namespace {

// The reminders feature's pieces over a fixed list of rows, on a clock that
// stands still, so a scene can hold a drag at one moment.
class RemindersScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::ReminderRowReorder* reorder READ reorder CONSTANT FINAL)
    Q_PROPERTY(vantle::ReminderRowFrames* frames READ frames CONSTANT FINAL)
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)
    // Carries of one, two and ten reminders, and two over a target list.
    Q_PROPERTY(QList<QObject*> flights READ flights CONSTANT FINAL)
    // The list strip: its reorder, the chips' registry and the chips (title, symbol, hue).
    Q_PROPERTY(vantle::ListStripReorder* strip READ strip CONSTANT FINAL)
    Q_PROPERTY(vantle::ListStripChipWidths* chipWidths READ chipWidths CONSTANT FINAL)
    Q_PROPERTY(vantle::KeyedListModel* chips READ chips CONSTANT FINAL)

public:
    RemindersScene()
    {
        const QList<std::pair<QString, QString>> rows { { "water", "Water the plants" }, { "call", "Call the dentist about Tuesday" },
            { "tickets", "Book train tickets" }, { "report", "Send the quarterly report" } };
        QList<ReminderEntry> entries;
        QList<KeyedListModel::Row> list;
        // Each key goes into both the reorder's entries and the row model, in the same order, so a
        // row in QML and its entry can be matched.
        for (const auto& [key, title] : rows) {
            Reminder r;
            r.id = ReminderID { key, std::nullopt };
            r.title = title;
            entries.append({ r, 0 });
            list.append({ key, { { "title", title } } });
        }
        m_rows.setRows(list);
        m_reorder.setEntries(entries);
        m_reorder.setFrames(&m_frames);
        m_reorder.setCuePlayer([](DragPianoSound::Cue, double) {});
        m_strip.setWidths(&m_chipWidths);
        // The field names here have to be the ones m_chips is declared with: title, symbol and
        // hue.
        m_chips.setRows({ { "home", { { "title", "Home" }, { "symbol", "house.fill" }, { "hue", "blue" } } },
            { "work", { { "title", "Work" }, { "symbol", "briefcase.fill" }, { "hue", "orange" } } },
            { "groceries", { { "title", "Groceries" }, { "symbol", "cart.fill" }, { "hue", "green" } } },
            { "reading", { { "title", "Reading" }, { "symbol", "book.fill" }, { "hue", "purple" } } } });

        const QList<std::tuple<int, QString, bool>> carries { { 1, "Water the plants", false },
            { 2, "Call the dentist about Tuesday", false },
            { 10, "Send the quarterly report to everyone on the finance team before Friday", false }, { 2, "Book train tickets", true } };
        int row = 0;
        for (const auto& [count, title, overTarget] : carries) {
            // The scene is the parent and deletes the flights, so m_flights can hold plain
            // pointers.
            auto* flight = new ReminderListFlight(m_timeline, this);
            flight->setCuePlayer([](DragPianoSound::Cue, double) {});
            QList<ReminderID> ids;
            for (int i = 0; i < count; ++i)
                ids.append(ReminderID { QStringLiteral("r%1").arg(i), std::nullopt });
            // The carries are spaced 80 apart down the scene, with the pointer at y 50, 130, 210
            // and 290.
            const QPointF pointer(170, 50 + row * 80);
            // The first ID leads the carry, so a count must be at least 1. The second carry passes
            // no colour where the others pass #FF9500, and home is the one list that accepts the
            // cargo.
            flight->tearOff({ ids.first(), ids, title, { QStringLiteral("phone.fill"), PaletteHue::Green },
                                row == 1 ? std::optional<QString>() : std::optional<QString>(QStringLiteral("#FF9500")),
                                QRectF(0, 0, 420, 44), QPointF(40, 22), { QStringLiteral("home") } },
                pointer, QSizeF(0, 0), 1, true, 0);
            flight->takeHold();
            // The pointer stays where it was and only the target changes, so the last carry
            // differs by being over home, a list that accepts it.
            if (overTarget)
                flight->move(pointer, QSizeF(0, 0), QStringLiteral("home"), std::nullopt);
            m_flights.append(flight);
            ++row;
        }
    }

    [[nodiscard]] ReminderRowReorder* reorder() { return &m_reorder; }
    [[nodiscard]] ReminderRowFrames* frames() { return &m_frames; }
    [[nodiscard]] KeyedListModel* rows() { return &m_rows; }
    [[nodiscard]] QList<QObject*> flights() const { return m_flights; }
    [[nodiscard]] ListStripReorder* strip() { return &m_strip; }
    [[nodiscard]] ListStripChipWidths* chipWidths() { return &m_chipWidths; }
    [[nodiscard]] KeyedListModel* chips() { return &m_chips; }

private:
    // Declared before m_reorder, which holds a pointer to it, so that it is destroyed later. The
    // same goes for m_chipWidths and m_strip.
    ReminderRowFrames m_frames;
    std::shared_ptr<test::FakeFocusTimeline> m_timeline = std::make_shared<test::FakeFocusTimeline>();
    ReminderRowReorder m_reorder { m_timeline };
    KeyedListModel m_rows { { QStringLiteral("title") } };
    QList<QObject*> m_flights;
    ListStripChipWidths m_chipWidths;
    ListStripReorder m_strip;
    KeyedListModel m_chips { { QStringLiteral("title"), QStringLiteral("symbol"), QStringLiteral("hue") } };
};

const SceneHookRegistration remindersScenes([](SceneFixture& fixture, const QString& scene) {
    // The hyphen matters: reminder-drag would pass, while reminders-page has an s in that place
    // and does not.
    if (!scene.startsWith(QLatin1String("reminder-")))
        return;
    auto holder = std::make_shared<RemindersScene>();
    qmlRegisterSingletonInstance("Vantle.Scenes.Reminders", 1, 0, "RemindersScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "RemindersScenes.moc"
