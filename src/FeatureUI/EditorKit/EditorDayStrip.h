#pragma once

#include "CoreModels/CalendarHelper.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// The days an editor's day strip offers: today and the 59 days after it.
// Each entry is the first moment of its day, so a clock change at midnight
// never yields a tile at 01:00 of a day that starts at 00:00. Pure.
struct EditorDayRange {
    static constexpr int kDayCount = 60;

    [[nodiscard]] static QList<QDateTime> days(const QDateTime& from, const CalendarHelper& calendar);
    // start of today ≤ date < start of the 61st day; false when the end cannot be formed.
    [[nodiscard]] static bool contains(const QDateTime& date, const QDateTime& now, const CalendarHelper& calendar);
};

// Where the strip's scroller stands and where a page or a reveal takes it,
// from four numbers alone. Pure.
struct EditorDayStripGeometry {
    double tileWidth = 52;
    double spacing = 0;
    double scrollOffset = 0;
    double viewportWidth = 0;

    [[nodiscard]] double pitch() const { return tileWidth + spacing; }
    // Always the full window of tiles, whatever the day list holds.
    [[nodiscard]] double contentWidth() const { return EditorDayRange::kDayCount * pitch() - spacing; }
    [[nodiscard]] double maxOffset() const;
    [[nodiscard]] int visibleCount() const;
    [[nodiscard]] int firstVisibleIndex() const;
    [[nodiscard]] bool canPage(int direction) const;
    // The offset of a tile, clamped to the content.
    [[nodiscard]] double offsetFor(int index) const;
    // One tile less than a screenful, so the far edge's tile stays in view.
    [[nodiscard]] double pageTarget(int direction) const;
    // Where showing the tile `index` scrolls to (one tile of context before
    // it), or none when it is already in view, outside the window or the
    // viewport is not measured yet.
    [[nodiscard]] std::optional<double> revealTarget(std::optional<qint64> index) const;
};

// The strip's state for its view: the tiles' texts and marks, the chevrons'
// states and the scrolls the view should make. "Now" comes from a
// MinuteClock, so the window and today's mark move on at midnight.
class EditorDayStripModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged FINAL)
    Q_PROPERTY(QDateTime selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)
    Q_PROPERTY(double tileWidth READ tileWidth WRITE setTileWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double scrollOffset READ scrollOffset WRITE setScrollOffset NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double viewportWidth READ viewportWidth WRITE setViewportWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY geometryChanged FINAL)
    Q_PROPERTY(bool canPageBack READ canPageBack NOTIFY geometryChanged FINAL)
    Q_PROPERTY(bool canPageForward READ canPageForward NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QVariantList days READ days NOTIFY daysChanged FINAL)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY daysChanged FINAL)

public:
    explicit EditorDayStripModel(QObject* parent = nullptr);

    // Tests pin the calendar; otherwise the user's, read at each rebuild.
    void setCalendar(std::optional<CalendarHelper> calendar);

    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now);
    [[nodiscard]] QDateTime selection() const { return m_selection; }
    void setSelection(const QDateTime& selection);
    [[nodiscard]] double tileWidth() const { return m_geometry.tileWidth; }
    void setTileWidth(double width);
    [[nodiscard]] double spacing() const { return m_geometry.spacing; }
    void setSpacing(double spacing);
    [[nodiscard]] double scrollOffset() const { return m_geometry.scrollOffset; }
    void setScrollOffset(double offset);
    [[nodiscard]] double viewportWidth() const { return m_geometry.viewportWidth; }
    void setViewportWidth(double width);
    [[nodiscard]] double contentWidth() const { return m_geometry.contentWidth(); }
    [[nodiscard]] bool canPageBack() const { return m_geometry.canPage(-1); }
    [[nodiscard]] bool canPageForward() const { return m_geometry.canPage(1); }
    [[nodiscard]] const EditorDayStripGeometry& geometry() const { return m_geometry; }

    // Per tile: date, weekday, day, month, tooltip, accessibleName, isToday, isSelected.
    [[nodiscard]] QVariantList days() const { return m_days; }
    [[nodiscard]] QList<QDateTime> dayStarts() const { return m_dayStarts; }
    // The selected tile's accessible name, empty when no tile is selected:
    // what a screen reader hears of the strip, its one Tab stop.
    [[nodiscard]] QString selectedName() const { return m_selectedName; }

    // The date a click on the tile reports: none for the selected tile.
    Q_INVOKABLE QVariant clickResult(int index) const;
    // The day an arrow key moves to, `direction` days from the selected one
    // (from today when none is), held within the strip.
    Q_INVOKABLE QDateTime steppedDay(int direction) const;
    // Asks for a page back (-1) or forward (+1) through scrollRequested.
    Q_INVOKABLE void page(int direction);

signals:
    void nowChanged();
    void selectionChanged();
    void geometryChanged();
    void daysChanged();
    // The view moves its scroller to `offset`, animated when asked and the theme allows.
    void scrollRequested(double offset, bool animated);

private:
    [[nodiscard]] CalendarHelper calendar() const;
    void rebuild();
    void reveal(bool animated);

    std::optional<CalendarHelper> m_calendar;
    QDateTime m_now;
    QDateTime m_selection;
    bool m_selectionSet = false;
    EditorDayStripGeometry m_geometry;
    QList<QDateTime> m_dayStarts;
    QVariantList m_days;
    QString m_selectedName;
};

} // namespace vantle
