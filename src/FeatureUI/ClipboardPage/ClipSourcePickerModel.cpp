/*
 * Narrows a list of option maps by a search text and names the option that Return would pick. A
 * setter that changes its value emits the one shared signal, and the matches, placeholder and pick
 * are worked out again on every read, so no stored result can fall out of step.
 */
#include "FeatureUI/ClipboardPage/ClipSourcePickerModel.h"

#include "FeatureUI/Clipboard/ClipText.h"

namespace vantle {

ClipSourcePickerModel::ClipSourcePickerModel(QObject* parent)
    : QObject(parent)
{ }

void ClipSourcePickerModel::setOptions(const QVariantList& options)
{
    if (options == m_options)
        return;
    m_options = options;
    emit changed();
}

void ClipSourcePickerModel::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    emit changed();
}

void ClipSourcePickerModel::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    emit changed();
}

bool ClipSourcePickerModel::searching() const
{
    return !ClipText::trimmedHorizontally(m_search).isEmpty();
}

QVariantList ClipSourcePickerModel::matches() const
{
    // Needle and titles are both brought to composed form, so an é typed as e plus a combining
    // accent finds a title holding the single character. A search of blanks alone admits every
    // option.
    const QString needle = ClipText::trimmedHorizontally(m_search).normalized(QString::NormalizationForm_C);
    if (needle.isEmpty())
        return m_options;
    QVariantList result;
    for (const QVariant& option : m_options) {
        const QString title = option.toMap().value(QStringLiteral("title")).toString().normalized(QString::NormalizationForm_C);
        if (title.contains(needle, Qt::CaseInsensitive))
            result.append(option);
    }
    return result;
}

QString ClipSourcePickerModel::placeholder() const
{
    return m_label == QLatin1String("App") ? QStringLiteral("Search apps") : QStringLiteral("Search websites");
}

QString ClipSourcePickerModel::returnPick() const
{
    const QVariantList found = matches();
    return found.isEmpty() ? QString() : found.first().toMap().value(QStringLiteral("id")).toString();
}

} // namespace vantle

#include "moc_ClipSourcePickerModel.cpp"
