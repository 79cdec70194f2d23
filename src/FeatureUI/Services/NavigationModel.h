#pragma once

#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "FeatureUI/Services/SidebarSection.h"
#include "FeatureUI/Services/SidebarVisibility.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>

#include <optional>

namespace vantle {

// Where the main window is and the one place that moves it. Every setter
// stores the new value; it notifies only when the value differs by the
// member type's own equality (a reminder selection that differs only in its
// external identifier is stored silently). Assigning a section always ends
// focus mode and remembers the page to return to from settings. Main thread
// only; it persists nothing itself.
class NavigationModel : public QObject
{
    Q_OBJECT

public:
    using Now = std::function<QDateTime()>;

    explicit NavigationModel(QObject* parent = nullptr);
    // `now` gives the initial focused date.
    explicit NavigationModel(const Now& now, QObject* parent = nullptr);

    [[nodiscard]] SidebarSection section() const { return m_section; }
    [[nodiscard]] SidebarSection sectionBeforeSettings() const { return m_sectionBeforeSettings; }
    [[nodiscard]] const std::optional<ItemSelection>& selection() const { return m_selection; }
    // The note selected last, kept while the selection moves elsewhere or is
    // cleared, so the Notes page (made afresh on every visit) opens it again.
    [[nodiscard]] const std::optional<ItemSelection>& lastNoteSelection() const { return m_lastNoteSelection; }
    // True while the selection is the one the last run left, restored at
    // start and not chosen since: a page that does not show it drops it,
    // where an item revealed from elsewhere stays selected.
    [[nodiscard]] bool isSelectionRestored() const { return m_isSelectionRestored; }
    [[nodiscard]] const std::optional<SheetRequest>& sheet() const { return m_sheet; }
    [[nodiscard]] bool isSidebarCollapsed() const { return m_isSidebarCollapsed; }
    [[nodiscard]] bool isDetailColumnVisible() const { return m_isDetailColumnVisible; }
    [[nodiscard]] bool isCommandPaletteVisible() const { return m_isCommandPaletteVisible; }
    [[nodiscard]] bool isFocusModeActive() const { return m_isFocusModeActive; }
    [[nodiscard]] const QDateTime& focusedDate() const { return m_focusedDate; }
    [[nodiscard]] const std::optional<QString>& pendingSettingsSection() const { return m_pendingSettingsSection; }
    // The raw value of the settings section last shown, as stored: a text
    // that names no section is kept until another section is chosen.
    [[nodiscard]] const QString& settingsSection() const { return m_settingsSection; }

    void setSection(SidebarSection section);
    void setSectionBeforeSettings(SidebarSection section);
    void setSelection(std::optional<ItemSelection> selection);
    // The selection the last run left; any later `setSelection` is a choice.
    void restoreSelection(std::optional<ItemSelection> selection);
    void setSheet(std::optional<SheetRequest> sheet);
    void setSidebarCollapsed(bool collapsed);
    // A modification in place: notifies whatever the value.
    void toggleSidebarCollapsed();
    void setDetailColumnVisible(bool visible);
    void setCommandPaletteVisible(bool visible);
    void setFocusModeActive(bool active);
    void setFocusedDate(QDateTime date);
    void setPendingSettingsSection(std::optional<QString> section);
    void setSettingsSection(QString section);

    // Selects the event and shows its details unless another sheet is up.
    void showEventDetails(const EventID& id);
    // Goes to the item's page, selects it and shows the detail column.
    void reveal(const ItemSelection& item, const std::optional<QDateTime>& date = std::nullopt);
    // Leaves a page the sidebar no longer shows (settings itself stays).
    void leaveHiddenSections(const SidebarVisibility& visibility);

    // The draft a page suggests for the menu's New Reminder while it lives:
    // the hook answers until its owner is destroyed or clears it.
    using ReminderPrefill = std::function<std::optional<ReminderDraft>()>;
    void setNewReminderPrefill(const QObject* owner, ReminderPrefill prefill);
    void clearNewReminderPrefill(const QObject* owner);
    [[nodiscard]] std::optional<ReminderDraft> newReminderPrefill() const;

    // A note made to be typed into by whoever made it (New Note from the
    // palette or the home page): the notes page focuses its title when it
    // shows that note. One request at a time; taking it clears it.
    void requestNoteTyping(const QString& noteID);
    [[nodiscard]] bool takeNoteTyping(const QString& noteID);

signals:
    void sectionChanged();
    void sectionBeforeSettingsChanged();
    void selectionChanged();
    void sheetChanged();
    void isSidebarCollapsedChanged();
    void isDetailColumnVisibleChanged();
    void isCommandPaletteVisibleChanged();
    void isFocusModeActiveChanged();
    void focusedDateChanged();
    void pendingSettingsSectionChanged();
    void settingsSectionChanged();

private:
    template<class T, class Signal> void assign(T& member, T value, Signal changed)
    {
        const bool differs = !(member == value);
        member = std::move(value);
        if (differs)
            emit(this->*changed)();
    }
    void assignSelection(std::optional<ItemSelection> selection, bool restored);

    SidebarSection m_section = SidebarSection::home;
    SidebarSection m_sectionBeforeSettings = SidebarSection::home;
    std::optional<ItemSelection> m_selection;
    std::optional<ItemSelection> m_lastNoteSelection;
    bool m_isSelectionRestored = false;
    std::optional<SheetRequest> m_sheet;
    bool m_isSidebarCollapsed = false;
    bool m_isDetailColumnVisible = true;
    bool m_isCommandPaletteVisible = false;
    bool m_isFocusModeActive = false;
    QDateTime m_focusedDate;
    std::optional<QString> m_pendingSettingsSection;
    QString m_settingsSection = QStringLiteral("general");
    QPointer<const QObject> m_prefillOwner;
    QString m_noteToType;
    ReminderPrefill m_prefill;
};

} // namespace vantle
