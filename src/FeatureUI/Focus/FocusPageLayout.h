#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// The focus page's size rules: from the page's size, the left section's
// size, the theme's spacing tokens and whether tasks are wanted, which
// parts show and how far apart they stand. The tasks card's visibility as
// last toggled on this page wins over the stored wish until the page goes.
class FocusPageLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double pageWidth READ pageWidth WRITE setPageWidth NOTIFY changed FINAL)
    Q_PROPERTY(double pageHeight READ pageHeight WRITE setPageHeight NOTIFY changed FINAL)
    Q_PROPERTY(double sectionWidth READ sectionWidth WRITE setSectionWidth NOTIFY sectionChanged FINAL)
    Q_PROPERTY(double sectionHeight READ sectionHeight WRITE setSectionHeight NOTIFY sectionChanged FINAL)
    Q_PROPERTY(QList<double> spacing READ spacing WRITE setSpacing NOTIFY changed FINAL)
    Q_PROPERTY(bool showsTasksPreference READ showsTasksPreference WRITE setShowsTasksPreference NOTIFY changed FINAL)
    Q_PROPERTY(bool hasFocusedTasks READ hasFocusedTasks WRITE setHasFocusedTasks NOTIFY changed FINAL)

    Q_PROPERTY(double tasksCardWidth READ tasksCardWidth CONSTANT FINAL)
    Q_PROPERTY(bool tasksWanted READ tasksWanted NOTIFY changed FINAL)
    Q_PROPERTY(bool tasksVisible READ tasksVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool tasksToggleShown READ tasksToggleShown NOTIFY changed FINAL)
    Q_PROPERTY(bool tight READ tight NOTIFY changed FINAL)
    Q_PROPERTY(double sidePadding READ sidePadding NOTIFY changed FINAL)
    Q_PROPERTY(double rowSpacing READ rowSpacing NOTIFY changed FINAL)
    Q_PROPERTY(bool musicShown READ musicShown NOTIFY changed FINAL)
    Q_PROPERTY(bool musicCompact READ musicCompact NOTIFY changed FINAL)
    Q_PROPERTY(bool exitTitled READ exitTitled NOTIFY changed FINAL)
    Q_PROPERTY(double dialSpacing READ dialSpacing NOTIFY sectionChanged FINAL)
    Q_PROPERTY(bool dialShowsControls READ dialShowsControls NOTIFY sectionChanged FINAL)
    Q_PROPERTY(double dialMinimumHeight READ dialMinimumHeight NOTIFY sectionChanged FINAL)
    Q_PROPERTY(int visibleRows READ visibleRows NOTIFY sectionChanged FINAL)
    Q_PROPERTY(bool zoneShown READ zoneShown NOTIFY sectionChanged FINAL)

public:
    static constexpr double kTasksCardWidth = 360;

    explicit FocusPageLayout(QObject* parent = nullptr);

    [[nodiscard]] double pageWidth() const { return m_pageWidth; }
    void setPageWidth(double value);
    [[nodiscard]] double pageHeight() const { return m_pageHeight; }
    void setPageHeight(double value);
    [[nodiscard]] double sectionWidth() const { return m_sectionWidth; }
    void setSectionWidth(double value);
    [[nodiscard]] double sectionHeight() const { return m_sectionHeight; }
    void setSectionHeight(double value);
    [[nodiscard]] QList<double> spacing() const { return m_spacing; }
    void setSpacing(const QList<double>& value);
    [[nodiscard]] bool showsTasksPreference() const { return m_showsTasksPreference; }
    void setShowsTasksPreference(bool value);
    [[nodiscard]] bool hasFocusedTasks() const { return m_hasFocusedTasks; }
    void setHasFocusedTasks(bool value);

    [[nodiscard]] double tasksCardWidth() const { return kTasksCardWidth; }
    [[nodiscard]] bool tasksWanted() const { return m_tasksCardShown.value_or(m_showsTasksPreference); }
    [[nodiscard]] bool tasksVisible() const { return tasksWanted() && m_pageWidth >= 760; }
    [[nodiscard]] bool tasksToggleShown() const { return m_pageWidth >= 760; }
    [[nodiscard]] bool tight() const { return m_pageWidth < 600 || m_pageHeight < 520; }
    [[nodiscard]] double sidePadding() const { return space(tight() ? 4 : 7); }
    [[nodiscard]] double rowSpacing() const { return space(tight() ? 3 : 5); }
    [[nodiscard]] bool musicShown() const { return m_pageWidth >= 480 && m_pageHeight >= 480; }
    [[nodiscard]] bool musicCompact() const { return m_pageHeight < 720; }
    [[nodiscard]] bool exitTitled() const { return m_pageWidth >= 420; }
    [[nodiscard]] double dialSpacing() const { return space(m_sectionHeight < 700 ? 2 : 4); }
    [[nodiscard]] bool dialShowsControls() const { return m_sectionWidth >= 380 && m_sectionHeight >= 2 * space(3) + 260; }
    [[nodiscard]] double dialMinimumHeight() const { return dialShowsControls() ? 260 : 120; }
    [[nodiscard]] int visibleRows() const;
    [[nodiscard]] bool zoneShown() const;

    // The spacing token `index`, clamped to the list; 0 for no list.
    Q_INVOKABLE [[nodiscard]] double space(int index) const;
    // The tasks toggle: flips what is wanted on this page and returns the new
    // wish, which the view stores as the preference.
    Q_INVOKABLE bool toggleTasks();

signals:
    // The page's inputs changed (everything may follow).
    void changed();
    // The left section's size changed (only its own rules follow), so a
    // section sized from the page's rules does not loop back into them.
    void sectionChanged();

private:
    [[nodiscard]] double rowPitch() const { return space(2) + 44; }
    [[nodiscard]] double zoneRoom() const;
    template<class T> void set(T& field, const T& value);
    template<class T> void setSection(T& field, const T& value);

    double m_pageWidth = 1440;
    double m_pageHeight = 900;
    double m_sectionWidth = 0;
    double m_sectionHeight = 0;
    QList<double> m_spacing;
    bool m_showsTasksPreference = true;
    bool m_hasFocusedTasks = false;
    std::optional<bool> m_tasksCardShown;
};

} // namespace vantle
