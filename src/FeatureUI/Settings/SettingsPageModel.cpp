/*
 * Derives what the settings page shows from the navigation model and writes choices back to it,
 * keeping no selection of its own. The navigation model's signals are passed on as the page's own,
 * and a new pending request is consumed as soon as it is signalled. Without a navigation model the
 * page still reads as the fallback section, and its actions do nothing.
 */
#include "FeatureUI/Settings/SettingsPageModel.h"

#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Settings/SettingsSections.h"

#include <QVariantMap>

namespace vantle {

SettingsPageModel::SettingsPageModel(QObject* parent)
    : SettingsPageModel(NavigationSingleton::instance()->model(), parent)
{ }

SettingsPageModel::SettingsPageModel(NavigationModel* navigation, QObject* parent)
    : QObject(parent)
    , m_navigation(navigation)
{
    if (!navigation)
        return;
    connect(navigation, &NavigationModel::settingsSectionChanged, this, &SettingsPageModel::selectedChanged);
    // This reacts to later changes only; a request already pending at construction waits until
    // consumePending() is called.
    connect(navigation, &NavigationModel::pendingSettingsSectionChanged, this, &SettingsPageModel::consumePending);
    connect(navigation, &NavigationModel::sectionBeforeSettingsChanged, this, &SettingsPageModel::backTitleChanged);
}

QString SettingsPageModel::selected() const
{
    return SettingsSections::shown(m_navigation ? m_navigation->settingsSection() : QString());
}

QString SettingsPageModel::title() const
{
    // The result of find() is used unchecked because selected() gives either a text that find()
    // knows or "general", which must therefore stay in the table. The other three getters rely on
    // the same rule.
    return SettingsSections::find(selected())->title;
}

QString SettingsPageModel::subtitle() const
{
    return SettingsSections::find(selected())->subtitle;
}

QString SettingsPageModel::symbol() const
{
    return SettingsSections::find(selected())->symbol;
}

QString SettingsPageModel::hue() const
{
    return SettingsSections::find(selected())->hue;
}

QVariantList SettingsPageModel::groups() const
{
    QVariantList groups;
    // The table is walked once per group, so sections keep their table order inside it, and a
    // section whose group is not listed would not appear.
    for (const auto& [group, title] : SettingsSections::groups()) {
        QVariantList sections;
        for (const SettingsSectionInfo& section : SettingsSections::all()) {
            if (section.group != group)
                continue;
            sections.append(QVariantMap {
                { QStringLiteral("rawValue"), section.rawValue },
                { QStringLiteral("title"), section.title },
                { QStringLiteral("symbol"), section.symbol },
                { QStringLiteral("hue"), section.hue },
            });
        }
        groups.append(QVariantMap {
            { QStringLiteral("group"), group },
            { QStringLiteral("title"), title },
            { QStringLiteral("sections"), sections },
        });
    }
    return groups;
}

QString SettingsPageModel::backTitle() const
{
    const SidebarSection destination = m_navigation ? m_navigation->sectionBeforeSettings() : SidebarSection::home;
    return QStringLiteral("Back to ") + sidebarsection::title(destination);
}

void SettingsPageModel::select(const QString& rawValue)
{
    // An unknown raw value leaves the current selection as it is.
    if (m_navigation && SettingsSections::find(rawValue))
        m_navigation->setSettingsSection(rawValue);
}

void SettingsPageModel::consumePending()
{
    if (!m_navigation)
        return;
    const std::optional<QString> request = m_navigation->pendingSettingsSection();
    if (!request)
        return;
    // The request is a copy, so it survives the clearing. Clearing before selecting means that a
    // nested call finds nothing pending and returns.
    m_navigation->setPendingSettingsSection(std::nullopt);
    select(*request);
}

void SettingsPageModel::back()
{
    if (m_navigation)
        m_navigation->setSection(m_navigation->sectionBeforeSettings());
}

} // namespace vantle

#include "moc_SettingsPageModel.cpp"
