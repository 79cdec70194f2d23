#include "FeatureUI/Clipboard/ClipboardExcludedApps.h"

namespace vantle {
namespace {

bool isHorizontalSpace(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

QString trimmedHorizontally(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text[begin]))
        ++begin;
    while (end > begin && isHorizontalSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

ClipboardExcludedApps::ClipboardExcludedApps(const QString& rawValue)
{
    for (const QString& piece : rawValue.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString id = trimmedHorizontally(piece);
        if (!id.isEmpty() && !m_ids.contains(id))
            m_ids.append(id);
    }
}

void ClipboardExcludedApps::add(const QString& id)
{
    if (!id.isEmpty() && !m_ids.contains(id))
        m_ids.append(id);
}

void ClipboardExcludedApps::remove(const QString& id)
{
    m_ids.removeAll(id);
}

} // namespace vantle
