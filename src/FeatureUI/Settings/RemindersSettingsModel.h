#pragma once

#include "FeatureUI/Settings/ProviderListAccess.h"
#include "FeatureUI/Settings/SettingsPreferenceModel.h"

#include <QVariantList>

namespace vantle {

// The Reminders settings page: the list new reminders go to, how the lists
// show, completed reminders and the completion sound, each read from and
// written to its user default at once; the reminders access state and lists
// read each time the page appears and after its own access request.
class RemindersSettingsModel : public SettingsPreferenceModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString defaultListID READ defaultListID WRITE setDefaultListID NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool showCompleted READ showCompleted WRITE setShowCompleted NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool playsCompletionSound READ playsCompletionSound WRITE setPlaysCompletionSound NOTIFY preferencesChanged FINAL)
    // As the reminders screen reads it: a stored text naming no layout shows the column.
    Q_PROPERTY(QString listsLayout READ listsLayout WRITE setListsLayout NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool hasFullAccess READ hasFullAccess NOTIFY accessChanged FINAL)
    Q_PROPERTY(QVariantList listOptions READ listOptions NOTIFY accessChanged FINAL)
    Q_PROPERTY(QVariantList listsLayoutOptions READ listsLayoutOptions CONSTANT FINAL)

public:
    explicit RemindersSettingsModel(QObject* parent = nullptr);
    RemindersSettingsModel(UserDefaults& defaults, ProviderListSource source, QObject* parent = nullptr);

    [[nodiscard]] QString defaultListID() const;
    void setDefaultListID(const QString& id);
    [[nodiscard]] bool showCompleted() const;
    void setShowCompleted(bool on);
    [[nodiscard]] bool playsCompletionSound() const;
    void setPlaysCompletionSound(bool on);
    [[nodiscard]] QString listsLayout() const;
    void setListsLayout(const QString& raw);

    [[nodiscard]] bool hasFullAccess() const { return m_access->hasFullAccess(); }
    [[nodiscard]] QVariantList listOptions() const { return m_access->options(); }
    [[nodiscard]] ProviderListAccess& access() const { return *m_access; }
    [[nodiscard]] static QVariantList listsLayoutOptions();

    Q_INVOKABLE void appear();
    Q_INVOKABLE void grantAccess();
    Q_INVOKABLE void resetNewReminders();
    Q_INVOKABLE void resetBehavior();

signals:
    void accessChanged();

private:
    ProviderListAccess* m_access;
};

} // namespace vantle
